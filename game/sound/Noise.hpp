// Seeded noise: white (flat), pink (-3 dB per octave: rain, rustle) and brown (-6 dB per octave:
// rumble, wind). The same seed gives the same samples on every run.
#pragma once

#include <cstddef>
#include <cstdint>

#include "game/sound/Samples.hpp"
#include "game/sound/SynthRandom.hpp"

namespace game::synth {

enum class Colour { White, Pink, Brown };

class NoiseSource final {
public:
    NoiseSource(Colour colour, std::uint64_t seed) : colour_(colour), random_(seed) {}
    // In the header: every noisy recipe runs it once a sample.
    float next() {
        const double white = random_.bipolar();
        switch (colour_) {
            case Colour::White:
                return static_cast<float>(white);
            case Colour::Pink: {
                // Paul Kellet's economy filter bank: pink within a fraction of a dB over the audio band.
                b_[0] = 0.99886 * b_[0] + white * 0.0555179;
                b_[1] = 0.99332 * b_[1] + white * 0.0750759;
                b_[2] = 0.96900 * b_[2] + white * 0.1538520;
                b_[3] = 0.86650 * b_[3] + white * 0.3104856;
                b_[4] = 0.55000 * b_[4] + white * 0.5329522;
                b_[5] = -0.7616 * b_[5] - white * 0.0168980;
                const double pink = b_[0] + b_[1] + b_[2] + b_[3] + b_[4] + b_[5] + b_[6] + white * 0.5362;
                b_[6] = white * 0.115926;
                return static_cast<float>(pink * 0.11);
            }
            case Colour::Brown:
                // A leaky random walk, so it never drifts off to a DC offset.
                b_[0] = 0.996 * b_[0] + white * 0.06;
                return static_cast<float>(b_[0] * 0.8);
        }
        return 0.0f;
    }
    // The next `count` samples: a loop of its own with no call in it, so the filters' states stay in
    // registers through it.
    void fill(float* out, std::size_t count) {
        for (std::size_t j = 0; j < count; ++j) out[j] = next();
    }

private:
    Colour colour_;
    SynthRandom random_;
    double b_[7] = {};  // pink filter bank, or the brown walk in b_[0]
};

Samples noise(Colour colour, double seconds, std::uint64_t seed);

}  // namespace game::synth
