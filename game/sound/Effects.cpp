#include "game/sound/Effects.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "game/sound/Oscillators.hpp"
#include "game/sound/Tables.hpp"

namespace game::synth {

void ring_modulate(Samples& s, double freq, double depth) {
    // The modulator a block at a time, so no sample waits on the one before it to turn.
    constexpr std::size_t BLOCK = 64;
    SineBlocks<1, BLOCK> modulator({freq}, {0.0});
    for (std::size_t start = 0; start < s.size(); start += BLOCK) {
        modulator.next();
        const std::array<double, BLOCK>& sine = modulator.sines()[0];
        const std::size_t count = std::min(BLOCK, s.size() - start);
        float* x = s.data() + start;
        for (std::size_t j = 0; j < count; ++j)
            x[j] = static_cast<float>(x[j] * (1.0 - depth + depth * static_cast<float>(sine[j])));
    }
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
    // write position and a mask serve them all; the four combs lie side by side in one ring of lanes.
    // No line is shorter than a block, so within one every read is of what went in before it: the
    // reads, the combs' damping (four independent chains, a lane each), the all-passes and the mix
    // each run over the whole block, with the arithmetic of one sample at a time. Blocks start on a
    // multiple of their length, and each ring repeats its first block's slots past its end, so a
    // block's reads and writes of a line are each one run of neighbouring slots.
    constexpr std::size_t RING = 2048, MASK = RING - 1, BLOCK = 256;
    constexpr std::array<std::size_t, 4> comb_lengths{1557, 1617, 1491, 1422};
    constexpr std::array<std::size_t, 2> pass_lengths{556, 441};
    static_assert(RING % BLOCK == 0);
    static_assert(BLOCK <= std::min({comb_lengths[0], comb_lengths[1], comb_lengths[2], comb_lengths[3],
                                     pass_lengths[0], pass_lengths[1]}));
    using Lanes = std::array<float, 4>;
    const auto feedback = static_cast<float>(0.7 + 0.28 * size);
    const auto damp = static_cast<float>(damping), keep = 1.0f - damp;
    const auto wet_share = static_cast<float>(mix), dry_share = 1.0f - wet_share;
    std::vector<Lanes> combs(RING + BLOCK, Lanes{});
    std::vector<float> passes(2 * (RING + BLOCK), 0.0f);
    Lanes low{};
    // The last block's samples filled out with silence (the others are read where they lie), and
    // the wet signal through a block. The lines are read and written in place: a block's reads of
    // a line end before its writes begin, as no line is shorter than a block, which the compiler
    // is told (ivdep) so it runs those loops in the processor's lanes.
    std::array<float, BLOCK> padded, wet;
    for (std::size_t start = 0; start < s.size(); start += BLOCK) {
        const std::size_t count = std::min(BLOCK, s.size() - start);
        float* here = s.data() + start;
        const float* dry = here;
        if (count < BLOCK) {
            std::fill(std::copy_n(here, count, padded.begin()), padded.end(), 0.0f);
            dry = padded.data();
        }
        const std::size_t slot = start & MASK;

        std::array<const Lanes*, 4> back;
        for (std::size_t c = 0; c < 4; ++c) back[c] = combs.data() + ((start - comb_lengths[c]) & MASK);
        Lanes* comb_in = combs.data() + slot;
        for (std::size_t j = 0; j < BLOCK; ++j) {
            const Lanes out{back[0][j][0], back[1][j][1], back[2][j][2], back[3][j][3]};
            const float in = dry[j] * 0.25f;
            float sum = 0.0f;
            for (std::size_t c = 0; c < 4; ++c) {
                low[c] = out[c] * keep + low[c] * damp;
                comb_in[j][c] = in + low[c] * feedback;
                sum += out[c];
            }
            wet[j] = sum;
        }
        if (slot == 0) std::copy_n(combs.begin(), BLOCK, combs.begin() + RING);

        for (std::size_t a = 0; a < 2; ++a) {
            float* line = passes.data() + a * (RING + BLOCK);
            const float* held = line + ((start - pass_lengths[a]) & MASK);
            float* into = line + slot;
#pragma GCC ivdep
            for (std::size_t j = 0; j < BLOCK; ++j) {
                const float h = held[j];
                into[j] = wet[j] + h * 0.5f;
                wet[j] = h - wet[j];
            }
            if (slot == 0) std::copy_n(line, BLOCK, line + RING);
        }
        // Mixed over the whole block, a loop of a fixed length the compiler runs in the lanes, and
        // then put in place.
        for (std::size_t j = 0; j < BLOCK; ++j) wet[j] = dry[j] * dry_share + wet[j] * wet_share;
        std::copy_n(wet.begin(), count, here);
    }
}

}  // namespace game::synth
