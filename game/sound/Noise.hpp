// Seeded noise: white (flat), pink (-3 dB per octave: rain, rustle) and brown (-6 dB per octave:
// rumble, wind). The same seed gives the same samples on every run.
#pragma once

#include <cstdint>

#include "game/sound/Samples.hpp"
#include "game/sound/SynthRandom.hpp"

namespace game::synth {

enum class Colour { White, Pink, Brown };

class NoiseSource final {
public:
    NoiseSource(Colour colour, std::uint64_t seed) : colour_(colour), random_(seed) {}
    float next();

private:
    Colour colour_;
    SynthRandom random_;
    double b_[7] = {};  // pink filter bank, or the brown walk in b_[0]
};

Samples noise(Colour colour, double seconds, std::uint64_t seed);

}  // namespace game::synth
