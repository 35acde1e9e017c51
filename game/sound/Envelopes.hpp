// Amplitude envelopes: ADSR for held notes and exponential decay for struck things (clicks, bells).
#pragma once

#include "game/sound/Samples.hpp"

namespace game::synth {

struct Adsr {
    double attack = 0.01;  // s
    double decay = 0.1;    // s
    double sustain = 0.7;  // level 0..1
    double release = 0.2;  // s
};

// Level of the envelope at time t for a note held `gate` seconds (release follows the gate). In the
// header: the music's pads ask it once a sample.
inline double adsr_level(const Adsr& env, double gate, double t) {
    auto held = [&env](double u) {
        if (u < 0.0) return 0.0;
        if (u < env.attack) return u / env.attack;
        u -= env.attack;
        if (u < env.decay) return 1.0 + (env.sustain - 1.0) * (u / env.decay);
        return env.sustain;
    };
    if (t <= gate) return held(t);
    const double r = t - gate;
    if (r >= env.release) return 0.0;
    return held(gate) * (1.0 - r / env.release);
}
// adsr_level at each of `count` samples from time t, a step of `dt` apart, rounded to floats.
// Between its corners the envelope is a straight line, so a run with no corner in it is drawn as one
// rather than asked sample by sample.
void adsr_levels(const Adsr& env, double gate, double t, double dt, std::size_t count, float* out);
// Multiplies the buffer by the envelope; the release ends at the buffer's end.
void apply_adsr(Samples& s, const Adsr& env);

// Multiplies by a linear attack of `attack` seconds, then exp(-t / tau).
void apply_decay(Samples& s, double tau, double attack = 0.001);

}  // namespace game::synth
