// Shapes that lie wholly inside an outline are drawn with no clip to it: they must come out as
// they would clipped, and whatever reaches the outline must still be clipped.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "game/art/Canvas.hpp"
#include "game/art/Draw.hpp"
#include "game/art/FigureLayout.hpp"

namespace art = game::art;
using art::detail::Outline;
using engine::Vec2;

namespace {

// A bean: round at both ends, pinched at its waist, so a shape between the lobes is outside it.
void bean(cairo_t* cr) {
    cairo_move_to(cr, 20, 60);
    cairo_curve_to(cr, 20, 10, 90, 10, 100, 40);
    cairo_curve_to(cr, 110, 10, 180, 10, 180, 60);
    cairo_curve_to(cr, 180, 110, 110, 110, 100, 80);
    cairo_curve_to(cr, 90, 110, 20, 110, 20, 60);
    cairo_close_path(cr);
}

struct Case {
    Vec2 centre, radii;
    bool held;
};

// The ellipse drawn through the outline, or through a clip to the bean; the pixels either way.
std::vector<uint8_t> drawn(const Case& c, double scale, bool through_outline) {
    art::Canvas canvas(200, 120);
    cairo_t* cr = canvas.cr();
    cairo_scale(cr, scale, scale);
    art::set_color(cr, art::Color(0.8, 0.7, 0.6));
    bean(cr);
    cairo_fill(cr);
    const auto ellipse = [&] {
        art::set_color(cr, art::Color(0.2, 0.3, 0.5), 0.6);
        art::ellipse_path(cr, c.centre.x, c.centre.y, c.radii.x, c.radii.y);
        cairo_fill(cr);
    };
    if (through_outline) {
        Outline(cr, bean).draw_inside(cr, bean, c.centre, c.radii, ellipse);
    } else {
        cairo_save(cr);
        bean(cr);
        cairo_clip(cr);
        ellipse();
        cairo_restore(cr);
    }
    const auto image = canvas.image();
    return image->pixels;
}

}  // namespace

TEST(OutlineTest, ShapesInsideComeOutAsClippedAndTheRestStayClipped) {
    const Case cases[] = {
        {{60, 60}, {25, 20}, true},     // well inside a lobe
        {{140, 60}, {30, 30}, true},    // the other lobe
        {{60, 60}, {40, 20}, false},    // reaching out of the lobe's side
        {{100, 60}, {30, 10}, true},    // across the waist, clear of its pinch
        {{100, 60}, {30, 25}, false},   // across the waist, out of its pinch above and below
        {{100, 30}, {4, 4}, false},     // small, in the notch above the waist: outside
        {{60, 60}, {38.5, 10}, false},  // within a unit of the edge
        {{300, 60}, {10, 10}, false},   // nowhere near
    };
    for (const double scale : {1.0, 0.45}) {
        const art::Canvas probe(1, 1);
        cairo_t* cr = probe.cr();
        cairo_scale(cr, scale, scale);
        const Outline outline(cr, bean);
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message()
                         << "ellipse at " << c.centre.x << "," << c.centre.y << " scale " << scale);
            EXPECT_EQ(outline.holds(c.centre, c.radii), c.held);
            EXPECT_TRUE(drawn(c, scale, true) == drawn(c, scale, false));
        }
    }
}
