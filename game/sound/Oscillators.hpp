// Oscillators: sine, saw, square and triangle, phase-continuous under a changing frequency. Saw and
// square are band-limited (polyBLEP) so high voices do not alias into hiss.
#pragma once

#include <functional>

#include "game/sound/Samples.hpp"

namespace game::synth {

enum class Wave { Sine, Saw, Square, Triangle };

class Oscillator final {
public:
    explicit Oscillator(Wave wave, double phase = 0.0) : wave_(wave), phase_(phase) {}
    // One sample at `freq` Hz; advances the phase.
    float next(double freq);
    double phase() const { return phase_; }

private:
    Wave wave_;
    double phase_;  // 0..1
};

// A steady sine by rotating a unit vector: far cheaper than calling sin per sample, for long drones
// and modulators. Renormalised now and then so rounding never lets it grow or fade.
class SinePhasor final {
public:
    explicit SinePhasor(double freq, double phase = 0.0);
    float next() {
        const float out = static_cast<float>(im_);
        const double re = re_ * step_re_ - im_ * step_im_;
        im_ = re_ * step_im_ + im_ * step_re_;
        re_ = re;
        if (++count_ % 1024 == 0) renormalise();
        return out;
    }

private:
    void renormalise();
    double re_, im_, step_re_, step_im_;
    unsigned count_ = 0;
};

// A steady tone of `seconds` at `freq` Hz, amplitude 1.
Samples tone(Wave wave, double freq, double seconds);
// A tone whose frequency follows `freq_at(t)` (t in seconds from the start).
Samples sweep(Wave wave, const std::function<double(double)>& freq_at, double seconds);

}  // namespace game::synth
