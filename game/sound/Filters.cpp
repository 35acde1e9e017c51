/*
 * Works out filter coefficients from a frequency and a quality, and runs filters over whole
 * buffers in place. Each buffer function builds its own filter, so it starts from silence and
 * carries nothing into the next call. A vowel, looked up or blended, reaches the formant filter
 * through set(), which must come before processing because the gains start at zero.
 */
#include "game/sound/Filters.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace game::synth {

namespace {

double clamp_freq(double hz) { return std::clamp(hz, 10.0, RATE * 0.45); }

}  // namespace

// The share of the gap to the input closed each sample. The clamp keeps it strictly between 0 and
// 1, so low_ never overshoots.
void OnePole::set_cutoff(double hz) { a_ = 1.0 - std::exp(-2.0 * std::numbers::pi * clamp_freq(hz) / RATE); }

BiquadCoefficients biquad_coefficients(BiquadKind kind, double freq, double q, double rate) {
    const double w = 2.0 * std::numbers::pi * std::clamp(freq, 10.0, rate * 0.45) / rate;
    const double cw = std::cos(w);
    // The floor on q keeps this division finite when q is zero or negative.
    const double alpha = std::sin(w) / (2.0 * std::max(q, 0.05));
    const double a0 = 1.0 + alpha;
    BiquadCoefficients c;
    switch (kind) {
        case BiquadKind::Low:
            // At 0 Hz the gain is 1: the b terms sum to 2 - 2cw, and so do a0, a1 and a2.
            c.b0 = (1.0 - cw) / 2.0;
            c.b1 = 1.0 - cw;
            c.b2 = c.b0;
            break;
        case BiquadKind::High:
            c.b0 = (1.0 + cw) / 2.0;
            c.b1 = -(1.0 + cw);
            c.b2 = c.b0;
            break;
        case BiquadKind::Band:
            c.b0 = alpha;
            c.b1 = 0.0;
            c.b2 = -alpha;
            break;
    }
    // One division: sweeps set the coefficients often, and a division costs several products.
    const double inv = 1.0 / a0;
    c.b0 *= inv;
    c.b1 *= inv;
    c.b2 *= inv;
    c.a1 = -2.0 * cw * inv;
    c.a2 = (1.0 - alpha) * inv;
    return c;
}

BiquadCoefficients blend(const BiquadCoefficients& a, const BiquadCoefficients& b, double k) {
    // k is not clamped. Between 0 and 1 a blend of two stable filters is stable; beyond that it
    // may not be.
    return {a.b0 + (b.b0 - a.b0) * k, a.b1 + (b.b1 - a.b1) * k, a.b2 + (b.b2 - a.b2) * k,
            a.a1 + (b.a1 - a.a1) * k, a.a2 + (b.a2 - a.a2) * k};
}

void one_pole(Samples& s, OnePole::Kind kind, double cutoff) {
    OnePole f(kind, cutoff);
    for (float& x : s) x = f.process(x);
}

void filter(Samples& s, Biquad::Kind kind, double freq, double q) {
    Biquad f(kind, freq, q);
    for (float& x : s) x = f.process(x);
}

void filter_sweep(Samples& s, Biquad::Kind kind, const std::function<double(double)>& freq_at, double q) {
    Biquad f(kind, freq_at(0.0), q);
    for (std::size_t i = 0; i < s.size(); ++i) {
        // At i = 0 this repeats the constructor's setting, so freq_at(0.0) is asked twice, even
        // though set() then returns early if the answer is the same.
        if (i % 32 == 0) f.set(freq_at(static_cast<double>(i) / RATE), q);
        s[i] = f.process(s[i]);
    }
}

Vowel vowel(VowelName name) {
    switch (name) {
        case VowelName::A:
            return {{800, 1200, 2500}, {1.0, 0.5, 0.25}};
        case VowelName::E:
            return {{450, 1900, 2600}, {1.0, 0.45, 0.3}};
        case VowelName::I:
            return {{300, 2300, 3000}, {1.0, 0.35, 0.3}};
        case VowelName::O:
            return {{500, 850, 2500}, {1.0, 0.6, 0.15}};
        case VowelName::U:
            return {{330, 750, 2400}, {1.0, 0.4, 0.1}};
        case VowelName::Schwa:
            return {{550, 1500, 2500}, {1.0, 0.5, 0.25}};
    }
    return {{550, 1500, 2500}, {1.0, 0.5, 0.25}};
}

Vowel blend(const Vowel& a, const Vowel& b, double k) {
    Vowel v = a;
    for (std::size_t i = 0; i < 3; ++i) {
        v.freq[i] = a.freq[i] + (b.freq[i] - a.freq[i]) * k;
        v.gain[i] = a.gain[i] + (b.gain[i] - a.gain[i]) * k;
    }
    return v;
}

FormantFilter::FormantFilter() : bands_(BiquadKind::Band) {
    constexpr std::array<double, 3> START{800, 1200, 2500};
    for (std::size_t i = 0; i < 3; ++i) bands_.set(i, START[i], 8);
}

void FormantFilter::set(const Vowel& v, double shift, double q) {
    for (std::size_t i = 0; i < 3; ++i) {
        bands_.set(i, v.freq[i] * shift, q);
        gains_[i] = v.gain[i];
    }
}

}  // namespace game::synth
