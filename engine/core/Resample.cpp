#include "engine/core/Resample.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {
namespace {

// For each destination sample, the first source sample it reads and its normalised weights.
struct Taps {
    std::vector<int> first;
    std::vector<int> count;
    std::vector<float> weights;  // `stride` per destination sample
    int stride = 0;
};

Taps taps(int from, int to) {
    Taps t;
    const double k = static_cast<double>(to) / from;  // destination samples per source sample
    const double radius = std::max(1.0, 1.0 / k);     // in source samples
    t.stride = static_cast<int>(std::ceil(radius)) * 2 + 1;
    t.first.resize(to);
    t.count.resize(to);
    t.weights.assign(static_cast<size_t>(to) * t.stride, 0.0f);
    for (int i = 0; i < to; ++i) {
        const double centre = (i + 0.5) / k - 0.5;
        const int lo = std::max(0, static_cast<int>(std::floor(centre - radius)) + 1);
        const int hi = std::min(from - 1, static_cast<int>(std::ceil(centre + radius)) - 1);
        double sum = 0;
        int n = 0;
        for (int s = lo; s <= hi && n < t.stride; ++s, ++n) {
            const double w = std::max(0.0, 1.0 - std::abs(s - centre) / radius);
            t.weights[static_cast<size_t>(i) * t.stride + n] = static_cast<float>(w);
            sum += w;
        }
        if (sum <= 0) {  // a sample between two source samples at the very edge
            const int nearest = std::clamp(static_cast<int>(std::lround(centre)), 0, from - 1);
            t.first[i] = nearest;
            t.count[i] = 1;
            t.weights[static_cast<size_t>(i) * t.stride] = 1.0f;
            continue;
        }
        for (int j = 0; j < n; ++j)
            t.weights[static_cast<size_t>(i) * t.stride + j] /= static_cast<float>(sum);
        t.first[i] = lo;
        t.count[i] = n;
    }
    return t;
}

}  // namespace

Image resampled(const Image& source, int width, int height, bool mirror_x, bool mirror_y) {
    Image out(std::max(1, width), std::max(1, height));
    if (source.empty()) return out;
    const int sw = source.width, sh = source.height, dw = out.width, dh = out.height;
    // Across, then down. Only the source rows the next output row reads are kept, scaled across,
    // in a ring: a full-screen picture needs a few rows of floats, not two copies of itself.
    const Taps across = taps(sw, dw), down = taps(sh, dh);
    const int ring = down.stride;
    std::vector<float> pre(static_cast<size_t>(sw) * 4);  // one source row, premultiplied
    std::vector<float> rows(static_cast<size_t>(dw) * ring * 4, 0.0f);
    int next_row = 0;  // the first source row not scaled across yet
    auto row = [&](int y) { return &rows[static_cast<size_t>(y % ring) * dw * 4]; };
    auto scale_across = [&](int y) {
        const uint8_t* src = source.at(0, y);
        for (size_t i = 0; i < pre.size(); i += 4) {
            const float a = src[i + 3] / 255.0f;
            pre[i] = src[i] * a;
            pre[i + 1] = src[i + 1] * a;
            pre[i + 2] = src[i + 2] * a;
            pre[i + 3] = src[i + 3];
        }
        float* dst = row(y);
        for (int x = 0; x < dw; ++x) {
            float acc[4] = {0, 0, 0, 0};
            const float* w = &across.weights[static_cast<size_t>(x) * across.stride];
            const float* s = &pre[static_cast<size_t>(across.first[x]) * 4];
            for (int j = 0; j < across.count[x]; ++j, s += 4)
                for (int ch = 0; ch < 4; ++ch) acc[ch] += s[ch] * w[j];
            std::copy(acc, acc + 4, &dst[static_cast<size_t>(x) * 4]);
        }
    };
    for (int y = 0; y < dh; ++y) {
        const float* w = &down.weights[static_cast<size_t>(y) * down.stride];
        const int last = down.first[y] + down.count[y];
        for (next_row = std::max(next_row, down.first[y]); next_row < last; ++next_row)
            scale_across(next_row);
        const int oy = mirror_y ? dh - 1 - y : y;
        for (int x = 0; x < dw; ++x) {
            float acc[4] = {0, 0, 0, 0};
            for (int j = 0; j < down.count[y]; ++j) {
                const float* s = &row(down.first[y] + j)[static_cast<size_t>(x) * 4];
                for (int ch = 0; ch < 4; ++ch) acc[ch] += s[ch] * w[j];
            }
            uint8_t* p = out.at(mirror_x ? dw - 1 - x : x, oy);
            const float a = std::clamp(acc[3], 0.0f, 255.0f);
            p[3] = static_cast<uint8_t>(std::lround(a));
            if (p[3] == 0) continue;
            for (int ch = 0; ch < 3; ++ch)
                p[ch] = static_cast<uint8_t>(std::lround(std::clamp(acc[ch] * 255.0f / a, 0.0f, 255.0f)));
        }
    }
    return out;
}

}  // namespace engine
