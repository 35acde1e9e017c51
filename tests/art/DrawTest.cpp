// The drawing kit's cheaper ways to the same picture: a mark drawn once and laid at many places,
// veils laid band by band, shadows left out under what covers them, and halos worked out only for
// the rows a picture shows. Each is held to the plain way of drawing it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <utility>
#include <vector>

#include "game/art/Canvas.hpp"
#include "game/art/Draw.hpp"

namespace art = game::art;

namespace {

using Drawing = std::function<void(cairo_t*)>;

// A ground of stripes, some opaque and some faint, so every way of laying colour on it shows.
void striped_ground(cairo_t* cr, int w, int h) {
    for (int x = 0; x < w; x += 24) {
        art::set_color(cr, art::Color(0.2 + x % 5 * 0.15, 0.5, 0.3, x % 48 ? 1.0 : 0.35));
        cairo_rectangle(cr, x, 0, 24, h * 0.85);
        cairo_fill(cr);
    }
}

std::shared_ptr<const engine::Image> drawn(int w, int h, const Drawing& draw) {
    art::Canvas canvas(w, h);
    striped_ground(canvas.cr(), w, h);
    draw(canvas.cr());
    return canvas.image();
}

// The largest difference of any channel of any pixel.
int largest_difference(const engine::Image& a, const engine::Image& b) {
    int largest = 0;
    for (size_t i = 0; i < a.pixels.size(); ++i)
        largest = std::max(largest, std::abs(a.pixels[i] - b.pixels[i]));
    return largest;
}

void stroked_square(cairo_t* cr, double x, double y, art::Color c) {
    art::stroke(
        cr, [&](cairo_t* k) { cairo_rectangle(k, x, y, 40, 40); }, c, 3);
}

void filled_dot(cairo_t* cr, double x, double y, art::Color c) {
    art::shape_no_outline(
        cr, [&](cairo_t* k) { art::ellipse_path(k, x, y, 6.5, 4.5); }, c);
}

}  // namespace

// One stroke or fill laid at whole-pixel places, overlapping or not, in opaque or faint colour,
// comes out as drawing it at each place in turn.
TEST(DrawTest, AMarkLaidAtManyPlacesLooksAsDrawnAtEach) {
    using Mark = void (*)(cairo_t*, double, double, art::Color);
    const std::vector<std::pair<int, int>> places = {{0, 0},    {40, 0},   {40, 40},
                                                     {150, 83}, {-12, 90}, {290, 170}};
    for (const Mark mark : {stroked_square, filled_dot})
        for (const art::Color c : {art::Color(0.1, 0.1, 0.1, 1), art::Color(0.9, 0.8, 0.2, 0.45)}) {
            SCOPED_TRACE(testing::Message() << "alpha " << c.a);
            const auto direct = drawn(320, 200, [&](cairo_t* cr) {
                for (const auto& [x, y] : places) mark(cr, x + 10, y + 10.5, c);
            });
            const auto stamped = drawn(320, 200, [&](cairo_t* cr) {
                art::stamp(
                    cr, 64, 64, [&](cairo_t* k) { mark(k, 10, 10.5, c); }, places);
            });
            EXPECT_EQ(largest_difference(*direct, *stamped), 0);
        }
}

TEST(DrawTest, VeilsLaidBandByBandLookAsLaidWhole) {
    const auto veils = [](cairo_t* cr) {
        for (int i = 0; i < 3; ++i)
            art::shape_no_outline(
                cr, [&](cairo_t* k) { art::ellipse_path(k, 150, 95, 180 - i * 50, 90 - i * 25); },
                art::Color(1, 0.9, 0.6, 0.2));
    };
    const auto whole = drawn(300, 190, veils);
    const auto banded =
        drawn(300, 190, [&](cairo_t* cr) { art::in_bands(cr, 300, 190, [&] { veils(cr); }); });
    EXPECT_EQ(largest_difference(*whole, *banded), 0);
}

// A shadow left out where the opaque shape over it covers everything: the same picture, at most a
// level off where the shadow's own edge is worked out along with the cut.
TEST(DrawTest, AShadowUnderAnOpaqueShapeLooksAsTheWholeShadow) {
    const auto card = [](cairo_t* cr, bool cut) {
        const art::PathFn shadow = [](cairo_t* k) { art::rounded_rect_path(k, 48, 40, 200, 120, 14); };
        const art::Color dark(0.05, 0.05, 0.05, 0.45);
        if (cut)
            art::shadow_under(cr, shadow, dark, 40 + 14, 30 + 14, 240 - 14, 150 - 14);
        else
            art::shape_no_outline(cr, shadow, dark);
        art::shape(
            cr, [](cairo_t* k) { art::rounded_rect_path(k, 40, 30, 200, 120, 14); },
            art::Color(0.8, 0.7, 0.5), 10);
    };
    for (const double shift : {0.0, 0.5}) {  // moved off whole pixels, all of it is laid
        SCOPED_TRACE(testing::Message() << "moved by " << shift);
        const auto whole = drawn(300, 190, [&](cairo_t* cr) {
            cairo_translate(cr, shift, 0);
            card(cr, false);
        });
        const auto cut = drawn(300, 190, [&](cairo_t* cr) {
            cairo_translate(cr, shift, 0);
            card(cr, true);
        });
        EXPECT_LE(largest_difference(*whole, *cut), 1);
    }
}

// A halo hung high above a picture, worked out only for the rows it shows, looks as the same halo
// drawn where all of it is shown.
TEST(DrawTest, AHaloAboveThePictureLooksAsTheWholeHalo) {
    constexpr int W = 320, H = 200, ABOVE = 300;
    const auto halo = [](cairo_t* cr, double top) {
        const double cx = 160, cy = top + 40, r = 260;
        art::radial_fade(cr, cx - r, cy - r, 2 * r, 2 * r, cx, cy, 10, cx, cy, r,
                         art::Color(1, 0.95, 0.7, 0.4), art::Color(1, 0.95, 0.7, 0));
    };
    const auto shown = drawn(W, H, [&](cairo_t* cr) { halo(cr, 0); });
    // Drawn ABOVE rows lower on a taller picture, the whole square of the halo lies on it.
    art::Canvas tall(W, H + ABOVE);
    cairo_translate(tall.cr(), 0, ABOVE);
    striped_ground(tall.cr(), W, H);
    halo(tall.cr(), 0);
    const auto whole = tall.image();
    int largest = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < 4 * W; ++x)
            largest = std::max(largest, std::abs(shown->at(0, y)[x] - whole->at(0, y + ABOVE)[x]));
    EXPECT_EQ(largest, 0);
}
