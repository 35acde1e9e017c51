// A trunk where nose and mouth should be: a creased tube of the figure's own skin hanging from
// between the eyes past the chin, its tip curled out to the viewer's right round two nostrils,
// and a yellowed tusk on each side. Its fakes differ in its outline, so a glance at the whole
// head tells them apart: a stub that stops at the mouth, or one curled up the wrong way.
#include "game/art/Draw.hpp"
#include "game/art/FigureFlesh.hpp"
#include "game/art/FigureMonsterParts.hpp"

namespace game::art::detail {

using engine::Vec2;
namespace pal = palette;

namespace {

// A tusk from beside the trunk's root, down and out, its point turned up again.
void tusk(cairo_t* cr, const HeadGeometry& g, double sx) {
    const double s = g.s;
    const Vec2 root{sx * 40 * s, g.mouth_y - 8 * s};
    const Color ivory = mix(pal::OFF_WHITE, pal::BONE_SHADE, 0.3);
    shape(
        cr,
        [&](cairo_t* k) {
            cairo_move_to(k, root.x - sx * 12 * s, root.y - 10 * s);
            cairo_curve_to(k, root.x + sx * 10 * s, root.y + 70 * s, root.x + sx * 60 * s, root.y + 90 * s,
                           root.x + sx * 92 * s, root.y + 40 * s);
            cairo_curve_to(k, root.x + sx * 58 * s, root.y + 66 * s, root.x + sx * 22 * s, root.y + 50 * s,
                           root.x + sx * 16 * s, root.y - 8 * s);
            cairo_close_path(k);
        },
        ivory, 6 * s, 3 * s);
    // Worn brown where it leaves the gum.
    inflamed(cr, root + Vec2{sx * 2 * s, 2 * s}, 18 * s, 12 * s, pal::BONE_SHADE, 0.6);
}

void nostrils(cairo_t* cr, Vec2 tip, double s, Color skin) {
    shape(
        cr, [&](cairo_t* k) { ellipse_path(k, tip.x, tip.y, 22 * s, 14 * s); },
        mix(skin, pal::FLESH_SORE, 0.3), 3 * s, 3 * s);
    for (double sx : {-1.0, 1.0})
        shape_no_outline(
            cr, [&](cairo_t* k) { ellipse_path(k, tip.x + sx * 8 * s, tip.y, 5 * s, 6 * s); },
            pal::HOLE_DEEP);
}

}  // namespace

void draw_trunk(cairo_t* cr, const MonsterDraw& d, const std::string& frame) {
    const HeadGeometry& g = d.g;
    const double s = d.s, h = g.h;
    const Color skin = d.f.skin;
    for (double sx : {-1.0, 1.0}) tusk(cr, g, sx);
    const Vec2 root{0, g.eye_y + 12 * s};
    Vec2 tip;
    if (frame == "Doppel1") {
        // A stub: it stops short over the mouth.
        tip = {4 * s, g.mouth_y + 22 * s};
        flesh_tube(cr, root, root + Vec2{-4 * s, 30 * s}, tip + Vec2{-6 * s, -24 * s}, tip, 42 * s, 26 * s,
                   skin, 4);
    } else if (frame == "Doppel2") {
        // Curled up to the viewer's left, its tip back by the cheek.
        tip = {-118 * s, g.mouth_y + 4 * s};
        flesh_tube(cr, root, root + Vec2{14 * s, 110 * s}, {-150 * s, h + 110 * s}, tip, 42 * s, 17 * s, skin,
                   10);
    } else {
        // Down past the chin, the tip curled out to the viewer's right.
        tip = {36 * s, h + 150 * s};
        flesh_tube(cr, root, root + Vec2{-8 * s, 90 * s}, {-24 * s, h + 70 * s}, tip, 42 * s, 17 * s, skin,
                   10);
    }
    nostrils(cr, tip, s, skin);
    // It grows out of the face: no seam where it leaves the brow.
    shape_no_outline(
        cr, [&](cairo_t* k) { ellipse_path(k, root.x, root.y - 4 * s, 46 * s, 16 * s); }, skin);
}

}  // namespace game::art::detail
