// Speckled grain over a picture: one repeating tile of light and dark specks, laid on the
// pixels directly where nothing transforms them, and worked out pixel by pixel where something does.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "game/art/Canvas.hpp"
#include "game/art/Draw.hpp"

namespace game::art {
namespace {

constexpr int GRAIN_TILE = 192;

// A speck by its kind: its alpha (six bits, none for a gap between specks) and whether it is light.
constexpr int SPECK_KINDS = 128;
constexpr int LIGHT = 0x40;

uint32_t speck_value(int kind) {
    const uint32_t a = kind & 0x3f;
    const uint32_t c = kind & LIGHT ? (a * 235 / 255) : (a * 30 / 255);
    return (a << 24) | (c << 16) | (c << 8) | c;
}

// One tile of grain: light and dark specks at random, the same at every run.
const std::vector<uint8_t>& grain_kinds() {
    static const std::vector<uint8_t> kinds = [] {
        std::vector<uint8_t> out(GRAIN_TILE * GRAIN_TILE);
        Rng rng(77);
        for (uint8_t& kind : out) {
            const uint32_t v = rng.next();
            const uint32_t a = (v & 0xff) < 150 ? 0 : ((v >> 8) & 0x3f);
            kind = static_cast<uint8_t>(a | ((v >> 16) & 1 ? LIGHT : 0));
        }
        return out;
    }();
    return kinds;
}

// The tile with each row turned end to end, for grain drawn mirrored.
const std::vector<uint8_t>& mirrored_grain_kinds() {
    static const std::vector<uint8_t> kinds = [] {
        std::vector<uint8_t> out = grain_kinds();
        for (auto row = out.begin(); row != out.end(); row += GRAIN_TILE) std::reverse(row, row + GRAIN_TILE);
        return out;
    }();
    return kinds;
}

// The tile's pixels, premultiplied.
const std::vector<uint32_t>& grain_pixels() {
    static const std::vector<uint32_t> pixels = [] {
        std::vector<uint32_t> out;
        for (const uint8_t kind : grain_kinds()) out.push_back(speck_value(kind));
        return out;
    }();
    return pixels;
}

#if !defined(__SSE2__)
// Most of the tile is empty: each row's specks alone, by column and kind.
struct Speck {
    uint8_t u, kind;
};

std::vector<std::vector<Speck>> speck_rows_of(const std::vector<uint8_t>& kinds) {
    std::vector<std::vector<Speck>> out(GRAIN_TILE);
    for (int v = 0; v < GRAIN_TILE; ++v)
        for (int u = 0; u < GRAIN_TILE; ++u)
            if (const uint8_t kind = kinds[static_cast<size_t>(v) * GRAIN_TILE + u]; kind & 0x3f)
                out[v].push_back({static_cast<uint8_t>(u), kind});
    return out;
}

const std::vector<std::vector<Speck>>& speck_rows(bool mirrored) {
    static const std::vector<std::vector<Speck>> rows = speck_rows_of(grain_kinds()),
                                                 mirrored_rows = speck_rows_of(mirrored_grain_kinds());
    return mirrored ? mirrored_rows : rows;
}
#endif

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

#if defined(__SSE2__)
// Four pixels of a row grained at once, each 8-bit channel in a 16-bit lane: the colour times
// keep / 255 plus the speck's value times the pixel's alpha / 255, each rounded, held at 255 by
// the packing. The alpha lanes keep all and add nothing, so the alpha comes out as it was; a gap
// between specks keeps all and adds nothing too. The same sums as grain_colour, bit for bit.
inline void grain_four(uint32_t* px, const uint16_t* keep, const uint16_t* add) {
    const __m128i alpha_lanes = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0);
    const __m128i zero = _mm_setzero_si128();
    const auto div255 = [](__m128i x) {
        x = _mm_add_epi16(x, _mm_set1_epi16(128));
        return _mm_srli_epi16(_mm_add_epi16(x, _mm_srli_epi16(x, 8)), 8);
    };
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(px));
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(d, zero)) == 0xffff) return;  // clear stays clear
    const __m128i k = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(keep));
    const __m128i a = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(add));
    const __m128i k2 = _mm_unpacklo_epi16(k, k), a2 = _mm_unpacklo_epi16(a, a);
    // Wholly opaque, the speck's value goes on as it is.
    const __m128i opaque = _mm_set1_epi32(static_cast<int>(0xff000000u));
    const bool all_opaque = _mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(d, opaque), opaque)) == 0xffff;
    const auto two = [&](__m128i d16, __m128i keep16, __m128i add16) {
        keep16 = _mm_or_si128(keep16, alpha_lanes);
        add16 = _mm_andnot_si128(alpha_lanes, add16);
        if (!all_opaque)
            add16 = div255(_mm_mullo_epi16(add16, _mm_shufflehi_epi16(_mm_shufflelo_epi16(d16, 0xff), 0xff)));
        return _mm_add_epi16(div255(_mm_mullo_epi16(d16, keep16)), add16);
    };
    const __m128i lo =
        two(_mm_unpacklo_epi8(d, zero), _mm_unpacklo_epi32(k2, k2), _mm_unpacklo_epi32(a2, a2));
    const __m128i hi =
        two(_mm_unpackhi_epi8(d, zero), _mm_unpackhi_epi32(k2, k2), _mm_unpackhi_epi32(a2, a2));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(px), _mm_packus_epi16(lo, hi));
}
#endif

