#include "engine/platform/sdl/TurnedSampling.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

namespace engine {

void sample_turned(PixelBytes picture, bool argb, Rect region, const Transform2D& view_to_picture, int x0,
                   int y0, int w, int h, uint32_t* out, int pitch) {
    const Transform2D& m = view_to_picture;
    // Pixels are sampled inside the region and the picture both.
    const double u0 = std::max(0.0, region.x), v0 = std::max(0.0, region.y);
    const double u1 = std::min<double>(picture.width, region.x + region.w);
    const double v1 = std::min<double>(picture.height, region.y + region.h);
    for (int row = 0; row < h; ++row) {
        uint32_t* line = out + static_cast<ptrdiff_t>(row) * pitch;
        const Vec2 start = m.apply({x0 + 0.5, y0 + row + 0.5});
        double u = start.x, v = start.y;
        for (int col = 0; col < w; ++col, u += m.a, v += m.b) {
            if (u < u0 || v < v0 || u >= u1 || v >= v1) {
                line[col] = 0;
                continue;
            }
            uint32_t p;
            std::memcpy(&p,
                        picture.rgba + (static_cast<size_t>(v) * static_cast<size_t>(picture.width) +
                                        static_cast<size_t>(u)) *
                                           4,
                        4);
            line[col] = argb ? (p & 0xff00ff00u) | ((p & 0xffu) << 16) | ((p >> 16) & 0xffu) : p;
        }
    }
}

}  // namespace engine
