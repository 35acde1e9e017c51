/*
 * Sets up the sine phasor and renders steady tones: sines through the phasor, other waves through
 * an Oscillator.
 */
#include "game/sound/Oscillators.hpp"

#include <cmath>
#include <numbers>

namespace game::synth {

// Phase counts in turns, so 0.25 starts at the vector (0, 1) and the first sample out is 1.
SinePhasor::SinePhasor(double freq, double phase)
    : re_(std::cos(2.0 * std::numbers::pi * phase)),
      im_(std::sin(2.0 * std::numbers::pi * phase)),
      step_re_(std::cos(2.0 * std::numbers::pi * freq / RATE)),
      step_im_(std::sin(2.0 * std::numbers::pi * freq / RATE)) {}

Samples tone(Wave wave, double freq, double seconds) {
    Samples out(frames(seconds));
    if (wave == Wave::Sine) {
        SinePhasor sine(freq);
        for (float& x : out) x = sine.next();
        return out;
    }
    Oscillator osc(wave);
    with_wave(wave, [&]<Wave W>() {
        for (float& x : out) x = osc.next_of<W>(freq);
    });
    return out;
}

}  // namespace game::synth
