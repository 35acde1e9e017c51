#include "game/sound/Foley.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "game/sound/Envelopes.hpp"
#include "game/sound/Filters.hpp"
#include "game/sound/Noise.hpp"
#include "game/sound/Oscillators.hpp"
#include "game/sound/Tables.hpp"

namespace game::synth {

Samples click(double freq, double tau, double noise_share, std::uint64_t seed) {
    const double seconds = tau * 7.0;
    Samples body = tone(Wave::Sine, freq, seconds);
    Samples grit = noise(Colour::White, seconds, seed);
    filter(grit, Biquad::Kind::Band, freq * 1.5, 1.2);
    for (std::size_t i = 0; i < body.size(); ++i)
        body[i] = static_cast<float>(body[i] * (1.0 - noise_share) + grit[i] * noise_share * 2.5);
    apply_decay(body, tau, 0.0005);
    return body;
}

Samples thump(double freq, double tau) {
    // The pitch falls from freq to two thirds of it as exp(-t / tau), the exponential kept by one
    // multiply a sample.
    Samples s(frames(tau * 7.0));
    Oscillator osc(Wave::Sine);
    const double fall = std::exp(-1.0 / (tau * RATE));
    double left = 1.0;
    for (float& x : s) {
        x = osc.next(freq * (0.67 + 0.33 * left));
        left *= fall;
    }
    apply_decay(s, tau, 0.002);
    return s;
}

Samples ring(double base, const std::vector<double>& ratios, double tau, double seconds) {
    Samples out(frames(seconds), 0.0f);
    const std::size_t attack = frames(0.0008);
    // A damped resonator a partial: one multiply-add per sample gives the decaying sine exactly, and
    // it stops once the partial has died away. The partials run side by side, each sample adding
    // them in order, so the processor overlaps their chains.
    struct Resonator {
        double c, d, gain, decay, y1, y2 = 0.0, level = 1.0;
    };
    std::vector<Resonator> partials;
    for (std::size_t k = 0; k < ratios.size(); ++k) {
        const double f = base * ratios[k];
        if (f >= RATE * 0.45) continue;
        const double decay = std::exp(-1.0 / (tau / (1.0 + 0.6 * static_cast<double>(k)) * RATE));
        const double w = 2.0 * std::numbers::pi * f / RATE;
        partials.push_back({.c = 2.0 * decay * std::cos(w),
                            .d = decay * decay,
                            .gain = 1.0 / (1.0 + static_cast<double>(k)),
                            .decay = decay,
                            .y1 = std::sin(w) * decay});
    }
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double ramp = i < attack ? static_cast<double>(i) / static_cast<double>(attack) : 1.0;
        float x = out[i];
        for (Resonator& p : partials) {
            if (!(p.level > 1e-5)) continue;
            x += static_cast<float>(p.y2 * p.gain * ramp);
            const double y = p.c * p.y1 - p.d * p.y2;
            p.y2 = p.y1;
            p.y1 = y;
            p.level *= p.decay;
        }
        out[i] = x;
    }
    fade_out(out, std::min(0.05, seconds / 4.0));
    return out;
}

Samples rustle(double seconds, double centre, double grains_per_second, std::uint64_t seed) {
    Samples s = noise(Colour::Pink, seconds, seed);
    SynthRandom random(seed ^ 0x5A5A5A5Aull);
    // Crackle: the level jumps to a new random height at each grain and sags back between grains.
    const double p = grains_per_second / RATE;
    double level = 0.2;
    for (float& x : s) {
        if (random.uniform() < p) level = 0.3 + 0.7 * random.uniform();
        level *= 0.9993;
        x = static_cast<float>(x * level);
    }
    filter(s, Biquad::Kind::Band, centre, 0.6);
    filter(s, Biquad::Kind::High, 500.0);
    return s;
}

Samples line_tone(double f1, double f2, double seconds) {
    Samples a = tone(Wave::Sine, f1, seconds);
    const Samples b = tone(Wave::Sine, f2, seconds);
    for (std::size_t i = 0; i < a.size(); ++i) a[i] = 0.5f * (a[i] + b[i]);
    // A touch of the line's own grit, as a handset earpiece gives it.
    const double norm = 1.0 / std::tanh(1.6);
    for (float& x : a) x = static_cast<float>(soft_clip(1.6 * x) * norm);
    filter(a, Biquad::Kind::High, 300.0);
    filter(a, Biquad::Kind::Low, 3400.0);
    return a;
}

}  // namespace game::synth
