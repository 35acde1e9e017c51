#include "game/art/Draw.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

void shadow_under(cairo_t* cr, const PathFn& path, Color shadow, double x0, double y0, double x1, double y1) {
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    // A whole pixel inside the rectangle on every side: what the shape's edges blend stays drawn.
    const double left = std::ceil(x0) + 1, top = std::ceil(y0) + 1, right = std::floor(x1) - 1,
                 bottom = std::floor(y1) - 1;
    const bool whole_pixels = m.xx == 1 && m.yy == 1 && m.xy == 0 && m.yx == 0 && m.x0 == std::floor(m.x0) &&
                              m.y0 == std::floor(m.y0);
    if (!whole_pixels || right <= left || bottom <= top) {
        shape_no_outline(cr, path, shadow);
        return;
    }
    // The shadow with the rectangle cut out of it: edges on pixel borders leave every other
    // pixel's cover as it was, where clipping would move the shadow's own edges a little.
    cairo_save(cr);
    cairo_new_path(cr);
    path(cr);
    cairo_rectangle(cr, left, top, right - left, bottom - top);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    set_color(cr, shadow);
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

void stamp(cairo_t* cr, int w, int h, const PathFn& draw, const std::vector<std::pair<int, int>>& corners) {
    const SurfacePtr piece(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h));
    cairo_t* p = cairo_create(piece.get());
    cairo_set_line_join(p, cairo_get_line_join(cr));
    cairo_set_line_cap(p, cairo_get_line_cap(cr));
    cairo_set_tolerance(p, cairo_get_tolerance(cr));
    cairo_set_antialias(p, cairo_get_antialias(cr));
    draw(p);
    cairo_destroy(p);
    cairo_save(cr);
    for (const auto& [x, y] : corners) {
        cairo_set_source_surface(cr, piece.get(), x, y);
        cairo_rectangle(cr, x, y, w, h);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

void in_bands(cairo_t* cr, int w, int h, const std::function<void()>& draw) {
    constexpr int BAND_ROWS = 32;  // 32 rows of a wide picture stay well inside a core's cache
    for (int top = 0; top < h; top += BAND_ROWS) {
        cairo_save(cr);
        cairo_rectangle(cr, 0, top, w, std::min(BAND_ROWS, h - top));
        cairo_clip(cr);
        draw();
        cairo_restore(cr);
    }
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

namespace {

// Every sample falls an odd number of eighths past a column and a row of the fade, so each of the
// filter's weights (of 128) is 16 times 1, 3, 5 or 7 (of 8). Weighed in eighths, a row of the fade
// between two of its rows is each channel times 8 (at most 2040) and a pixel between two of its
// columns that times 8 again (at most 16320): sixteen bits hold both, and cutting the sum by six
// bits is cutting the filter's by fourteen.
#if defined(__SSE2__)
// Two columns of the fade between two of its rows, `down` (of 8) of the way to the lower.
inline void fade_between_rows(uint16_t* out, const uint32_t* top, const uint32_t* bottom, uint32_t down) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i t = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(top)), zero);
    const __m128i b = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(bottom)), zero);
    const __m128i v = _mm_add_epi16(_mm_mullo_epi16(t, _mm_set1_epi16(static_cast<short>(8 - down))),
                                    _mm_mullo_epi16(b, _mm_set1_epi16(static_cast<short>(down))));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), v);
}

// x / 255 rounded in each sixteen-bit lane, for x up to 255 * 255: div255() as one multiply.
inline __m128i div255_lanes(__m128i x) {
    return _mm_mulhi_epu16(_mm_add_epi16(x, _mm_set1_epi16(128)), _mm_set1_epi16(257));
}