// Each kind of speck scaled by an opacity: what is left of the pixel below, and the speck's own
// value before the pixel's alpha.
struct Blend {
    uint32_t keep, add;
};

#if defined(__SSE2__)
// The tile's rows with each speck scaled by the opacity, made as rows are first needed: a thread
// keeps those of the last opacity (and way round) it grained with.
struct ScaledTile {
    uint32_t opacity = ~0u;
    bool mirrored = false;
    std::array<bool, GRAIN_TILE> made{};
    std::vector<uint16_t> keep = std::vector<uint16_t>(GRAIN_TILE * GRAIN_TILE),
                          add = std::vector<uint16_t>(GRAIN_TILE * GRAIN_TILE);
};
#endif

// The grain tile (or its mirror) laid "atop" the pixels with a constant opacity, a row at a time,
// as cairo does it: each speck scaled by the opacity, then drawn over what is there, kept inside
// its alpha. Surface pixel (x, y) shows the tile's (x + tx, y + ty). Used on the thread that made
// it.
class GrainLayer final {
public:
    GrainLayer(double strength, int tx, int ty, bool mirrored)
        : tx_(tx),
          ty_(ty),
          // As cairo passes an opacity on: sixteen bits, of which compositing keeps the upper eight.
          opacity_(static_cast<uint32_t>(std::clamp(strength, 0.0, 1.0) * 65535 + 0.5) >> 8),
          mirrored_(mirrored),
          kinds_(mirrored ? mirrored_grain_kinds() : grain_kinds())
#if !defined(__SSE2__)
          ,
          rows_(speck_rows(mirrored))
#endif
    {
        for (int kind = 0; kind < SPECK_KINDS; ++kind) {
            const uint32_t s = speck_value(kind);
            blends_[kind] = {255 - div255((s >> 24) * opacity_), div255((s & 0xff) * opacity_)};
        }
    }

