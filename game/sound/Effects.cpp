#include "game/sound/Effects.hpp"

#include <array>
#include <cmath>
#include <numbers>

#include "game/sound/Oscillators.hpp"

namespace game::synth {

void ring_modulate(Samples& s, double freq, double depth) {
    SinePhasor modulator(freq);
    for (float& x : s) x = static_cast<float>(x * (1.0 - depth + depth * modulator.next()));
}

void distort(Samples& s, double drive) {
    const double norm = 1.0 / std::tanh(drive);
    for (float& x : s) x = static_cast<float>(std::tanh(drive * x) * norm);
}

void echo(Samples& s, double delay, double feedback, double mix) {
    const std::size_t d = frames(delay);
    if (d == 0) return;
    Samples wet(s.size(), 0.0f);
    for (std::size_t i = 0; i < s.size(); ++i) {
        const float back = i >= d ? wet[i - d] : 0.0f;
        wet[i] = static_cast<float>((i >= d ? s[i - d] : 0.0f) + feedback * back);
    }
    for (std::size_t i = 0; i < s.size(); ++i) s[i] += static_cast<float>(mix * wet[i]);
}

namespace {

class Comb final {
public:
    Comb(std::size_t length, double feedback, double damping)
        : buffer_(length, 0.0f), feedback_(feedback), damping_(damping) {}
    float process(float x) {
        const float out = buffer_[pos_];
        low_ = out * (1.0 - damping_) + low_ * damping_;
        buffer_[pos_] = static_cast<float>(x + low_ * feedback_);
        pos_ = (pos_ + 1) % buffer_.size();
        return out;
    }

private:
    Samples buffer_;
    double feedback_;
    double damping_;
    double low_ = 0.0;
    std::size_t pos_ = 0;
};

class AllPass final {
public:
    explicit AllPass(std::size_t length) : buffer_(length, 0.0f) {}
    float process(float x) {
        const float held = buffer_[pos_];
        const float out = held - x;
        buffer_[pos_] = x + held * 0.5f;
        pos_ = (pos_ + 1) % buffer_.size();
        return out;
    }

private:
    Samples buffer_;
    std::size_t pos_ = 0;
};

}  // namespace

void reverb(Samples& s, double size, double mix, double damping) {
    // Comb lengths (at 44.1 kHz) from the classic tuning, mutually prime so echoes do not pile up.
    constexpr std::array<std::size_t, 4> comb_lengths{1557, 1617, 1491, 1422};
    const double feedback = 0.7 + 0.28 * size;
    std::array<Comb, 4> combs{
        Comb(comb_lengths[0], feedback, damping), Comb(comb_lengths[1], feedback, damping),
        Comb(comb_lengths[2], feedback, damping), Comb(comb_lengths[3], feedback, damping)};
    std::array<AllPass, 2> passes{AllPass(556), AllPass(441)};
    for (float& x : s) {
        float wet = 0.0f;
        for (Comb& c : combs) wet += c.process(x * 0.25f);
        for (AllPass& a : passes) wet = a.process(wet);
        x = static_cast<float>(x * (1.0 - mix) + wet * mix);
    }
}

}  // namespace game::synth