// Four pixels side by side between columns `vert` and `vert + 4` of the fade, at 1, 3, 5 and 7
// eighths of the way: the same sums as the pixel-by-pixel way, bit for bit.
inline void fade_four(uint32_t* px, const uint16_t* vert, bool atop) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(px));
    const __m128i opaque = _mm_set1_epi32(static_cast<int>(0xff000000u));
    const bool all_opaque = _mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(d, opaque), opaque)) == 0xffff;
    const bool all_clear = !all_opaque && _mm_movemask_epi8(_mm_cmpeq_epi32(d, zero)) == 0xffff;
    if (atop && all_clear) return;  // atop nothing is nothing
    const __m128i column = _mm_loadu_si128(reinterpret_cast<const __m128i*>(vert));
    const __m128i left = _mm_unpacklo_epi64(column, column), right = _mm_unpackhi_epi64(column, column);
    const auto across = [&](short first, short second) {
        const __m128i near = _mm_set_epi16(8 - second, 8 - second, 8 - second, 8 - second, 8 - first,
                                           8 - first, 8 - first, 8 - first);
        const __m128i far = _mm_set_epi16(second, second, second, second, first, first, first, first);
        return _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(left, near), _mm_mullo_epi16(right, far)), 6);
    };
    const __m128i s01 = across(1, 3), s23 = across(5, 7);
    if (all_clear) {  // over nothing is the fade itself
        _mm_storeu_si128(reinterpret_cast<__m128i*>(px), _mm_packus_epi16(s01, s23));
        return;
    }
    if (_mm_movemask_epi8(_mm_cmpeq_epi16(_mm_or_si128(s01, s23), zero)) == 0xffff) return;
    const auto alpha = [](__m128i v) { return _mm_shufflehi_epi16(_mm_shufflelo_epi16(v, 0xff), 0xff); };
    // Atop what is wholly opaque is over it.
    atop = atop && !all_opaque;
    const auto two = [&](__m128i s16, __m128i d16) {
        const __m128i keep = _mm_sub_epi16(_mm_set1_epi16(255), alpha(s16));
        return _mm_add_epi16(atop ? div255_lanes(_mm_mullo_epi16(s16, alpha(d16))) : s16,
                             div255_lanes(_mm_mullo_epi16(d16, keep)));
    };
    const __m128i lo = two(s01, _mm_unpacklo_epi8(d, zero)), hi = two(s23, _mm_unpackhi_epi8(d, zero));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(px), _mm_packus_epi16(lo, hi));
}
#endif

// Surface pixel X falls on the small fade at (X - fx0 + 2.5) / 4 - 0.5: between its columns
// (X - fx0 + 2) / 4 and the next, an odd number of eighths past the first.
inline void fade_at(int p, int& i, uint32_t& eighths) {
    i = p >> 2;
    eighths = static_cast<uint32_t>((p & 3) * 2 + 1);
}

// The quarter-size fade (one pixel of margin round it), its corner on surface pixel (fx0, fy0),
// laid on the pixels a row at a time as cairo lays it: scaled up four times with its bilinear
// filter (weights of seven bits, the weighted sum cut to eight) and put over or atop what is
// there, each channel as pixman rounds it.
class FadeLayer final {
public:
    FadeLayer(cairo_surface_t* small, int fx0, int fy0, bool atop)
        : fx0_(fx0),
          fy0_(fy0),
          atop_(atop),
          sw_(cairo_image_surface_get_width(small)),
          sh_(cairo_image_surface_get_height(small)),
          sstride_(cairo_image_surface_get_stride(small)),
          sdata_((cairo_surface_flush(small), cairo_image_surface_get_data(small))),
          vert_(4 * static_cast<size_t>(sw_)) {}

    // Whether the fade reaches over all of the surface's pixels [x0, x1) x [y0, y1).
    bool covers(int x0, int x1, int y0, int y1) const {
        return x0 >= fx0_ && y0 >= fy0_ && ((x1 - 1 - fx0_ + 2) >> 2) + 1 < sw_ &&
               ((y1 - 1 - fy0_ + 2) >> 2) + 1 < sh_;
    }