    // Surface row y, its pixels [x0, x1).
    void row(uint32_t* row, int y, int x0, int x1) {
        const int v = (y + ty_) % GRAIN_TILE;
        const uint8_t* tile_row = &kinds_[static_cast<size_t>(v) * GRAIN_TILE];
#if defined(__SSE2__)
        // The thread's scaled rows are of this layer's opacity and way round (another layer made
        // on the thread since may have taken them over).
        if (scaled_.opacity != opacity_ || scaled_.mirrored != mirrored_) {
            scaled_.opacity = opacity_;
            scaled_.mirrored = mirrored_;
            scaled_.made.fill(false);
        }
        // Every pixel of a row in fours, specks and gaps alike: cheaper than picking out the specks.
        uint16_t* keep = &scaled_.keep[static_cast<size_t>(v) * GRAIN_TILE];
        uint16_t* add = &scaled_.add[static_cast<size_t>(v) * GRAIN_TILE];
        if (!scaled_.made[v]) {
            for (int u = 0; u < GRAIN_TILE; ++u) {
                keep[u] = static_cast<uint16_t>(blends_[tile_row[u]].keep);
                add[u] = static_cast<uint16_t>(blends_[tile_row[u]].add);
            }
            scaled_.made[v] = true;
        }
        // Runs that stay within one repeat of the tile.
        for (int x = x0, u = (x0 + tx_) % GRAIN_TILE; x < x1; u = 0) {
            const int n = std::min(x1 - x, GRAIN_TILE - u);
            int i = 0;
            for (; i + 4 <= n; i += 4) grain_four(row + x + i, keep + u + i, add + u + i);
            for (; i < n; ++i) one(row[x + i], tile_row[u + i]);
            x += n;
        }
#else
        (void)tile_row;
        // Tile column u falls on x = base + u.
        const std::vector<Speck>& specks = rows_[v];
        for (int base = (x0 + tx_) / GRAIN_TILE * GRAIN_TILE - tx_; base < x1; base += GRAIN_TILE)
            for (const Speck& k : specks) {
                const int x = base + k.u;
                if (x < x0) continue;
                if (x >= x1) break;
                one(row[x], k.kind);
            }
#endif
    }

private:
    void one(uint32_t& px, uint8_t kind) const {
        const uint32_t d = px, da = d >> 24;
        const Blend& b = blends_[kind];
        px = (d & 0xff000000u) | grain_colour(d, b.keep, da == 255 ? b.add : div255(b.add * da));
    }

    int tx_, ty_;
    uint32_t opacity_;
    bool mirrored_;
    const std::vector<uint8_t>& kinds_;
#if !defined(__SSE2__)
    const std::vector<std::vector<Speck>>& rows_;
#endif
    std::array<Blend, SPECK_KINDS> blends_;
#if defined(__SSE2__)
    static thread_local ScaledTile scaled_;
#endif
};

#if defined(__SSE2__)
thread_local ScaledTile GrainLayer::scaled_;
#endif

void grain_pixels_atop(cairo_t* cr, const std::vector<cairo_rectangle_int_t>& area, double strength, int tx,
                       int ty, bool mirrored) {
    cairo_surface_t* target = cairo_get_target(cr);
    cairo_surface_flush(target);
    unsigned char* data = cairo_image_surface_get_data(target);
    const int stride = cairo_image_surface_get_stride(target);
    GrainLayer layer(strength, tx, ty, mirrored);
    for (const cairo_rectangle_int_t& r : area) {
        for (int y = r.y; y < r.y + r.height; ++y)
            layer.row(reinterpret_cast<uint32_t*>(data + static_cast<size_t>(y) * stride), y, r.x,
                      r.x + r.width);
        cairo_surface_mark_dirty_rectangle(target, r.x, r.y, r.width, r.height);
    }
}

// Where the seed puts the tile.
int grain_tx(uint32_t seed) { return static_cast<int>(seed * 37 % GRAIN_TILE); }
int grain_ty(uint32_t seed) { return static_cast<int>(seed * 91 % GRAIN_TILE); }

// The tile's alpha and grey (its specks are grey: red, green and blue alike), summed over
// [0, x) x [0, y) of the repeated tile, for x and y up to a tile and the widest box past it: the
// area under any box that starts within the first tile is four of these sums.
constexpr int WIDEST_BOX = 16;  // as cairo holds its box filter, so a box stays cheap
constexpr int SUMS = GRAIN_TILE + WIDEST_BOX + 2;

struct Sum {
    int32_t alpha, grey;
};

const std::vector<Sum>& grain_sums() {
    static const std::vector<Sum> sums = [] {
        std::vector<Sum> s(static_cast<size_t>(SUMS + 1) * (SUMS + 1), Sum{0, 0});
        const std::vector<uint32_t>& tile = grain_pixels();
        for (int y = 0; y < SUMS; ++y) {
            Sum row{0, 0};
            for (int x = 0; x < SUMS; ++x) {
                const uint32_t px = tile[static_cast<size_t>(y % GRAIN_TILE) * GRAIN_TILE + x % GRAIN_TILE];
                row.alpha += static_cast<int32_t>(px >> 24);
                row.grey += static_cast<int32_t>(px & 0xff);
                const Sum above = s[static_cast<size_t>(y) * (SUMS + 1) + x + 1];
                s[static_cast<size_t>(y + 1) * (SUMS + 1) + x + 1] = {above.alpha + row.alpha,
                                                                      above.grey + row.grey};
            }
        }
        return s;
    }();
    return sums;
}

