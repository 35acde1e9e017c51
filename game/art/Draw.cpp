#include "game/art/Draw.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "game/art/Canvas.hpp"

namespace game::art {
namespace {

// Where the light comes from: up and to the left, so shadows fall down and to the right.
constexpr double LIGHT_X = -0.55;
constexpr double LIGHT_Y = -0.83;

constexpr int GRAIN_TILE = 192;

// One tile of grain: light and dark specks at random, premultiplied, the same at every run.
const std::vector<uint32_t>& grain_pixels() {
    static const std::vector<uint32_t> pixels = [] {
        std::vector<uint32_t> out(GRAIN_TILE * GRAIN_TILE);
        Rng rng(77);
        for (uint32_t& px : out) {
            const uint32_t v = rng.next();
            const uint32_t a = (v & 0xff) < 150 ? 0 : ((v >> 8) & 0x3f);
            const bool light = (v >> 16) & 1;
            const uint32_t c = light ? (a * 235 / 255) : (a * 30 / 255);
            px = (a << 24) | (c << 16) | (c << 8) | c;
        }
        return out;
    }();
    return pixels;
}

// The tile as a cairo surface, one a thread: pictures are made on worker threads too, and a
// cairo surface is one thread's at a time.
cairo_surface_t* grain_tile() {
    thread_local SurfacePtr tile = [] {
        SurfacePtr s(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, GRAIN_TILE, GRAIN_TILE));
        cairo_surface_flush(s.get());
        unsigned char* data = cairo_image_surface_get_data(s.get());
        const int stride = cairo_image_surface_get_stride(s.get());
        const std::vector<uint32_t>& pixels = grain_pixels();
        for (int y = 0; y < GRAIN_TILE; ++y)
            std::memcpy(data + static_cast<size_t>(y) * stride, &pixels[static_cast<size_t>(y) * GRAIN_TILE],
                        GRAIN_TILE * sizeof(uint32_t));
        cairo_surface_mark_dirty(s.get());
        return s;
    }();
    return tile.get();
}

// x / 255, rounded, for x up to 255 * 255.
inline uint32_t div255(uint32_t x) {
    x += 128;
    return (x + (x >> 8)) >> 8;
}

// The three colour bytes of a pixel times keep / 255, plus add, each rounded and held at 255:
// the three at once, one to each 16-bit lane of a 64-bit word.
inline uint32_t grain_colour(uint32_t d, uint32_t keep, uint32_t add) {
    constexpr uint64_t LANES = 0x000000ff00ff00ffull;
    uint64_t x = ((static_cast<uint64_t>(d) & 0xff00ff) | (static_cast<uint64_t>(d & 0xff00) << 24)) * keep;
    x += 0x0000008000800080ull;
    x = ((x + ((x >> 8) & LANES)) >> 8) & LANES;
    x += add * 0x0000000100010001ull;
    x |= ((x >> 8) & 0x0000000100010001ull) * 0xff;  // a lane past 255 is held there
    x &= LANES;
    return static_cast<uint32_t>((x & 0xff00ff) | ((x >> 24) & 0xff00));
}

// The rectangles of the surface that drawing on `cr` reaches, when grain can be laid on its
// pixels directly: drawing straight onto an image surface, untransformed, clipped (if at all) to
// whole pixels. Empty otherwise, and the grain goes through cairo.
std::vector<cairo_rectangle_int_t> direct_grain_area(cairo_t* cr) {
    cairo_surface_t* target = cairo_get_target(cr);
    if (cairo_get_group_target(cr) != target || cairo_surface_get_type(target) != CAIRO_SURFACE_TYPE_IMAGE ||
        cairo_image_surface_get_format(target) != CAIRO_FORMAT_ARGB32)
        return {};
    double ox, oy, sx, sy;
    cairo_surface_get_device_offset(target, &ox, &oy);
    cairo_surface_get_device_scale(target, &sx, &sy);
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    if (ox != 0 || oy != 0 || sx != 1 || sy != 1 || m.xx != 1 || m.yy != 1 || m.xy != 0 || m.yx != 0 ||
        m.x0 != 0 || m.y0 != 0)
        return {};
    const int w = cairo_image_surface_get_width(target), h = cairo_image_surface_get_height(target);
    cairo_rectangle_list_t* clip = cairo_copy_clip_rectangle_list(cr);
    std::vector<cairo_rectangle_int_t> out;
    bool whole_pixels = clip->status == CAIRO_STATUS_SUCCESS;
    for (int i = 0; whole_pixels && i < clip->num_rectangles; ++i) {
        const cairo_rectangle_t& r = clip->rectangles[i];
        const double x1 = std::max(0.0, r.x), y1 = std::max(0.0, r.y);
        const double x2 = std::min<double>(w, r.x + r.width), y2 = std::min<double>(h, r.y + r.height);
        whole_pixels =
            x1 == std::floor(x1) && y1 == std::floor(y1) && x2 == std::floor(x2) && y2 == std::floor(y2);
        if (whole_pixels && x2 > x1 && y2 > y1)
            out.push_back({static_cast<int>(x1), static_cast<int>(y1), static_cast<int>(x2 - x1),
                           static_cast<int>(y2 - y1)});
    }
    cairo_rectangle_list_destroy(clip);
    if (!whole_pixels) return {};
    // Nothing to reach still counts as done: a marker rectangle of no size.
    if (out.empty()) out.push_back({0, 0, 0, 0});
    return out;
}

// The grain tile laid "atop" the pixels with a constant opacity, as cairo does it: each speck
// scaled by the opacity, then drawn over what is there, kept inside its alpha.
void grain_pixels_atop(cairo_t* cr, const std::vector<cairo_rectangle_int_t>& area, double strength, int tx,
                       int ty) {
    cairo_surface_t* target = cairo_get_target(cr);
    cairo_surface_flush(target);
    unsigned char* data = cairo_image_surface_get_data(target);
    const int stride = cairo_image_surface_get_stride(target);
    // As cairo passes an opacity on: sixteen bits, of which compositing keeps the upper eight.
    const uint32_t opacity = static_cast<uint32_t>(std::clamp(strength, 0.0, 1.0) * 65535 + 0.5) >> 8;
    // Most of the tile is empty: each row's specks alone, scaled by the opacity once.
    struct Speck {
        int u;
        uint32_t keep, add;  // what is left of the pixel below; the speck's own value, before alpha
    };
    std::vector<std::vector<Speck>> rows(GRAIN_TILE);
    const std::vector<uint32_t>& tile = grain_pixels();
    for (int v = 0; v < GRAIN_TILE; ++v)
        for (int u = 0; u < GRAIN_TILE; ++u) {
            const uint32_t s = tile[static_cast<size_t>(v) * GRAIN_TILE + u];
            const uint32_t sa = div255((s >> 24) * opacity), sc = div255((s & 0xff) * opacity);
            if (sa != 0 || sc != 0) rows[v].push_back({u, 255 - sa, sc});
        }
    for (const cairo_rectangle_int_t& r : area) {
        const int x_end = r.x + r.width;
        for (int y = r.y; y < r.y + r.height; ++y) {
            auto* row = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(y) * stride);
            const std::vector<Speck>& specks = rows[(y + ty) % GRAIN_TILE];
            // Tile column u falls on x = base + u.
            for (int base = (r.x + tx) / GRAIN_TILE * GRAIN_TILE - tx; base < x_end; base += GRAIN_TILE)
                for (const Speck& k : specks) {
                    const int x = base + k.u;
                    if (x < r.x) continue;
                    if (x >= x_end) break;
                    const uint32_t d = row[x];
                    row[x] = (d & 0xff000000u) | grain_colour(d, k.keep, div255(k.add * (d >> 24)));
                }
        }
        cairo_surface_mark_dirty_rectangle(target, r.x, r.y, r.width, r.height);
    }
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
    const int tx = static_cast<int>(seed * 37 % GRAIN_TILE), ty = static_cast<int>(seed * 91 % GRAIN_TILE);
    if (const auto area = direct_grain_area(cr); !area.empty()) {
        grain_pixels_atop(cr, area, strength, tx, ty);
        return;
    }
    cairo_save(cr);
    cairo_pattern_t* p = cairo_pattern_create_for_surface(grain_tile());
    cairo_pattern_set_extend(p, CAIRO_EXTEND_REPEAT);
    cairo_matrix_t m;
    cairo_matrix_init_translate(&m, tx, ty);
    cairo_pattern_set_matrix(p, &m);
    cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
    cairo_set_source(cr, p);
    cairo_paint_with_alpha(cr, strength);
    cairo_pattern_destroy(p);
    cairo_restore(cr);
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
