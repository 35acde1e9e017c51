#include "game/sound/Effects.hpp"

#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "game/sound/Oscillators.hpp"
#include "game/sound/Tables.hpp"

namespace game::synth {

void ring_modulate(Samples& s, double freq, double depth) {
    SinePhasor modulator(freq);
    for (float& x : s) x = static_cast<float>(x * (1.0 - depth + depth * modulator.next()));
}

void distort(Samples& s, double drive) {
    const double norm = 1.0 / std::tanh(drive);
    // Clipping an uneven wave leaves it off centre; a high pass far below hearing (about 10 Hz)
    // takes the offset out again, so the sound neither thumps in nor sits on the speaker's cone.
    constexpr double KEEP = 0.9986;
    double last_in = 0.0, last_out = 0.0;
    for (float& x : s) {
        const double clipped = soft_clip(drive * x) * norm;
        last_out = clipped - last_in + KEEP * last_out;
        last_in = clipped;
        x = static_cast<float>(last_out);
    }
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

void reverb(Samples& s, double size, double mix, double damping) {
    // Four combs and two all-passes with the classic tuning (lengths at 44.1 kHz, mutually prime so
    // echoes do not pile up). Every delay line lives in a ring of the same power-of-two size, so one
    // write position and a mask serve them all: no division per sample, and the four combs' damping
    // filters are independent chains the processor runs side by side.
    constexpr std::size_t RING = 2048, MASK = RING - 1;
    constexpr std::array<std::size_t, 4> comb_lengths{1557, 1617, 1491, 1422};
    constexpr std::array<std::size_t, 2> pass_lengths{556, 441};
    const auto feedback = static_cast<float>(0.7 + 0.28 * size);
    const auto damp = static_cast<float>(damping), keep = 1.0f - damp;
    const auto wet_share = static_cast<float>(mix), dry_share = 1.0f - wet_share;
    std::vector<float> combs(4 * RING, 0.0f), passes(2 * RING, 0.0f);
    std::array<float, 4> low{};
    for (std::size_t i = 0; i < s.size(); ++i) {
        const std::size_t w = i & MASK;
        const float in = s[i] * 0.25f;
        float wet = 0.0f;
        for (std::size_t c = 0; c < 4; ++c) {
            float* line = combs.data() + c * RING;
            const float out = line[(i - comb_lengths[c]) & MASK];
            low[c] = out * keep + low[c] * damp;
            line[w] = in + low[c] * feedback;
            wet += out;
        }
        for (std::size_t a = 0; a < 2; ++a) {
            float* line = passes.data() + a * RING;
            const float held = line[(i - pass_lengths[a]) & MASK];
            line[w] = wet + held * 0.5f;
            wet = held - wet;
        }
        s[i] = s[i] * dry_share + wet * wet_share;
    }
}

}  // namespace game::synth
