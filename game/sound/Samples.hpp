// Mono sample buffers at the engine's rate, and the mixing steps every recipe shares: lengths,
// placing one sound inside another, gain, normalisation, fades and seamless loops.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Sound.hpp"

namespace game::synth {

using Samples = std::vector<float>;

constexpr double RATE = engine::SAMPLE_RATE;

// Whole samples in a span of seconds (rounded, never negative).
std::size_t frames(double seconds);
double seconds_of(const Samples& s);

Samples silence(double seconds);

// Adds `src` times `gain` into `dst` starting `at_seconds` in; `dst` grows to hold it.
void mix_into(Samples& dst, const Samples& src, double at_seconds = 0.0, double gain = 1.0);
// The same over `count` samples of two runs that do not overlap: to[i] += from[i] * gain.
void add_scaled(float* to, const float* from, std::size_t count, float gain);

void apply_gain(Samples& s, double gain);
float peak(const Samples& s);
double rms(const Samples& s);
// RMS in dB of full scale over the 50 ms windows no more than 40 dB below the loudest one, so
// pauses between syllables or steps do not count as quietness.
double loudness_db(const Samples& s);
// Scales to a loudness in dB of full scale, or less where the peak would pass `max_peak`.
void level(Samples& s, double loudness, double max_peak = 0.95);
// Scales so the loudest sample is `target` (a silent buffer stays silent).
void normalise(Samples& s, double target = 0.9);

void fade_in(Samples& s, double seconds);
void fade_out(Samples& s, double seconds);
// Pads with silence or cuts (with a short fade so the cut does not click) to an exact length.
void set_length(Samples& s, double seconds);

// The last step of most recipes: exact length, a short fade at the end, peak at `level`.
Samples finish(Samples s, double seconds, double level = 0.8);

// Turns a buffer rendered `crossfade` seconds longer than `loop_seconds` into a loop of exactly
// `loop_seconds`: the overhang is blended over the start with an equal-power fade, so the last
// sample runs on into the first.
void make_loop(Samples& s, double loop_seconds, double crossfade);

// The engine's 16-bit buffer, clipped to -1..1.
std::shared_ptr<const engine::SoundBuffer> to_buffer(const Samples& s);

}  // namespace game::synth
