#include "game/sound/Foley.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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
    const std::size_t attack = std::min(frames(0.0008), out.size());
    // A damped resonator a partial: y[i + 2] = c y[i + 1] - d y[i] gives the decaying sine exactly,
    // and it stops once the partial has died away (its level, decay^i, down to 1e-5). The partials
    // are added one after another, each sample taking them in order; past the short attack, a
    // partial leaps four samples at a time, each of the four a product and a sum from the last two,
    // so its chain waits once a group rather than once a sample.
    constexpr std::size_t LEAP = 4;
    for (std::size_t k = 0; k < ratios.size(); ++k) {
        const double f = base * ratios[k];
        if (f >= RATE * 0.45) continue;
        const double decay = std::exp(-1.0 / (tau / (1.0 + 0.6 * static_cast<double>(k)) * RATE));
        const double w = 2.0 * std::numbers::pi * f / RATE;
        const double c = 2.0 * decay * std::cos(w), d = decay * decay;
        const double gain = 1.0 / (1.0 + static_cast<double>(k));
        const auto live = std::min(
            out.size(), static_cast<std::size_t>(std::max(0.0, std::ceil(std::log(1e-5) / std::log(decay)))));
        double y0 = 0.0, y1 = std::sin(w) * decay;  // this sample and the next
        auto step = [&] {
            const double y2 = c * y1 - d * y0;
            y0 = y1;
            y1 = y2;
        };
        std::size_t i = 0;
        for (; i < std::min(attack, live); ++i) {
            out[i] += static_cast<float>(y0 * gain * (static_cast<double>(i) / static_cast<double>(attack)));
            step();
        }
        // y[i + m] = a[m] y[i + 1] + b[m] y[i], for the leap's samples and the two after them.
        std::array<double, LEAP + 2> a{0.0, 1.0}, b{1.0, 0.0};
        for (std::size_t m = 2; m < LEAP + 2; ++m) {
            a[m] = c * a[m - 1] - d * a[m - 2];
            b[m] = c * b[m - 1] - d * b[m - 2];
        }
#if defined(__SSE2__)
        // The leap's samples in pairs, each pair one register: the same products and sums.
        static_assert(LEAP == 4);
        const __m128d a01 = _mm_loadu_pd(&a[0]), a23 = _mm_loadu_pd(&a[2]), a45 = _mm_loadu_pd(&a[4]);
        const __m128d b01 = _mm_loadu_pd(&b[0]), b23 = _mm_loadu_pd(&b[2]), b45 = _mm_loadu_pd(&b[4]);
        const __m128d level = _mm_set1_pd(gain);
        __m128d last = _mm_set1_pd(y1), before = _mm_set1_pd(y0);
        for (; i + LEAP <= live; i += LEAP) {
            auto pair = [&](__m128d a_m, __m128d b_m) {
                return _mm_add_pd(_mm_mul_pd(a_m, last), _mm_mul_pd(b_m, before));
            };
            const __m128d y01 = pair(a01, b01), y23 = pair(a23, b23), y45 = pair(a45, b45);
            const __m128 four =
                _mm_movelh_ps(_mm_cvtpd_ps(_mm_mul_pd(y01, level)), _mm_cvtpd_ps(_mm_mul_pd(y23, level)));
            _mm_storeu_ps(&out[i], _mm_add_ps(_mm_loadu_ps(&out[i]), four));
            before = _mm_unpacklo_pd(y45, y45);
            last = _mm_unpackhi_pd(y45, y45);
        }
        y0 = _mm_cvtsd_f64(before);
        y1 = _mm_cvtsd_f64(last);
#else
        for (; i + LEAP <= live; i += LEAP) {
            std::array<double, LEAP + 2> y;
            for (std::size_t m = 0; m < LEAP + 2; ++m) y[m] = a[m] * y1 + b[m] * y0;
            for (std::size_t m = 0; m < LEAP; ++m) out[i + m] += static_cast<float>(y[m] * gain);
            y0 = y[LEAP];
            y1 = y[LEAP + 1];
        }
#endif
        for (; i < live; ++i) {
            out[i] += static_cast<float>(y0 * gain);
            step();
        }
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
