// A cairo drawing surface and the conversions between cairo's pixels and the engine's pictures.
// Only the art kit includes this header: cairo stays inside game/art.
#pragma once

#include <cairo.h>

#include <memory>

#include "engine/core/Image.hpp"

namespace game::art {

// Owns one ARGB32 surface and its context. Cleared to transparent when made.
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

    // The finished picture in the engine's straight-alpha RGBA form.
    std::shared_ptr<const engine::Image> image() const;

private:
    int width_;
    int height_;
    cairo_surface_t* surface_;
    cairo_t* cr_;
};

// Releases a cairo surface when it goes out of scope.
struct SurfaceDeleter {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
using SurfacePtr = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;

// cairo keeps premultiplied native-endian ARGB; the engine wants straight R,G,B,A bytes.
engine::Image image_from_surface(cairo_surface_t* surface);
SurfacePtr surface_from_image(const engine::Image& image);

}  // namespace game::art
