/*
 * Renders a buffer of noise by drawing each sample from one freshly seeded NoiseSource.
 */
#include "game/sound/Noise.hpp"

namespace game::synth {

Samples noise(Colour colour, double seconds, std::uint64_t seed) {
    Samples out(frames(seconds));
    NoiseSource source(colour, seed);
    for (float& x : out) x = source.next();
    return out;
}

}  // namespace game::synth
