// The shared canvas: its pictures in the engine's straight-alpha form, grain laid straight on its
// pixels agreeing with cairo's own compositing, and grain shown smaller agreeing with cairo's
// shrinking.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "game/art/Canvas.hpp"
#include "game/art/Draw.hpp"

namespace art = game::art;

namespace {

// Opaque, half-covered and empty areas, in a few colours.
void mixed_ground(cairo_t* cr, int w, int h) {
    cairo_pattern_t* fade = cairo_pattern_create_linear(0, 0, w, 0);
    cairo_pattern_add_color_stop_rgba(fade, 0, 0.9, 0.2, 0.1, 1);
    cairo_pattern_add_color_stop_rgba(fade, 0.6, 0.1, 0.5, 0.8, 0.4);
    cairo_pattern_add_color_stop_rgba(fade, 1, 0.1, 0.5, 0.8, 0);
    cairo_set_source(cr, fade);
    cairo_rectangle(cr, 0, 0, w, h * 0.8);
    cairo_fill(cr);
    cairo_pattern_destroy(fade);
}

struct BothWays {
    std::shared_ptr<const engine::Image> direct, through_cairo;
};

// The same drawing over the ground twice: once on the pixels, once through cairo, which takes over
// inside a group (the ground drawn into the group, the group then painted back as it is).
template <typename Draw>
BothWays drawn_both_ways(int w, int h, Draw draw) {
    auto make = [&](bool grouped) {
        art::Canvas canvas(w, h);
        cairo_t* cr = canvas.cr();
        if (grouped) cairo_push_group(cr);
        mixed_ground(cr, w, h);
        cairo_save(cr);
        draw(cr);
        cairo_restore(cr);
        if (grouped) {
            cairo_pop_group_to_source(cr);
            cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
            cairo_paint(cr);
        }
        return canvas.image();
    };
    return {make(false), make(true)};
}

BothWays grain_both_ways(double strength, uint32_t seed, bool clipped, double shift_x, double shift_y,
                         bool mirrored) {
    return drawn_both_ways(420, 230, [&](cairo_t* cr) {
        if (clipped) {
            cairo_rectangle(cr, 30, 20, 250, 120);
            cairo_clip(cr);
        }
        cairo_translate(cr, shift_x, shift_y);
        if (mirrored) cairo_scale(cr, -1, 1);
        art::grain(cr, strength, seed);
    });
}

// How two pictures' channels differ, as cairo holds them (premultiplied: straight alpha magnifies
// rounding where faint): the largest difference, and the mean.
struct Difference {
    double largest = 0, mean = 0;
};

Difference difference(const engine::Image& a, const engine::Image& b) {
    auto premultiplied = [](const uint8_t* px, int k) { return k == 3 ? px[3] : px[k] * px[3] / 255.0; };
    Difference d;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x)
            for (int k = 0; k < 4; ++k) {
                const double e = std::abs(premultiplied(a.at(x, y), k) - premultiplied(b.at(x, y), k));
                d.largest = std::max(d.largest, e);
                d.mean += e;
            }
    d.mean /= 4.0 * a.width * a.height;
    return d;
}

}  // namespace

