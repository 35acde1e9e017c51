// Wounds of the skin. They are cut into the face they belong to: clipped to its outline, ringed
// with sore flesh, their blood old and brown.
#include <algorithm>
#include <cmath>
#include <vector>

#include "game/art/Draw.hpp"
#include "game/art/FigureFlesh.hpp"
#include "game/art/FigureMonsterParts.hpp"

namespace game::art::detail {

using engine::Vec2;
namespace pal = palette;

namespace {

// Keeps what follows inside the face's outline until the matching cairo_restore.
void clip_to_face(cairo_t* cr, const FigureDescription& f, const HeadGeometry& g) {
    // cairo_clip can only narrow the clip region, so the save taken here is the way back out. Each
    // caller must pair this call with one cairo_restore on every path, or later parts are cut to
    // this face too.
    cairo_save(cr);
    face_path(cr, f, g);
    cairo_clip(cr);
}

// How far a worm sways in each frame of its "IDLE" animation.
double worm_sway(const std::string& frame) {
    // Any other frame name, the resting one included, gives 0, so the worm then keeps its plain
    // curve.
    return frame == "Wiggle1" ? 12 : (frame == "Wiggle2" ? -12 : 0);
}

// `count` is a goal, not a promise: a crowded patch ends with fewer holes. `at` is the middle of
// the patch and `size` scales every distance in it. The random sequence restarts at the same seed
// on each call, so the holes stay where they are from one drawing to the next.
void holes(cairo_t* cr, const FigureDescription& f, const HeadGeometry& g, Vec2 at, double size, int count) {
    clip_to_face(cr, f, g);
    inflamed(cr, at, 72 * size, 62 * size, f.skin, 0.5);
    // Holes packed close, never on top of one another, the big ones in the middle.
    Rng rng(31);
    // The places are all settled first, each with its radius, because a new hole is tested against
    // those already accepted.
    std::vector<std::pair<Vec2, double>> placed;
    // Ten tries for each hole asked for, 220 for 22 holes, so the loop ends even when no room is
    // left.
    for (int tries = 0; tries < count * 10 && static_cast<int>(placed.size()) < count; ++tries) {
        // The square root spreads the points evenly over the disc; a plain uniform distance would
        // crowd them round the middle.
        const double a = rng.uniform(0, 2 * M_PI), d = std::sqrt(rng.uniform(0, 1)) * 58 * size;
        const Vec2 c{at.x + std::cos(a) * d, at.y + std::sin(a) * d * 0.85};
        // The distance as a share of 58 * size runs from 0 to 1 and takes up to 2.5 off the
        // radius: 4.5 to 9.5 in the middle, 2 to 7 at the rim, before scaling.
        const double r = (rng.uniform(4.5, 9.5) - d / (58 * size) * 2.5) * size;
        // Centres must lie at least 1.45 times the sum of the radii apart. Two holes of radius 5
        // need 14.5 between centres, which leaves 4.5 of skin between their rims.
        const bool clear = std::none_of(placed.begin(), placed.end(), [&](const auto& q) {
            return (q.first - c).length() < (q.second + r) * 1.45;
        });
        if (clear) placed.push_back({c, r});
    }
    // The clip served the sore patch alone. The holes below are handed the face's path through
    // Outline instead.
    cairo_restore(cr);
    const auto face = [&](cairo_t* k) { face_path(k, f, g); };
    const Outline outline(cr, face);
    // Everything of a hole lies within twice its radius.
    for (const auto& [c, r] : placed)
        outline.draw_inside(cr, face, c, {2 * r, 2 * r}, [&] { skin_hole(cr, c, r, f.skin); });
}

// Works in two clips, one after the other. First everything above the tear is repainted, free to
// bulge past the head's outline; then the torn edge of bone and scalp is laid along the same tear,
// held inside the face. y grows downwards, so the crown is at -h.
void brain(cairo_t* cr, const FigureDescription& f, const HeadGeometry& g) {
    const double w = g.w, h = g.h, s = g.s;
    // Where the scalp tore: a ragged line round the crown.
    std::vector<Vec2> tear;
    Rng edge(73);
    // Seventeen points from -1.15 to 1.15 half-widths, so both ends lie beyond the sides of the
    // face and the tear has no visible end. The middle one is at x = 0 and y = -0.6h - 10s, give
    // or take 9s.
    for (int i = 0; i <= 16; ++i) {
        const double u = i / 16.0;
        tear.push_back(
            {(-1.15 + 2.3 * u) * w, -0.6 * h - std::sin(u * M_PI) * 10 * s + edge.uniform(-9, 9) * s});
    }
    // The area from the tear to 200s over the crown. It has to reach that high, because used as a
    // clip it would otherwise slice the top off the brain.
    auto above = [&](cairo_t* k, double lift) {
        cairo_move_to(k, tear.front().x, tear.front().y - lift);
        for (const Vec2 t : tear) cairo_line_to(k, t.x, t.y - lift);
        cairo_line_to(k, tear.back().x, -h - 200 * s);
        cairo_line_to(k, tear.front().x, -h - 200 * s);
        cairo_close_path(k);
    };
    // A strip along the tear, from `from` to `to` above it; a negative `from` dips below the line.
    // It runs out along the upper edge and back along the lower one in reverse, since two passes
    // in the same direction would make the outline cross itself.
    auto band = [&](cairo_t* k, double from, double to) {
        cairo_move_to(k, tear.front().x, tear.front().y - to);
        for (const Vec2 t : tear) cairo_line_to(k, t.x, t.y - to);
        for (auto it = tear.rbegin(); it != tear.rend(); ++it) cairo_line_to(k, it->x, it->y - from);
        cairo_close_path(k);
    };
    cairo_save(cr);
    above(cr, 0);
    cairo_clip(cr);
    // The opened skull is dark inside, and the brain swells up out of it, wet and grey-pink.
    shape_no_outline(
        cr, [&](cairo_t* k) { face_path(k, f, g); }, pal::BLOOD_CLOT);
    // Six overlapping bumps with centres from -0.67w to 0.67w, the middle ones lifted most, and
    // one wide ellipse that joins them underneath. The same path is both painted and used as a
    // clip, so the folds end exactly at the brain's edge.
    auto lobes = [&](cairo_t* k) {
        for (int i = 0; i < 6; ++i) {
            const double u = (i + 0.5) / 6.0;
            ellipse_path(k, (-0.8 + 1.6 * u) * w, -0.72 * h - std::sin(u * M_PI) * 46 * s, 0.3 * w, 50 * s);
        }
        ellipse_path(k, 0, -0.8 * h - 24 * s, 0.86 * w, 0.3 * h);
    };
    blob(cr, lobes, pal::BRAIN, 10 * s);
    cairo_save(cr);
    // The lobes overlap, and under the even-odd rule a spot covered twice would count as outside
    // and drop out of the clip.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    lobes(cr);
    cairo_clip(cr);
    // Folds: crooked grooves, darker, each with a lit lip.
    Rng rng(71);
    for (int i = 0; i < 38; ++i) {
        // Folds may start anywhere from 0.5h + 20s to 1.4h + 20s above the middle of the face;
        // whatever falls outside the lobes is cut off by the clip.
        const double x = rng.uniform(-0.9, 0.9) * w, y = -h - rng.uniform(-0.5, 0.4) * h - 20 * s;
        const double a = rng.uniform(0, M_PI), len = rng.uniform(18, 34) * s;
        // The random values are drawn before this path is built, so the groove and its lit lip
        // follow the same curve.
        auto fold = [&](cairo_t* k) {
            cairo_move_to(k, x, y);
            cairo_curve_to(k, x + std::cos(a) * len * 0.4 + 8 * s, y + std::sin(a) * len * 0.4 - 8 * s,
                           x + std::cos(a) * len * 0.7 - 8 * s, y + std::sin(a) * len * 0.7 + 8 * s,
                           x + std::cos(a) * len, y + std::sin(a) * len);
        };
        stroke(cr, fold, pal::BRAIN_FOLD, 4 * s);
        cairo_save(cr);
        // The lip is the groove's own curve moved up and to the left and stroked thinner. The save
        // and restore round it keep the shift from adding up over the 38 folds.
        cairo_translate(cr, -2.5 * s, -2.5 * s);
        stroke(cr, fold, mix(pal::BRAIN, pal::OFF_WHITE, 0.3), 1.6 * s);
        cairo_restore(cr);
    }
    // One heavier groove near the middle line, drawn after the folds so that it lies across them.
    stroke(
        cr,
        [&](cairo_t* k) {
            cairo_move_to(k, 4 * s, -h - 80 * s);
            cairo_curve_to(k, -8 * s, -h - 20 * s, 10 * s, -0.8 * h, 0, -0.5 * h);
        },
        pal::BRAIN_FOLD, 6 * s);
    set_color(cr, pal::OFF_WHITE, 0.35);
    for (const Vec2 c :
         {Vec2{-0.45 * w, -h - 44 * s}, Vec2{0.3 * w, -h - 56 * s}, Vec2{0.62 * w, -h - 14 * s}}) {
        ellipse_path(cr, c.x, c.y, 10 * s, 4 * s);
        cairo_fill(cr);
    }
    // Drops the lobes' clip but keeps the one above the tear, so the clots that follow can spread
    // over the brain's edge without running down onto the skin.
    cairo_restore(cr);
    // Dark clotted blood pooled in the gap between the brain and the bone.
    for (int i = 3; i < 14; i += 2) blood_stain(cr, tear[i] + Vec2{0, -10 * s}, 15 * s, 8 * s, 80 + i);
    // Ends the clip above the tear. The next one must not be nested in it, because the scalp's
    // edge and the blood runs reach below the tear.
    cairo_restore(cr);
    // The broken edge of the bone, the raw scalp over it, then the skin goes on as the face's own.
    clip_to_face(cr, f, g);
    shape_no_outline(
        cr, [&](cairo_t* k) { band(k, 4 * s, 15 * s); }, pal::BONE, 3 * s);
    // The raw scalp covers from 2s below the tear to 6s above it, and the bone starts at 4s. The
    // overlap of 2s leaves no gap between them, and the later scalp lies on top.
    shape_no_outline(
        cr, [&](cairo_t* k) { band(k, -2 * s, 6 * s); }, pal::FLESH_RAW);
    // Follows the lower edge of the scalp strip, 2s under the tear, where the whole skin begins.
    stroke(
        cr,
        [&](cairo_t* k) {
            cairo_move_to(k, tear.front().x, tear.front().y + 2 * s);
            for (const Vec2 t : tear) cairo_line_to(k, t.x, t.y + 2 * s);
        },
        pal::OUTLINE, 3.5 * s);
    // The run's length grows with the point's index: 42s from point 4 and 56s from point 11, so
    // the two do not match.
    for (const int i : {4, 11}) blood_run(cr, tear[i], 34 * s + i * 2 * s, 7 * s, 2 * s);
    cairo_restore(cr);
}

// Repaints the whole face from back to front. Skin, bone, cheek hollows and flaps go down under
// the face clip; sockets, nose, teeth and cracks follow without it, so their own coordinates alone
// keep them in place.
void skull(cairo_t* cr, const FigureDescription& f, const HeadGeometry& g) {
    const double w = g.w, h = g.h, s = g.s;
    // What is left of the skin hangs raw round the bone.
    clip_to_face(cr, f, g);
    shape_no_outline(
        cr, [&](cairo_t* k) { face_path(k, f, g); }, mix(f.skin, pal::FLESH_RAW, 0.7));
    shape(
        cr, [&](cairo_t* k) { face_path(k, f, g); }, pal::BONE, 14 * s, 0);
    // The jaw narrows under the cheekbones, the skin left in the hollows.
    for (double sx : {-1.0, 1.0})
        shape_no_outline(
            cr,
            [&](cairo_t* k) {
                // The shape runs past the outline, to 1.1w and 1.05h, and the clip trims it.
                // Ending it at the outline itself could leave a thin rim of bone.
                cairo_move_to(k, sx * w * 1.02, g.eye_y + 40 * s);
                cairo_curve_to(k, sx * 0.7 * w, g.nose_y, sx * 0.62 * w, g.mouth_y - 20 * s, sx * 0.6 * w,
                               h * 1.05);
                cairo_line_to(k, sx * w * 1.1, h * 1.05);
                cairo_close_path(k);
            },
            mix(f.skin, pal::FLESH_RAW, 0.75));
    // Ragged flaps at the jaw and the temples.
    Rng rng(91);
    // The angles go from 18 to 162 degrees, and with y downwards that is the lower half of the
    // face: the outer flaps sit at about 0.28h and the middle one, i = 4, at 0.9h on the chin.
    for (int i = 0; i < 9; ++i) {
        const double a = M_PI * (0.1 + 0.8 * i / 8.0), r = 0.97;
        const Vec2 c{std::cos(a) * w * r, std::sin(a) * h * 0.9};
        shape_no_outline(
            cr,
            [&](cairo_t* k) {
                cairo_move_to(k, c.x - 10 * s, c.y);
                // The numbers are drawn while the path is being built, so the shape of later flaps
                // depends on how many times the earlier paths were run.
                cairo_line_to(k, c.x + rng.uniform(-4, 4) * s, c.y - rng.uniform(14, 26) * s);
                cairo_line_to(k, c.x + 10 * s, c.y);
                cairo_close_path(k);
            },
            pal::FLESH_RAW);
    }
    // From here on nothing is clipped to the face.
    cairo_restore(cr);
    // Deep sockets; something wet still glints far inside.
    for (double sx : {-1.0, 1.0}) {
        const Vec2 c{sx * g.eye_dx, g.eye_y + 4 * s};
        shape(
            cr,
            [&](cairo_t* k) {
                cairo_move_to(k, c.x - 34 * s, c.y - 6 * s);
                cairo_curve_to(k, c.x - 30 * s, c.y - 34 * s, c.x + 30 * s, c.y - 34 * s, c.x + 34 * s,
                               c.y - 4 * s);
                cairo_curve_to(k, c.x + 32 * s, c.y + 30 * s, c.x - 30 * s, c.y + 32 * s, c.x - 34 * s,
                               c.y - 6 * s);
                cairo_close_path(k);
            },
            pal::HOLE_DEEP, 0, 3.5 * s);
        set_color(cr, pal::BONE_SHADE, 0.8);
        ellipse_path(cr, c.x + sx * 6 * s, c.y + 10 * s, 16 * s, 10 * s);
        cairo_fill(cr);
        // This second dark ellipse covers most of the bone-coloured one just painted, leaving a
        // thin crescent at the lower outer edge that gives the socket depth. Swapping the two
        // would fill the socket with bone.
        set_color(cr, pal::HOLE_DEEP);
        ellipse_path(cr, c.x + sx * 2 * s, c.y + 2 * s, 20 * s, 16 * s);
        cairo_fill(cr);
        set_color(cr, pal::EYE_WHITE_SICK, 0.85);
        // The offset is not mirrored by sx, so both glints sit to the same side, as if from one
        // light.
        ellipse_path(cr, c.x + 3 * s, c.y + 4 * s, 3.2 * s, 2.6 * s);
        cairo_fill(cr);
    }
    // Cheekbones cast their shadow down the hollow cheeks.
    for (double sx : {-1.0, 1.0})
        stroke(
            cr,
            [&](cairo_t* k) {
                cairo_move_to(k, sx * 0.78 * w, g.eye_y + 40 * s);
                cairo_curve_to(k, sx * 0.55 * w, g.nose_y + 10 * s, sx * 0.5 * w, g.nose_y + 30 * s,
                               sx * 0.5 * w, g.mouth_y - 10 * s);
            },
            pal::BONE_SHADE, 7 * s);
    // The nose is a hole.
    shape(
        cr,
        [&](cairo_t* k) {
            cairo_move_to(k, 0, g.nose_y - 30 * s);
            cairo_curve_to(k, 10 * s, g.nose_y - 10 * s, 20 * s, g.nose_y + 6 * s, 14 * s, g.nose_y + 16 * s);
            // The bottom edge comes up to 10s on the middle line from 16s on either side, which
            // leaves a spur of bone in the middle of the hole.
            cairo_line_to(k, 0, g.nose_y + 10 * s);
            cairo_line_to(k, -14 * s, g.nose_y + 16 * s);
            cairo_curve_to(k, -20 * s, g.nose_y + 6 * s, -10 * s, g.nose_y - 10 * s, 0, g.nose_y - 30 * s);
            cairo_close_path(k);
        },
        pal::HOLE_DEEP, 0, 3 * s);
    // Long teeth with no lips over them, roots bared, some gone.
    const double ty = g.mouth_y;
    shape_no_outline(
        cr, [&](cairo_t* k) { ellipse_path(k, 0, ty, 58 * s, 16 * s); }, pal::HOLE_DEEP);
    // Nine places from left to right, of which 2 and 6 stay empty as gaps, so each row has seven
    // teeth.
    for (int i = 0; i < 9; ++i) {
        if (i == 2 || i == 6) continue;
        const double x = -52 * s + i * 11.6 * s;
        // Shortens the roots towards the sides: they reach 26s from the mouth line at the middle
        // tooth, i = 4, and 16s at both ends.
        const double arch = std::abs(i - 4) * 2.5 * s;
        for (double dir : {-1.0, 1.0})
            shape(
                cr,
                [&](cairo_t* k) {
                    // dir is -1 for the upper row and 1 for the lower. Each tip goes 1s to 3s past
                    // the mouth line, so the rows close over each other; i % 3 varies that bite to
                    // look uneven.
                    const double root = ty + dir * (26 * s - arch), tip = ty - dir * (1 + (i % 3)) * s;
                    cairo_move_to(k, x + 1.5 * s, root);
                    cairo_curve_to(k, x + 4 * s, root - dir * 3 * s, x + 7 * s, root - dir * 3 * s,
                                   x + 10 * s, root);
                    cairo_line_to(k, x + 10.5 * s, tip);
                    cairo_curve_to(k, x + 8 * s, tip + dir * 2 * s, x + 3 * s, tip + dir * 2 * s, x + 1 * s,
                                   tip);
                    cairo_close_path(k);
                },
                mix(pal::TEETH, pal::BONE_SHADE, 0.3 + 0.12 * (i % 3)), 0, 1.8 * s);
    }
    // The jaw's hinge line.
    for (double sx : {-1.0, 1.0})
        stroke(
            cr,
            [&](cairo_t* k) {
                cairo_move_to(k, sx * 62 * s, ty - 6 * s);
                cairo_curve_to(k, sx * 0.7 * w, ty - 10 * s, sx * 0.8 * w, ty - 30 * s, sx * 0.86 * w,
                               ty - 50 * s);
            },
            pal::BONE_SHADE, 4 * s);
    // Cracks in the bone.
    stroke(
        cr,
        [&](cairo_t* k) {
            cairo_move_to(k, -0.35 * w, -0.8 * h);
            cairo_line_to(k, -0.22 * w, -0.58 * h);
            cairo_line_to(k, -0.3 * w, -0.42 * h);
            cairo_line_to(k, -0.2 * w, -0.3 * h);
            // Goes back to the crack's second point, so the short piece forks off from it. The
            // move after that starts a separate crack low on the other side.
            cairo_move_to(k, -0.22 * w, -0.58 * h);
            cairo_line_to(k, -0.08 * w, -0.52 * h);
            cairo_move_to(k, 0.6 * w, 0.35 * h);
            cairo_line_to(k, 0.48 * w, 0.48 * h);
        },
        pal::OUTLINE, 2.5 * s);
    // Comes last so that the grain lies over bone, sockets and teeth alike.
    grain(cr, 0.3, 92);
}

void stitches(cairo_t* cr, const FigureDescription& f, const HeadGeometry& g) {
    const double w = g.w, h = g.h, s = g.s;
    // The cut as a curve over t from 0 to 1, used for both the seam and the stitches so that the
    // thread sits on the cut. It goes from (-0.2w, -0.95h) through about the middle of the face to
    // (0.15w, h), swinging once to each side.
    auto at = [&](double t) {
        return Vec2{(-0.2 + 0.35 * t) * w + std::sin(t * 2 * M_PI) * 0.15 * w, (-0.95 + 1.95 * t) * h};
    };
    auto seam = [&](cairo_t* k) {
        const Vec2 a = at(0);
        cairo_move_to(k, a.x, a.y);
        for (int i = 1; i <= 40; ++i) {
            const Vec2 p = at(i / 40.0);
            cairo_line_to(k, p.x, p.y);
        }
    };
    clip_to_face(cr, f, g);
    // The skin puckered either side of the cut, then the cut itself, crusted.
    stroke(cr, seam, with_alpha(mix(f.skin, pal::FLESH_SORE, 0.55), 0.8), 26 * s);
    // The four strokes share one path and narrow from 26s to 12s, 6s and 2.5s. Each leaves the one
    // before showing as a border, so the widest has to come first.
    stroke(cr, seam, with_alpha(shadow_of(f.skin), 0.8), 12 * s);
    stroke(cr, seam, pal::BLOOD_OLD, 6 * s);
    stroke(cr, seam, pal::BLOOD_CLOT, 2.5 * s);
    for (int i = 0; i < 14; ++i) {
        // The middle of each of 14 equal steps, 0.036 to 0.964, so no stitch falls on an end of
        // the cut.
        const double t = (i + 0.5) / 14.0;
        // The difference of two near points gives the cut's direction at p.
        const Vec2 p = at(t), d = at(t + 0.01) - at(t - 0.01);
        // The direction turned a quarter and brought to length 1. The floor of 1e-6 keeps a zero
        // length from dividing by zero.
        const Vec2 n = Vec2{-d.y, d.x} * (1.0 / std::max(1e-6, d.length()));
        // Each end lies 15s from the cut and 0.4s along it, in opposite senses, so the stitch is
        // slightly slanted.
        const Vec2 a = p - n * 15 * s + d * (0.4 / std::max(1e-6, d.length()) * s),
                   b = p + n * 15 * s - d * (0.4 / std::max(1e-6, d.length()) * s);
        // Holes before thread: the thread has to lie over them.
        for (const Vec2 hole : {a, b}) {
            set_color(cr, pal::BLOOD_CLOT);
            ellipse_path(cr, hole.x, hole.y, 3.2 * s, 3.2 * s);
            cairo_fill(cr);
        }
        stroke(
            cr,
            [&](cairo_t* k) {
                cairo_move_to(k, a.x, a.y);
                cairo_line_to(k, b.x, b.y);
            },
            pal::NEAR_BLACK, 4 * s);
    }
    cairo_restore(cr);
}

// The frame changes nothing but the width. The random sequence restarts on every call and its use
// does not depend on the frame, so the veins keep their places and merely swell; a draw made in
// one frame alone would make them jump.
void veins(cairo_t* cr, const FigureDescription& f, const HeadGeometry& g, const std::string& frame) {
    const double s = g.s;
    const double width = frame == "Pulse2" ? 6.5 : (frame == "Pulse1" ? 5 : 3.8);
    const Color vein = mix(shadow_of(f.skin), Color::hex(0x2c2838), 0.7);
    Rng rng(61);
    clip_to_face(cr, f, g);
    // The skin goes grey where they run.
    set_color(cr, pal::SKIN_GREY, 0.2);
    face_path(cr, f, g);
    cairo_fill(cr);
    for (int i = 0; i < 9; ++i) {
        double x = rng.uniform(-0.9, 0.9) * g.w, y = rng.uniform(-0.9, 0.9) * g.h;
        double wd = width * s;
        // Five joined pieces, each starting where the last ended and 0.82 times as wide. At rest a
        // vein goes from 3.8s to about 1.7s.
        for (int j = 0; j < 5; ++j) {
            const double nx = x + rng.uniform(-40, 40) * s, ny = y + rng.uniform(-40, 40) * s;
            auto run = [&](cairo_t* k) {
                cairo_move_to(k, x, y);
                // The control points sit at a third and two thirds of the straight line, pushed 6s
                // right and then 6s left, so each piece bends like a flat S.
                cairo_curve_to(k, (x * 2 + nx) / 3 + 6 * s, (y * 2 + ny) / 3, (x + nx * 2) / 3 - 6 * s,
                               (y + ny * 2) / 3, nx, ny);
            };
            // The wide, half-clear stroke goes under the vein as a bruise-like border.
            stroke(cr, run, with_alpha(vein, 0.45), wd * 2.2);
            stroke(cr, run, vein, wd);
            // A twig off each joint.
            stroke(
                cr,
                [&](cairo_t* k) {
                    cairo_move_to(k, nx, ny);
                    // These two draws come from the same sequence as the veins, so running this
                    // path once more would shift all that follows.
                    cairo_line_to(k, nx + rng.uniform(-22, 22) * s, ny + rng.uniform(-22, 22) * s);
                },
                vein, wd * 0.5);
            x = nx;
            y = ny;
            wd *= 0.82;
        }
    }
    cairo_restore(cr);
}

// Builds the zip from back to front between a point under the eyes and one above the mouth: sore
// rim, raw flesh, dark inside, then the metal over them.
void zipper(cairo_t* cr, const FigureDescription& f, const HeadGeometry& g) {
    const double s = g.s;
    const double y0 = g.eye_y + 20 * s, y1 = g.mouth_y - 20 * s;
    auto gap = [&](cairo_t* k) {
        cairo_move_to(k, 0, y0);
        // Both control points are 22s out, which brings the curve itself to 16.5s at its widest,
        // three quarters of that.
        cairo_curve_to(k, 22 * s, (y0 + y1) / 2, 22 * s, (y0 + y1) / 2, 0, y1);
        cairo_curve_to(k, -22 * s, (y0 + y1) / 2, -22 * s, (y0 + y1) / 2, 0, y0);
        cairo_close_path(k);
    };
    // The skin opened along the zip: raw edges round a dark inside.
    stroke(cr, gap, with_alpha(mix(f.skin, pal::FLESH_SORE, 0.6), 0.9), 12 * s);
    shape_no_outline(cr, gap, pal::FLESH_RAW);
    cairo_save(cr);
    gap(cr);
    cairo_clip(cr);
    set_color(cr, pal::HOLE_DEEP);
    // Off centre to the left and up, so more raw flesh shows on the right: about 7.5s there
    // against 1.5s on the left at the widest place.
    ellipse_path(cr, -3 * s, (y0 + y1) / 2 - 4 * s, 12 * s, (y1 - y0) * 0.4);
    cairo_fill(cr);
    cairo_restore(cr);
    stroke(cr, gap, pal::OUTLINE, 3 * s);
    // Pairs of teeth every 9s, each 5s tall. They run from 2s to 12s on both sides, whatever the
    // width of the gap, and leave a 4s slit down the middle.
    for (double y = y0 + 6 * s; y < y1; y += 9 * s)
        for (double sx : {-1.0, 1.0})
            shape_no_outline(
                cr, [&](cairo_t* k) { cairo_rectangle(k, sx > 0 ? 2 * s : -12 * s, y, 10 * s, 5 * s); },
                pal::METAL_DARK);
    // The pull tab comes after the teeth and hides the lowest of them; it hangs to 30s below the
    // end of the gap.
    shape(
        cr, [&](cairo_t* k) { rounded_rect_path(k, -10 * s, y1 - 4 * s, 20 * s, 34 * s, 5 * s); }, pal::METAL,
        0, 3);
    blood_run(cr, {2 * s, y1 + 2 * s}, 22 * s, 5 * s, 1 * s);
}

// An inked sign on the skin: old blue-black ink, a little blurred into the skin round it.
void tattoo(cairo_t* cr, const FigureDescription& f, const HeadGeometry& g, Vec2 at, double size, int sign) {
    // `sign` picks the drawing: 1 to 4 have their own, 10 and above mean that many eyes less ten
    // (13 gives three), and anything else, 0 included, is the star.
    const double r = 30 * g.s * size;
    auto path = [&](cairo_t* k) {
        if (sign >= 10) {  // sign - 10 open eyes inked in an arc, each with its pupil
            const int n = sign - 10;
            for (int i = 0; i < n; ++i) {
                // t runs from -0.5 to 0.5 over the row. A single eye gets 0, which also avoids
                // dividing by n - 1 = 0.
                const double t = n > 1 ? i / (n - 1.0) - 0.5 : 0.0;
                // With three eyes the centres are at -1.1r, 0 and 1.1r, and the outer two hang
                // 0.4r lower, which makes the arc.
                const Vec2 c{at.x + t * (n - 1) * 1.1 * r, at.y + t * t * 1.6 * r};
                // Without a new sub-path cairo_arc would draw a line from the last point to its
                // own start, tying the eyes together.
                cairo_new_sub_path(k);
                // The upper lid is cut from a circle centred below the eye and the lower lid from
                // one centred above it. Together they make an almond about r wide and half as
                // high.
                cairo_arc(k, c.x, c.y + 0.45 * r, 0.7 * r, 1.25 * M_PI, 1.75 * M_PI);
                cairo_arc(k, c.x, c.y - 0.45 * r, 0.7 * r, 0.25 * M_PI, 0.75 * M_PI);
                cairo_close_path(k);
                cairo_new_sub_path(k);
                cairo_arc(k, c.x, c.y, 0.12 * r, 0, 2 * M_PI);
            }
            return;
        }
        switch (sign) {
            case 1:  // three claw marks
                for (int i = -1; i <= 1; ++i) {
                    cairo_move_to(k, at.x + i * 0.55 * r - 0.3 * r, at.y - r);
                    cairo_line_to(k, at.x + i * 0.55 * r + 0.3 * r, at.y + r);
                }
                break;
            case 2:  // a crescent with a dot
                cairo_arc(k, at.x, at.y, r, 0.35 * M_PI, 1.65 * M_PI);
                // Runs backwards along the inner edge, so the path goes round the crescent instead
                // of crossing it.
                cairo_arc_negative(k, at.x + 0.45 * r, at.y, 0.75 * r, 1.6 * M_PI, 0.4 * M_PI);
                cairo_close_path(k);
                cairo_new_sub_path(k);
                cairo_arc(k, at.x + 0.75 * r, at.y, 0.14 * r, 0, 2 * M_PI);
                break;
            case 3:  // an upturned cross
                cairo_move_to(k, at.x, at.y - r);
                cairo_line_to(k, at.x, at.y + r);
                cairo_move_to(k, at.x - 0.5 * r, at.y + 0.35 * r);
                cairo_line_to(k, at.x + 0.5 * r, at.y + 0.35 * r);
                break;
            case 4:  // a ring cut by a zigzag
                cairo_arc(k, at.x, at.y, r, 0, 2 * M_PI);
                // Lifts the pen from the ring's right side, where the arc ended, to its left;
                // otherwise a line would cut straight across.
                cairo_move_to(k, at.x - r, at.y);
                for (int i = 1; i <= 4; ++i)
                    cairo_line_to(k, at.x - r + i * 0.5 * r, at.y + (i % 2 ? -0.5 : 0.5) * r);
                break;
            default:  // a five-pointed star in one stroke
                for (int i = 0; i <= 5; ++i) {
                    // Steps of 144 degrees from the top skip a point each time, which gives the
                    // star its crossing lines. The sixth point falls on the first and closes it.
                    const double a = -M_PI / 2 + i * 4 * M_PI / 5;
                    const Vec2 p{at.x + std::cos(a) * r, at.y + std::sin(a) * r};
                    if (i == 0)
                        cairo_move_to(k, p.x, p.y);
                    else
                        cairo_line_to(k, p.x, p.y);
                }
                break;
        }
    };
    clip_to_face(cr, f, g);
    // The faint stroke is 11 wide against the ink's 6, so 2.5 of blur shows on each side, before
    // scaling.
    stroke(cr, path, with_alpha(mix(f.skin, pal::OUTLINE, 0.4), 0.5), 11 * g.s * size);
    stroke(cr, path, {0.07, 0.1, 0.2}, 6 * g.s * size);
    cairo_restore(cr);
}

// Teeth where the cheeks are: a slit through each cheek, lined with teeth (`outside` false), or
// teeth that have pushed out through the skin and jut past the face's outline (`outside` true).
void cheek_teeth(cairo_t* cr, const FigureDescription& f, const HeadGeometry& g, bool outside) {
    // No face clip in either case, since the outer teeth must pass the outline.
    const double s = g.s;
    for (double sx : {-1.0, 1.0}) {
        if (!outside) {
            const Vec2 at{sx * g.cheek_dx * 1.12, g.cheek_y + 6 * s};
            inflamed(cr, at, 44 * s, 22 * s, f.skin, 0.55);
            wound_mouth(cr, at.x, at.y, 30 * s, 9 * s, f.skin, false, s);
            continue;
        }
        // Each side has its own seed, so the two cheeks are not mirror images.
        Rng rng(sx < 0 ? 57u : 58u);
        for (int i = 0; i < 5; ++i) {
            // Five teeth 15s apart, from 26s above the cheek's height to 34s below it. Every other
            // root sits 8s further out, so the row is staggered.
            const double y = g.cheek_y - 26 * s + i * 15 * s, root_x = sx * (g.w * 0.72 + (i % 2) * 8 * s);
            // Measured from g.w, so the tip always ends 38s to 58s outside the face's half-width,
            // and a little lower than its root.
            const double tip_x = sx * (g.w + rng.uniform(38, 58) * s), tip_y = y + rng.uniform(4, 16) * s;
            inflamed(cr, {root_x, y}, 14 * s, 10 * s, f.skin, 0.7);
            shape(
                cr,
                [&](cairo_t* k) {
                    cairo_move_to(k, root_x, y - 7 * s);
                    cairo_curve_to(k, (root_x + tip_x) / 2, y - 9 * s, tip_x, tip_y - 6 * s, tip_x, tip_y);
                    cairo_curve_to(k, tip_x - sx * 10 * s, tip_y, (root_x + tip_x) / 2, y + 7 * s, root_x,
                                   y + 6 * s);
                    cairo_close_path(k);
                },
                mix(pal::TEETH, pal::BONE_SHADE, rng.uniform(0.1, 0.4)), 0, 3 * s);
        }
    }
}

// Pimples in angry clusters: raised red bumps, some with a yellow head.
void pimples(cairo_t* cr, const FigureDescription& f, const HeadGeometry& g) {
    const double s = g.s;
    // Cluster centres as shares of the face's half-width and half-height; all have a positive y,
    // so they lie in the lower half.
    constexpr double SPOTS[][2] = {{-0.55, 0.3}, {0.55, 0.34}, {-0.3, 0.62}, {0.32, 0.66}, {0.0, 0.9}};
    Rng rng(47);
    clip_to_face(cr, f, g);
    for (const auto& spot : SPOTS)
        for (int i = 0; i < 6; ++i) {
            const Vec2 c{spot[0] * g.w + rng.uniform(-26, 26) * s, spot[1] * g.h + rng.uniform(-16, 16) * s};
            const double r = rng.uniform(5, 8.5) * s;
            shape_no_outline(
                cr, [&](cairo_t* k) { ellipse_path(k, c.x, c.y, r * 1.7, r * 1.5); },
                with_alpha(mix(f.skin, pal::BLOOD, 0.55), 0.6));
            shape(
                cr, [&](cairo_t* k) { ellipse_path(k, c.x, c.y, r, r); },
                mix(pal::BLOOD, pal::FLESH_SORE, 0.4), 0, 1.5 * s);
            // Bumps 0, 2 and 4 get a head, three in each cluster of six.
            if (i % 2 == 0)
                shape_no_outline(
                    cr,
                    [&](cairo_t* k) { ellipse_path(k, c.x - r * 0.2, c.y - r * 0.25, r * 0.45, r * 0.45); },
                    Color(0.93, 0.86, 0.5));
        }
    cairo_restore(cr);
}

// Twine sewn through both lips: straight stitches side by side, or wide crosses (sign 10 + n).
void mouth_seams(cairo_t* cr, const FigureDescription& f, const HeadGeometry& g, int count) {
    const double s = g.s, y = g.mouth_y;
    const double half = 40 * f.mouth.width * s;
    const bool crossed = count >= 10;
    // The raw count carries both style and number: 6 means six straight stitches, 13 means three
    // crosses. At least one stitch is made, so a count of 10 still gives one cross.
    const int n = std::max(1, crossed ? count - 10 : count);
    const Color twine = Color::hex(0xcbb68a);
    const double reach = (crossed ? 30 : 22) * s;
    auto stitch = [&](Vec2 a, Vec2 b) {
        for (const Vec2 hole : {a, b}) {
            shape_no_outline(
                cr, [&](cairo_t* k) { ellipse_path(k, hole.x, hole.y, 5 * s, 4 * s); },
                mix(f.skin, pal::FLESH_SORE, 0.7));
            shape_no_outline(
                cr, [&](cairo_t* k) { ellipse_path(k, hole.x, hole.y, 2.6 * s, 2.2 * s); }, pal::BLOOD_CLOT);
        }
        auto line = [&](cairo_t* k) {
            cairo_move_to(k, a.x, a.y);
            cairo_line_to(k, b.x, b.y);
        };
        // The wider dark stroke goes first and leaves an edge of 1.75s on each side of the twine.
        stroke(cr, line, pal::NEAR_BLACK, 8 * s);
        stroke(cr, line, twine, 4.5 * s);
    };
    // The lips pulled tight where the thread bites.
    stroke(
        cr,
        [&](cairo_t* k) {
            cairo_move_to(k, -half * 1.05, y);
            cairo_line_to(k, half * 1.05, y);
        },
        with_alpha(shadow_of(f.skin), 0.8), 5 * s);
    for (int i = 0; i < n; ++i) {
        // Spreads the stitches from one corner of the mouth to the other, ends included. A lone
        // stitch goes in the middle, which also avoids a division by zero.
        const double x = n > 1 ? -half + 2 * half * i / (n - 1.0) : 0.0;
        if (crossed) {
            stitch({x - 16 * s, y - reach}, {x + 16 * s, y + reach});
            stitch({x + 16 * s, y - reach}, {x - 16 * s, y + reach});
        } else {
            stitch({x, y - reach}, {x, y + reach});
        }
    }
    blood_run(cr, {half * 0.3, y + reach + 2 * s}, 26 * s, 4 * s, 1 * s);
}

}  // namespace

// Picks the drawing by the part's kind and returns false, with nothing drawn, for a kind that is
// not handled here. `frame` matters to the worms and the veins alone.
bool draw_wound(cairo_t* cr, const MonsterDraw& d, const std::string& frame) {
    // The names bind to the fields of MonsterDraw by position, so a change in their order there
    // must be followed here.
    const auto& [p, f, g, s, size, at] = d;
    switch (p.kind) {
        case PartKind::Holes:
            // A missing, zero or negative count means 22.
            holes(cr, f, g, at, size, p.extra && p.extra->count > 0 ? p.extra->count : 22);
            return true;
        case PartKind::Worms: {
            const double r = 14 * s;
            // One kind serves two parts: the hole, and the worm that comes out of it. The worm's
            // part draws just the near lip, so the hole's must already lie beneath it.
            if (!p.worm) {
                clip_to_face(cr, f, g);
                inflamed(cr, at, r * 2.0, r * 1.8, f.skin, 0.4);
                skin_hole(cr, at, r, f.skin);
                cairo_restore(cr);
                return true;
            }
            // The worm comes up out of its hole: its root hides behind the hole's near lip.
            const double sway = worm_sway(frame);
            // The sway grows along the body: for 12 the control points move by 2.4 and 10.8 and
            // the tip by 16.8, while the root stays put. No clip is set yet, so the worm can rise
            // past the face's outline.
            worm(cr, {at.x, at.y + 2 * s}, {at.x - 24 * s + sway * 0.2, at.y - 30 * s},
                 {at.x + 26 * s + sway * 0.9, at.y - 56 * s}, {at.x - 4 * s + sway * 1.4, at.y - 92 * s},
                 10 * s);
            clip_to_face(cr, f, g);
            // Has to follow the worm, or the root would lie on top of the skin instead of inside
            // the hole.
            skin_hole_lip(cr, at, r, f.skin);
            cairo_restore(cr);
            return true;
        }
        case PartKind::Blood: {
            Rng rng(41);
            const int n = p.extra && p.extra->count > 0 ? p.extra->count : 4;
            clip_to_face(cr, f, g);
            for (int i = 0; i < n; ++i) {
                const double x = at.x + rng.uniform(-32, 32) * size, len = rng.uniform(60, 190) * size;
                blood_run(cr, {x, at.y + rng.uniform(-4, 6) * size}, len, rng.uniform(7, 12) * size,
                          rng.uniform(-8, 8) * size);
            }
            // Laid after the runs, over the place where they begin, so that they seem to come from
            // one wound.
            blood_stain(cr, at, 38 * size, 15 * size, 43);
            cairo_restore(cr);
            return true;
        }
        case PartKind::Brain:
            brain(cr, f, g);
            return true;
        case PartKind::Skull:
            skull(cr, f, g);
            return true;
        case PartKind::Stitches:
            stitches(cr, f, g);
            return true;
        case PartKind::Veins:
            veins(cr, f, g, frame);
            return true;
        case PartKind::Zipper:
            zipper(cr, f, g);
            return true;
        case PartKind::Tattoo:
            // With no extra data the sign is 0, which draws the star.
            tattoo(cr, f, g, at, size, p.extra ? p.extra->count : 0);
            return true;
        case PartKind::CheekTeeth:
            // Teeth jut outside for a count of exactly 1; any other value, or no extra data, gives
            // the slits.
            cheek_teeth(cr, f, g, p.extra && p.extra->count == 1);
            return true;
        case PartKind::Pimples:
            pimples(cr, f, g);
            return true;
        case PartKind::MouthSeams:
            mouth_seams(cr, f, g, p.extra && p.extra->count > 0 ? p.extra->count : 6);
            return true;
        default:
            break;
    }
    return false;
}

}  // namespace game::art::detail
