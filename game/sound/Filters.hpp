// Filters: a one-pole low/high pass for gentle tone shaping, a biquad (low, high and band pass) for
// resonant shaping, and a formant filter that gives a buzz the colour of a vowel.
#pragma once

#include <array>
#include <functional>
#include <limits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "game/sound/Samples.hpp"

namespace game::synth {

class OnePole final {
public:
    enum class Kind { Low, High };
    OnePole(Kind kind, double cutoff) : kind_(kind) { set_cutoff(cutoff); }
    void set_cutoff(double hz);
    float process(float x) {
        low_ += a_ * (x - low_);
        return static_cast<float>(kind_ == Kind::Low ? low_ : x - low_);
    }

private:
    Kind kind_;
    double a_ = 0.0;
    double low_ = 0.0;
};

// A biquad's coefficients, normalised so a0 is 1.
struct BiquadCoefficients {
    double b0 = 0, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
};

enum class BiquadKind { Low, High, Band };
// The audio-EQ cookbook forms; the band pass has 0 dB at its centre.
BiquadCoefficients biquad_coefficients(BiquadKind kind, double freq, double q, double rate);
// Coefficients part of the way (0..1) from one setting to another: a filter swept smoothly is
// re-tuned often, and a blend costs a few products where working a setting out costs a sine and a
// cosine.
BiquadCoefficients blend(const BiquadCoefficients& a, const BiquadCoefficients& b, double k);

// A smooth sweep's settings at any sample: worked out every `every` samples by `at(sample)` and
// blended in between.
template <typename At>
class SweptCoefficients final {
public:
    SweptCoefficients(BiquadKind kind, double q, double rate, std::size_t every, At at)
        : kind_(kind), q_(q), rate_(rate), every_(every), at_(at) {}
    BiquadCoefficients operator()(std::size_t sample) {
        const std::size_t base = sample / every_ * every_;
        if (base != base_ || !known_) {
            from_ = known_ && base == base_ + every_ ? to_ : worked_out(base);
            to_ = worked_out(base + every_);
            base_ = base;
            known_ = true;
        }
        return blend(from_, to_, static_cast<double>(sample - base) / static_cast<double>(every_));
    }

private:
    BiquadCoefficients worked_out(std::size_t sample) {
        return biquad_coefficients(kind_, at_(sample), q_, rate_);
    }
    BiquadKind kind_;
    double q_, rate_;
    std::size_t every_;
    At at_;
    bool known_ = false;
    std::size_t base_ = 0;
    BiquadCoefficients from_, to_;
};

class Biquad final {
public:
    using Kind = BiquadKind;
    // `rate` is the sample rate the filter runs at (the engine's unless a sound is made slower).
    Biquad(Kind kind, double freq, double q, double rate = RATE) : kind_(kind), rate_(rate) { set(freq, q); }
    // New centre or corner frequency and quality; the state is kept, so sweeps do not click.
    // Setting the frequency and quality it already has costs a comparison: voices set their filters
    // every few samples, and most of the time to what they were.
    void set(double freq, double q) {
        if (freq == freq_ && q == q_) return;
        freq_ = freq;
        q_ = q;
        c_ = biquad_coefficients(kind_, freq, q, rate_);
    }
    // Coefficients worked out elsewhere (a sweep's blend); the state is kept.
    void set(const BiquadCoefficients& c) {
        freq_ = std::numeric_limits<double>::quiet_NaN();
        c_ = c;
    }
    // In the header: every recipe runs it once a sample, and a call costs as much as the sums. The
    // last output comes in last, so each sample waits on the one before for a product and a sum.
    float process(float x) {
        const double y = c_.b0 * x + c_.b1 * x1_ + c_.b2 * x2_ - c_.a2 * y2_ - c_.a1 * y1_;
        x2_ = x1_;
        x1_ = x;
        y2_ = y1_;
        y1_ = y;
        return static_cast<float>(y);
    }

private:
    Kind kind_;
    double rate_;
    // What the coefficients were worked out for; NaN equals nothing, so the first setting counts.
    double freq_ = std::numeric_limits<double>::quiet_NaN(), q_ = 0.0;
    BiquadCoefficients c_;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// N biquads of one kind, each a Biquad sample for sample, with their coefficients and states side by
// side in arrays, so the processor runs the N filters at once (a chord's notes, a vowel's formants).
template <std::size_t N>
class BiquadBank final {
public:
    explicit BiquadBank(BiquadKind kind, double rate = RATE) : kind_(kind), rate_(rate) {}
    // As Biquad::set, for filter k.
    void set(std::size_t k, double freq, double q) {
        if (freq == freq_[k] && q == q_[k]) return;
        set(k, biquad_coefficients(kind_, freq, q, rate_));  // forgets the setting: given again below
        freq_[k] = freq;
        q_[k] = q;
    }
    // As Biquad::set with coefficients, for filter k.
    void set(std::size_t k, const BiquadCoefficients& c) {
        freq_[k] = std::numeric_limits<double>::quiet_NaN();
        b0_[k] = c.b0;
        b1_[k] = c.b1;
        b2_[k] = c.b2;
        a1_[k] = c.a1;
        a2_[k] = c.a2;
    }
    // Filter k takes in[k] and gives out[k], as Biquad::process would.
    void process(const std::array<float, N>& in, std::array<float, N>& out) { process(&in, &out, 1); }
    // The same for `count` samples in a row, the states held in registers through the run.
    void process(const std::array<float, N>* in, std::array<float, N>* out, std::size_t count) {
#if defined(__SSE2__)
        run(
            count,
            [in](std::size_t j, std::size_t p) {
                return whole(p) ? _mm_cvtps_pd(_mm_castsi128_ps(
                                      _mm_loadl_epi64(reinterpret_cast<const __m128i*>(&in[j][2 * p]))))
                                : _mm_set_sd(in[j][2 * p]);
            },
            [out](std::size_t j, const __m128d* y) {
                for (std::size_t p = 0; p < PAIRS; ++p) {
                    if (whole(p))
                        _mm_storel_epi64(reinterpret_cast<__m128i*>(&out[j][2 * p]),
                                         _mm_castps_si128(_mm_cvtpd_ps(y[p])));
                    else
                        out[j][2 * p] = static_cast<float>(_mm_cvtsd_f64(y[p]));
                }
            });
#else
        std::array<double, LANES> x1 = x1_, x2 = x2_, y1 = y1_, y2 = y2_;
        for (std::size_t j = 0; j < count; ++j) {
            for (std::size_t k = 0; k < N; ++k) {
                const double x = in[j][k];
                const double y =
                    b0_[k] * x + b1_[k] * x1[k] + b2_[k] * x2[k] - a2_[k] * y2[k] - a1_[k] * y1[k];
                x2[k] = x1[k];
                x1[k] = x;
                y2[k] = y1[k];
                y1[k] = y;
                out[j][k] = static_cast<float>(y);
            }
        }
        x1_ = x1;
        x2_ = x2;
        y1_ = y1;
        y2_ = y2;
#endif
    }
    // Every filter takes in[j]; out[j] is the sum over the filters, from the first, of gains[k] times
    // filter k's output as process() gives it (a float): a vowel's formants heard together.
    void process_mixed(const float* in, float* out, std::size_t count, const std::array<double, N>& gains) {
#if defined(__SSE2__)
        __m128d gain_pairs[PAIRS];
        for (std::size_t p = 0; p < PAIRS; ++p)
            gain_pairs[p] = _mm_set_pd(whole(p) ? gains[2 * p + 1] : 0.0, gains[2 * p]);
        run(
            count, [in](std::size_t j, std::size_t) { return _mm_set1_pd(in[j]); },
            [out, &gain_pairs](std::size_t j, const __m128d* y) {
                double sum = 0.0;
                for (std::size_t p = 0; p < PAIRS; ++p) {
                    const __m128d scaled = _mm_mul_pd(gain_pairs[p], _mm_cvtps_pd(_mm_cvtpd_ps(y[p])));
                    sum += _mm_cvtsd_f64(scaled);
                    if (whole(p)) sum += _mm_cvtsd_f64(_mm_unpackhi_pd(scaled, scaled));
                }
                out[j] = static_cast<float>(sum);
            });
#else
        for (std::size_t j = 0; j < count; ++j) {
            std::array<float, N> spread, y;
            spread.fill(in[j]);
            process(&spread, &y, 1);
            double sum = 0.0;
            for (std::size_t k = 0; k < N; ++k) sum += gains[k] * y[k];
            out[j] = static_cast<float>(sum);
        }
#endif
    }

private:
    // The filters in pairs, an odd one out with a silent partner (its coefficients stay 0).
    static constexpr std::size_t PAIRS = (N + 1) / 2, LANES = 2 * PAIRS;
    static constexpr bool whole(std::size_t p) { return 2 * p + 1 < N; }
#if defined(__SSE2__)
    // Two filters to a register, each lane's sums in the order a Biquad makes them, the states held
    // in registers through the run: `in(j, p)` gives pair p's input at sample j, `out(j, y)` takes
    // every pair's output there.
    template <typename In, typename Out>
    void run(std::size_t count, In in, Out out) {
        __m128d b0[PAIRS], b1[PAIRS], b2[PAIRS], a1[PAIRS], a2[PAIRS], x1[PAIRS], x2[PAIRS], y1[PAIRS],
            y2[PAIRS];
        for (std::size_t p = 0; p < PAIRS; ++p) {
            b0[p] = _mm_loadu_pd(&b0_[2 * p]);
            b1[p] = _mm_loadu_pd(&b1_[2 * p]);
            b2[p] = _mm_loadu_pd(&b2_[2 * p]);
            a1[p] = _mm_loadu_pd(&a1_[2 * p]);
            a2[p] = _mm_loadu_pd(&a2_[2 * p]);
            x1[p] = _mm_loadu_pd(&x1_[2 * p]);
            x2[p] = _mm_loadu_pd(&x2_[2 * p]);
            y1[p] = _mm_loadu_pd(&y1_[2 * p]);
            y2[p] = _mm_loadu_pd(&y2_[2 * p]);
        }
        for (std::size_t j = 0; j < count; ++j) {
            __m128d y[PAIRS];
            // Unrolled, so the states stay in registers.
#pragma GCC unroll 4
            for (std::size_t p = 0; p < PAIRS; ++p) {
                const __m128d x = in(j, p);
                y[p] = _mm_sub_pd(
                    _mm_sub_pd(_mm_add_pd(_mm_add_pd(_mm_mul_pd(b0[p], x), _mm_mul_pd(b1[p], x1[p])),
                                          _mm_mul_pd(b2[p], x2[p])),
                               _mm_mul_pd(a2[p], y2[p])),
                    _mm_mul_pd(a1[p], y1[p]));
                x2[p] = x1[p];
                x1[p] = x;
                y2[p] = y1[p];
                y1[p] = y[p];
            }
            out(j, y);
        }
        for (std::size_t p = 0; p < PAIRS; ++p) {
            _mm_storeu_pd(&x1_[2 * p], x1[p]);
            _mm_storeu_pd(&x2_[2 * p], x2[p]);
            _mm_storeu_pd(&y1_[2 * p], y1[p]);
            _mm_storeu_pd(&y2_[2 * p], y2[p]);
        }
    }
#endif
    static std::array<double, N> filled(double v) {
        std::array<double, N> a;
        a.fill(v);
        return a;
    }
    BiquadKind kind_;
    double rate_;
    std::array<double, N> freq_ = filled(std::numeric_limits<double>::quiet_NaN()), q_{};
    std::array<double, LANES> b0_{}, b1_{}, b2_{}, a1_{}, a2_{};
    std::array<double, LANES> x1_{}, x2_{}, y1_{}, y2_{};
};

void one_pole(Samples& s, OnePole::Kind kind, double cutoff);
void filter(Samples& s, Biquad::Kind kind, double freq, double q = 0.707);
// A filter whose frequency follows `freq_at(t)`; coefficients are refreshed every 32 samples.
void filter_sweep(Samples& s, Biquad::Kind kind, const std::function<double(double)>& freq_at,
                  double q = 0.707);

// The first three formants of a vowel (Hz) for an adult voice.
struct Vowel {
    std::array<double, 3> freq;
    std::array<double, 3> gain;
};

enum class VowelName { A, E, I, O, U, Schwa };
Vowel vowel(VowelName name);
// A vowel part of the way (0..1) from one to another, for glides between syllables.
Vowel blend(const Vowel& a, const Vowel& b, double k);

// Three band passes in parallel, tuned to a vowel; `shift` scales every formant (above 1 a smaller
// head: children and high voices; below 1 a bigger one: giants and monsters).
class FormantFilter final {
public:
    FormantFilter();
    void set(const Vowel& v, double shift, double q = 8.0);
    float process(float x) {
        float y;
        bands_.process_mixed(&x, &y, 1, gains_);
        return y;
    }

    // process() for `count` samples in a row, with the bands' states held in registers through it.
    void process(const float* in, float* out, std::size_t count) {
        bands_.process_mixed(in, out, count, gains_);
    }

private:
    BiquadBank<3> bands_;
    std::array<double, 3> gains_{};
};

}  // namespace game::synth
