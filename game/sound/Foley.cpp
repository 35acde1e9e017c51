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
    ring_into(out, 0, 1.0, base, ratios, tau, seconds);
    return out;
}

void ring_into(Samples& dst, std::size_t at, double gain, double base, const std::vector<double>& ratios,
               double tau, double seconds) {
    const std::size_t n = frames(seconds);
    if (dst.size() < at + n) dst.resize(at + n, 0.0f);
    float* out = dst.data() + at;
    const std::size_t attack = std::min(frames(0.0008), n);
    // The end fades out as fade_out would fade the ring on its own.
    const std::size_t fade = std::min(frames(std::min(0.05, seconds / 4.0)), n);
    const std::size_t fade_from = fade < 2 ? n : n - fade;
    auto faded = [fade, fade_from](std::size_t i) {
        return i < fade_from ? 1.0f
                             : static_cast<float>(fade - 1 - (i - fade_from)) / static_cast<float>(fade - 1);
    };
    // A damped resonator a partial: y[i + 2] = c y[i + 1] - d y[i] gives the decaying sine exactly,
    // and it stops once the partial has died away (its level, decay^i, down to 1e-5). Past the short
    // attack and before the fade, a partial leaps eight samples at a time, each of the eight a product
    // and a sum from the last two, so its chain waits once a group rather than once a sample. The
    // two it carries on from are doubles; the eight heard are floats, four to a register.
    constexpr std::size_t LEAP = 8;
    for (std::size_t k = 0; k < ratios.size(); ++k) {
        const double f = base * ratios[k];
        if (f >= RATE * 0.45) continue;
        const double decay = std::exp(-1.0 / (tau / (1.0 + 0.6 * static_cast<double>(k)) * RATE));
        const double w = 2.0 * std::numbers::pi * f / RATE;
        const double c = 2.0 * decay * std::cos(w), d = decay * decay;
        const double level = gain / (1.0 + static_cast<double>(k));
        const auto live =
            std::min(n, static_cast<std::size_t>(std::max(0.0, std::ceil(std::log(1e-5) / std::log(decay)))));
        double y0 = 0.0, y1 = std::sin(w) * decay;  // this sample and the next
        auto step = [&] {
            const double y2 = c * y1 - d * y0;
            y0 = y1;
            y1 = y2;
        };
        std::size_t i = 0;
        for (; i < std::min(attack, live); ++i) {
            out[i] +=
                static_cast<float>(y0 * level * (static_cast<double>(i) / static_cast<double>(attack))) *
                faded(i);
            step();
        }
        // y[i + m] = a[m] y[i + 1] + b[m] y[i], for the leap's samples and the two after them; those
        // heard are scaled to the partial's level.
        std::array<double, LEAP + 2> a{0.0, 1.0}, b{1.0, 0.0};
        for (std::size_t m = 2; m < LEAP + 2; ++m) {
            a[m] = c * a[m - 1] - d * a[m - 2];
            b[m] = c * b[m - 1] - d * b[m - 2];
        }
        std::array<float, LEAP> heard_a, heard_b;
        for (std::size_t m = 0; m < LEAP; ++m) {
            heard_a[m] = static_cast<float>(a[m] * level);
            heard_b[m] = static_cast<float>(b[m] * level);
        }
        const std::size_t leaps_end = std::min(live, fade_from);
#if defined(__SSE2__)
        static_assert(LEAP == 8);
        const __m128 a03 = _mm_loadu_ps(&heard_a[0]), a47 = _mm_loadu_ps(&heard_a[4]);
        const __m128 b03 = _mm_loadu_ps(&heard_b[0]), b47 = _mm_loadu_ps(&heard_b[4]);
        const __m128d a89 = _mm_loadu_pd(&a[LEAP]), b89 = _mm_loadu_pd(&b[LEAP]);
        __m128d last = _mm_set1_pd(y1), before = _mm_set1_pd(y0);
        for (; i + LEAP <= leaps_end; i += LEAP) {
            const __m128 last_f = _mm_cvtpd_ps(last), before_f = _mm_cvtpd_ps(before);
            const __m128 l = _mm_movelh_ps(last_f, last_f), e = _mm_movelh_ps(before_f, before_f);
            _mm_storeu_ps(&out[i], _mm_add_ps(_mm_loadu_ps(&out[i]),
                                              _mm_add_ps(_mm_mul_ps(a03, l), _mm_mul_ps(b03, e))));
            _mm_storeu_ps(&out[i + 4], _mm_add_ps(_mm_loadu_ps(&out[i + 4]),
                                                  _mm_add_ps(_mm_mul_ps(a47, l), _mm_mul_ps(b47, e))));
            const __m128d next = _mm_add_pd(_mm_mul_pd(a89, last), _mm_mul_pd(b89, before));
            before = _mm_unpacklo_pd(next, next);
            last = _mm_unpackhi_pd(next, next);
        }
        y0 = _mm_cvtsd_f64(before);
        y1 = _mm_cvtsd_f64(last);
#else
        for (; i + LEAP <= leaps_end; i += LEAP) {
            const auto l = static_cast<float>(y1), e = static_cast<float>(y0);
            for (std::size_t m = 0; m < LEAP; ++m) out[i + m] += heard_a[m] * l + heard_b[m] * e;
            const double next0 = a[LEAP] * y1 + b[LEAP] * y0, next1 = a[LEAP + 1] * y1 + b[LEAP + 1] * y0;
            y0 = next0;
            y1 = next1;
        }
#endif
        for (; i < live; ++i) {
            out[i] += static_cast<float>(y0 * level) * faded(i);
            step();
        }
    }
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
    // The two tones, the grit and the line's band in one pass: each sample goes through every step
    // in turn, and the steps' chains run side by side.
    Samples a(frames(seconds));
    SinePhasor first(f1), second(f2);
    // A touch of the line's own grit, as a handset earpiece gives it.
    const double norm = 1.0 / std::tanh(1.6);
    Biquad high(Biquad::Kind::High, 300.0, 0.707), low(Biquad::Kind::Low, 3400.0, 0.707);
    for (float& x : a) {
        const float both = 0.5f * (first.next() + second.next());
        x = low.process(high.process(static_cast<float>(soft_clip(1.6 * both) * norm)));
    }
    return a;
}

}  // namespace game::synth
