// Drawing a turned, skewed or stretched picture by hand for the software renderer: each view
// pixel takes the picture's pixel under its centre (nearest, as the renderer samples), only over
// the part of the view being drawn. SDL's own turned and triangle paths turn the whole picture
// through scratch surfaces on every call, whatever part of it shows.
#pragma once

#include <cstdint>

#include "engine/core/Math.hpp"

namespace engine {

// A picture's straight-alpha RGBA bytes, row after row.
struct PixelBytes {
    const uint8_t* rgba;
    int width, height;
};

// Fills `out` (w by h 32-bit pixels, `pitch` of them a row) with what view pixels (x0, y0) onwards
// show of the picture's `region` placed by `view_to_picture` (view pixel to picture pixel); 0
// (clear) where the picture does not reach. Written as ARGB words (red and blue swapped from
// the picture's byte order), or in the picture's own order when `argb` is false.
void sample_turned(PixelBytes picture, bool argb, Rect region, const Transform2D& view_to_picture, int x0,
                   int y0, int w, int h, uint32_t* out, int pitch);

}  // namespace engine
