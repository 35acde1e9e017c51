// Building blocks for mechanical sounds: clicks, thumps, rings of metal or glass, and rustles of
// paper. Each returns a fresh buffer that a recipe places with mix_into.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/sound/Samples.hpp"

namespace game::synth {

// A struck click: a decaying tone at `freq` plus a burst of band-passed noise around `freq`.
Samples click(double freq, double tau, double noise_share, std::uint64_t seed);
// A low knock whose pitch falls from `freq` by a third over its decay.
Samples thump(double freq, double tau);
// Inharmonic partials (ratios of `base`) each decaying with `tau` shortened for higher partials.
Samples ring(double base, const std::vector<double>& ratios, double tau, double seconds);
// ring() added into `dst` from sample `at` on, times `gain` (`dst` grows to hold it): a chime rung
// where it sounds, with no buffer of its own.
void ring_into(Samples& dst, std::size_t at, double gain, double base, const std::vector<double>& ratios,
               double tau, double seconds);
// Paper: pink noise shaped into crackling grains, band-passed around `centre`.
Samples rustle(double seconds, double centre, double grains_per_second, std::uint64_t seed);
// A dual telephone tone (two sines), band-limited like a handset line.
Samples line_tone(double f1, double f2, double seconds);

}  // namespace game::synth
