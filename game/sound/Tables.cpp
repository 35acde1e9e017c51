/*
 * Samples one turn of sine and a stretch of tanh into tables during static initialisation, so
 * another file's static initialiser may find them still zero.
 */
#include "game/sound/Tables.hpp"

#include <cmath>
#include <numbers>

namespace game::synth::tables {

namespace {

template <std::size_t N, typename F>
std::array<double, N + 1> sampled(F f) {
    std::array<double, N + 1> table{};
    // The extra entry at u = 1 gives read() a right-hand neighbour in the last step.
    for (std::size_t i = 0; i <= N; ++i) table[i] = f(static_cast<double>(i) / N);
    return table;
}

}  // namespace

const std::array<double, SINE_STEPS + 1> SINE =
    sampled<SINE_STEPS>([](double u) { return std::sin(2.0 * std::numbers::pi * u); });

// Maps u 0..1 onto x -10..10, the inverse of soft_clip()'s position: x = 0 reads entry 4096, where
// u = 0.5.
const std::array<double, CLIP_STEPS + 1> CLIP =
    sampled<CLIP_STEPS>([](double u) { return std::tanh((2.0 * u - 1.0) * CLIP_RANGE); });

}  // namespace game::synth::tables
