#include "game/sound/Oscillators.hpp"

#include <cmath>
#include <numbers>

#include "game/sound/Tables.hpp"

namespace game::synth {

namespace {

// Smooths the jump of a saw or square where the phase wraps; dt is the phase step.
double poly_blep(double t, double dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

}  // namespace

float Oscillator::next(double freq) {
    // fmin and fmod as comparisons: this runs once a sample, and they are calls.
    const double step = std::fabs(freq) / RATE;
    const double dt = step < 0.5 ? step : 0.5;
    double v = 0.0;
    switch (wave_) {
        case Wave::Sine:
            v = sine_turns(phase_);
            break;
        case Wave::Saw:
            v = 2.0 * phase_ - 1.0 - poly_blep(phase_, dt);
            break;
        case Wave::Square: {
            v = phase_ < 0.5 ? 1.0 : -1.0;
            v += poly_blep(phase_, dt);
            const double half = phase_ + 0.5;
            v -= poly_blep(half >= 1.0 ? half - 1.0 : half, dt);
            break;
        }
        case Wave::Triangle:
            // Exact triangle from the phase: cheap and alias-light enough for our pitches.
            v = 1.0 - 4.0 * std::fabs(phase_ - 0.5);
            break;
    }
    phase_ += dt;
    if (phase_ >= 1.0) phase_ -= 1.0;
    return static_cast<float>(v);
}

SinePhasor::SinePhasor(double freq, double phase)
    : re_(std::cos(2.0 * std::numbers::pi * phase)),
      im_(std::sin(2.0 * std::numbers::pi * phase)),
      step_re_(std::cos(2.0 * std::numbers::pi * freq / RATE)),
      step_im_(std::sin(2.0 * std::numbers::pi * freq / RATE)) {}

void SinePhasor::renormalise() {
    const double norm = 1.0 / std::sqrt(re_ * re_ + im_ * im_);
    re_ *= norm;
    im_ *= norm;
}

Samples tone(Wave wave, double freq, double seconds) {
    Samples out(frames(seconds));
    if (wave == Wave::Sine) {
        SinePhasor sine(freq);
        for (float& x : out) x = sine.next();
        return out;
    }
    Oscillator osc(wave);
    for (float& x : out) x = osc.next(freq);
    return out;
}

Samples sweep(Wave wave, const std::function<double(double)>& freq_at, double seconds) {
    Samples out(frames(seconds));
    Oscillator osc(wave);
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = osc.next(freq_at(static_cast<double>(i) / RATE));
    return out;
}

}  // namespace game::synth
