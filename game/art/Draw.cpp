#include "game/art/Draw.hpp"

#include <cmath>
#include <vector>

#include "game/art/Canvas.hpp"

namespace game::art {
namespace {

// Where the light comes from: up and to the left, so shadows fall down and to the right.
constexpr double LIGHT_X = -0.55;
constexpr double LIGHT_Y = -0.83;

// One tile of grain, made once a thread: light and dark specks at random, the same on every
// thread. Pictures are made on worker threads too, and a cairo surface is one thread's at a time.
cairo_surface_t* grain_tile() {
    thread_local SurfacePtr tile = [] {
        constexpr int N = 192;
        SurfacePtr s(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, N, N));
        cairo_surface_flush(s.get());
        unsigned char* data = cairo_image_surface_get_data(s.get());
        const int stride = cairo_image_surface_get_stride(s.get());
        Rng rng(77);
        for (int y = 0; y < N; ++y) {
            auto* row = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(y) * stride);
            for (int x = 0; x < N; ++x) {
                const uint32_t v = rng.next();
                const uint32_t a = (v & 0xff) < 150 ? 0 : ((v >> 8) & 0x3f);
                const bool light = (v >> 16) & 1;
                const uint32_t c = light ? (a * 235 / 255) : (a * 30 / 255);
                row[x] = (a << 24) | (c << 16) | (c << 8) | c;
            }
        }
        cairo_surface_mark_dirty(s.get());
        return s;
    }();
    return tile.get();
}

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

void grain(cairo_t* cr, double strength, uint32_t seed) {
    cairo_save(cr);
    cairo_pattern_t* p = cairo_pattern_create_for_surface(grain_tile());
    cairo_pattern_set_extend(p, CAIRO_EXTEND_REPEAT);
    cairo_matrix_t m;
    cairo_matrix_init_translate(&m, static_cast<double>(seed * 37 % 192),
                                static_cast<double>(seed * 91 % 192));
    cairo_pattern_set_matrix(p, &m);
    cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
    cairo_set_source(cr, p);
    cairo_paint_with_alpha(cr, strength);
    cairo_pattern_destroy(p);
    cairo_restore(cr);
}

cairo_pattern_t* vignette_pattern(int width, int height, double strength) {
    const double cx = width / 2.0, cy = height / 2.0;
    const double r = std::hypot(cx, cy);
    cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy * 0.9, r * 0.35, cx, cy, r);
    const Color d = palette::WALL_TEAL_DEEP;
    cairo_pattern_add_color_stop_rgba(g, 0, d.r, d.g, d.b, 0);
    cairo_pattern_add_color_stop_rgba(g, 1, d.r * 0.5, d.g * 0.5, d.b * 0.5, strength);
    return g;
}

void vignette(cairo_t* cr, int width, int height, double strength) {
    cairo_save(cr);
    cairo_pattern_t* g = vignette_pattern(width, height, strength);
    cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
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
