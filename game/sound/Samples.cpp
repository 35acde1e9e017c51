#include "game/sound/Samples.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace game::synth {

namespace {

// Whole-buffer loops go eight samples at a time, a loop of a fixed length the compiler turns into
// the processor's lanes, then take the rest one by one.
constexpr std::size_t GROUP = 8;

}  // namespace

std::size_t frames(double seconds) {
    return seconds <= 0.0 ? 0 : static_cast<std::size_t>(std::llround(seconds * RATE));
}

double seconds_of(const Samples& s) { return static_cast<double>(s.size()) / RATE; }

Samples silence(double seconds) { return Samples(frames(seconds), 0.0f); }

void add_scaled(float* to, const float* from, std::size_t count, float gain) {
    // Eight at a time: the scaled eight first, then their sums, so the compiler need not fear the two
    // runs overlap and runs each eight as one step of the processor's lanes.
    std::size_t i = 0;
    for (; i + GROUP <= count; i += GROUP) {
        std::array<float, GROUP> scaled;
        for (std::size_t k = 0; k < GROUP; ++k) scaled[k] = from[i + k] * gain;
        for (std::size_t k = 0; k < GROUP; ++k) to[i + k] += scaled[k];
    }
    for (; i < count; ++i) to[i] += from[i] * gain;
}

void mix_into(Samples& dst, const Samples& src, double at_seconds, double gain) {
    const std::size_t start = frames(at_seconds);
    if (dst.size() < start + src.size()) dst.resize(start + src.size(), 0.0f);
    add_scaled(dst.data() + start, src.data(), src.size(), static_cast<float>(gain));
}

void apply_gain(Samples& s, double gain) {
    const auto g = static_cast<float>(gain);
    float* x = s.data();
    std::size_t i = 0;
    for (; i + GROUP <= s.size(); i += GROUP)
        for (std::size_t k = 0; k < GROUP; ++k) x[i + k] *= g;
    for (; i < s.size(); ++i) x[i] *= g;
}

float peak(const Samples& s) {
    // Four running maxima, so each sample waits on the one four back rather than the last: the
    // largest of them is the largest of all, whatever the order.
    std::array<float, 4> p{};
    std::size_t i = 0;
    for (; i + 4 <= s.size(); i += 4)
        for (std::size_t k = 0; k < 4; ++k) p[k] = std::max(p[k], std::fabs(s[i + k]));
    for (; i < s.size(); ++i) p[0] = std::max(p[0], std::fabs(s[i]));
    return std::max(std::max(p[0], p[1]), std::max(p[2], p[3]));
}

double rms(const Samples& s) {
    if (s.empty()) return 0.0;
    double sum = 0.0;
    for (float x : s) sum += static_cast<double>(x) * x;
    return std::sqrt(sum / static_cast<double>(s.size()));
}

double loudness_db(const Samples& s) {
    const std::size_t window = frames(0.05);
    std::vector<double> levels;
    for (std::size_t start = 0; start < s.size(); start += window) {
        const std::size_t end = std::min(s.size(), start + window);
        double sum = 0.0;
        for (std::size_t i = start; i < end; ++i) sum += static_cast<double>(s[i]) * s[i];
        levels.push_back(sum / static_cast<double>(end - start));
    }
    if (levels.empty()) return -120.0;
    const double loudest = *std::max_element(levels.begin(), levels.end());
    if (loudest <= 1e-12) return -120.0;
    double sum = 0.0;
    int count = 0;
    for (double level : levels) {
        if (level < loudest * 1e-4) continue;
        sum += level;
        ++count;
    }
    return 10.0 * std::log10(sum / count);
}

void level(Samples& s, double loudness, double max_peak) {
    const double now = loudness_db(s);
    if (now <= -119.0) return;
    const double gain = std::pow(10.0, (loudness - now) / 20.0);
    const float p = peak(s);
    apply_gain(s, std::min(gain, max_peak / p));
}

void normalise(Samples& s, double target) {
    const float p = peak(s);
    if (p > 1e-9f) apply_gain(s, target / p);
}

void fade_in(Samples& s, double seconds) {
    const std::size_t n = std::min(frames(seconds), s.size());
    for (std::size_t i = 0; i < n; ++i) s[i] *= static_cast<float>(i) / static_cast<float>(n);
}

void fade_out(Samples& s, double seconds) {
    const std::size_t n = std::min(frames(seconds), s.size());
    if (n < 2) return;
    const std::size_t first = s.size() - n;
    // Down to exactly zero on the last sample.
    for (std::size_t i = 0; i < n; ++i)
        s[first + i] *= static_cast<float>(n - 1 - i) / static_cast<float>(n - 1);
}

void set_length(Samples& s, double seconds) {
    const std::size_t n = frames(seconds);
    if (s.size() > n) {
        s.resize(n);
        fade_out(s, std::min(0.005, seconds));
    } else {
        s.resize(n, 0.0f);
    }
}

Samples finish(Samples s, double seconds, double level) {
    set_length(s, seconds);
    fade_out(s, std::min(0.02, seconds / 4.0));
    normalise(s, level);
    return s;
}

void make_loop(Samples& s, double loop_seconds, double crossfade) {
    const std::size_t n = frames(loop_seconds);
    const std::size_t x = std::min(frames(crossfade), n);
    s.resize(n + x, 0.0f);
    // The fades are the sine and cosine of a quarter turn's share: a unit vector turned a step a
    // sample gives both, where a call to each per sample was most of a long loop's fold.
    const double step = std::numbers::pi / 2.0 / static_cast<double>(x);
    const double step_cos = std::cos(step), step_sin = std::sin(step);
    double out = std::cos(step / 2.0), in = std::sin(step / 2.0);
    for (std::size_t i = 0; i < x; ++i) {
        s[i] = static_cast<float>(s[i] * in + s[n + i] * out);
        const double turned = out * step_cos - in * step_sin;
        in = out * step_sin + in * step_cos;
        out = turned;
    }
    s.resize(n);
}

std::shared_ptr<const engine::SoundBuffer> to_buffer(const Samples& s) {
    return std::make_shared<engine::SoundBuffer>(s);
}

}  // namespace game::synth