    // Surface row Y, its pixels [x0, x1), which the fade covers.
    void row(uint32_t* row, int Y, int x0, int x1) {
        int i_lo, i_hi, j;
        uint32_t q, wy;
        fade_at(x0 - fx0_ + 2, i_lo, q);
        fade_at(x1 - 1 - fx0_ + 2, i_hi, q);
        fade_at(Y - fy0_ + 2, j, wy);
        const auto* top = reinterpret_cast<const uint32_t*>(sdata_ + static_cast<size_t>(j) * sstride_);
        const auto* bottom =
            reinterpret_cast<const uint32_t*>(sdata_ + static_cast<size_t>(j + 1) * sstride_);
        uint16_t* vert = vert_.data();
        int i = i_lo;
#if defined(__SSE2__)
        for (; i + 1 <= i_hi + 1; i += 2) fade_between_rows(&vert[4 * i], top + i, bottom + i, wy);
#endif
        for (; i <= i_hi + 1; ++i)
            for (int c = 0; c < 4; ++c)
                vert[4 * i + c] = static_cast<uint16_t>(((top[i] >> (8 * c)) & 0xff) * (8 - wy) +
                                                        ((bottom[i] >> (8 * c)) & 0xff) * wy);
        const auto one = [&](int X) {
            int i;
            uint32_t wx;
            fade_at(X - fx0_ + 2, i, wx);
            uint32_t s[4];
            for (int c = 0; c < 4; ++c) s[c] = (vert[4 * i + c] * (8 - wx) + vert[4 * i + 4 + c] * wx) >> 6;
            if ((s[0] | s[1] | s[2] | s[3]) == 0) return;  // clear: nothing changes under it
            const uint32_t d = row[X], da = d >> 24, keep = 255 - s[3];
            uint32_t out = 0;
            for (int c = 0; c < 4; ++c) {
                const uint32_t v =
                    (atop_ ? div255(s[c] * da) : s[c]) + div255(((d >> (8 * c)) & 0xff) * keep);
                out |= std::min<uint32_t>(v, 255) << (8 * c);
            }
            row[X] = out;
        };
        int X = x0;
#if defined(__SSE2__)
        // Four pixels at a time where they fall between the same two columns of the fade.
        for (; X < x1 && ((X - fx0_ + 2) & 3) != 0; ++X) one(X);
        for (; X + 4 <= x1; X += 4) fade_four(row + X, &vert[4 * ((X - fx0_ + 2) >> 2)], atop_);
#endif
        for (; X < x1; ++X) one(X);
    }

private:
    int fx0_, fy0_;
    bool atop_;
    int sw_, sh_, sstride_;
    const unsigned char* sdata_;
    std::vector<uint16_t> vert_;  // a row of the fade between two of its rows, each channel times 8
};

// The fade laid on the pixels directly. False where cairo is left to it: the fade's corner off
// whole pixels, or drawing that reaches no plain image surface.
bool fade_on_pixels(cairo_t* cr, cairo_surface_t* small, double x, double y, cairo_operator_t op) {
    if ((op != CAIRO_OPERATOR_OVER && op != CAIRO_OPERATOR_ATOP) || x != std::floor(x) ||
        y != std::floor(y) || std::abs(x) > 1e6 || std::abs(y) > 1e6)
        return false;
    const PixelArea area = pixel_area(cr);
    if (area.rects.empty()) return false;
    cairo_surface_t* target = cairo_get_target(cr);
    cairo_surface_flush(target);
    unsigned char* data = cairo_image_surface_get_data(target);
    const int stride = cairo_image_surface_get_stride(target);
    FadeLayer fade(small, static_cast<int>(x) + area.dx, static_cast<int>(y) + area.dy,
                   op == CAIRO_OPERATOR_ATOP);
    for (const cairo_rectangle_int_t& r : area.rects) {
        if (r.width <= 0 || r.height <= 0) continue;
        if (!fade.covers(r.x, r.x + r.width, r.y, r.y + r.height))
            continue;  // the clip keeps to the fade's rectangle, so never
        for (int Y = r.y; Y < r.y + r.height; ++Y)
            fade.row(reinterpret_cast<uint32_t*>(data + static_cast<size_t>(Y) * stride), Y, r.x,
                     r.x + r.width);
        cairo_surface_mark_dirty_rectangle(target, r.x, r.y, r.width, r.height);
    }
    return true;
}

constexpr double FADE_SCALE = 4;

