// Power at one frequency (Goertzel), for the sound tests; the broader measurements are the sound
// report's (game/sound/SoundAnalysis.hpp).
#pragma once

#include <cmath>
#include <numbers>

#include "game/sound/Samples.hpp"

namespace sound_test {

// Mean power of `s` at `freq` Hz.
inline double power_at(const game::synth::Samples& s, double freq) {
    const double w = 2.0 * std::numbers::pi * freq / game::synth::RATE;
    const double c = 2.0 * std::cos(w);
    double s1 = 0.0, s2 = 0.0;
    for (float x : s) {
        const double s0 = x + c * s1 - s2;
        s2 = s1;
        s1 = s0;
    }
    const double p = s1 * s1 + s2 * s2 - c * s1 * s2;
    return p / (static_cast<double>(s.size()) * static_cast<double>(s.size()));
}

}  // namespace sound_test
