// The shared canvas: its pictures in the engine's straight-alpha form, and grain laid straight on
// its pixels agreeing with cairo's own compositing.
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

struct Grained {
    std::shared_ptr<const engine::Image> direct, through_cairo;
};

// The same grain twice: once on the pixels, once through cairo, which takes over when the drawing
// is transformed (moved by a whole tile here, so the specks fall in the same places).
Grained grain_both_ways(double strength, uint32_t seed, bool clipped) {
    constexpr int W = 420, H = 230;
    auto make = [&](bool shifted) {
        art::Canvas canvas(W, H);
        cairo_t* cr = canvas.cr();
        mixed_ground(cr, W, H);
        if (clipped) {
            cairo_rectangle(cr, 30, 20, 250, 120);
            cairo_clip(cr);
        }
        if (shifted) cairo_translate(cr, 192, 192);
        art::grain(cr, strength, seed);
        return canvas.image();
    };
    return {make(false), make(true)};
}

}  // namespace

TEST(CanvasTest, GrainOnThePixelsLooksAsCairoDrawsIt) {
    struct Case {
        double strength;
        uint32_t seed;
        bool clipped;
    };
    for (const Case c :
         {Case{0.5, 2, false}, Case{0.05, 97, false}, Case{1.0, 7, true}, Case{0.35, 0, true}}) {
        SCOPED_TRACE(testing::Message() << "strength " << c.strength << " seed " << c.seed);
        const auto [direct, cairo] = grain_both_ways(c.strength, c.seed, c.clipped);
        art::Canvas plain(direct->width, direct->height);
        mixed_ground(plain.cr(), direct->width, direct->height);
        const auto ground = plain.image();
        double worst = 0;
        int grained = 0, outside_clip_changed = 0;
        // Compared as cairo holds them, premultiplied: straight alpha magnifies rounding where faint.
        auto premultiplied = [](const uint8_t* px, int k) { return k == 3 ? px[3] : px[k] * px[3] / 255.0; };
        for (int y = 0; y < direct->height; ++y)
            for (int x = 0; x < direct->width; ++x)
                for (int k = 0; k < 4; ++k) {
                    const int d = direct->at(x, y)[k], g = ground->at(x, y)[k];
                    worst = std::max(worst, std::abs(premultiplied(direct->at(x, y), k) -
                                                     premultiplied(cairo->at(x, y), k)));
                    grained += d != g;
                    const bool inside = x >= 30 && x < 280 && y >= 20 && y < 140;
                    if (c.clipped && !inside) outside_clip_changed += d != g;
                }
        EXPECT_LE(worst, 1.0);  // the same here, but another compositor may round a level apart
        EXPECT_GT(grained, 1000);
        EXPECT_EQ(outside_clip_changed, 0);
    }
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