TEST(CanvasTest, GrainOnThePixelsLooksAsCairoDrawsIt) {
    struct Case {
        double strength;
        uint32_t seed;
        bool clipped;
        double shift_x = 0, shift_y = 0;  // whole pixels: the pixels are still grained directly
        bool mirrored = false;            // left to right, as the one hand is drawn from the other
    };
    for (const Case c : {Case{0.5, 2, false}, Case{0.05, 97, false}, Case{1.0, 7, true}, Case{0.35, 0, true},
                         Case{0.5, 5, true, 37, -5}, Case{0.4, 3, false, -250, 411},
                         Case{0.4, 33, false, 420, 0, true}, Case{0.6, 8, true, 301, -13, true}}) {
        SCOPED_TRACE(testing::Message() << "strength " << c.strength << " seed " << c.seed << " shift "
                                        << c.shift_x << "," << c.shift_y << " mirrored " << c.mirrored);
        const auto [direct, cairo] =
            grain_both_ways(c.strength, c.seed, c.clipped, c.shift_x, c.shift_y, c.mirrored);
        art::Canvas plain(direct->width, direct->height);
        mixed_ground(plain.cr(), direct->width, direct->height);
        const auto ground = plain.image();
        int grained = 0, outside_clip_changed = 0;
        for (int y = 0; y < direct->height; ++y)
            for (int x = 0; x < direct->width; ++x)
                for (int k = 0; k < 4; ++k) {
                    const int d = direct->at(x, y)[k], g = ground->at(x, y)[k];
                    grained += d != g;
                    const bool inside = x >= 30 && x < 280 && y >= 20 && y < 140;
                    if (c.clipped && !inside) outside_clip_changed += d != g;
                }
        // The same here, but another compositor may round a level apart.
        EXPECT_LE(difference(*direct, *cairo).largest, 1.0);
        EXPECT_GT(grained, 1000);
        EXPECT_EQ(outside_clip_changed, 0);
    }
}

// A fade laid on the pixels (the vignette, a tube's halo) comes out as cairo lays its quarter-size
// copy: over and atop, clipped, moved by whole pixels, in any corner of the picture.
TEST(CanvasTest, FadeOnThePixelsLooksAsCairoDrawsIt) {
    struct Case {
        cairo_operator_t op;
        double x, y, w, h;
        bool clipped;
        double shift_x = 0, shift_y = 0;
    };
    for (const Case c :
         {Case{CAIRO_OPERATOR_ATOP, 0, 0, 420, 230, false}, Case{CAIRO_OPERATOR_OVER, 0, 0, 420, 230, false},
          Case{CAIRO_OPERATOR_OVER, 57, -31, 263, 181, true},
          Case{CAIRO_OPERATOR_ATOP, -40, 90, 301, 250, true, 13, -7},
          Case{CAIRO_OPERATOR_OVER, 250, 120, 99.5, 77, false}}) {  // off whole pixels
        SCOPED_TRACE(testing::Message() << "op " << c.op << " at " << c.x << "," << c.y);
        const auto [direct, cairo] = drawn_both_ways(420, 230, [&](cairo_t* cr) {
            if (c.clipped) {
                cairo_rectangle(cr, 30, 20, 250, 120);
                cairo_clip(cr);
            }
            cairo_translate(cr, c.shift_x, c.shift_y);
            art::radial_fade(cr, c.x, c.y, c.w, c.h, c.x + c.w * 0.4, c.y + c.h * 0.5, 5, c.x + c.w / 2,
                             c.y + c.h / 2, c.w * 0.6, art::Color(0.9, 0.8, 0.3, 0.7),
                             art::Color(0.1, 0.2, 0.4, 0.1), c.op);
        });
        EXPECT_LE(difference(*direct, *cairo).largest, 1.0);
    }
}

