#include "game/art/Draw.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "game/art/Canvas.hpp"

namespace game::art {
namespace {

// Where the light comes from: up and to the left, so shadows fall down and to the right.
constexpr double LIGHT_X = -0.55;
constexpr double LIGHT_Y = -0.83;

}  // namespace

void set_color(cairo_t* cr, Color c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }
void set_color(cairo_t* cr, Color c, double alpha) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a * alpha); }

void ellipse_path(cairo_t* cr, double cx, double cy, double rx, double ry) {
    if (rx <= 0 || ry <= 0) return;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    cairo_close_path(cr);
}

void rounded_rect_path(cairo_t* cr, double x, double y, double w, double h, double r) {
    r = std::min(r, std::min(w, h) / 2);
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

void shape_no_outline(cairo_t* cr, const PathFn& path, Color fill, double depth) {
    cairo_save(cr);
    cairo_new_path(cr);
    path(cr);
    if (depth <= 0) {
        set_color(cr, fill);
        cairo_fill(cr);
        cairo_restore(cr);
        return;
    }
    set_color(cr, shadow_of(fill));
    cairo_fill_preserve(cr);
    cairo_clip(cr);
    cairo_new_path(cr);
    cairo_translate(cr, LIGHT_X * depth, LIGHT_Y * depth);
    path(cr);
    set_color(cr, fill);
    cairo_fill(cr);
    cairo_restore(cr);
}

void shape(cairo_t* cr, const PathFn& path, Color fill, double depth, double outline) {
    shape_no_outline(cr, path, fill, depth);
    if (outline > 0) stroke(cr, path, palette::OUTLINE, outline);
}

void blob(cairo_t* cr, const PathFn& path, Color fill, double depth, double outline) {
    if (outline > 0) stroke(cr, path, palette::OUTLINE, outline * 2);
    cairo_save(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    shape_no_outline(cr, path, fill, depth);
    cairo_restore(cr);
}

void stroke(cairo_t* cr, const PathFn& path, Color color, double width) {
    cairo_save(cr);
    cairo_new_path(cr);
    path(cr);
    set_color(cr, color);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void outlined_stroke(cairo_t* cr, const PathFn& path, Color color, double width, double outline) {
    stroke(cr, path, palette::OUTLINE, width + 2 * outline);
    stroke(cr, path, color, width);
}

namespace {

// The darkened edges' fade: clear a little above the middle, the wall's deep teal at the corners.
struct VignetteFade {
    double cx, cy0, r0, cy1, r1;
    Color inner, outer;
};

VignetteFade vignette_fade(int width, int height, double strength) {
    const double cx = width / 2.0, cy = height / 2.0, r = std::hypot(cx, cy);
    const Color d = palette::WALL_TEAL_DEEP;
    return {
        cx, cy * 0.9, r * 0.35, cy, r, with_alpha(d, 0), Color{d.r * 0.5, d.g * 0.5, d.b * 0.5, strength}};
}

}  // namespace

cairo_pattern_t* vignette_pattern(int width, int height, double strength) {
    const VignetteFade f = vignette_fade(width, height, strength);
    cairo_pattern_t* g = cairo_pattern_create_radial(f.cx, f.cy0, f.r0, f.cx, f.cy1, f.r1);
    cairo_pattern_add_color_stop_rgba(g, 0, f.inner.r, f.inner.g, f.inner.b, f.inner.a);
    cairo_pattern_add_color_stop_rgba(g, 1, f.outer.r, f.outer.g, f.outer.b, f.outer.a);
    return g;
}

void radial_fade(cairo_t* cr, double x, double y, double w, double h, double cx0, double cy0, double r0,
                 double cx1, double cy1, double r1, Color inner, Color outer, cairo_operator_t op) {
    constexpr double K = 4;
    const int sw = static_cast<int>(std::ceil(w / K)) + 2, sh = static_cast<int>(std::ceil(h / K)) + 2;
    SurfacePtr small(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, sw, sh));
    cairo_t* s = cairo_create(small.get());
    cairo_pattern_t* g = cairo_pattern_create_radial((cx0 - x) / K + 1, (cy0 - y) / K + 1, r0 / K,
                                                     (cx1 - x) / K + 1, (cy1 - y) / K + 1, r1 / K);
    cairo_pattern_add_color_stop_rgba(g, 0, inner.r, inner.g, inner.b, inner.a);
    cairo_pattern_add_color_stop_rgba(g, 1, outer.r, outer.g, outer.b, outer.a);
    cairo_set_source(s, g);
    cairo_paint(s);
    cairo_pattern_destroy(g);
    cairo_destroy(s);
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    cairo_translate(cr, x - K, y - K);
    cairo_scale(cr, K, K);
    cairo_set_source_surface(cr, small.get(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
    cairo_set_operator(cr, op);
    cairo_paint(cr);
    cairo_restore(cr);
}

void vignette(cairo_t* cr, int width, int height, double strength) {
    const VignetteFade f = vignette_fade(width, height, strength);
    radial_fade(cr, 0, 0, width, height, f.cx, f.cy0, f.r0, f.cx, f.cy1, f.r1, f.inner, f.outer,
                CAIRO_OPERATOR_ATOP);
}

void print_text(cairo_t* cr, const std::string& text, double x, double y, double size, Color color, Font font,
                Align align) {
    cairo_save(cr);
    const bool paper = font == Font::Paper || font == Font::PaperBold;
    const bool bold = font == Font::SansBold || font == Font::PaperBold;
    cairo_select_font_face(cr, paper ? "Courier Prime" : "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, text.c_str(), &ext);
    double left = x;
    if (align == Align::Center) left = x - ext.width / 2 - ext.x_bearing;
    if (align == Align::Right) left = x - ext.width - ext.x_bearing;
    cairo_move_to(cr, left, y);
    set_color(cr, color);
    cairo_show_text(cr, text.c_str());
    cairo_restore(cr);
}

}  // namespace game::art
