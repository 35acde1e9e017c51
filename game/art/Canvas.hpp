// A cairo drawing surface and the conversions between cairo's pixels and the engine's pictures.
// Only the art kit includes this header: cairo stays inside game/art.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Image.hpp"

namespace game::art {

// Work laid on one row of a finished picture's pixels (cairo's premultiplied ARGB, `width` of
// them), row y, just before the row is turned into the engine's form.
using RowTouch = std::function<void(uint32_t* row, int y, int width)>;

// Owns one ARGB32 surface and its context. Cleared to transparent when made. The surface draws
// straight into the pixels of the picture it will give, so a big picture is not held twice.
class Canvas final {
public:
    Canvas(int width, int height);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    cairo_t* cr() const { return cr_; }
    cairo_surface_t* surface() const { return surface_; }
    int width() const { return width_; }
    int height() const { return height_; }

    // The finished picture in the engine's straight-alpha RGBA form, converted where it was drawn:
    // call it last. The canvas is spent by it (drawing after it does nothing; asking again gives
    // the same picture).
    std::shared_ptr<const engine::Image> image();
    // The same, with `last_touch` laid on each row while it is at hand: one pass over a big
    // picture in place of one for each touch.
    std::shared_ptr<const engine::Image> image(const RowTouch& last_touch);

private:
    int width_;
    int height_;
    std::shared_ptr<engine::Image> pixels_;
    bool finished_ = false;
    cairo_surface_t* surface_;
    cairo_t* cr_;
};

// Releases a cairo surface when it goes out of scope.
struct SurfaceDeleter {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
using SurfacePtr = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;

// A copy of what a surface holds, to start another picture from later.
SurfacePtr copy_of(cairo_surface_t* surface);
// Replaces what the context's surface holds with `pixels`, as they are.
void paint_as_is(cairo_t* cr, cairo_surface_t* pixels);

// Where a picture's own code can work on the pixels directly, as cairo would draw there: drawing
// straight onto an image surface, moved by whole pixels at most, clipped (if at all) to whole
// pixels. The rectangles of the surface that drawing on `cr` reaches, and how far user space is
// moved on it; no rectangles where cairo must be left to it (a rectangle of no size where the clip
// reaches nothing). Asked for, user space may also be mirrored left to right (a hand drawn as the
// other's mirror): surface x is then dx - user x.
struct PixelArea {
    std::vector<cairo_rectangle_int_t> rects;
    int dx = 0, dy = 0;
    bool mirrored = false;
};
enum class Mirroring { No, Allowed };
PixelArea pixel_area(cairo_t* cr, Mirroring mirroring = Mirroring::No);

// x / 255 rounded, for x up to 255 * 255: how cairo multiplies two 8-bit values, so code that
// works on the pixels itself comes out as cairo would draw.
inline uint32_t div255(uint32_t x) {
    x += 128;
    return (x + (x >> 8)) >> 8;
}

// cairo keeps premultiplied native-endian ARGB; the engine wants straight R,G,B,A bytes.
engine::Image image_from_surface(cairo_surface_t* surface);
SurfacePtr surface_from_image(const engine::Image& image);

}  // namespace game::art