// An alpha and a grey summed side by side: with SSE2 in the two halves of one register, the very
// products and sums of two doubles apart, bit for bit.
#if defined(__SSE2__)
struct Pair {
    __m128d v;  // alpha low, grey high
};
// A weight for both at once, in both halves.
struct Weight {
    __m128d v;
};
inline Weight weight_of(double w) { return {_mm_set1_pd(w)}; }
inline Pair pair_zero() { return {_mm_setzero_pd()}; }
inline Pair pair_of(const Sum& s) {
    return {_mm_cvtepi32_pd(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(&s)))};
}
inline Pair weighted(Weight weight, Pair v) { return {_mm_mul_pd(weight.v, v.v)}; }
inline Pair plus_weighted(Pair sum, Weight weight, Pair v) {
    return {_mm_add_pd(sum.v, weighted(weight, v).v)};
}
inline Pair plus_weighted(Pair sum, double weight, Pair v) {
    return plus_weighted(sum, weight_of(weight), v);
}
// Both times scale, rounded and held to [0, 255].
inline std::array<uint32_t, 2> means(Pair p, double scale) {
    __m128d v = _mm_add_pd(_mm_mul_pd(p.v, _mm_set1_pd(scale)), _mm_set1_pd(0.5));
    const __m128i m = _mm_cvttpd_epi32(_mm_min_pd(_mm_max_pd(v, _mm_setzero_pd()), _mm_set1_pd(255.0)));
    return {static_cast<uint32_t>(_mm_cvtsi128_si32(m)),
            static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_srli_si128(m, 4)))};
}
#else
struct Pair {
    double alpha, grey;
};
using Weight = double;
inline Weight weight_of(double w) { return w; }
inline Pair pair_zero() { return {0, 0}; }
inline Pair pair_of(const Sum& s) { return {static_cast<double>(s.alpha), static_cast<double>(s.grey)}; }
inline Pair weighted(Weight weight, Pair v) { return {weight * v.alpha, weight * v.grey}; }
inline Pair plus_weighted(Pair sum, double weight, Pair v) {
    return {sum.alpha + weight * v.alpha, sum.grey + weight * v.grey};
}
inline std::array<uint32_t, 2> means(Pair p, double scale) {
    const auto mean = [scale](double v) {
        return static_cast<uint32_t>(std::clamp(v * scale + 0.5, 0.0, 255.0));
    };
    return {mean(p.alpha), mean(p.grey)};
}
#endif

// A grey speck of the means' alpha, its grey held within it as premultiplied.
inline uint32_t grain_pixel(std::array<uint32_t, 2> alpha_grey) {
    const uint32_t a = alpha_grey[0], g = std::min(alpha_grey[0], alpha_grey[1]);
    return (a << 24) | (g << 16) | (g << 8) | g;
}

// A box along one side of the tile, [start, start + width), as four weighted reads of the sums:
// the area up to its end less the area up to its start, each read between two whole pixels.
struct Tap {
    int at;
    double weight;
};
using Taps = std::array<Tap, 4>;

Taps box_taps(double start, double width) {
    start -= std::floor(start / GRAIN_TILE) * GRAIN_TILE;  // moved by whole tiles onto the first
    const double end = start + width;
    const int i = static_cast<int>(start), j = std::min(static_cast<int>(end), SUMS - 1);
    const double f = start - i, g = end - j;
    return {{{i, -(1 - f)}, {i + 1, -f}, {j, 1 - g}, {j + 1, g}}};
}

