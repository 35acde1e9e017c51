// Effects over a whole buffer: ring modulation (metal and monsters), distortion, echo and a small
// room reverb. The buffer keeps its length: a recipe that wants a tail makes room for it first.
#pragma once

#include "game/sound/Samples.hpp"

namespace game::synth {

// Multiplies by a sine of `freq` Hz; depth 0 leaves the sound, 1 is full ring modulation.
void ring_modulate(Samples& s, double freq, double depth = 1.0);
// Soft clipping: tanh(drive * x), rescaled so a full-scale input stays near full scale, with the DC
// offset the clipping leaves taken out.
void distort(Samples& s, double drive);
// Repeats after `delay` seconds, each `feedback` times the last, mixed in at `mix`.
void echo(Samples& s, double delay, double feedback, double mix);
// Four combs and two all-passes (Schroeder); `size` 0..1 sets the room, `mix` the wet share.
void reverb(Samples& s, double size, double mix, double damping = 0.3);

}  // namespace game::synth
