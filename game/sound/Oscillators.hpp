// Oscillators: sine, saw, square and triangle, phase-continuous under a changing frequency. Saw and
// square are band-limited (polyBLEP) so high voices do not alias into hiss.
#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <numbers>

#include "game/sound/Samples.hpp"
#include "game/sound/Tables.hpp"

namespace game::synth {

enum class Wave { Sine, Saw, Square, Triangle };

// Calls f.template operator()<W>() with `wave` as W, so a loop over one wave is made for that wave.
template <typename F>
auto with_wave(Wave wave, F&& f) {
    switch (wave) {
        case Wave::Saw:
            return f.template operator()<Wave::Saw>();
        case Wave::Square:
            return f.template operator()<Wave::Square>();
        case Wave::Triangle:
            return f.template operator()<Wave::Triangle>();
        case Wave::Sine:
            break;
    }
    return f.template operator()<Wave::Sine>();
}

class Oscillator final {
public:
    explicit Oscillator(Wave wave, double phase = 0.0) : wave_(wave), phase_(phase) {}
    // One sample at `freq` Hz; advances the phase.
    float next(double freq) {
        return with_wave(wave_, [&]<Wave W>() { return next_of<W>(freq); });
    }
    // The same for a wave known where it is called: in the header and with no switch, so a loop of
    // one wave (a voice's buzz, a sweep) runs it in line.
    template <Wave W>
    float next_of(double freq) {
        // fmin and fmod as comparisons, and a product for the division: they cost as much as the wave.
        const double step = std::fabs(freq) * (1.0 / RATE);
        const double dt = step < 0.5 ? step : 0.5;
        double v = 0.0;
        if constexpr (W == Wave::Sine) {
            v = sine_turns(phase_);
        } else if constexpr (W == Wave::Saw) {
            v = 2.0 * phase_ - 1.0 - poly_blep(phase_, dt);
        } else if constexpr (W == Wave::Square) {
            v = phase_ < 0.5 ? 1.0 : -1.0;
            v += poly_blep(phase_, dt);
            const double half = phase_ + 0.5;
            v -= poly_blep(half >= 1.0 ? half - 1.0 : half, dt);
        } else {
            // Exact triangle from the phase: cheap and alias-light enough for our pitches.
            v = 1.0 - 4.0 * std::fabs(phase_ - 0.5);
        }
        phase_ += dt;
        if (phase_ >= 1.0) phase_ -= 1.0;
        return static_cast<float>(v);
    }
    double phase() const { return phase_; }

private:
    // Smooths the jump of a saw or square where the phase wraps; dt is the phase step.
    static double poly_blep(double t, double dt) {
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
    // In the header too: a call out of the loop would keep the vector in memory rather than in
    // registers, and each sample would wait on its store.
    void renormalise() {
        const double norm = 1.0 / std::sqrt(re_ * re_ + im_ * im_);
        re_ *= norm;
        im_ *= norm;
    }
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
        turn();
    }
    // The same sines unrounded, with their cosines: what a sine's harmonics are worked out from.
    void next(std::array<double, N>& sines, std::array<double, N>& cosines) {
        sines = im_;
        cosines = re_;
        turn();
    }

private:
    void turn() {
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

    std::array<double, N> re_{}, im_{}, step_re_{}, step_im_{};
    unsigned count_ = 0;
};

// N steady sines, B samples at a time: each sample is its block's first vector turned by a table of
// steps, so no sample waits on the one before it as a phasor's does (for a product and a sum). The
// blocks' first vectors are a phasor bank's, turning a whole block a step.
template <std::size_t N, std::size_t B>
class SineBlocks final {
public:
    using Block = std::array<std::array<double, B>, N>;
    SineBlocks(const std::array<double, N>& freqs, const std::array<double, N>& phases)
        : firsts_(times_block(freqs), phases) {
        for (std::size_t k = 0; k < N; ++k) {
            for (std::size_t j = 0; j < B; ++j) {
                const double turned = 2.0 * std::numbers::pi * freqs[k] * static_cast<double>(j) / RATE;
                step_cos_[k][j] = std::cos(turned);
                step_sin_[k][j] = std::sin(turned);
            }
        }
    }
    // Turns on to the next B samples of every sine, which sines() and cosines() then hold.
    void next() {
        std::array<double, N> s, c;
        firsts_.next(s, c);
        for (std::size_t k = 0; k < N; ++k) {
            for (std::size_t j = 0; j < B; ++j) {
                sines_[k][j] = s[k] * step_cos_[k][j] + c[k] * step_sin_[k][j];
                cosines_[k][j] = c[k] * step_cos_[k][j] - s[k] * step_sin_[k][j];
            }
        }
    }
    const Block& sines() const { return sines_; }
    const Block& cosines() const { return cosines_; }

private:
    static std::array<double, N> times_block(std::array<double, N> freqs) {
        for (double& f : freqs) f *= static_cast<double>(B);
        return freqs;
    }
    SinePhasorBank<N> firsts_;
    // Members all, so the compiler knows the block's runs apart and turns them in its lanes.
    Block step_cos_{}, step_sin_{}, sines_{}, cosines_{};
};

// A steady tone of `seconds` at `freq` Hz, amplitude 1.
Samples tone(Wave wave, double freq, double seconds);
// A tone whose frequency follows `freq_at(t)` (t in seconds from the start). A template, so the
// curve is worked out in line each sample rather than through a call.
template <typename FreqAt>
Samples sweep(Wave wave, const FreqAt& freq_at, double seconds) {
    Samples out(frames(seconds));
    Oscillator osc(wave);
    with_wave(wave, [&]<Wave W>() {
        for (std::size_t i = 0; i < out.size(); ++i)
            out[i] = osc.next_of<W>(freq_at(static_cast<double>(i) / RATE));
    });
    return out;
}

}  // namespace game::synth
