/*
 * Cairo draws in premultiplied native-endian ARGB words while the engine keeps straight R,G,B,A
 * bytes, and the code here carries pixels between the two forms. A canvas lends its picture's own
 * memory to cairo, and taking the picture converts that memory row by row in place, after which
 * the canvas can no longer be drawn on. Copies from other surfaces go through the same row
 * converter, so both paths round alike. The row converter picks a fast route for runs of opaque or
 * clear pixels and divides by alpha for the rest. Separately, pixel_area decides whether a caller
 * may write a context's pixels itself.
 */
#include "game/art/Canvas.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace game::art {

// A size below 1 becomes 1, so there is a pixel to draw on. pixels_ must be initialised before
// surface_, and surface_ before cr_, because each is built on the one before; the members'
// declaration order in the class sets this.
Canvas::Canvas(int width, int height)
    : width_(width < 1 ? 1 : width),
      height_(height < 1 ? 1 : height),
      pixels_(std::make_shared<engine::Image>(width_, height_)),
      surface_(cairo_image_surface_create_for_data(pixels_->pixels.data(), CAIRO_FORMAT_ARGB32, width_,
                                                   height_, width_ * 4)),
      cr_(cairo_create(surface_)) {
    if (cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error(cairo_status_to_string(cairo_surface_status(surface_)));
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
}

// The body runs before the members are destroyed, so pixels_ still holds the memory while cairo
// lets go of the surface drawn on it. A picture already handed out lives on through its shared
// pointer.
Canvas::~Canvas() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

namespace {

// straight = premultiplied * 255 / alpha, rounded, for every alpha and value.
const uint8_t* unpremultiply_table() {
    static const std::vector<uint8_t> table = [] {
        std::vector<uint8_t> t(256 * 256);
        // Starts at alpha 1 to avoid dividing by zero. Adding a / 2 rounds to nearest: alpha 128
        // with value 64 gives (16320 + 64) / 128 = 128. The cap matters where a value exceeds its
        // alpha, as 255 at alpha 1 would give 65025.
        for (uint32_t a = 1; a < 256; ++a)
            for (uint32_t v = 0; v < 256; ++v)
                t[a * 256 + v] = static_cast<uint8_t>(std::min<uint32_t>(255, (v * 255 + a / 2) / a));
        return t;
    }();
    return table.data();
}

// One pixel of cairo's to straight R,G,B,A bytes.
inline void unpremultiply_pixel(uint32_t px, uint8_t* out, const uint8_t* unmul) {
    const uint32_t a = px >> 24;
    // At full alpha the table would give each value back unchanged, so the lookups are skipped.
    if (a == 255) {
        out[0] = static_cast<uint8_t>(px >> 16);
        out[1] = static_cast<uint8_t>(px >> 8);
        out[2] = static_cast<uint8_t>(px);
        out[3] = 255;
        return;
    }
    const uint8_t* row_of_a = unmul + a * 256;  // row 0 is all zeros: transparent stays so
    out[0] = row_of_a[(px >> 16) & 0xff];
    out[1] = row_of_a[(px >> 8) & 0xff];
    out[2] = row_of_a[px & 0xff];
    out[3] = static_cast<uint8_t>(a);
}

#if defined(__SSE2__)
// 1 / alpha for each alpha, none for a clear pixel.
const float* reciprocals() {
    static const std::vector<float> table = [] {
        std::vector<float> t(256, 0.0f);
        for (int a = 1; a < 256; ++a) t[a] = 1.0f / static_cast<float>(a);
        return t;
    }();
    return table.data();
}

// Four pixels of any alpha to straight R,G,B,A bytes, the table's division side by side: the
// numerator plus a half, times 1 / alpha in floats, falls at least half of 1 / alpha clear of a
// whole number, far more than the floats can miss by, so cutting it off gives the same quotient.
inline __m128i unpremultiply_four(__m128i p, const float* recip) {
    const __m128i low = _mm_set1_epi32(0xff);
    const __m128i a = _mm_srli_epi32(p, 24);
    alignas(16) uint32_t alphas[4];
    _mm_store_si128(reinterpret_cast<__m128i*>(alphas), a);
    // _mm_set_ps takes the highest lane first, hence the reversed order. A clear pixel gets a
    // factor of 0, so its colours come out as 0 without a division by zero.
    const __m128 r = _mm_set_ps(recip[alphas[3]], recip[alphas[2]], recip[alphas[1]], recip[alphas[0]]);
    const __m128 half = _mm_add_ps(_mm_cvtepi32_ps(_mm_srli_epi32(a, 1)), _mm_set1_ps(0.5f));
    const __m128 most = _mm_set1_ps(255.0f), times = _mm_set1_ps(255.0f);
    const auto straight = [&](__m128i v) {
        // For value 64 at alpha 128 this is 16320 + 64 + 0.5 = 16384.5; times 1 / 128 it is just
        // over 128 and is cut to 128, as in the table. The cap at 255 keeps a channel from
        // spilling into its neighbour when the four are joined.
        const __m128 n = _mm_add_ps(_mm_mul_ps(_mm_cvtepi32_ps(v), times), half);
        return _mm_cvttps_epi32(_mm_min_ps(_mm_mul_ps(n, r), most));
    };
    const __m128i red = straight(_mm_and_si128(_mm_srli_epi32(p, 16), low)),
                  green = straight(_mm_and_si128(_mm_srli_epi32(p, 8), low)),
                  blue = straight(_mm_and_si128(p, low));
    return _mm_or_si128(_mm_or_si128(red, _mm_slli_epi32(green, 8)),
                        _mm_or_si128(_mm_slli_epi32(blue, 16), _mm_slli_epi32(a, 24)));
}
#endif

// One row of cairo's pixels to straight R,G,B,A bytes; `out` may be the row itself.
void unpremultiply_row(const uint32_t* row, uint8_t* out, int width) {
    const uint8_t* unmul = unpremultiply_table();
    int x = 0;
#if defined(__SSE2__)
    // Most of a picture is wholly opaque or wholly clear: four pixels at a time, with no lookups.
    const __m128i zero = _mm_setzero_si128(), opaque = _mm_set1_epi32(static_cast<int>(0xff000000u));
    const __m128i green_alpha = _mm_set1_epi32(static_cast<int>(0xff00ff00u)), low = _mm_set1_epi32(0xff);
    const float* recip = reciprocals();
    // Four pixels are loaded whole before their 16 bytes are stored, and input and output advance
    // at the same pace, so converting a row onto itself never overwrites pixels still to be read.
    for (; x + 4 <= width; x += 4, out += 16) {
        const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x));
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(p, opaque), opaque)) == 0xffff) {
            // Nothing to divide: red and blue swap places, green and alpha stay.
            const __m128i swapped = _mm_or_si128(_mm_and_si128(p, green_alpha),
                                                 _mm_or_si128(_mm_and_si128(_mm_srli_epi32(p, 16), low),
                                                              _mm_slli_epi32(_mm_and_si128(p, low), 16)));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out), swapped);
        } else if (_mm_movemask_epi8(_mm_cmpeq_epi32(p, zero)) == 0xffff) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out), zero);
        } else {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out), unpremultiply_four(p, recip));
        }
    }