// The fade over a rectangle drawn at a quarter of its size, one pixel of margin round it.
SurfacePtr small_fade(double x, double y, double w, double h, double cx0, double cy0, double r0, double cx1,
                      double cy1, double r1, Color inner, Color outer) {
    constexpr double K = FADE_SCALE;
    const int sw = static_cast<int>(std::ceil(w / K)) + 2, sh = static_cast<int>(std::ceil(h / K)) + 2;
    SurfacePtr small(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, sw, sh));
    cairo_t* s = cairo_create(small.get());
    const double sx0 = (cx0 - x) / K + 1, sx1 = (cx1 - x) / K + 1;
    cairo_pattern_t* g =
        cairo_pattern_create_radial(sx0, (cy0 - y) / K + 1, r0 / K, sx1, (cy1 - y) / K + 1, r1 / K);
    cairo_pattern_add_color_stop_rgba(g, 0, inner.r, inner.g, inner.b, inner.a);
    cairo_pattern_add_color_stop_rgba(g, 1, outer.r, outer.g, outer.b, outer.a);
    // Both circles centred on the surface's middle column line (a vignette, a tube's halo): the
    // fade is the same either side of it, so the right half is the left's mirror.
    const bool mirrored = sx0 == sx1 && 2 * sx0 == sw;
    const int drawn = mirrored ? (sw + 1) / 2 : sw;
    cairo_rectangle(s, 0, 0, drawn, sh);
    cairo_set_source(s, g);
    cairo_fill(s);
    cairo_pattern_destroy(g);
    cairo_destroy(s);
    if (mirrored) {
        cairo_surface_flush(small.get());
        unsigned char* data = cairo_image_surface_get_data(small.get());
        const int stride = cairo_image_surface_get_stride(small.get());
        for (int j = 0; j < sh; ++j) {
            auto* row = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(j) * stride);
            for (int i = drawn; i < sw; ++i) row[i] = row[sw - 1 - i];
        }
        cairo_surface_mark_dirty(small.get());
    }
    return small;
}

}  // namespace

void radial_fade(cairo_t* cr, double x, double y, double w, double h, double cx0, double cy0, double r0,
                 double cx1, double cy1, double r1, Color inner, Color outer, cairo_operator_t op) {
    constexpr double K = FADE_SCALE;
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    // A halo hung at the top of a picture reaches far above it: the rows of the small fade that
    // fall wholly above what can be drawn are left out, whole rows of it at a time so the rest
    // lies on the same grid as before.
    double ex0, ey0, ex1, ey1;
    cairo_clip_extents(cr, &ex0, &ey0, &ex1, &ey1);
    if (const double skipped = std::floor((ey0 - y) / K) - 1; skipped > 0 && skipped * K < h) {
        y += skipped * K;
        h -= skipped * K;
    }
    const SurfacePtr small = small_fade(x, y, w, h, cx0, cy0, r0, cx1, cy1, r1, inner, outer);
    if (!fade_on_pixels(cr, small.get(), x, y, op)) {
        cairo_translate(cr, x - K, y - K);
        cairo_scale(cr, K, K);
        cairo_set_source_surface(cr, small.get(), 0, 0);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
        cairo_set_operator(cr, op);
        cairo_paint(cr);
    }
    cairo_restore(cr);
}

void vignette(cairo_t* cr, int width, int height, double strength) {
    const VignetteFade f = vignette_fade(width, height, strength);
    radial_fade(cr, 0, 0, width, height, f.cx, f.cy0, f.r0, f.cx, f.cy1, f.r1, f.inner, f.outer,
                CAIRO_OPERATOR_ATOP);
}

RowTouch vignette_rows(int width, int height, double strength) {
    const VignetteFade f = vignette_fade(width, height, strength);
    auto small = std::make_shared<SurfacePtr>(
        small_fade(0, 0, width, height, f.cx, f.cy0, f.r0, f.cx, f.cy1, f.r1, f.inner, f.outer));
    auto fade = std::make_shared<FadeLayer>(small->get(), 0, 0, true);
    return [small, fade](uint32_t* row, int y, int width) { fade->row(row, y, 0, width); };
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
