// Filters: a one-pole low/high pass for gentle tone shaping, a biquad (low, high and band pass) for
// resonant shaping, and a formant filter that gives a buzz the colour of a vowel.
#pragma once

#include <array>
#include <functional>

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

class Biquad final {
public:
    enum class Kind { Low, High, Band };
    // `rate` is the sample rate the filter runs at (the engine's unless a sound is made slower).
    Biquad(Kind kind, double freq, double q, double rate = RATE) : kind_(kind), rate_(rate) { set(freq, q); }
    // New centre or corner frequency and quality; the state is kept, so sweeps do not click.
    void set(double freq, double q);
    // In the header: every recipe runs it once a sample, and a call costs as much as the sums. The
    // last output comes in last, so each sample waits on the one before for a product and a sum.
    float process(float x) {
        const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a2_ * y2_ - a1_ * y1_;
        x2_ = x1_;
        x1_ = x;
        y2_ = y1_;
        y1_ = y;
        return static_cast<float>(y);
    }

private:
    Kind kind_;
    double rate_;
    double b0_ = 0, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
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
        double y = 0.0;
        for (std::size_t i = 0; i < 3; ++i) y += gains_[i] * bands_[i].process(x);
        return static_cast<float>(y);
    }

private:
    std::array<Biquad, 3> bands_;
    std::array<double, 3> gains_{};
};

}  // namespace game::synth