#else
    if constexpr (std::endian::native == std::endian::little) {
        // Eight pixels at a time, in steps a compiler can do side by side.
        constexpr int RUN = 8;
        for (; x + RUN <= width; x += RUN, out += 4 * RUN) {
            uint32_t px[RUN];
            std::memcpy(px, row + x, sizeof px);
            uint32_t all = 0xffffffffu, any = 0;
            for (const uint32_t p : px) {
                all &= p;
                any |= p;
            }
            // The AND of eight pixels keeps a top byte of 0xff only if each of them has alpha 255;
            // the OR is 0 only if each is wholly clear.
            if (all >= 0xff000000u) {
                for (uint32_t& p : px) p = (p & 0xff00ff00u) | ((p >> 16) & 0xffu) | ((p & 0xffu) << 16);
                std::memcpy(out, px, sizeof px);
            } else if (any == 0) {
                std::memset(out, 0, sizeof px);
            } else {
                for (int i = 0; i < RUN; ++i) unpremultiply_pixel(px[i], out + 4 * i, unmul);
            }
        }
    }
#endif
    // Takes what the grouped loops leave: with groups of four or eight, a row of 10 leaves 2
    // pixels. Where neither grouped loop is built in, it converts the whole row.
    for (; x < width; ++x, out += 4) unpremultiply_pixel(row[x], out, unmul);
}

}  // namespace

std::shared_ptr<const engine::Image> Canvas::image() { return image({}); }

std::shared_ptr<const engine::Image> Canvas::image(const RowTouch& last_touch) {
    // The pixels are already straight here; a second pass would divide by alpha again. A
    // `last_touch` given on such a later call is not run.
    if (finished_) return pixels_;
    // Drawing that cairo still holds back must reach the memory before it is read directly.
    cairo_surface_flush(surface_);
    for (int y = 0; y < height_; ++y) {
        uint8_t* row = pixels_->at(0, y);
        if (last_touch) last_touch(reinterpret_cast<uint32_t*>(row), y, width_);
        unpremultiply_row(reinterpret_cast<const uint32_t*>(row), row, width_);
    }
    // The pixels are not cairo's any more: anything drawn after this is dropped.
    cairo_surface_finish(surface_);
    finished_ = true;
    return pixels_;
}

// The context is only needed for the painting; the returned pointer owns the new surface, and the
// original is left as it was.
SurfacePtr copy_of(cairo_surface_t* surface) {
    SurfacePtr copy(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, cairo_image_surface_get_width(surface),
                                               cairo_image_surface_get_height(surface)));
    cairo_t* cr = cairo_create(copy.get());
    paint_as_is(cr, surface);
    cairo_destroy(cr);
    return copy;
}

void paint_as_is(cairo_t* cr, cairo_surface_t* pixels) {
    cairo_save(cr);
    // SOURCE replaces alpha too; the default operator would blend, letting old content show
    // through clear pixels. The save and restore around it give the caller back its operator and
    // source.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(cr, pixels, 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
}

