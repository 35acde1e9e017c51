/*
 * Hands out seeds from the clock, or from a repeatable counter once a base is set.
 */
#include "engine/core/Random.hpp"

#include <chrono>

namespace engine {
namespace {
bool g_fixed = false;
uint64_t g_next = 0;
}  // namespace

void Random::set_seed_source(uint64_t base) {
    g_fixed = true;
    g_next = base;
}

uint64_t Random::next_seed() {
    // Base 0 yields 1, then 0x9E3779B97F4A7C16; unsigned overflow simply wraps.
    if (g_fixed) return g_next++ * 0x9E3779B97F4A7C15ull + 1;
    return static_cast<uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
}

}  // namespace engine
