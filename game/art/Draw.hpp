// The drawing habits of the game's look: bold filled shapes with a dark outline, one flat shadow
// tone on the side away from the light (the tube hangs up and to the left), paper grain, vignette.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "game/art/Canvas.hpp"
#include "game/art/Palette.hpp"

namespace game::art {

inline constexpr double OUTLINE_WIDTH = 4.0;

// A shape to draw: a function that adds a closed path to the context.
using PathFn = std::function<void(cairo_t*)>;

void set_color(cairo_t* cr, Color c);
void set_color(cairo_t* cr, Color c, double alpha);

// Path builders.
void ellipse_path(cairo_t* cr, double cx, double cy, double rx, double ry);
void rounded_rect_path(cairo_t* cr, double x, double y, double w, double h, double r);

// Fills the shape, then lays the shadow tone on the side away from the light, then the outline.
// depth is how far the lit shape is pushed towards the light; 0 gives a flat fill.
void shape(cairo_t* cr, const PathFn& path, Color fill, double depth = 10.0, double outline = OUTLINE_WIDTH);
// The same with no outline (inner details that sit on an outlined shape).
void shape_no_outline(cairo_t* cr, const PathFn& path, Color fill, double depth = 0.0);
// The translucent shadow of a shape that is drawn next in opaque paint over it: `covered` is a
// rectangle that shape fills wholly, so none of the shadow would be left inside it and it is laid
// only around it (where user space is whole pixels of the surface; elsewhere all of it is laid).
void shadow_under(cairo_t* cr, const PathFn& path, Color shadow, double x0, double y0, double x1, double y1);
// A shape made of overlapping pieces (curls, tufts): one outline around the union, no seams inside.
void blob(cairo_t* cr, const PathFn& path, Color fill, double depth = 10.0, double outline = OUTLINE_WIDTH);
// Strokes an open or closed path in one colour.
void stroke(cairo_t* cr, const PathFn& path, Color color, double width);
// A curve stroked with an outline around it: a thick coloured line edged in the outline colour.
void outlined_stroke(cairo_t* cr, const PathFn& path, Color color, double width,
                     double outline = OUTLINE_WIDTH);

// One mark drawn once onto a clear w x h piece by `draw` (in the piece's own pixels), then laid
// over the picture with the piece's corner at each of `corners` in turn, whole pixels of user
// space apart. A single fill or stroke comes out as drawing it at each place would, pixel for
// pixel, for the cost of one drawing and a copy per place.
void stamp(cairo_t* cr, int w, int h, const PathFn& draw, const std::vector<std::pair<int, int>>& corners);

// Runs `draw` once for each band of rows of a w x h picture, clipped to it: layers that each reach
// over most of a big picture are laid on one band while it is still in the processor's cache,
// where one pass over all of it for each would go out to memory. The same pixels.
void in_bands(cairo_t* cr, int w, int h, const std::function<void()>& draw);

// Speckled grain over whatever is already drawn, kept inside its alpha.
void grain(cairo_t* cr, double strength, uint32_t seed = 1);
// Darkened edges over the whole surface.
void vignette(cairo_t* cr, int width, int height, double strength);
// A radial fade from `inner` at r0 to `outer` at r1 over the rectangle, drawn from a quarter-size
// copy: a smooth fade loses nothing by it and costs a sixteenth of the pixels.
void radial_fade(cairo_t* cr, double x, double y, double w, double h, double cx0, double cy0, double r0,
                 double cx1, double cy1, double r1, Color inner, Color outer,
                 cairo_operator_t op = CAIRO_OPERATOR_OVER);
// vignette() and grain() over a whole picture of its own size (no transform, no clip) as touches
// of one row at a time, for a canvas to lay on each row as it finishes the picture: the same
// pixels as the call, in the same pass as the finishing.
RowTouch vignette_rows(int width, int height, double strength);
RowTouch grain_rows(double strength, uint32_t seed = 1);
// The vignette's gradient alone (the caller destroys it), for a picture that keeps it drawn.
cairo_pattern_t* vignette_pattern(int width, int height, double strength);

enum class Align { Left, Center, Right };
enum class Font { Sans, SansBold, Paper, PaperBold };
// Text that never changes with the language (printed words such as "D.D.D.", apartment codes).
void print_text(cairo_t* cr, const std::string& text, double x, double y, double size, Color color,
                Font font = Font::SansBold, Align align = Align::Center);

// A small repeatable random generator, so every picture is the same at every run.
class Rng final {
public:
    explicit Rng(uint32_t seed) : state_(seed * 2654435761u + 0x9e3779b9u) {
        if (state_ == 0) state_ = 1;
    }
    uint32_t next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_;
    }
    double uniform(double lo, double hi) { return lo + (hi - lo) * (next() / 4294967296.0); }

private:
    uint32_t state_;
};

}  // namespace game::art