PixelArea pixel_area(cairo_t* cr, Mirroring mirroring) {
    cairo_surface_t* target = cairo_get_target(cr);
    // Inside a pushed group, drawing goes to a temporary surface rather than the target, so
    // writing to the target's pixels would bypass the group.
    if (cairo_get_group_target(cr) != target || cairo_surface_get_type(target) != CAIRO_SURFACE_TYPE_IMAGE ||
        cairo_image_surface_get_format(target) != CAIRO_FORMAT_ARGB32)
        return {};
    double ox, oy, sx, sy;
    cairo_surface_get_device_offset(target, &ox, &oy);
    cairo_surface_get_device_scale(target, &sx, &sy);
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    const bool mirrored = m.xx == -1 && mirroring == Mirroring::Allowed;
    // Scaling, rotation, shear and fractional shifts are left to cairo. The limit of a million
    // keeps the shifts well within int for the conversions below.
    if (ox != 0 || oy != 0 || sx != 1 || sy != 1 || (m.xx != 1 && !mirrored) || m.yy != 1 || m.xy != 0 ||
        m.yx != 0 || m.x0 != std::floor(m.x0) || m.y0 != std::floor(m.y0) || std::abs(m.x0) > 1e6 ||
        std::abs(m.y0) > 1e6)
        return {};
    PixelArea out;
    out.dx = static_cast<int>(m.x0);
    out.dy = static_cast<int>(m.y0);
    out.mirrored = mirrored;
    const int w = cairo_image_surface_get_width(target), h = cairo_image_surface_get_height(target);
    // The clip comes in user space: moved onto the surface by the translation (and mirrored).
    cairo_rectangle_list_t* clip = cairo_copy_clip_rectangle_list(cr);
    // Cairo reports a failure status for a clip that cannot be expressed as rectangles, which ends
    // in the refusal below.
    bool whole_pixels = clip->status == CAIRO_STATUS_SUCCESS;
    for (int i = 0; whole_pixels && i < clip->num_rectangles; ++i) {
        const cairo_rectangle_t& r = clip->rectangles[i];
        // Mirroring swaps the edges: with dx 100, a user rectangle from 10 to 30 covers surface 70
        // to 90, so left is 100 - 10 - 20 = 70.
        const double left = mirrored ? out.dx - r.x - r.width : r.x + out.dx;
        // Edges are cut to the surface before the whole-pixel test, so a fractional left edge at
        // -3.5 becomes 0 and does no harm.
        const double x1 = std::max(0.0, left), y1 = std::max(0.0, r.y + out.dy);
        const double x2 = std::min<double>(w, left + r.width),
                     y2 = std::min<double>(h, r.y + r.height + out.dy);
        whole_pixels =
            x1 == std::floor(x1) && y1 == std::floor(y1) && x2 == std::floor(x2) && y2 == std::floor(y2);
        if (whole_pixels && x2 > x1 && y2 > y1)
            out.rects.push_back({static_cast<int>(x1), static_cast<int>(y1), static_cast<int>(x2 - x1),
                                 static_cast<int>(y2 - y1)});
    }
    cairo_rectangle_list_destroy(clip);
    if (!whole_pixels) return {};
    // Callers tell "nothing to draw" from "leave it to cairo" by this entry, since no rectangles
    // means the latter.
    if (out.rects.empty()) out.rects.push_back({0, 0, 0, 0});
    return out;
}

engine::Image image_from_surface(cairo_surface_t* surface) {
    cairo_surface_flush(surface);
    const int w = cairo_image_surface_get_width(surface);
    const int h = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    engine::Image img(w, h);
    // Cairo's rows may be longer than w * 4 bytes, so each one is found through the stride.
    for (int y = 0; y < h; ++y)
        unpremultiply_row(reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride),
                          img.at(0, y), w);
    return img;
}

SurfacePtr surface_from_image(const engine::Image& image) {
    const int w = image.width < 1 ? 1 : image.width;
    const int h = image.height < 1 ? 1 : image.height;
    SurfacePtr surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h));
    // An empty picture yields a clear surface of at least 1 by 1.
    if (image.empty()) return surface;
    cairo_surface_flush(surface.get());
    const int stride = cairo_image_surface_get_stride(surface.get());
    unsigned char* data = cairo_image_surface_get_data(surface.get());
    for (int y = 0; y < image.height; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(y) * stride);
        const uint8_t* in = image.at(0, y);
        for (int x = 0; x < image.width; ++x, in += 4) {
            const uint32_t a = in[3];
            // Adding 127 rounds to nearest: 200 at alpha 128 gives 25727 / 255 = 100. No channel
            // can come out above its alpha, as premultiplied pixels require.
            const uint32_t r = (in[0] * a + 127) / 255, g = (in[1] * a + 127) / 255,
                           b = (in[2] * a + 127) / 255;
            row[x] = (a << 24) | (r << 16) | (g << 8) | b;
        }
    }
    // Cairo must be told that the pixels were changed behind its back, or it may go on using what
    // it knew of them before.
    cairo_surface_mark_dirty(surface.get());
    return surface;
}

}  // namespace game::art
