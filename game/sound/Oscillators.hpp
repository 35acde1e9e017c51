// Oscillators: sine, saw, square and triangle, phase-continuous under a changing frequency. Saw and
// square are band-limited (polyBLEP) so high voices do not alias into hiss.
#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <functional>
#include <numbers>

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

// N steady sines turned together: each is a SinePhasor, sample for sample, but their vectors lie side
// by side in arrays so the processor turns several at once (a drone of many partials).
template <std::size_t N>
class SinePhasorBank final {
public:
    explicit SinePhasorBank(const std::array<double, N>& freqs, const std::array<double, N>& phases = {}) {
        for (std::size_t k = 0; k < N; ++k) {
            re_[k] = std::cos(2.0 * std::numbers::pi * phases[k]);
            im_[k] = std::sin(2.0 * std::numbers::pi * phases[k]);
            step_re_[k] = std::cos(2.0 * std::numbers::pi * freqs[k] / RATE);
            step_im_[k] = std::sin(2.0 * std::numbers::pi * freqs[k] / RATE);
        }
    }
    // The next sample of every sine, as SinePhasor::next gives it.
    void next(std::array<float, N>& out) {
        for (std::size_t k = 0; k < N; ++k) out[k] = static_cast<float>(im_[k]);
        for (std::size_t k = 0; k < N; ++k) {
            const double re = re_[k] * step_re_[k] - im_[k] * step_im_[k];
            im_[k] = re_[k] * step_im_[k] + im_[k] * step_re_[k];
            re_[k] = re;
        }
        if (++count_ % 1024 == 0) {
            for (std::size_t k = 0; k < N; ++k) {
                const double norm = 1.0 / std::sqrt(re_[k] * re_[k] + im_[k] * im_[k]);
                re_[k] *= norm;
                im_[k] *= norm;
            }
        }
    }

private:
    std::array<double, N> re_{}, im_{}, step_re_{}, step_im_{};
    unsigned count_ = 0;
};

// A steady tone of `seconds` at `freq` Hz, amplitude 1.
Samples tone(Wave wave, double freq, double seconds);
// A tone whose frequency follows `freq_at(t)` (t in seconds from the start).
Samples sweep(Wave wave, const std::function<double(double)>& freq_at, double seconds);

}  // namespace game::synth
