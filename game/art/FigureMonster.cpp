// The parts only doppelgangers show. They keep the resident's colours so the player still sees
// whom the thing copies, and they grow out of its flesh: necks, heads, limbs, fur, mouths. The
// eyes and the wounds have files of their own.
#include <algorithm>
#include <cmath>

#include "game/art/Draw.hpp"
#include "game/art/FigureFlesh.hpp"
#include "game/art/FigureMonsterParts.hpp"

namespace game::art::detail {

using engine::Vec2;
namespace pal = palette;

// Reads the opening from the last character of the frame name: a name ending in 2 gives 2. An
// empty name (the still picture) or another ending gives 0, the closed mouth. The empty test must
// come first, since back() on an empty string is undefined.
int mouth_open_of(const std::string& frame) {
    if (!frame.empty() && frame.back() >= '1' && frame.back() <= '3') return frame.back() - '0';
    return 0;
}

// Paints from back to front: torn corners, lip, dark hole, gums and teeth, outline, spit. `hw` is
// half the width and `open` how far the mouth gapes, already scaled by the callers; `s` sizes the
// fixed details such as line widths. At `open` 0 a slit is still left, because 3 and 7 units are
// added above and below.
void wound_mouth(cairo_t* cr, double cx, double cy, double hw, double open, Color skin, bool torn, double s) {
    // These are the heights of the curves' control points, not of the lips. A curve whose two
    // control points share a height gets three quarters of the way there: with `open` 18 and `s`
    // 1, `top` is 17.4 above `cy` but the upper lip peaks about 13 above it.
    const double top = cy - open * 0.8 - 3 * s, bottom = cy + open * 1.2 + 7 * s;
    auto inside = [&](cairo_t* k) {
        cairo_move_to(k, cx - hw, cy);
        cairo_curve_to(k, cx - hw * 0.5, top, cx + hw * 0.5, top, cx + hw, cy);
        cairo_curve_to(k, cx + hw * 0.55, bottom, cx - hw * 0.55, bottom, cx - hw, cy);
        cairo_close_path(k);
    };
    const Color lip = mix(skin, pal::FLESH_SORE, 0.55);
    // Drawn before the lip, so that the lip's stroke covers the inner ends, which start at 0.85 of
    // the half width. The tips reach 1.36 of the half width and 26 units above the corners, so a
    // torn mouth needs room beyond `hw` in its picture.
    if (torn)
        // The corners split on into the cheeks.
        for (double sx : {-1.0, 1.0})
            shape(
                cr,
                [&](cairo_t* k) {
                    cairo_move_to(k, cx + sx * hw * 0.85, cy - 5 * s);
                    cairo_curve_to(k, cx + sx * hw * 1.1, cy - 8 * s, cx + sx * hw * 1.25, cy - 16 * s,
                                   cx + sx * hw * 1.36, cy - 26 * s);
                    cairo_curve_to(k, cx + sx * hw * 1.22, cy - 6 * s, cx + sx * hw * 1.1, cy + 6 * s,
                                   cx + sx * hw * 0.85, cy + 6 * s);
                    cairo_close_path(k);
                },
                pal::FLESH_RAW, 0, 2.5 * s);
    // The lip is stroked along the mouth's edge, half inside and half outside. The dark fill that
    // follows covers the inner half, so swapping the two would narrow the hole.
    outlined_stroke(cr, inside, lip, 7 * s, 3 * s);
    shape_no_outline(cr, inside, pal::HOLE_DEEP);
    cairo_save(cr);
    inside(cr);
    // The clip has to be in place before the group is pushed: cairo sizes a group to the current
    // clip, and this same clip trims the group when it is painted back.
    cairo_clip(cr);
    // Raw gums, then too many teeth, too long, no two alike: drawn unclipped in a group and laid
    // through the mouth's outline once, rather than each of sixty fills and strokes through it.
    cairo_push_group(cr);
    // Lifts the clip only within the group. Pushing a group saves the state and popping it
    // restores it, so the mouth's clip is in force again at the paint below.
    cairo_reset_clip(cr);
    set_color(cr, pal::FLESH_RAW);
    // Both gum strips stick out past the mouth, 2 units above `top` and 3 below `bottom`, and run
    // the full width. The clip at the final paint cuts them to the curve of the lips.
    cairo_rectangle(cr, cx - hw, top - 2 * s, 2 * hw, 7 * s + open * 0.12);
    cairo_rectangle(cr, cx - hw, bottom - 5 * s - open * 0.12, 2 * hw, 8 * s + open * 0.12);
    cairo_fill(cr);
    // The seed is constant so that all frames draw the same sequence, and a tooth keeps its
    // relative length, lean and colour while the mouth opens. Three numbers are taken per tooth in
    // a fixed order; one more or one fewer would change the teeth after it.
    Rng rng(101);
    const int n = 15;
    for (int row = 0; row < 2; ++row)
        for (int i = 0; i < n; ++i) {
            // Neighbouring teeth share a root corner, so the row has no gaps at the gum. A half
            // width of 82 gives 164 / 15, or roughly 10.9 units per tooth.
            const double x0 = cx - hw + 2 * hw * i / n, x1 = cx - hw + 2 * hw * (i + 1) / n;
            // Teeth lengthen as the mouth opens. At `s` 1, an `open` of 6 gives 13.3 times 0.6 to
            // 1.25, about 8 to 17 units; an `open` of 42 gives 33.1 times the same, about 20 to
            // 41.
            const double len = (10 + open * 0.55) * s * rng.uniform(0.6, 1.25);
            const double tip_x = (x0 + x1) / 2 + rng.uniform(-2, 2) * s;
            // Roots start inside the gum strips, 4 units under the top and 3 above the bottom, so
            // their flat ends sit in flesh. `dir` turns the lower row to point up.
            const double root = row == 0 ? top + 4 * s : bottom - 3 * s, dir = row == 0 ? 1.0 : -1.0;
            const Color tooth = mix(pal::TEETH, pal::BONE_SHADE, rng.uniform(0.15, 0.6));
            shape(
                cr,
                [&](cairo_t* k) {
                    cairo_move_to(k, x0, root);
                    cairo_line_to(k, x1, root);
                    cairo_line_to(k, tip_x, root + dir * len);
                    cairo_close_path(k);
                },
                tooth, 0, std::max(1.0, 1.4 * s));
        }
    // The finished group becomes the source and is painted once through the restored clip. The
    // restore after it drops that clip, which the outline needs: stroked while clipped, it would
    // lose its outer half.
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
    cairo_restore(cr);
    // Stroked last over the edge of the clip, so that the cut ends of teeth and gums are hidden
    // under the line.
    stroke(cr, inside, pal::OUTLINE, 3 * s);
    // Spit on the lower lip.
    set_color(cr, pal::OFF_WHITE, 0.5);
    ellipse_path(cr, cx - hw * 0.3, bottom + 3 * s, hw * 0.16, 1.6 * s);
    cairo_fill(cr);
}

namespace {

// The resident's head again, gone grey and slack, for the heads that grow where none should.
void slack_head(cairo_t* cr, const FigureDescription& f, double scale, double angle, Vec2 at) {
    // Works on a copy, because the description is shared with the resident's other parts and the
    // greyed skin must not reach them. The drawers below take `dead`, so that face, ears and nose
    // share the same grey.
    FigureDescription dead = f;
    dead.skin = mix(f.skin, pal::SKIN_GREY, 0.35);
    dead.eyes.shape = EyeShape::Round;
    cairo_save(cr);
    // Cairo applies these to a point in reverse: it is scaled, then turned, then moved. The face's
    // centre at (0, 0) therefore lands exactly on `at`, and the ordinary feature drawers can work
    // in plain head coordinates. A positive angle tips the head clockwise on screen.
    cairo_translate(cr, at.x, at.y);
    cairo_rotate(cr, angle);
    cairo_scale(cr, scale, scale);
    // The geometry already carries the resident's own head scale, so `g.s` and the `scale` set on
    // the context multiply. A head scale of 1.2 drawn at 0.6 comes out at 0.72.
    const HeadGeometry g = head_geometry(dead);
    // Back hair and ears go under the face, which covers their inner edges; everything after the
    // face lies on top of it.
    draw_hair_back(cr, dead, g);
    if (dead.ears.visible) draw_ears(cr, dead, g);
    draw_face(cr, dead, g);
    // One eye stares, the other lid hangs half shut.
    for (double sx : {-1.0, 1.0}) {
        const Vec2 c{sx * g.eye_dx, g.eye_y};
        shape_no_outline(
            cr, [&](cairo_t* k) { ellipse_path(k, c.x + 2, c.y + 4, 38 * g.s, 30 * g.s); },
            with_alpha(mix(shadow_of(dead.skin), pal::BRUISE, 0.6), 0.85));
        // The resident's right eye is on the viewer's left, so a negative `sx` takes the right
        // iris. This agrees with side_x and keeps two differently coloured eyes on their proper
        // sides.
        wet_eye(cr,
                {c,
                 24 * g.s,
                 18 * g.s,
                 sx < 0 ? f.eyes.right.iris : f.eyes.left.iris,
                 {0, 0},
                 true,
                 sx < 0 ? 7u : 8u},
                dead.skin);
        // The lid goes over the finished eye on the viewer's right. Its lower edge sags from 4
        // units above the eye's centre to about 2 below it (three quarters of the 8 unit drop), so
        // of an eye 18 units in half height a strip of some 16 is left to see.
        if (sx > 0)
            shape(
                cr,
                [&](cairo_t* k) {
                    cairo_move_to(k, c.x - 36 * g.s, c.y - 4 * g.s);
                    cairo_curve_to(k, c.x - 30 * g.s, c.y - 40 * g.s, c.x + 30 * g.s, c.y - 40 * g.s,
                                   c.x + 36 * g.s, c.y - 4 * g.s);
                    cairo_curve_to(k, c.x + 10 * g.s, c.y + 4 * g.s, c.x - 10 * g.s, c.y + 4 * g.s,
                                   c.x - 36 * g.s, c.y - 4 * g.s);
                    cairo_close_path(k);
                },
                mix(dead.skin, pal::BRUISE, 0.25), 0, 3 * g.s);
    }
    // The resident's own brows, hair on the lip and hat, so the player sees whom it copies.
    if (dead.eyebrows.count > 0) draw_eyebrows(cr, dead, g);
    // The beard is laid before the nose and the mouth, or it would cover the hanging jaw.
    // Moustache and goatee come after the mouth and overlap its lips, then hair, then the hat over
    // the hair, and the glasses over all.
    if (dead.beard != BeardStyle::None) draw_beard(cr, dead, g);
    draw_nose(cr, dead, g);
    // The jaw hangs open.
    wound_mouth(cr, 0, g.mouth_y, 34 * g.s, 26 * g.s, dead.skin, false, g.s);
    if (dead.mustache != MustacheStyle::None) draw_mustache(cr, dead, g);
    if (dead.goatee) draw_goatee(cr, dead, g);
    if (dead.hair != HairStyle::Bald) draw_hair(cr, dead, g);
    if (dead.hat.style != HatStyle::None) draw_hat(cr, dead, g);
    if (dead.glasses.style != GlassesStyle::None) draw_glasses(cr, dead, g);
    cairo_restore(cr);
}

// Builds one silhouette from the face and a ring of clumps, fills it, then lays strands clipped to
// the same silhouette. The random numbers come from one constant seed for clumps and strands
// alike, so a changed number of clumps also moves the strands.
void fur(cairo_t* cr, const FigureDescription& f, const HeadGeometry& g) {
    const double s = g.s;
    const Color coat = mix(f.hair_color, Color::hex(0x4a4036), 0.35);
    // Matted clumps hanging off the face, no two alike.
    Rng rng(51);
    struct Clump {
        Vec2 c;
        double rx, ry;
    };
    std::vector<Clump> clumps;
    for (int i = 0; i < 18; ++i) {
        // Clumps stand 20 degrees apart with up to about 7 degrees of jitter either way, too
        // little for two neighbours to change places.
        const double a = 2 * M_PI * i / 18.0 + rng.uniform(-0.12, 0.12);
        // The y axis points down, so the sine is positive in the lower half and just those clumps
        // sag. At the chin `hang` is 26 units: the centre drops by 15.6 and the half height grows
        // by 26. Over the crown it is 0.
        const double hang = std::max(0.0, std::sin(a)) * 26 * s;
        // Within braces C++ evaluates from left to right, so the width is drawn from `rng` before
        // the height. An ordinary call with these as separate arguments would not promise that
        // order.
        clumps.push_back({{std::cos(a) * g.w * 1.0, std::sin(a) * g.h * 1.0 + hang * 0.6},
                          rng.uniform(22, 40) * s,
                          rng.uniform(26, 44) * s + hang});
    }
    // Used both for the fill and for the clip, so the strands end where the coat ends. Including
    // the face itself closes the gaps between and inside the clumps.
    auto mass = [&](cairo_t* k) {
        face_path(k, f, g);
        for (const Clump& c : clumps) ellipse_path(k, c.c.x, c.c.y, c.rx, c.ry);
    };
    blob(cr, mass, coat, 12 * s);
    cairo_save(cr);
    // The clumps overlap each other and the face. Under the even-odd rule a spot covered twice
    // would drop out of the clip and leave bald patches; the restore below puts the former rule
    // back.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    mass(cr);
    cairo_clip(cr);
    // Strands lying down in locks, dark between them, a greasy shine here and there.
    for (int i = 0; i < 150; ++i) {
        // Strands start anywhere in a box somewhat larger than the face, so that they reach the
        // clumps round the rim. The ones that begin or run outside the coat are cut by the clip.
        const double x = rng.uniform(-1.15, 1.15) * g.w, y = rng.uniform(-1.1, 1.15) * g.h;
        const double len = rng.uniform(16, 34) * s, bend = rng.uniform(-9, 9) * s;
        // Every fifth strand, 30 of the 150, is light and thin. Of the others the odd ones are one
        // shade darker than the coat and the even ones two, which gives depth without another
        // random draw.
        const Color c =
            i % 5 == 0 ? mix(coat, pal::OFF_WHITE, 0.18) : shadow_of(i % 2 ? coat : shadow_of(coat));
        stroke(
            cr,
            [&](cairo_t* k) {
                cairo_move_to(k, x, y);
                cairo_curve_to(k, x + bend, y + len * 0.4, x - bend, y + len * 0.7, x + bend * 0.5, y + len);
            },
            c, (i % 5 == 0 ? 1.6 : 2.6) * s);
    }
    // Ends the clip and the fill rule. The bare patches must follow the strands, otherwise hair
    // would run across the eyes and the mouth.
    cairo_restore(cr);
    // Sore bare skin round the eyes and the mouth, where it has not grown over yet.
    for (const Vec2 c : {Vec2{-g.eye_dx, g.eye_y}, Vec2{g.eye_dx, g.eye_y}})
        shape_no_outline(
            cr, [&](cairo_t* k) { ellipse_path(k, c.x, c.y, 38 * s, 30 * s); },
            mix(f.skin, pal::FLESH_SORE, 0.3), 3 * s);
    shape_no_outline(
        cr, [&](cairo_t* k) { ellipse_path(k, 0, g.mouth_y - 4 * s, 56 * s, 26 * s); },
        mix(f.skin, pal::FLESH_SORE, 0.3), 3 * s);
}

// Works in body coordinates, with the collar centre at (0, 0) and negative y above it. Each side
// is painted arm, joints, fingers, sleeve, so that later shapes hide the open ends of earlier
// ones; `sx` mirrors the whole arm.
void weird_arms(cairo_t* cr, const FigureDescription& f) {
    const double sw = shoulder_half_width(f);
    const Color skin = mix(f.skin, pal::SKIN_GREY, 0.45);
    for (double sx : {-1.0, 1.0}) {
        // The shoulder lies below the collar, the elbow and the wrist above it. With a shoulder
        // half width of 150 the right arm goes from (120, 70) through (260, -70) to (220, -250),
        // so the hand is raised far over the collar.
        const Vec2 shoulder{sx * (sw - 30), 70}, elbow{sx * (sw + 110), -70}, wrist{sx * (sw + 70), -250};
        // Too long, too thin, bent the wrong way at the elbow.
        flesh_tube(cr, shoulder, shoulder + Vec2{sx * 50, -40}, elbow + Vec2{-sx * 10, 40}, elbow, 30, 18,
                   skin, 3);
        flesh_tube(cr, elbow, elbow + Vec2{sx * 10, -60}, wrist + Vec2{sx * 20, 60}, wrist, 20, 14, skin, 4);
        // The two tubes have different thicknesses where they meet, 18 and 20, and the fingers all
        // start from the wrist. These ovals cover both joins.
        for (const Vec2 j : {elbow, wrist})
            shape(
                cr, [&](cairo_t* k) { ellipse_path(k, j.x, j.y, 22, 20); }, mix(skin, pal::BRUISE, 0.15), 6,
                3.5);
        // Long knuckled fingers with dark nails.
        for (int i = 0; i < 5; ++i) {
            // Fingers fan from 0.8 radians on one side of straight up to 0.8 on the other, in
            // steps of 0.4. The tip is turned 0.5 further in the direction of `sx`, so all five
            // hook outwards on both hands.
            const double a = -M_PI / 2 + sx * (-0.8 + 0.4 * i);
            const Vec2 k1 = wrist + Vec2{std::cos(a) * 60, std::sin(a) * 60};
            const Vec2 tip = wrist + Vec2{std::cos(a + sx * 0.5) * 120, std::sin(a + sx * 0.5) * 112};
            flesh_tube(cr, wrist, wrist + (k1 - wrist) * 0.5, k1, tip, 9, 5, skin, 2);
            shape(
                cr, [&](cairo_t* k) { ellipse_path(k, tip.x, tip.y, 5, 6); }, pal::BRUISE, 0, 2);
        }
        // What is left of the sleeve.
        shape(
            cr,
            [&](cairo_t* k) {
                // The sleeve has to come after the arm: it spans the shoulder point, 30 units
                // inside the shoulder line, and so hides the blunt end of the tube.
                cairo_move_to(k, sx * (sw - 70), 20);
                cairo_curve_to(k, sx * (sw - 10), 10, sx * (sw + 12), 60, sx * (sw + 10), 140);
                cairo_line_to(k, sx * (sw + 22), 360);
                cairo_line_to(k, sx * (sw - 50), 360);
                cairo_line_to(k, sx * (sw - 60), 100);
                cairo_close_path(k);
            },
            f.clothes.main, 12);
        // Torn where the arm burst out.
        stroke(
            cr,
            [&](cairo_t* k) {
                cairo_move_to(k, sx * (sw - 66), 40);
                // Six steps of 13 units lead from 66 inside the shoulder line to 12 outside it,
                // the height switching between 56 and 40 to make a jagged edge.
                for (int i = 1; i <= 6; ++i) cairo_line_to(k, sx * (sw - 66 + i * 13), 40 + (i % 2 ? 16 : 0));
            },
            shadow_of(shadow_of(f.clothes.main)), 5);
    }
}

// Where a spike of `count` leaves the head: spread over the crown from ear to ear, a point just
// inside the outline and the way out from it.
std::pair<Vec2, Vec2> crown_point(const HeadGeometry& g, int i, int count) {
    // Angles run from 1.08 to 1.92 times pi, which with y pointing down is an arc over the top
    // from left to right. For 15 spikes number 7 gets 0.5, hence 1.5 pi, straight up. A single
    // spike takes that middle too, which also avoids dividing by zero.
    const double a = M_PI * (1.08 + 0.84 * (count > 1 ? i / (count - 1.0) : 0.5));
    const Vec2 out{std::cos(a), std::sin(a)};
    // The base is pulled in to 0.9 of the face's half axes, so the foot of a spike is sunk in the
    // head. The second value keeps unit length, because callers multiply it by plain distances.
    return {{out.x * g.w * 0.9, out.y * g.h * 0.9}, out};
}

void thorns(cairo_t* cr, const HeadGeometry& g, int count, double size) {
    const double s = g.s;
    for (int i = 0; i < count; ++i) {
        const auto [base, out] = crown_point(g, i, count);
        // The outward direction turned by a quarter, used to set the two corners of the base 11
        // units to either side.
        const Vec2 side{-out.y, out.x};
        // Long and short thorns alternate. At the very top of a face of half height 150, with
        // scale and size 1, the base is at 135, so a 55 unit thorn shows 40 units above the
        // outline and a 40 unit one 25.
        const double len = (i % 2 ? 40 : 55) * s * size;
        shape(
            cr,
            [&](cairo_t* k) {
                const Vec2 a = base + side * 11 * s * size, b = base - side * 11 * s * size,
                           tip = base + out * len;
                cairo_move_to(k, a.x, a.y);
                cairo_line_to(k, tip.x, tip.y);
                cairo_line_to(k, b.x, b.y);
                cairo_close_path(k);
            },
            pal::BONE, 3 * s);
    }
}

void needles(cairo_t* cr, const HeadGeometry& g, int count) {
    const double s = g.s;
    for (int i = 0; i < count; ++i) {
        const auto [base, out] = crown_point(g, i, count);
        // The shaft begins 14 units deeper than the base, so it looks driven in, and ends 70 units
        // out. The thin light stroke over the wide dark one leaves dark edges; the ball comes last
        // and covers the end of the shaft.
        const Vec2 in = base - out * 14 * s, head = base + out * 70 * s;
        stroke(
            cr,
            [&](cairo_t* k) {
                cairo_move_to(k, in.x, in.y);
                cairo_line_to(k, head.x, head.y);
            },
            pal::METAL_DARK, 6 * s);
        stroke(
            cr,
            [&](cairo_t* k) {
                cairo_move_to(k, in.x, in.y);
                cairo_line_to(k, head.x, head.y);
            },
            pal::METAL_LIGHT, 2.5 * s);
        shape(
            cr, [&](cairo_t* k) { ellipse_path(k, head.x, head.y, 7 * s, 7 * s); }, pal::BLOOD_OLD, 2 * s);
    }
}

void horns(cairo_t* cr, const FigureDescription& f, const HeadGeometry& g) {
    const double s = g.s;
    const Color horn = Color::hex(0x5b5040);
    for (double sx : {-1.0, 1.0}) {
        // The same outline serves for the fill and for the clip of the ridges. It starts and ends
        // below the top of the face, at 0.8 and 0.62 of the half height, which roots the horn in
        // the head.
        auto path = [&](cairo_t* k) {
            cairo_move_to(k, sx * 0.35 * g.w, -0.8 * g.h);
            cairo_curve_to(k, sx * 0.6 * g.w, -g.h - 90 * s, sx * (g.w + 50 * s), -g.h - 120 * s,
                           sx * (g.w + 70 * s), -g.h - 160 * s);
            cairo_curve_to(k, sx * (g.w - 10 * s), -g.h - 60 * s, sx * 0.9 * g.w, -0.75 * g.h,
                           sx * 0.65 * g.w, -0.62 * g.h);
            cairo_close_path(k);
        };
        shape(cr, path, horn, 8 * s);
        cairo_save(cr);
        path(cr);
        cairo_clip(cr);
        // Ridged like old bone, yellowing at the tip.
        for (int i = 0; i < 9; ++i) {
            // Ridges step from near the root to near the tip, `t` going from 0.1 to 0.9. They are
            // drawn 80 units wide, more than the horn, and depend on the clip to end at its edges.
            const double t = 0.1 + i * 0.1;
            const double x = sx * (0.5 * g.w + t * (0.5 * g.w + 60 * s)),
                         y = -0.72 * g.h - t * (0.3 * g.h + 150 * s);
            stroke(
                cr,
                [&](cairo_t* k) {
                    cairo_move_to(k, x - sx * 40 * s, y + 10 * s);
                    cairo_line_to(k, x + sx * 40 * s, y - 14 * s);
                },
                shadow_of(horn), 3 * s);
        }
        set_color(cr, pal::BONE_SHADE, 0.55);
        ellipse_path(cr, sx * (g.w + 60 * s), -g.h - 145 * s, 24 * s, 30 * s);
        cairo_fill(cr);
        cairo_restore(cr);
    }
    (void)f;
}

// A ring of light tilted low over the crown, so it shows even on a photo cut at the scalp.
void halo(cairo_t* cr, const HeadGeometry& g) {
    const double s = g.s;
    const Color gold = Color::hex(0xf2d770);
    auto ring = [&](cairo_t* k) { ellipse_path(k, 0, -0.92 * g.h, 0.95 * g.w, 30 * s); };
    // One ring stroked three times, each narrower: a faint glow, a dark rim, the gold. The glow
    // must go first so that it does not tint the others, and the dark stroke shows 3 units on
    // either side of the gold. Nothing is filled, so the head stays visible through the ring.
    stroke(cr, ring, with_alpha(gold, 0.3), 30 * s);
    stroke(cr, ring, shadow_of(gold), 14 * s);
    stroke(cr, ring, gold, 8 * s);
}

// A thick ring through the septum, hanging under the tip of the nose.
void nose_ring(cairo_t* cr, const HeadGeometry& g) {
    const double s = g.s;
    const Color metal = Color::hex(0xc9c3b8);
    // With y pointing down, the arc runs through the bottom and leaves a gap of about 140 degrees
    // at the top, where the ring enters the nose. The dark stroke is 5 units wider than the metal
    // and makes a 2.5 unit outline; both must keep the same arc.
    stroke(
        cr, [&](cairo_t* k) { cairo_arc(k, 0, g.nose_y + 36 * s, 17 * s, -0.35, M_PI + 0.35); },
        pal::NEAR_BLACK, 11 * s);
    stroke(
        cr, [&](cairo_t* k) { cairo_arc(k, 0, g.nose_y + 36 * s, 17 * s, -0.35, M_PI + 0.35); }, metal,
        6 * s);
}

// Two long white fangs from the upper lip, over the lower one.
void fangs(cairo_t* cr, const HeadGeometry& g) {
    const double s = g.s;
    for (double sx : {-1.0, 1.0})
        shape(
            cr,
            [&](cairo_t* k) {
                cairo_move_to(k, sx * 34 * s, g.mouth_y - 4 * s);
                cairo_line_to(k, sx * 18 * s, g.mouth_y - 4 * s);
                cairo_line_to(k, sx * 27 * s, g.mouth_y + 42 * s);
                cairo_close_path(k);
            },
            pal::OFF_WHITE, 3 * s, 3 * s);
}

// Flies: black bodies with smoky wings, most circling the head, the first few settled on the face.
void flies(cairo_t* cr, const HeadGeometry& g, int count) {
    // Each row holds x in half widths of the face, y in half heights, and a turn in radians. The
    // first three rows lie inside the face and the others outside it, so their order decides which
    // flies settle when the count is small.
    static constexpr double SPOTS[][3] = {{-0.3, -0.3, 0.4},  {0.25, 0.85, -0.9}, {-0.75, -0.35, 2.2},
                                          {1.25, -0.55, 0.8}, {-1.3, -0.2, -0.6}, {0.9, -1.3, 2.6},
                                          {-0.8, -1.25, 1.4}, {1.35, 0.5, -1.9},  {-1.2, 0.75, 0.2},
                                          {0.1, -1.5, -2.4},  {0.7, 1.05, 1.1},   {-1.45, -0.9, 2.9}};
    const double s = g.s * 1.6;  // big enough to tell for flies at the window
    for (int i = 0; i < count; ++i) {
        // The 12 is the number of rows above and has to change with them. The index wraps, so a
        // larger count stays within the table and starts again at the first spot.
        const auto& spot = SPOTS[i % 12];
        const double x = spot[0] * g.w, y = spot[1] * g.h, turn = spot[2];
        cairo_save(cr);
        // Moves and turns the context so that the fly can be drawn upright about its own centre.
        // Wings come first, the body over their roots, the head last.
        cairo_translate(cr, x, y);
        cairo_rotate(cr, turn);
        for (double side : {-1.0, 1.0})
            shape(
                cr, [&](cairo_t* k) { ellipse_path(k, side * 8 * s, -7 * s, 9 * s, 5 * s); },
                with_alpha(Color(0.8, 0.82, 0.85), 0.6), 0, 1.5 * s);
        shape(
            cr, [&](cairo_t* k) { ellipse_path(k, 0, 0, 5.5 * s, 9 * s); }, pal::NEAR_BLACK, 0, 1.5 * s);
        shape_no_outline(
            cr, [&](cairo_t* k) { ellipse_path(k, 0, -8 * s, 4.5 * s, 4 * s); }, Color(0.45, 0.08, 0.06));
        cairo_restore(cr);
    }
}

void bone_mask(cairo_t* cr, const HeadGeometry& g) {
    // `top` and `bottom` are control heights that the edges do not reach. The lower edge makes two
    // lobes that meet 30 units higher in the middle, over the nose; with the default proportions
    // it stays above 55, clear of the mouth at 87.
    const double s = g.s, w = g.w, top = -0.82 * g.h, bottom = g.nose_y + 10 * s;
    shape(
        cr,
        [&](cairo_t* k) {
            cairo_move_to(k, -w * 0.98, g.eye_y + 20 * s);
            cairo_curve_to(k, -w * 0.95, top, w * 0.95, top, w * 0.98, g.eye_y + 20 * s);
            cairo_curve_to(k, w * 0.7, bottom, w * 0.2, bottom, 0, bottom - 30 * s);
            cairo_curve_to(k, -w * 0.2, bottom, -w * 0.7, bottom, -w * 0.98, g.eye_y + 20 * s);
            cairo_close_path(k);
        },
        mix(pal::OFF_WHITE, pal::BONE_SHADE, 0.25), 8 * s);
    for (double sx : {-1.0, 1.0})
        shape_no_outline(
            cr, [&](cairo_t* k) { ellipse_path(k, sx * g.eye_dx, g.eye_y, 36 * s, 26 * s); },
            pal::NEAR_BLACK);
}

void peach(cairo_t* cr, const FigureDescription& f, const HeadGeometry& g) {
    const double s = g.s;
    // The whole fruit is measured in this one radius, so its parts keep together for wide and tall
    // heads. The default face gives max(120, 127.5) + 12 = 139.5.
    const double r = std::max(g.w, g.h * 0.85) + 12 * s;
    const Color skin = Color::hex(0xc28a62);
    shape(
        cr,
        [&](cairo_t* k) {
            cairo_move_to(k, 0, -r * 0.82);
            cairo_curve_to(k, r * 0.7, -r * 1.05, r * 1.1, -r * 0.2, r * 0.9, r * 0.35);
            cairo_curve_to(k, r * 0.7, r * 0.95, -r * 0.7, r * 0.95, -r * 0.9, r * 0.35);
            cairo_curve_to(k, -r * 1.1, -r * 0.2, -r * 0.7, -r * 1.05, 0, -r * 0.82);
            cairo_close_path(k);
        },
        skin, 18 * s);
    // The crease starts just under the notch at the top and ends at 0.8 `r`, which is where the
    // lower curve actually bottoms out: a quarter of 0.35 plus three quarters of 0.95.
    stroke(
        cr,
        [&](cairo_t* k) {
            cairo_move_to(k, 0, -r * 0.8);
            cairo_curve_to(k, -r * 0.25, -r * 0.3, -r * 0.2, r * 0.3, 0, r * 0.8);
        },
        shadow_of(skin), 6 * s);
    // Overripe: soft brown rot and a split showing wet flesh.
    for (const Vec2 c : {Vec2{r * 0.45, r * 0.35}, Vec2{-r * 0.55, -r * 0.2}, Vec2{r * 0.2, -r * 0.55}})
        blood_stain(cr, c, r * 0.16, r * 0.12, static_cast<uint32_t>(c.x + 200));
    shape(
        cr,
        [&](cairo_t* k) {
            cairo_move_to(k, -r * 0.15, r * 0.45);
            cairo_curve_to(k, -r * 0.05, r * 0.38, r * 0.1, r * 0.5, r * 0.2, r * 0.42);
            cairo_curve_to(k, r * 0.1, r * 0.6, -r * 0.05, r * 0.58, -r * 0.15, r * 0.45);
            cairo_close_path(k);
        },
        pal::FLESH_SORE, 0, 2.5 * s);
    // The leaf begins and ends at the notch, (0, -0.82 `r`), so it stays attached when the fruit
    // changes size.
    shape(
        cr,
        [&](cairo_t* k) {
            cairo_move_to(k, 0, -r * 0.82);
            cairo_curve_to(k, r * 0.2, -r * 1.2, r * 0.6, -r * 1.2, r * 0.75, -r * 1.0);
            cairo_curve_to(k, r * 0.5, -r * 0.85, r * 0.2, -r * 0.85, 0, -r * 0.82);
            cairo_close_path(k);
        },
        mix(pal::OK_GREEN, pal::WALL_OLIVE_DARK, 0.5), 4 * s);
    grain(cr, 0.5, 93);
    (void)f;
}

void ghost(cairo_t* cr, const HeadGeometry& g) {
    const double s = g.s;
    // A pale face floating over the real one, its features hollow, something dark running out of them.
    shape(
        cr,
        [&](cairo_t* k) {
            cairo_move_to(k, -g.w * 0.9, g.h * 0.2);
            cairo_curve_to(k, -g.w * 1.0, -g.h * 1.1, g.w * 1.0, -g.h * 1.1, g.w * 0.9, g.h * 0.2);
            // The torn hem runs back from right to left in five curves. Five steps of 0.36 lead
            // from 0.9 to exactly -0.9 half widths, so that closing the path draws a straight left
            // side; the number of steps and their size must change together.
            for (int i = 0; i < 5; ++i) {
                const double x0 = g.w * (0.9 - 0.36 * i), x1 = g.w * (0.9 - 0.36 * (i + 1));
                cairo_curve_to(k, x0, g.h * 0.9, (x0 + x1) / 2, g.h * (i % 2 ? 1.15 : 0.8), x1, g.h * 0.95);
            }
            cairo_close_path(k);
        },
        with_alpha(Color::hex(0xc9cec4), 0.9), 12 * s);
    for (double sx : {-1.0, 1.0}) {
        shape(
            cr, [&](cairo_t* k) { ellipse_path(k, sx * g.eye_dx, g.eye_y, 26 * s, 36 * s); }, pal::HOLE_DEEP,
            0, 3);
        // The trickle starts 30 units below the eye's centre, still inside the socket of half
        // height 36, so no gap shows between them.
        trickle(cr, {sx * g.eye_dx + 4 * s, g.eye_y + 30 * s}, 80 * s, with_alpha(pal::HOLE_DEEP, 0.75),
                6 * s);
    }
    shape(
        cr, [&](cairo_t* k) { ellipse_path(k, 0, g.mouth_y, 26 * s, 40 * s); }, pal::HOLE_DEEP, 0, 3);
}

void jelly(cairo_t* cr, const FigureDescription& f, const HeadGeometry& g) {
    const double s = g.s;
    // The face gone to a cloudy jelly; what it swallowed floats inside.
    const Color jelly = with_alpha(Color::hex(0x8d9a80), 0.82);
    // Six drips along the chin join the face in one path, alternately 0.95 and 1.03 half heights
    // down. As in the fur, the overlaps are why the clip below sets the winding rule.
    auto body = [&](cairo_t* k) {
        face_path(k, f, g);
        for (int i = 0; i < 6; ++i)
            ellipse_path(k, (-0.6 + 0.24 * i) * g.w, g.h * (0.95 + (i % 2) * 0.08), 18 * s, 26 * s);
    };
    blob(cr, body, jelly, 14 * s);
    cairo_save(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    body(cr);
    cairo_clip(cr);
    // Eye, teeth and bubbles are painted on top of the jelly but clipped to it, so they seem to
    // float within and do not stick out past its edge.
    wet_eye(cr, {{-0.35 * g.w, 0.35 * g.h}, 16 * s, 12 * s, f.eyes.right.iris, {0.6, -0.4}, true, 17},
            f.skin);
    for (int i = 0; i < 4; ++i)
        shape(
            cr,
            [&](cairo_t* k) {
                // Loose teeth in a crooked row: on a face of half width 120 they stand 10.8 units
                // apart and are 8 wide, with every second one set lower.
                const double x = (0.2 + 0.09 * i) * g.w, y = (0.4 + 0.05 * (i % 2)) * g.h;
                cairo_move_to(k, x, y);
                cairo_line_to(k, x + 8 * s, y);
                cairo_line_to(k, x + 4 * s, y + 18 * s);
                cairo_close_path(k);
            },
            mix(pal::TEETH, pal::BONE_SHADE, 0.4), 0, 1.5 * s);
    for (const Vec2 b :
         {Vec2{-0.4 * g.w, -0.3 * g.h}, Vec2{0.3 * g.w, 0.1 * g.h}, Vec2{-0.1 * g.w, 0.55 * g.h}})
        stroke(
            cr, [&](cairo_t* k) { ellipse_path(k, b.x, b.y, 10 * s, 10 * s); },
            with_alpha(pal::OFF_WHITE, 0.35), 3 * s);
    cairo_restore(cr);
    for (double sx : {-1.0, 1.0})
        shape_no_outline(
            cr, [&](cairo_t* k) { ellipse_path(k, sx * g.eye_dx, g.eye_y, 10 * s, 10 * s); }, pal::HOLE_DEEP);
}

void hood(cairo_t* cr, const HeadGeometry& g) {
    const double s = g.s;
    const Color sack = Color::hex(0x5a4a36);
    // The hood falls past the jaw; the face looks out of a hole cut too tight.
    cairo_save(cr);
    // The path holds two outlines, the sack and the oval. Under the even-odd rule the oval counts
    // as outside and stays open, whichever way round it is drawn. The save and restore keep this
    // rule from reaching later shapes.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    shape(
        cr,
        [&](cairo_t* k) {
            cairo_move_to(k, -g.w - 90 * s, g.h + 80 * s);
            cairo_curve_to(k, -g.w - 110 * s, -g.h * 0.6, -g.w * 0.6, -g.h - 160 * s, 0, -g.h - 165 * s);
            cairo_curve_to(k, g.w * 0.6, -g.h - 160 * s, g.w + 110 * s, -g.h * 0.6, g.w + 90 * s,
                           g.h + 80 * s);
            cairo_curve_to(k, g.w * 0.4, g.h + 40 * s, -g.w * 0.4, g.h + 40 * s, -g.w - 90 * s, g.h + 80 * s);
            cairo_close_path(k);
            ellipse_path(k, 0, (g.eye_y + g.mouth_y) / 2, g.w * 0.82, g.h * 0.92);
        },
        sack, 14 * s);
    cairo_restore(cr);
    // Coarse seams, and the rim darkened where it rubs the face.
    stroke(
        cr,
        [&](cairo_t* k) {
            cairo_move_to(k, 0, -g.h - 160 * s);
            cairo_curve_to(k, 6 * s, -g.h - 110 * s, -4 * s, -g.h - 60 * s, 0, -g.h * 0.95);
        },
        shadow_of(sack), 5 * s);
    // The rim shares the hole's centre and is slightly larger, 0.84 by 0.94 against 0.82 by 0.92,
    // so the stroke straddles the cut edge. It must follow if the hole is moved or resized.
    stroke(
        cr, [&](cairo_t* k) { ellipse_path(k, 0, (g.eye_y + g.mouth_y) / 2, g.w * 0.84, g.h * 0.94); },
        mix(sack, pal::NEAR_BLACK, 0.5), 8 * s);
}

// Uses fixed units about the collar centre and takes no head geometry, so the rope does not grow
// or shrink with the head.
void noose(cairo_t* cr) {
    const Color rope = Color::hex(0x9c8256);
    // The loop round the collar, the knot under the ear and the end down the chest.
    stroke(
        cr, [](cairo_t* k) { ellipse_path(k, 0, 0, 95, 34); }, rope, 18);
    shape(
        cr, [](cairo_t* k) { rounded_rect_path(k, 40, -20, 42, 110, 16); }, rope, 6);
    // Five slanted turns cross the knot, which spans x 40 to 82 and y -20 to 90. The last goes
    // from 72 down to 82, so all stay within it without a clip.
    for (int i = 0; i < 5; ++i)
        stroke(
            cr,
            [&](cairo_t* k) {
                cairo_move_to(k, 42, -8 + i * 20);
                cairo_line_to(k, 80, 2 + i * 20);
            },
            shadow_of(rope), 3);
    outlined_stroke(
        cr,
        [](cairo_t* k) {
            cairo_move_to(k, 60, 90);
            cairo_curve_to(k, 70, 160, 40, 220, 55, 290);
        },
        rope, 14);
}

void paper_mask(cairo_t* cr, const HeadGeometry& g) {
    const double s = g.s;
    auto sheet = [&](cairo_t* k) {
        cairo_move_to(k, -g.w * 0.95, -g.h * 0.75);
        cairo_line_to(k, g.w * 0.9, -g.h * 0.82);
        cairo_line_to(k, g.w * 0.98, g.h * 0.8);
        cairo_line_to(k, -g.w * 0.88, g.h * 0.88);
        cairo_close_path(k);
    };
    shape(cr, sheet, pal::PAPER, 10 * s);
    stroke(
        cr,
        [&](cairo_t* k) {
            // Two folds in one path. The second move starts a new line; without it the end of the
            // first fold would be joined to the start of the other.
            cairo_move_to(k, -g.w * 0.5, -g.h * 0.78);
            cairo_line_to(k, -g.w * 0.3, g.h * 0.84);
            cairo_move_to(k, g.w * 0.92, g.h * 0.1);
            cairo_line_to(k, -g.w * 0.9, -g.h * 0.05);
        },
        pal::PAPER_SHADE, 3 * s);
    // Something wet soaks through where the mouth is.
    cairo_save(cr);
    // The soaked stain is confined to the sheet. The clip is lifted before the eye holes and the
    // tape, since the tape has to reach over the paper's corners.
    sheet(cr);
    cairo_clip(cr);
    blood_stain(cr, {6 * s, g.mouth_y}, 40 * s, 16 * s, 94);
    cairo_restore(cr);
    for (double sx : {-1.0, 1.0})
        shape(
            cr, [&](cairo_t* k) { ellipse_path(k, sx * g.eye_dx, g.eye_y, 22 * s, 15 * s); }, pal::HOLE_DEEP,
            0, 3);
    // Tape at the corners.
    for (const Vec2 c : {Vec2{-g.w * 0.9, -g.h * 0.72}, Vec2{g.w * 0.88, -g.h * 0.78}})
        shape(
            cr, [&](cairo_t* k) { rounded_rect_path(k, c.x - 26 * s, c.y - 10 * s, 52 * s, 20 * s, 3 * s); },
            with_alpha(pal::TUBE_LIGHT, 0.7), 0, 2);
}

void extra_arms(cairo_t* cr, const FigureDescription& f) {
    const double sw = shoulder_half_width(f);
    const Color hand = mix(f.skin, pal::SKIN_GREY, 0.4);
    for (double sx : {-1.0, 1.0}) {
        // Starts 40 units inside the shoulder line and 260 below the collar, then swings out and
        // up to a hand 170 units beyond the shoulder. The tube takes the colour of the clothes, so
        // it reads as a sleeve, and the hand covers its end.
        const Vec2 from{sx * (sw - 40), 260}, to{sx * (sw + 170), 110};
        flesh_tube(cr, from, from + Vec2{sx * 120, -10}, to + Vec2{-sx * 30, 90}, to, 26, 22, f.clothes.main,
                   3);
        shape(
            cr, [&](cairo_t* k) { ellipse_path(k, to.x + sx * 2, to.y - 14, 28, 32); }, hand, 6, 3.5);
        for (int i = 0; i < 4; ++i) {
            // The four fingers sit at -18, -6, 6 and 18 units from the hand's centre.
            const Vec2 base{to.x + sx * (i * 12 - 18), to.y - 36};
            flesh_tube(cr, base, base + Vec2{sx * 4, -20}, base + Vec2{sx * 10, -40},
                       base + Vec2{sx * 6, -62.0 - (i % 2) * 12.0}, 6, 4, hand, 2);
        }
    }
}

// `reach` scales the arms' length; shorter arms have hands that sit on the scalp, their fingers
// stubbier and thicker so they can still be counted.
void head_arms(cairo_t* cr, const FigureDescription& f, const HeadGeometry& g, int fingers, double twist,
               double reach) {
    const double s = g.s;
    // A reach of 1 or more leaves the fingers as they are, 0.5 doubles them, and anything below
    // about 0.45 is held at 2.2 so the hands do not outgrow their short arms.
    const double finger = std::clamp(1.0 / reach, 1.0, 2.2);
    const Color skin = mix(f.skin, pal::SKIN_GREY, 0.25);
    // Each arm turned about its root by `twist`, the same way on both sides: a spiral of arms.
    const double c = std::cos(twist), sn = std::sin(twist);
    // Turns offsets, not positions. The callers below add the result to the arm's root or tip, so
    // the root stays put whatever the twist.
    auto rotated = [&](Vec2 d) { return Vec2{d.x * c - d.y * sn, d.x * sn + d.y * c}; };
    for (double sx : {-1.0, 1.0})
        for (int i = 0; i < 2; ++i) {
            const Vec2 base{sx * (0.25 + 0.35 * i) * g.w, -g.h * (0.92 - 0.1 * i)};
            // An offset from the root to where the hand would be at full reach. For the inner
            // right arm on a face of 120 by 150 the root is (30, -138) and the hand (100, -320),
            // giving (70, -182). Being relative, it can be scaled and turned below.
            const Vec2 arm{sx * (0.5 + 0.5 * i) * g.w + sx * 40 * s - base.x,
                           -g.h - (170 - 60 * i) * s - base.y};
            const Vec2 tip = base + rotated(arm * reach);
            inflamed(cr, base, 22 * s, 12 * s, f.skin, 0.7);
            flesh_tube(cr, base, base + rotated(Vec2{sx * 10 * s, arm.y / 2} * reach),
                       base + rotated((arm + Vec2{-sx * 30 * s, 40 * s}) * reach), tip, 12 * s, 7 * s, skin,
                       3);
            for (int j = 0; j < fingers; ++j) {
                // Runs from -0.5 to 0.5 across the hand and is 0 for a single finger, which avoids
                // a division by zero. Multiplied by 14 times one less than the count, it keeps
                // neighbours 14 units apart for any count: three fingers stand at -14, 0 and 14
                // before the lean.
                const double spread = fingers > 1 ? j / (fingers - 1.0) - 0.5 : 0.0;
                const Vec2 end =
                    tip + rotated(Vec2{(spread * 14 * (fingers - 1) + sx * 6) * s, -26 * s} * finger);
                flesh_tube(cr, tip, tip + (end - tip) * 0.3, tip + (end - tip) * 0.7, end, 4 * s * finger,
                           2.6 * s * finger, skin, 1);
            }
        }
}

// Two little hands that grow from under the jaw and hold the chin, fingers curled over its edge.
void chin_hands(cairo_t* cr, const FigureDescription& f, const HeadGeometry& g, int fingers, double size) {
    const double s = g.s * size;
    const Color skin = mix(f.skin, pal::SKIN_GREY, 0.15);
    for (double sx : {-1.0, 1.0}) {
        const Vec2 root{sx * 0.3 * g.w, g.h + 130 * s};
        // The hands move towards the middle as they shrink, but less than in proportion: size 0.5
        // gives a factor of 0.8. On a half width of 120 the palm is at 28.8 for size 1, just under
        // the chin's edge.
        const Vec2 palm{sx * 0.24 * g.w * (0.6 + 0.4 * size), 0.94 * g.h + 14 * s};
        flesh_tube(cr, root, root + Vec2{sx * 22 * s, -45 * s}, palm + Vec2{sx * 26 * s, 40 * s}, palm,
                   11 * s, 8 * s, skin, 2);
        shape(
            cr, [&](cairo_t* k) { ellipse_path(k, palm.x, palm.y, 21 * s, 16 * s); }, skin, 4 * s,
            std::max(2.0, 3.5 * s));
        for (int j = 0; j < fingers; ++j) {
            const double spread = fingers > 1 ? j / (fingers - 1.0) - 0.5 : 0.0;
            // Knuckles spread over 30 units and the tips over 40, so the fingers open slightly.
            // Four of them start at -15, -5, 5 and 15, and the tips lean 6 units towards the
            // middle of the chin.
            const Vec2 knuckle = palm + Vec2{spread * 30 * s, -10 * s};
            const Vec2 tip = knuckle + Vec2{-sx * 6 * s + spread * 10 * s, -30 * s};
            flesh_tube(cr, knuckle, knuckle + Vec2{0, -14 * s}, tip + Vec2{sx * 6 * s, 6 * s}, tip, 5.5 * s,
                       4 * s, skin, 1);
            // A dark nail at each tip, dug into the chin.
            shape_no_outline(
                cr, [&](cairo_t* k) { ellipse_path(k, tip.x, tip.y + 1.5 * s, 3.2 * s, 4 * s); },
                mix(pal::NEAR_BLACK, f.skin, 0.25));
        }
    }
}

// One snake rising from the scalp, leaning out by `lean` radians, `length` of the longest: a
// scaled body narrowing from its root, a flat head with glowing slit eyes and a forked tongue.
void snake(cairo_t* cr, const FigureDescription& f, const HeadGeometry& g, Vec2 root, double lean,
           double length, int i) {
    // Two scales: `l` stretches the body along its length, while `s` sets the thickness and the
    // head. A short snake therefore keeps a head of full size.
    const double s = g.s, l = g.s * length;
    const double c = std::cos(lean), sn = std::sin(lean);
    // Places a point given in the snake's own upright frame, with the root at (0, 0) and negative
    // y along the body. A positive lean tips it to the right: (0, -150) gains 150 times the sine
    // in x.
    auto at = [&](double x, double y) { return root + Vec2{x * c - y * sn, x * sn + y * c}; };
    // Odd and even snakes bend in opposite directions, so that neighbours do not look like copies;
    // the skin also darkens in a cycle of three.
    const double wave = (i % 2 ? 1.0 : -1.0) * 26 * s;
    const Color body = mix(mix(f.skin, Color(0.2, 0.36, 0.12), 0.7), pal::NEAR_BLACK, 0.1 * (i % 3));
    const Vec2 neck = at(-wave * 0.2, -150 * l);
    inflamed(cr, root, 26 * s, 12 * s, f.skin, 0.5);
    flesh_tube(cr, root, at(wave, -50 * l), at(-wave, -105 * l), neck, 20 * s, 11 * s, body, 0);
    // Its head, turned to look down at the window.
    const Vec2 head = at(-wave * 0.15, -150 * l - 20 * s);
    const double hx = 24 * s, hy = 18 * s;
    shape(
        cr, [&](cairo_t* k) { ellipse_path(k, head.x, head.y, hx, hy); }, body, 4 * s,
        std::max(2.0, 3.5 * s));
    for (double ex : {-1.0, 1.0}) {
        // Eyes and tongue are set off from the head in plain screen axes, without `at`. However
        // far the body leans, the face stays level and the tongue hangs straight down.
        const Vec2 eye = head + Vec2{ex * 10 * s, -3 * s};
        shape_no_outline(
            cr, [&](cairo_t* k) { ellipse_path(k, eye.x, eye.y, 5.2 * s, 4.2 * s); }, f.eyes.right.iris);
        stroke(
            cr,
            [&](cairo_t* k) {
                cairo_move_to(k, eye.x, eye.y - 3 * s);
                cairo_line_to(k, eye.x, eye.y + 3 * s);
            },
            pal::NEAR_BLACK, 1.6 * s);
    }
    stroke(
        cr,
        [&](cairo_t* k) {
            const Vec2 mouth = head + Vec2{0, hy * 0.8};
            cairo_move_to(k, mouth.x, mouth.y);
            cairo_line_to(k, mouth.x, mouth.y + 12 * s);
            cairo_line_to(k, mouth.x - 5 * s, mouth.y + 19 * s);
            // Goes back to the fork to start the second prong as a line of its own.
            cairo_move_to(k, mouth.x, mouth.y + 12 * s);
            cairo_line_to(k, mouth.x + 5 * s, mouth.y + 19 * s);
        },
        Color(0.75, 0.08, 0.1), 2.4 * s);
}

}  // namespace

// Draws one doppelganger part in its space's coordinates, on a context the caller has already set
// up. Parts drawn on a swollen or fleshy base lay that down first and the feature over it.
void draw_monster_part(cairo_t* cr, const FigureLayout& L, const PartSpec& p, const std::string& frame) {
    const MonsterDraw d = monster_draw(p);
    // Eyes and wounds are offered the part first. The first drawer to return true has dealt with
    // it, so the second is not asked and the switch is skipped.
    if (draw_eye_growth(cr, d, frame) || draw_wound(cr, d, frame)) return;
    // The names are bound by position to the members of `d`, so this list must keep the same order
    // and number as the struct. They are references into `d`, not copies.
    const auto& [part, f, g, s, size, at] = d;
    switch (p.kind) {
        case PartKind::SecondHead: {
            // It grows out of the shoulder on a swollen stalk; the clothes hide where it starts.
            const Vec2 root{at.x - 20, BODY_TOP + 90};
            // The stalk ends 70 units below the head's centre. At scale 0.6 a face of half height
            // 150 reaches 90 down, so the head, painted afterwards, covers the join.
            flesh_tube(cr, root, root + Vec2{-30, -60}, at + Vec2{-40, 150}, at + Vec2{-10, 70}, 62, 30,
                       mix(f.skin, pal::SKIN_GREY, 0.3), 4);
            slack_head(cr, f, 0.6, 0.35, at);
            break;
        }
        case PartKind::LongNeckHead: {
            // The neck leaves the shoulders beside the collar, behind the clothes, and climbs in
            // folds to the head it carries.
            const Vec2 base{-95, BODY_TOP + 70};
            // Ends 88 units below the head's centre, under a face that at scale 0.78 reaches about
            // 117 down. The head must therefore be painted after the neck.
            flesh_tube(cr, base, base + Vec2{-40, -220}, at + Vec2{120, 260}, at + Vec2{12, 88}, 62, 30,
                       f.skin, 9);
            slack_head(cr, f, 0.78, -0.3, at);
            break;
        }
        case PartKind::Fur:
            fur(cr, f, g);
            break;
        case PartKind::WeirdArms:
            weird_arms(cr, f);
            break;
        case PartKind::ExtraMouth:
            // A second mouth opened in the skin, sore round its lips.
            inflamed(cr, at, 70 * size, 40 * size, f.skin, 0.6);
            // The four frames open it by 8, 17, 26 and 35 units times the size. The sore skin is
            // laid down first, or it would cover the lips.
            wound_mouth(cr, at.x, at.y, 52 * size, (8 + 9 * mouth_open_of(frame)) * size, f.skin, true, size);
            break;
        case PartKind::Horns:
            horns(cr, f, g);
            break;
        case PartKind::Halo:
            halo(cr, g);
            break;
        case PartKind::NoseRing:
            nose_ring(cr, g);
            break;
        case PartKind::Fangs:
            fangs(cr, g);
            break;
        case PartKind::BoneMask:
            bone_mask(cr, g);
            break;
        case PartKind::Flies:
            // Without an extra description, or with a count of zero or less, the default applies.
            // The null test stands first and guards the access after it; the other counted parts
            // follow the same pattern.
            flies(cr, g, p.extra && p.extra->count > 0 ? p.extra->count : 9);
            break;
        case PartKind::Thorns:
            thorns(cr, g, p.extra && p.extra->count > 0 ? p.extra->count : 15, size);
            break;
        case PartKind::Needles:
            needles(cr, g, p.extra && p.extra->count > 0 ? p.extra->count : 15);
            break;
        case PartKind::Peach:
            peach(cr, f, g);
            break;
        case PartKind::Trunk:
            draw_trunk(cr, d, frame);
            break;
        case PartKind::MonsterMouth:
            // Sits at the resident's own mouth, with wider steps than the extra mouth: 6, 18, 30
            // and 42 units before the head scale.
            wound_mouth(cr, 0, g.mouth_y, 82 * s, (6 + 12 * mouth_open_of(frame)) * s, f.skin, true, s);
            break;
        case PartKind::Ghost:
            ghost(cr, g);
            break;
        case PartKind::JellyFace:
            jelly(cr, f, g);
            break;
        case PartKind::Snail: {
            const auto [a, b] = snail_eye_tips(f);
            const Color stalk = mix(f.skin, pal::WORM_SHADE, 0.45);
            // The stalk is derived from the eye's position: for a tip at x 100 it starts at 40,
            // bows out towards 120 and comes back to 100. It stops 20 units below the tip, leaving
            // that space for the eye.
            for (const Vec2 tip : {a, b}) {
                const Vec2 base{tip.x * 0.4, -0.8 * g.h};
                inflamed(cr, base, 26 * s, 14 * s, f.skin, 0.6);
                flesh_tube(cr, base, {tip.x * 0.5, tip.y * 0.6}, {tip.x * 1.2, tip.y * 0.8},
                           tip + Vec2{0, 20 * s}, 15 * s, 9 * s, stalk, 6);
            }
            break;
        }
        case PartKind::PaperMask:
            paper_mask(cr, g);
            break;
        case PartKind::Hood:
            hood(cr, g);
            break;
        case PartKind::Noose:
            noose(cr);
            break;
        case PartKind::ExtraArms:
            extra_arms(cr, f);
            break;
        case PartKind::ChinHands:
            chin_hands(cr, f, g, p.extra && p.extra->count > 0 ? p.extra->count : 4, size);
            break;
        case PartKind::Snakes: {
            const int n = p.extra && p.extra->count > 0 ? p.extra->count : 7;
            // One part is one snake and `index` says which, so the fan is worked out from the
            // count. Of seven, number 3 gets 0 and stands upright at 0.45 of the length; numbers 0
            // and 6 get -0.5 and 0.5, leaning 1.3 radians to either side at 0.9. A lone snake
            // takes the middle.
            const double t = n > 1 ? p.index / (n - 1.0) - 0.5 : 0.0;
            // The middle ones shorter, so that all seven heads stand clear under the window's top.
            snake(cr, f, g, at, t * 2.6, 0.45 + 0.9 * std::abs(t), p.index);
            break;
        }
        case PartKind::HeadArms:
            // The part's size is passed as the reach of the arms, so a smaller size shortens the
            // arms while the fingers grow thicker.
            head_arms(cr, f, g, p.extra && p.extra->count > 0 ? p.extra->count : 3,
                      p.extra ? p.extra->twist : 0.0, size);
            break;
        case PartKind::Spiral: {
            // A pale disc over the face with a black spiral winding out from its middle.
            const double r = std::min(g.w, g.h) * 0.95;
            const double cy = (g.eye_y + g.mouth_y) / 2;
            shape(
                cr, [&](cairo_t* k) { ellipse_path(k, 0, cy, r, r * 1.08); },
                mix(f.skin, pal::OFF_WHITE, 0.55), 0, 4 * s);
            stroke(
                cr,
                [&](cairo_t* k) {
                    constexpr int STEPS = 160;
                    constexpr double TURNS = 4.5;
                    // Runs up to and including the last step, so that `t` reaches 1 and the line
                    // its full radius of 0.92 `r`. The 160 straight pieces turn about 10 degrees
                    // each, which looks round; more turns would need more steps.
                    for (int i = 0; i <= STEPS; ++i) {
                        const double t = static_cast<double>(i) / STEPS;
                        const double a = t * TURNS * 2 * M_PI, d = t * r * 0.92;
                        // The same 1.08 stretch as the disc, which keeps the spiral an even
                        // distance inside its edge.
                        const double x = std::cos(a) * d, y = cy + std::sin(a) * d * 1.08;
                        if (i == 0)
                            cairo_move_to(k, x, y);
                        else
                            cairo_line_to(k, x, y);
                    }
                },
                pal::NEAR_BLACK, 9 * s);
            break;
        }
        // Kinds without a case above draw nothing here.
        default:
            break;
    }
    (void)L;
}

}  // namespace game::art::detail