// A fade the same either side of its middle (a vignette, a tube's halo) is worked out for one half
// and mirrored: it comes out as the whole quarter-size fade drawn by cairo and laid on by it.
TEST(CanvasTest, AFadeMirroredFromItsHalfLooksAsTheWholeFade) {
    constexpr int W = 424, H = 236;  // the middle of the quarter-size copy falls on a column line
    const art::Color inner(0.9, 0.8, 0.3, 0.0), outer(0.1, 0.2, 0.4, 0.8);
    art::Canvas halved(W, H);
    mixed_ground(halved.cr(), W, H);
    art::radial_fade(halved.cr(), 0, 0, W, H, W / 2.0, H * 0.45, 30, W / 2.0, H / 2.0, W * 0.55, inner, outer,
                     CAIRO_OPERATOR_ATOP);
    art::Canvas whole(W, H);
    cairo_t* cr = whole.cr();
    mixed_ground(cr, W, H);
    const art::SurfacePtr small(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, W / 4 + 2, H / 4 + 2));
    cairo_t* s = cairo_create(small.get());
    cairo_pattern_t* g = cairo_pattern_create_radial(W / 8.0 + 1, H * 0.45 / 4 + 1, 30 / 4.0, W / 8.0 + 1,
                                                     H / 8.0 + 1, W * 0.55 / 4);
    cairo_pattern_add_color_stop_rgba(g, 0, inner.r, inner.g, inner.b, inner.a);
    cairo_pattern_add_color_stop_rgba(g, 1, outer.r, outer.g, outer.b, outer.a);
    cairo_set_source(s, g);
    cairo_paint(s);
    cairo_pattern_destroy(g);
    cairo_destroy(s);
    cairo_translate(cr, -4, -4);
    cairo_scale(cr, 4, 4);
    cairo_set_source_surface(cr, small.get(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
    cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
    cairo_paint(cr);
    EXPECT_LE(difference(*halved.image(), *whole.image()).largest, 1.0);
}

// Grain on a picture drawn smaller (a photo's parts, a paper lying on the desk) looks as the same
// picture drawn full size and then shown smaller: each pixel the mean of the specks it covers.
TEST(CanvasTest, GrainDrawnSmallerLooksAsTheFullSizeGrainShrunk) {
    constexpr int FULL = 800, SMALL = 240;
    auto ground = [](cairo_t* cr) {
        cairo_set_source_rgb(cr, 0.8, 0.7, 0.5);
        cairo_paint(cr);
    };
    art::Canvas full(FULL, FULL);
    ground(full.cr());
    art::grain(full.cr(), 0.55, 23);
    const auto full_image = full.image();
    const art::SurfacePtr full_surface = art::surface_from_image(*full_image);
    struct Case {
        double scale, turn;
    };
    for (const Case c : {Case{0.37, 0}, Case{0.54, 0}, Case{0.23, 0.06}, Case{0.3, -0.08}, Case{0.06, 0}}) {
        SCOPED_TRACE(testing::Message() << "scale " << c.scale << " turn " << c.turn);
        auto place = [&](cairo_t* cr) {
            cairo_translate(cr, SMALL / 2.0, SMALL / 2.0);
            cairo_rotate(cr, c.turn);
            cairo_scale(cr, c.scale, c.scale);
            cairo_translate(cr, -FULL / 2.0, -FULL / 2.0);
        };
        // Only the middle, which the turned copy covers.
        const auto middle = [&](cairo_t* cr) {
            const double half = FULL * c.scale * 0.3;
            cairo_rectangle(cr, SMALL / 2.0 - half, SMALL / 2.0 - half, 2 * half, 2 * half);
            cairo_clip(cr);
        };
        art::Canvas drawn(SMALL, SMALL), shrunk(SMALL, SMALL);
        middle(drawn.cr());
        place(drawn.cr());
        ground(drawn.cr());
        art::grain(drawn.cr(), 0.55, 23);
        middle(shrunk.cr());
        place(shrunk.cr());
        cairo_set_source_surface(shrunk.cr(), full_surface.get(), 0, 0);
        cairo_paint(shrunk.cr());
        const auto a = drawn.image(), b = shrunk.image();
        // A few levels at most, each full-size pixel having been rounded before it was shrunk.
        const Difference d = difference(*a, *b);
        EXPECT_LE(d.largest, 4.0);
        EXPECT_LE(d.mean, 0.3);
    }
}

// Rows are turned to straight alpha several pixels at a time where they are wholly opaque or wholly
// clear: every pixel comes out the same whether its neighbours are or not.
TEST(CanvasTest, OpaqueClearAndMixedRunsComeOutAsEachPixelAlone) {
    constexpr int W = 27;  // three runs of eight and a few left over
    auto alpha_at = [](int x) { return x >= 8 && x < 16 ? 0.0 : x == 19 || x == 25 ? 0.5 : 1.0; };
    auto red_at = [](int x) { return (x * 37 % 256) / 255.0; };
    art::Canvas canvas(W, 1);
    cairo_t* cr = canvas.cr();
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    for (int x = 0; x < W; ++x) {
        cairo_set_source_rgba(cr, red_at(x), 0.2, 0.9, alpha_at(x));
        cairo_rectangle(cr, x, 0, 1, 1);
        cairo_fill(cr);
    }
    const auto img = canvas.image();
    for (int x = 0; x < W; ++x) {
        SCOPED_TRACE(x);
        const uint8_t* px = img->at(x, 0);
        if (alpha_at(x) == 0) {
            for (int k = 0; k < 4; ++k) EXPECT_EQ(px[k], 0);
            continue;
        }
        // Half covered, the colour went through cairo's premultiplied byte and back.
        const int slack = alpha_at(x) == 1 ? 0 : 2;
        EXPECT_NEAR(px[0], std::lround(red_at(x) * 255), slack);
        EXPECT_NEAR(px[1], 51, slack);
        EXPECT_NEAR(px[2], 230, slack);
        EXPECT_NEAR(px[3], std::lround(alpha_at(x) * 255), 1);
    }
}

// Every value cairo can hold under every alpha comes out as straight = value * 255 / alpha,
// rounded, however its neighbours are.
TEST(CanvasTest, EveryValueUnderEveryAlphaComesOutRounded) {
    art::Canvas canvas(256, 256);
    cairo_surface_flush(canvas.surface());
    unsigned char* data = cairo_image_surface_get_data(canvas.surface());
    const int stride = cairo_image_surface_get_stride(canvas.surface());
    // Row a holds alpha a, columns each value up to it in red, and others in green and blue.
    for (uint32_t a = 0; a < 256; ++a)
        for (uint32_t v = 0; v < 256; ++v) {
            const uint32_t r = std::min(v, a), g = a - r, b = (v * 7) % (a + 1);
            reinterpret_cast<uint32_t*>(data + a * stride)[v] = (a << 24) | (r << 16) | (g << 8) | b;
        }
    cairo_surface_mark_dirty(canvas.surface());
    const auto img = canvas.image();
    const auto straight = [](uint32_t v, uint32_t a) {
        return a == 0 ? 0u : std::min(255u, (v * 255 + a / 2) / a);
    };
    int wrong = 0;
    for (uint32_t a = 0; a < 256; ++a)
        for (uint32_t v = 0; v < 256; ++v) {
            const uint32_t r = std::min(v, a), g = a - r, b = (v * 7) % (a + 1);
            const uint8_t* px = img->at(static_cast<int>(v), static_cast<int>(a));
            wrong +=
                px[0] != straight(r, a) || px[1] != straight(g, a) || px[2] != straight(b, a) || px[3] != a;
        }
    EXPECT_EQ(wrong, 0);
}

TEST(CanvasTest, ThePictureIsStraightAlphaAndTheSpentCanvasDrawsNothing) {
    art::Canvas canvas(4, 2);
    cairo_t* cr = canvas.cr();
    cairo_set_source_rgba(cr, 1, 0.5, 0, 0.5);
    cairo_rectangle(cr, 0, 0, 2, 2);
    cairo_fill(cr);
    cairo_set_source_rgba(cr, 0.2, 0.4, 0.6, 1);
    cairo_rectangle(cr, 2, 0, 1, 2);
    cairo_fill(cr);
    const auto img = canvas.image();
    ASSERT_EQ(img->width, 4);
    const uint8_t* half = img->at(0, 1);
    EXPECT_EQ(half[0], 255);
    EXPECT_NEAR(half[1], 128, 1);
    EXPECT_EQ(half[2], 0);
    EXPECT_NEAR(half[3], 128, 1);
    const uint8_t* opaque = img->at(2, 0);
    EXPECT_EQ(opaque[0], 51);
    EXPECT_EQ(opaque[1], 102);
    EXPECT_EQ(opaque[2], 153);
    EXPECT_EQ(opaque[3], 255);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(img->at(3, 1)[k], 0);
    // Drawing after the picture was taken is dropped, and asking again gives the same picture.
    cairo_set_source_rgba(cr, 0, 1, 0, 1);
    cairo_paint(cr);
    EXPECT_EQ(canvas.image(), img);
    EXPECT_EQ(img->at(3, 1)[3], 0);
}
