// The synthesiser's own seeded generator, so a sound comes out sample for sample the same on every
// run and every machine (the standard library's distributions are not portable).
#pragma once

#include <cstdint>
#include <string_view>

namespace game::synth {

class SynthRandom final {
public:
    explicit SynthRandom(std::uint64_t seed) : state_(seed) {}

    // splitmix64: tiny, fast and well mixed even from small or similar seeds.
    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Uniform in [0, 1).
    double uniform() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }
    // Uniform in [-1, 1).
    double bipolar() { return uniform() * 2.0 - 1.0; }
    double range(double lo, double hi) { return lo + (hi - lo) * uniform(); }
    // Uniform over lo..hi inclusive.
    int pick(int lo, int hi) {
        return lo + static_cast<int>(next() % static_cast<std::uint64_t>(hi - lo + 1));
    }

private:
    std::uint64_t state_;
};

// A fixed seed from a sound's name (FNV-1a), so each sound has its own noise.
constexpr std::uint64_t seed_of(std::string_view name) {
    std::uint64_t h = 0xCBF29CE484222325ull;
    for (char c : name) {
        h ^= static_cast<unsigned char>(c);
        h *= 0x100000001B3ull;
    }
    return h;
}

}  // namespace game::synth