// Grain under a transform, as cairo shows a repeating picture with its good filter: each pixel the
// mean of the tile over a box about where the pixel's centre falls on it, the box as wide as one
// pixel spans on the tile (never under one pixel, nor over the widest box). The box means are
// worked out from the tile's sums here, a few reads a pixel, in place of the filter's many taps;
// then the picture of them is laid atop as the tile would be. False where cairo is left to it:
// the drawing reaches no image surface, the transform flattens everything, or the grain is not
// shown smaller than it is.
bool grain_sampled(cairo_t* cr, double strength, int tx, int ty) {
    cairo_surface_t* target = cairo_get_group_target(cr);
    if (cairo_surface_get_type(target) != CAIRO_SURFACE_TYPE_IMAGE ||
        cairo_image_surface_get_format(target) != CAIRO_FORMAT_ARGB32)
        return false;
    // The surface's pixels: device space moved by whole pixels (as a group's is), at one scale.
    double offset_x, offset_y, scale_x, scale_y;
    cairo_surface_get_device_offset(target, &offset_x, &offset_y);
    cairo_surface_get_device_scale(target, &scale_x, &scale_y);
    if (offset_x != std::floor(offset_x) || offset_y != std::floor(offset_y) || scale_x != 1 ||
        scale_y != 1 || std::abs(offset_x) > 1e6 || std::abs(offset_y) > 1e6)
        return false;
    const int ox = static_cast<int>(offset_x), oy = static_cast<int>(offset_y);
    cairo_matrix_t to_tile;  // device to tile space
    cairo_get_matrix(cr, &to_tile);
    if (cairo_matrix_invert(&to_tile) != CAIRO_STATUS_SUCCESS) return false;
    cairo_matrix_t shift;
    cairo_matrix_init_translate(&shift, tx, ty);
    cairo_matrix_multiply(&to_tile, &to_tile, &shift);
    // How far one pixel spans on the tile: along the transformed x axis, and across it.
    const double major = std::hypot(to_tile.xx, to_tile.yx);
    const double det = std::abs(to_tile.xx * to_tile.yy - to_tile.xy * to_tile.yx);
    const auto box = [](double span) {
        if (span < 1.0 / 0.75) return 1.0;
        return std::min(span, static_cast<double>(WIDEST_BOX));
    };
    const double bw = box(major), bh = box(major > 0 ? det / major : 0);
    // Shown at about its size or larger (a mirror, a move by part of a pixel), cairo's own way
    // reads four pixels of the tile at most, and quickly.
    if (bw == 1 && bh == 1) return false;

    // The pixels the clip reaches, on the surface.
    double x1, y1, x2, y2;
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_clip_extents(cr, &x1, &y1, &x2, &y2);
    cairo_restore(cr);
    const int X0 = std::max(static_cast<int>(std::floor(x1)), -ox);
    const int Y0 = std::max(static_cast<int>(std::floor(y1)), -oy);
    const int X1 = std::min(static_cast<int>(std::ceil(x2)), cairo_image_surface_get_width(target) - ox);
    const int Y1 = std::min(static_cast<int>(std::ceil(y2)), cairo_image_surface_get_height(target) - oy);
    if (X1 <= X0 || Y1 <= Y0) return true;

    SurfacePtr layer(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, X1 - X0, Y1 - Y0));
    cairo_surface_flush(layer.get());
    unsigned char* data = cairo_image_surface_get_data(layer.get());
    const int stride = cairo_image_surface_get_stride(layer.get());
    const std::vector<Sum>& sums = grain_sums();
    const double scale = 1.0 / (bw * bh);
    // Where no turn mixes the sides, a column's box and a row's are the same all along them.
    const bool upright = to_tile.xy == 0 && to_tile.yx == 0;
    // A column's taps, their weights made ready for both sums at once.
    struct ColumnTaps {
        std::array<int, 4> at;
        std::array<Weight, 4> weight;
    };
    std::vector<ColumnTaps> columns;
    if (upright)
        for (int X = X0; X < X1; ++X) {
            const Taps taps = box_taps(to_tile.xx * (X + 0.5) + to_tile.x0 - bw / 2, bw);
            ColumnTaps& c = columns.emplace_back();
            for (size_t i = 0; i < taps.size(); ++i) {
                c.at[i] = taps[i].at;
                c.weight[i] = weight_of(taps[i].weight);
            }
        }
    // Upright, a row's four lines of sums are read as one line weighted by them, once a row.
    std::vector<Pair> row_line(upright ? SUMS + 1 : 0);
    // Grain laid atop leaves what is clear clear: nothing to work out there.
    cairo_surface_flush(target);
    const unsigned char* below = cairo_image_surface_get_data(target);
    const int below_stride = cairo_image_surface_get_stride(target);
    for (int Y = Y0; Y < Y1; ++Y) {
        auto* row = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(Y - Y0) * stride);
        const auto* below_row =
            reinterpret_cast<const uint32_t*>(below + static_cast<size_t>(Y + oy) * below_stride) + ox;
        // The row's span from its first pixel that is not clear to its last: a clear row needs no sums.
        int from = X0, to = X1;
        while (from < to && below_row[from] >> 24 == 0) ++from;
        while (to > from && below_row[to - 1] >> 24 == 0) --to;
        if (from == to) continue;
        if (upright) {
            const Taps rows = box_taps(to_tile.yy * (Y + 0.5) + to_tile.y0 - bh / 2, bh);
            std::array<const Sum*, 4> lines;
            for (size_t i = 0; i < rows.size(); ++i)
                lines[i] = &sums[static_cast<size_t>(rows[i].at) * (SUMS + 1)];
            // The first product stands for nought plus it: the same but for the sign of a zero,
            // which no mean shows.
            const std::array<Weight, 4> w{weight_of(rows[0].weight), weight_of(rows[1].weight),
                                          weight_of(rows[2].weight), weight_of(rows[3].weight)};
            for (int c = 0; c <= SUMS; ++c) {
                Pair sum = weighted(w[0], pair_of(lines[0][c]));
                sum = plus_weighted(sum, w[1], pair_of(lines[1][c]));
                sum = plus_weighted(sum, w[2], pair_of(lines[2][c]));
                row_line[c] = plus_weighted(sum, w[3], pair_of(lines[3][c]));
            }
            for (int X = from; X < to; ++X) {
                if (below_row[X] >> 24 == 0) continue;
                const ColumnTaps& cs = columns[X - X0];
                Pair sum = weighted(cs.weight[0], row_line[cs.at[0]]);
                sum = plus_weighted(sum, cs.weight[1], row_line[cs.at[1]]);
                sum = plus_weighted(sum, cs.weight[2], row_line[cs.at[2]]);
                sum = plus_weighted(sum, cs.weight[3], row_line[cs.at[3]]);
                row[X - X0] = grain_pixel(means(sum, scale));
            }
            continue;
        }
        for (int X = from; X < to; ++X) {
            if (below_row[X] >> 24 == 0) continue;
            const double u = to_tile.xx * (X + 0.5) + to_tile.xy * (Y + 0.5) + to_tile.x0;
            const double v = to_tile.yx * (X + 0.5) + to_tile.yy * (Y + 0.5) + to_tile.y0;
            const Taps cs = box_taps(u - bw / 2, bw);
            Pair sum = pair_zero();
            for (const Tap& r : box_taps(v - bh / 2, bh)) {
                const Sum* line = &sums[static_cast<size_t>(r.at) * (SUMS + 1)];
                for (const Tap& c : cs) sum = plus_weighted(sum, r.weight * c.weight, pair_of(line[c.at]));
            }
            row[X - X0] = grain_pixel(means(sum, scale));
        }
    }
    cairo_surface_mark_dirty(layer.get());
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
    cairo_set_source_surface(cr, layer.get(), X0, Y0);
    cairo_paint_with_alpha(cr, strength);
    cairo_restore(cr);
    return true;
}

}  // namespace

void grain(cairo_t* cr, double strength, uint32_t seed) {
    const int tx = grain_tx(seed), ty = grain_ty(seed);
    if (const PixelArea area = pixel_area(cr, Mirroring::Allowed); !area.rects.empty()) {
        // Surface pixel x shows the tile's column x - dx + tx (and so for rows), as cairo maps it;
        // mirrored, column dx + tx - 1 - x, which is column x - dx - tx of the mirrored tile.
        const auto wrap = [](int v) { return (v % GRAIN_TILE + GRAIN_TILE) % GRAIN_TILE; };
        grain_pixels_atop(cr, area.rects, strength, wrap(area.mirrored ? -tx - area.dx : tx - area.dx),
                          wrap(ty - area.dy), area.mirrored);
        return;
    }
    if (grain_sampled(cr, strength, tx, ty)) return;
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

RowTouch grain_rows(double strength, uint32_t seed) {
    auto layer = std::make_shared<GrainLayer>(strength, grain_tx(seed), grain_ty(seed), false);
    return [layer](uint32_t* row, int y, int width) { layer->row(row, y, 0, width); };
}

}  // namespace game::art
