/*
 * Shapes loudness over time, either by evaluating an ADSR curve or by multiplying a buffer in
 * place by a curve.
 */
#include "game/sound/Envelopes.hpp"

#include <algorithm>
#include <cmath>

namespace game::synth {

void adsr_levels(const Adsr& env, double gate, double t, double dt, std::size_t count, float* out) {
    const double last = t + dt * static_cast<double>(count - 1);
    // Fewer than two samples take the slow path, which keeps count - 1 below from being a zero
    // divisor.
    bool straight = count >= 2;
    // A corner exactly on the first or last sample does not bend the line between them, hence the
    // strict comparisons.
    for (double corner : {env.attack, env.attack + env.decay, gate, gate + env.release})
        straight = straight && !(t < corner && corner < last);
    if (!straight) {
        for (std::size_t j = 0; j < count; ++j)
            out[j] = static_cast<float>(adsr_level(env, gate, t + dt * static_cast<double>(j)));
        return;
    }
    const double from = adsr_level(env, gate, t);
    const double rise = (adsr_level(env, gate, last) - from) / static_cast<double>(count - 1);
    for (std::size_t j = 0; j < count; ++j) out[j] = static_cast<float>(from + rise * static_cast<double>(j));
}

void apply_adsr(Samples& s, const Adsr& env) {
    // A 1.4 s buffer with a 0.6 s release gets a gate of 0.8 s.
    const double gate = std::max(0.0, seconds_of(s) - env.release);
    for (std::size_t i = 0; i < s.size(); ++i)
        s[i] *= static_cast<float>(adsr_level(env, gate, static_cast<double>(i) / RATE));
}

void apply_decay(Samples& s, double tau, double attack) {
    const std::size_t a = frames(attack);
    // Multiplying by k once per sample gives exp(-t / tau) without calling exp in the loop.
    const double k = std::exp(-1.0 / (tau * RATE));
    double level = 1.0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double ramp = i < a ? static_cast<double>(i) / static_cast<double>(a) : 1.0;
        s[i] *= static_cast<float>(level * ramp);
        level *= k;
    }
    // Whatever is left at the end fades rather than stops dead.
    fade_out(s, std::min(0.004, seconds_of(s)));
}

}  // namespace game::synth
