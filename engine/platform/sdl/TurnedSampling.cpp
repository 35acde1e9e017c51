#include "engine/platform/sdl/TurnedSampling.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

namespace engine {
namespace {

// Picture positions in 1/65536 of a pixel: a row is stepped by adding whole numbers, and the
// run of its pixels inside the picture is found once rather than tested pixel by pixel.
constexpr double ONE = 65536.0;

int64_t floor_div(int64_t a, int64_t b) {  // b > 0
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}
int64_t ceil_div(int64_t a, int64_t b) { return -floor_div(-a, b); }

// Narrows [c0, c1) to the columns c with lo <= s + c * d < hi.
void keep_inside(int64_t s, int64_t d, int64_t lo, int64_t hi, int64_t& c0, int64_t& c1) {
    if (d == 0) {
        if (s < lo || s >= hi) c1 = c0;
        return;
    }
    if (d > 0) {
        c0 = std::max(c0, ceil_div(lo - s, d));
        c1 = std::min(c1, ceil_div(hi - s, d));
    } else {
        c0 = std::max(c0, floor_div(s - hi, -d) + 1);
        c1 = std::min(c1, floor_div(s - lo, -d) + 1);
    }
}

}  // namespace

void sample_turned(PixelBytes picture, bool argb, Rect region, const Transform2D& view_to_picture, int x0,
                   int y0, int w, int h, uint32_t* out, int pitch) {
    const Transform2D& m = view_to_picture;
    // Pixels are sampled inside the region and the picture both.
    const double u0 = std::max(0.0, region.x), v0 = std::max(0.0, region.y);
    const double u1 = std::min<double>(picture.width, region.x + region.w);
    const double v1 = std::min<double>(picture.height, region.y + region.h);
    const auto fixed = [](double x) { return static_cast<int64_t>(std::llround(x * ONE)); };
    const auto fixed_up = [](double x) { return static_cast<int64_t>(std::ceil(x * ONE)); };
    const int64_t ulo = fixed_up(u0), uhi = fixed_up(u1), vlo = fixed_up(v0), vhi = fixed_up(v1);
    const int64_t du = fixed(m.a), dv = fixed(m.b);
    for (int row = 0; row < h; ++row) {
        uint32_t* line = out + static_cast<ptrdiff_t>(row) * pitch;
        const Vec2 start = m.apply({x0 + 0.5, y0 + row + 0.5});
        const int64_t su = fixed(start.x), sv = fixed(start.y);
        int64_t c0 = 0, c1 = w;
        keep_inside(su, du, ulo, uhi, c0, c1);
        keep_inside(sv, dv, vlo, vhi, c0, c1);
        if (c1 <= c0) {
            std::fill(line, line + w, 0u);
            continue;
        }
        std::fill(line, line + c0, 0u);
        std::fill(line + c1, line + w, 0u);
        int64_t u = su + c0 * du, v = sv + c0 * dv;
        for (int64_t col = c0; col < c1; ++col, u += du, v += dv) {
            uint32_t p;
            std::memcpy(&p,
                        picture.rgba + (static_cast<size_t>(v >> 16) * static_cast<size_t>(picture.width) +
                                        static_cast<size_t>(u >> 16)) *
                                           4,
                        4);
            line[col] = argb ? (p & 0xff00ff00u) | ((p & 0xffu) << 16) | ((p >> 16) & 0xffu) : p;
        }
    }
}

}  // namespace engine
