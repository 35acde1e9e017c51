/*
 * Paints sore flesh, eyes, holes, worms and blood onto a cairo context, layer over layer from back
 * to front, so the order of the calls inside a function decides what stays visible. No state is
 * kept between calls: the shapes come from the arguments alone, and irregular ones take a seed.
 * Outlines that are needed more than once are held as path lambdas, so fill, clip and stroke
 * follow the same edge. Clips are set between cairo_save and cairo_restore, since a cairo clip can
 * otherwise only shrink. Sizes are fractions of the radii or widths passed in, and y grows
 * downwards.
 */
#include "game/art/FigureFlesh.hpp"

#include <algorithm>
#include <cmath>

#include "game/art/Draw.hpp"

namespace game::art::detail {

using engine::Vec2;
namespace pal = palette;

namespace {

// The four weights sum to 1, so t = 0 gives a and t = 1 gives d, while t = 0.5 weighs the points
// 1/8, 3/8, 3/8, 1/8. worm and flesh_tube sample this instead of handing cairo the curve, because
// they need a radius or an offset at separate points.
Vec2 bezier(Vec2 a, Vec2 b, Vec2 c, Vec2 d, double t) {
    const double u = 1 - t;
    return a * (u * u * u) + b * (3 * u * u * t) + c * (3 * u * t * t) + d * (t * t * t);
}

// The almond of a lid opening around an eye.
void lid_path(cairo_t* k, Vec2 p, double rx, double ry) {
    cairo_move_to(k, p.x - rx, p.y);
    // A cubic whose two inner points share a height rises to 3/4 of it, so 1.45 gives an upper lid
    // about 1.09 ry high and 1.3 a lower one about 0.98 ry deep.
    cairo_curve_to(k, p.x - rx * 0.55, p.y - ry * 1.45, p.x + rx * 0.55, p.y - ry * 1.45, p.x + rx, p.y);
    cairo_curve_to(k, p.x + rx * 0.55, p.y + ry * 1.3, p.x - rx * 0.55, p.y + ry * 1.3, p.x - rx, p.y);
    cairo_close_path(k);
}

}  // namespace

// The ends sit drop above c and the control points lift above it, so the arc bows upwards only
// while lift exceeds drop. Its top lies at a quarter of drop plus three quarters of lift.
void lid_crease(cairo_t* cr, Vec2 c, double half, double drop, double lift, Color color, double width) {
    stroke(
        cr,
        [&](cairo_t* k) {
            cairo_move_to(k, c.x - half, c.y - drop);
            cairo_curve_to(k, c.x - half * 0.5, c.y - lift, c.x + half * 0.5, c.y - lift, c.x + half,
                           c.y - drop);
        },
        color, width);
}

// Ends straight below its start. The slight S bend scales with width, not length, so a long thin
// trickle looks almost straight.
void trickle(cairo_t* cr, Vec2 from, double length, Color color, double width) {
    stroke(
        cr,
        [&](cairo_t* k) {
            cairo_move_to(k, from.x, from.y);
            cairo_curve_to(k, from.x - width * 0.4, from.y + length * 0.38, from.x + width * 0.5,
                           from.y + length * 0.62, from.x, from.y + length);
        },
        color, width);
}

// strength scales the opacity of both patches, so the sore fades as a whole.
void inflamed(cairo_t* cr, Vec2 at, double rx, double ry, Color skin, double strength) {
    shape_no_outline(
        cr, [&](cairo_t* k) { ellipse_path(k, at.x, at.y, rx, ry); },
        with_alpha(mix(skin, pal::FLESH_SORE, 0.75), strength));
    // The raw core is pushed off centre but reaches at most about 0.76 of the outer radii, so it
    // stays inside the first patch without a clip.
    shape_no_outline(
        cr, [&](cairo_t* k) { ellipse_path(k, at.x + rx * 0.1, at.y + ry * 0.1, rx * 0.62, ry * 0.62); },
        with_alpha(pal::FLESH_RAW, strength * 0.45));
}

// e.dead changes more than colour: the ball opens taller, the gaze is ignored, iris and pupil
// shrink, and the lid's shadow becomes shorter and fainter.
void wet_eye(cairo_t* cr, const WetEye& e, Color skin) {
    const Vec2 p = e.at;
    const double rx = e.rx, ry = e.ry;
    const double line = std::max(1.5, rx * 0.11);
    // The socket: swollen lids a size too big, darker than the skin around them, a crease above.
    const Color lid = mix(skin, pal::FLESH_SORE, 0.3);
    shape_no_outline(
        cr,
        [&](cairo_t* k) {
            lid_path(k, p + Vec2{rx * 0.06, ry * 0.3}, rx * 1.4, ry * 1.55);
        },
        with_alpha(mix(shadow_of(skin), pal::BRUISE, 0.45), 0.7));
    shape_no_outline(
        cr, [&](cairo_t* k) { lid_path(k, p, rx * 1.25, ry * 1.3); }, lid, rx * 0.12);
    // With these factors the crease peaks about 1.45 ry above the centre, just clear of the lid
    // painted before it, whose top is at about 1.41 ry.
    lid_crease(cr, p, rx * 1.05, ry * 0.55, ry * 1.75, with_alpha(shadow_of(shadow_of(skin)), 0.8),
               std::max(1.0, line * 0.7));
    // The ball.
    auto ball = [&](cairo_t* k) { lid_path(k, p, rx, ry * (e.dead ? 1.08 : 0.98)); };
    shape_no_outline(cr, ball, pal::EYE_WHITE_SICK);
    cairo_save(cr);
    ball(cr);
    // From here to the restore, threads, iris and lid shadow are cut off at the edge of the ball.
    // cairo_clip also consumes the path, so the next shape starts afresh.
    cairo_clip(cr);
    // Threads of blood from the corners towards the iris.
    Rng rng(e.seed);
    // Even i starts at the left corner and odd i at the right, giving four threads and three. They
    // share one generator, so an added draw would change the threads after it.
    for (int i = 0; i < 7; ++i) {
        const double side = i % 2 ? 1.0 : -1.0, yy = rng.uniform(-0.6, 0.6) * ry;
        stroke(
            cr,
            [&](cairo_t* k) {
                cairo_move_to(k, p.x + side * rx, p.y + yy);
                cairo_curve_to(k, p.x + side * rx * 0.75, p.y + yy + rng.uniform(-0.4, 0.4) * ry,
                               p.x + side * rx * 0.6, p.y + yy * 0.4 + rng.uniform(-0.3, 0.3) * ry,
                               p.x + side * rx * rng.uniform(0.3, 0.5), p.y + yy * 0.3);
            },
            with_alpha(pal::FLESH_RAW, 0.8), std::max(0.8, rx * 0.05));
    }
    // The iris is limited by the height of the opening and by half its half-width. With rx 20 and
    // ry 12, a living eye gets min(9.84, 10) = 9.84 and a dead one 7.44.
    const double ir = std::min(ry * (e.dead ? 0.62 : 0.82), rx * 0.5);
    const Vec2 gaze = e.dead ? Vec2{0, 0} : e.gaze;
    // Gaze components between -1 and 1 keep the iris within the ball's width. With rx 20 and ir
    // 9.84, gaze.x = 1 moves it by 9.67, so its edge lands at 19.51.
    const Vec2 ic{p.x + gaze.x * (rx - ir * 1.05), p.y + gaze.y * (ry - ir) * 0.7};
    const Color iris = e.dead ? mix(e.iris, pal::EYE_WHITE_SICK, 0.55) : e.iris;
    set_color(cr, iris);
    ellipse_path(cr, ic.x, ic.y, ir, ir);
    cairo_fill(cr);
    stroke(
        cr, [&](cairo_t* k) { ellipse_path(k, ic.x, ic.y, ir, ir); }, shadow_of(shadow_of(iris)),
        std::max(1.0, ir * 0.16));
    const double pupil = ir * (e.dead ? 0.2 : 0.42);
    set_color(cr, pal::NEAR_BLACK);
    ellipse_path(cr, ic.x, ic.y, pupil, pupil);
    cairo_fill(cr);
    // The upper lid's shadow across the top of the ball.
    set_color(cr, mix(shadow_of(skin), pal::BRUISE, 0.3), e.dead ? 0.35 : 0.75);
    // The rectangle starts above the ball and relies on the clip for its curved top. Its lower
    // edge falls 0.6 ry above the centre, or 0.85 ry for a dead eye.
    cairo_rectangle(cr, p.x - rx, p.y - ry * 1.6, 2 * rx, ry * (e.dead ? 0.75 : 1.0));
    cairo_fill(cr);
    // The clip has to go before the rim and outline, or the outer half of their strokes would be
    // lost.
    cairo_restore(cr);
    // The raw wet rim of the lower lid.
    stroke(
        cr,
        [&](cairo_t* k) {
            cairo_move_to(k, p.x - rx * 0.92, p.y + ry * 0.2);
            cairo_curve_to(k, p.x - rx * 0.5, p.y + ry * 1.22, p.x + rx * 0.5, p.y + ry * 1.22,
                           p.x + rx * 0.92, p.y + ry * 0.2);
        },
        pal::FLESH_SORE, std::max(1.5, ry * 0.2));
    stroke(cr, ball, pal::OUTLINE, line);
    // Wet: a bright glint and a smaller one.
    set_color(cr, pal::OFF_WHITE, 0.95);
    // This glint moves with the iris, while the smaller one below is fixed to the ball. The
    // minimum radii keep both visible on tiny eyes.
    ellipse_path(cr, ic.x - ir * 0.45, ic.y - ir * 0.45, std::max(1.2, ir * 0.26), std::max(1.0, ir * 0.2));
    cairo_fill(cr);
    set_color(cr, pal::OFF_WHITE, 0.6);
    ellipse_path(cr, p.x + rx * 0.45, p.y + ry * 0.45, std::max(0.8, rx * 0.07), std::max(0.6, ry * 0.06));
    cairo_fill(cr);
}

// The rim's radii and colour are repeated in skin_hole_lip and must change together with it.
void skin_hole(cairo_t* cr, Vec2 at, double r, Color skin) {
    // The raised rim: sore flesh, lit on the side towards the tube.
    const Color rim = mix(skin, pal::FLESH_SORE, 0.6);
    shape_no_outline(
        cr, [&](cairo_t* k) { ellipse_path(k, at.x + r * 0.12, at.y + r * 0.16, r * 1.62, r * 1.45); },
        with_alpha(shadow_of(rim), 0.9));
    shape_no_outline(
        cr, [&](cairo_t* k) { ellipse_path(k, at.x, at.y, r * 1.5, r * 1.34); }, rim, r * 0.22);
    // The shaft: its far wall catches the light, the rest falls away into the dark.
    auto hole = [&](cairo_t* k) { ellipse_path(k, at.x, at.y, r, r * 0.86); };
    shape_no_outline(cr, hole, pal::FLESH_RAW);
    // The clot ellipse reaches 1.08 r to the left, past the edge of the hole, so it needs the
    // clip.
    cairo_save(cr);
    hole(cr);
    cairo_clip(cr);
    set_color(cr, pal::BLOOD_CLOT);
    // Both dark ellipses are shifted up and left. On the right the clot ends at 0.68 r and the
    // deep black at 0.3 r, which leaves a raw crescent of wall at the lower right.
    ellipse_path(cr, at.x - r * 0.2, at.y - r * 0.22, r * 0.88, r * 0.74);
    cairo_fill(cr);
    set_color(cr, pal::HOLE_DEEP);
    ellipse_path(cr, at.x - r * 0.3, at.y - r * 0.3, r * 0.6, r * 0.5);
    cairo_fill(cr);
    cairo_restore(cr);
    stroke(cr, hole, with_alpha(pal::OUTLINE, 0.85), std::max(1.2, r * 0.14));
    // A wet glint on the rim.
    set_color(cr, pal::OFF_WHITE, 0.55);
    ellipse_path(cr, at.x - r * 0.75, at.y - r * 0.95, std::max(1.0, r * 0.28), std::max(0.7, r * 0.12));
    cairo_fill(cr);
}

// Repaints just the near, lower part of the rim. Called with the same at, r and skin after
// something was drawn standing in the hole, it covers the root of that thing.
void skin_hole_lip(cairo_t* cr, Vec2 at, double r, Color skin) {
    const Color rim = mix(skin, pal::FLESH_SORE, 0.6);
    cairo_save(cr);
    cairo_rectangle(cr, at.x - r * 2, at.y + r * 0.1, r * 4, r * 2);
    cairo_clip(cr);
    // The opening is smaller than the hole in skin_hole: its bottom lies at 0.70 r instead of 0.86
    // r, so the lip overlaps the shaft a little.
    auto ring = [&](cairo_t* k) {
        ellipse_path(k, at.x, at.y, r * 1.5, r * 1.34);
        ellipse_path(k, at.x, at.y + r * 0.08, r * 0.92, r * 0.62);
    };
    // Even-odd leaves the inner ellipse unpainted, so what stands in the hole still shows through.
    // The restore brings back the caller's fill rule.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    shape_no_outline(cr, ring, rim, r * 0.22);
    stroke(
        cr, [&](cairo_t* k) { ellipse_path(k, at.x, at.y + r * 0.08, r * 0.92, r * 0.62); },
        with_alpha(pal::OUTLINE, 0.85), std::max(1.2, r * 0.14));
    cairo_restore(cr);
}

// The body is a chain of 27 overlapping circles along the curve. Their spacing grows with the
// curve's length, so a long, thin worm would need a larger N to avoid looking beaded.
void worm(cairo_t* cr, Vec2 base, Vec2 c1, Vec2 c2, Vec2 tip, double thick) {
    constexpr int N = 26;
    Vec2 pts[N + 1];
    double rad[N + 1];
    for (int i = 0; i <= N; ++i) {
        const double t = i / static_cast<double>(N);
        pts[i] = bezier(base, c1, c2, tip, t);
        // Thick at the root, a swollen band a third of the way up, a blunt head.
        const double band = t > 0.3 && t < 0.44 ? 1.14 : 1.0;
        // The radius tapers to half, and the last samples shrink further to round the head. With
        // thick = 10 the root is 10 and the tip 10 * 0.5 * 0.8 = 4. The band covers samples 8 to
        // 11.
        rad[i] = thick * (1.0 - 0.5 * t) * band * (t > 0.92 ? 0.8 + (1 - t) * 2.5 : 1.0);
    }
    auto body = [&](cairo_t* k, double grow, Vec2 shift) {
        for (int i = 0; i <= N; ++i)
            ellipse_path(k, pts[i].x + shift.x, pts[i].y + shift.y, rad[i] + grow, rad[i] + grow);
    };
    cairo_save(cr);
    // With the winding rule, overlapping circles merge into one solid body; even-odd would punch
    // gaps where two of them cross.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    set_color(cr, pal::OUTLINE);
    body(cr, std::max(1.5, thick * 0.22), {0, 0});
    cairo_fill(cr);
    set_color(cr, pal::WORM_SHADE);
    body(cr, 0, {0, 0});
    // The path is kept so that the clip can use the same body. The wider dark body beneath stays
    // visible as the outline.
    cairo_fill_preserve(cr);
    cairo_clip(cr);
    // Lit along the side towards the tube.
    set_color(cr, pal::WORM);
    // Shrinking and shifting up and left leaves the shade colour along the lower right. The
    // smallest radius is 0.4 thick at the tip, so it stays positive after losing 0.18 thick.
    body(cr, -thick * 0.18, {-thick * 0.28, -thick * 0.22});
    cairo_fill(cr);
    // The swollen band is rawer, and fine rings mark the segments.
    set_color(cr, mix(pal::WORM, pal::FLESH_SORE, 0.45), 0.85);
    // The band's circles are gathered into one path and filled once, because separate translucent
    // fills would darken where they overlap.
    for (int i = 0; i <= N; ++i) {
        const double t = i / static_cast<double>(N);
        if (t > 0.3 && t < 0.44) ellipse_path(cr, pts[i].x, pts[i].y, rad[i], rad[i]);
    }
    cairo_fill(cr);
    for (int i = 2; i < N - 1; i += 2) {
        // The direction comes from the neighbours on both sides, which is why the loop stops short
        // of both ends. The floor on len avoids dividing by zero when points coincide.
        const Vec2 d = pts[i + 1] - pts[i - 1];
        const double len = std::max(1e-6, d.length());
        const Vec2 n{-d.y / len, d.x / len};
        stroke(
            cr,
            [&](cairo_t* k) {
                cairo_move_to(k, pts[i].x - n.x * rad[i], pts[i].y - n.y * rad[i]);
                // The control points are pushed along d, so each ring bows towards the head and
                // the body looks round.
                cairo_curve_to(k, pts[i].x - n.x * rad[i] * 0.3 + d.x / len * rad[i] * 0.35,
                               pts[i].y - n.y * rad[i] * 0.3 + d.y / len * rad[i] * 0.35,
                               pts[i].x + n.x * rad[i] * 0.3 + d.x / len * rad[i] * 0.35,
                               pts[i].y + n.y * rad[i] * 0.3 + d.y / len * rad[i] * 0.35,
                               pts[i].x + n.x * rad[i], pts[i].y + n.y * rad[i]);
            },
            with_alpha(shadow_of(pal::WORM_SHADE), 0.55), std::max(0.8, thick * 0.1));
    }
    // The wet shine down its back.
    stroke(
        cr,
        [&](cairo_t* k) {
            cairo_move_to(k, pts[3].x - thick * 0.45, pts[3].y - thick * 0.3);
            for (int i = 4; i <= N - 3; ++i)
                cairo_line_to(k, pts[i].x - rad[i] * 0.45, pts[i].y - rad[i] * 0.3);
        },
        with_alpha(pal::OFF_WHITE, 0.55), std::max(1.0, thick * 0.16));
    cairo_restore(cr);
    // Its mouth: a raw ring round a dark pit.
    const Vec2 m = pts[N];
    shape_no_outline(
        cr, [&](cairo_t* k) { ellipse_path(k, m.x, m.y, rad[N] * 0.75, rad[N] * 0.7); }, pal::FLESH_RAW);
    shape_no_outline(
        cr, [&](cairo_t* k) { ellipse_path(k, m.x, m.y, rad[N] * 0.42, rad[N] * 0.38); }, pal::HOLE_DEEP);
}

// The skin is a polygon built from offsets on either side of a sampled centre line. Swapping the
// ends of the curve also swaps the lit and the shaded side, as both follow its direction.
void flesh_tube(cairo_t* cr, Vec2 a, Vec2 b, Vec2 c, Vec2 d, double half_from, double half_to, Color skin,
                int folds) {
    constexpr int N = 32;
    Vec2 left[N + 1], right[N + 1], mid[N + 1], across[N + 1];
    double half[N + 1];
    for (int i = 0; i <= N; ++i) {
        const double t = i / static_cast<double>(N);
        mid[i] = bezier(a, b, c, d, t);
        const Vec2 next = bezier(a, b, c, d, std::min(1.0, t + 0.01)),
                   prev = bezier(a, b, c, d, std::max(0.0, t - 0.01));
        // At the two ends the clamped t makes this a one-sided difference. Only its direction
        // counts, as the length is divided out below.
        const Vec2 dir = next - prev;
        const double len = std::max(1e-6, dir.length());
        across[i] = {-dir.y / len, dir.x / len};
        // Wide where it leaves the body, narrowing fast, a little swollen under the far end.
        half[i] =
            half_to + (half_from - half_to) * std::pow(1 - t, 2.2) + (t > 0.85 ? (t - 0.85) * half_to : 0);
        // At t = 0 the half width is half_from, and at t = 1 it is 1.15 half_to because of the
        // swelling. From 20 to 10, the middle is already down to about 12.2.
        left[i] = mid[i] + across[i] * half[i];
        right[i] = mid[i] - across[i] * half[i];
    }
    auto outline = [&](cairo_t* k) {
        cairo_move_to(k, left[0].x, left[0].y);
        for (int i = 1; i <= N; ++i) cairo_line_to(k, left[i].x, left[i].y);
        for (int i = N; i >= 0; --i) cairo_line_to(k, right[i].x, right[i].y);
        cairo_close_path(k);
    };
    const double line = std::max(2.0, half_to * 0.14);
    shape(cr, outline, skin, half_to * 0.45, line);
    cairo_save(cr);
    outline(cr);
    cairo_clip(cr);
    // A tendon down its lit side, a shadow down the other.
    stroke(
        cr,
        [&](cairo_t* k) {
            cairo_move_to(k, mid[2].x + across[2].x * half[2] * 0.35,
                          mid[2].y + across[2].y * half[2] * 0.35);
            for (int i = 3; i <= N - 3; ++i)
                cairo_line_to(k, mid[i].x + across[i].x * half[i] * 0.35,
                              mid[i].y + across[i].y * half[i] * 0.35);
        },
        with_alpha(mix(skin, pal::OFF_WHITE, 0.25), 0.6), half_to * 0.16);
    // The stroke is centred on the right edge and the clip removes its outer half, so the shadow
    // reaches 0.35 half_to into the tube.
    stroke(
        cr,
        [&](cairo_t* k) {
            cairo_move_to(k, right[0].x, right[0].y);
            for (int i = 1; i <= N; ++i) cairo_line_to(k, right[i].x, right[i].y);
        },
        with_alpha(mix(shadow_of(skin), pal::BRUISE, 0.3), 0.8), half_to * 0.7);
    // Creases across, where the skin bunches.
    for (int j = 0; j < folds; ++j) {
        // Spreads the creases over samples 2 to 29 by integer division: four folds land on 2, 11,
        // 20 and 29. The max guards the division when there is a single fold, which lands on 2.
        const int i = 2 + (j * (N - 5)) / std::max(1, folds - 1);
        // Long and short creases alternate. They start on the lit side and end just past the
        // middle.
        const double reach = j % 2 ? 0.55 : 0.9;
        const Vec2 l = mid[i] + across[i] * half[i] * reach, r = mid[i] - across[i] * half[i] * 0.2;
        const Vec2 along = mid[std::min(N, i + 1)] - mid[i];
        stroke(
            cr,
            [&](cairo_t* k) {
                cairo_move_to(k, l.x, l.y);
                cairo_curve_to(k, mid[i].x + along.x * 1.2 + across[i].x * half[i] * 0.3,
                               mid[i].y + along.y * 1.2 + across[i].y * half[i] * 0.3,
                               mid[i].x + along.x * 1.2 - across[i].x * half[i] * 0.3,
                               mid[i].y + along.y * 1.2 - across[i].y * half[i] * 0.3, r.x, r.y);
            },
            with_alpha(shadow_of(shadow_of(skin)), 0.6), std::max(1.2, half_to * 0.1));
    }
    cairo_restore(cr);
}

// sway moves the lower end sideways while the top stays at from. The bead hangs below length, so
// the run ends about 1.07 width further down: 46.4 for length 40 and width 6.
void blood_run(cairo_t* cr, Vec2 from, double length, double width, double sway) {
    const double x = from.x, y = from.y;
    auto run = [&](cairo_t* k) {
        cairo_move_to(k, x - width * 0.55, y);
        cairo_curve_to(k, x - width * 0.45 + sway * 0.3, y + length * 0.35, x - width * 0.2 + sway,
                       y + length * 0.7, x - width * 0.3 + sway, y + length);
        // Going from pi down to 0 passes pi/2, the lowest point with y downwards, so the end is
        // rounded below. cairo_arc would go over the top instead.
        cairo_arc_negative(k, x + sway, y + length, width * 0.42, M_PI, 0);
        cairo_curve_to(k, x + width * 0.2 + sway, y + length * 0.7, x + width * 0.4 + sway * 0.3,
                       y + length * 0.35, x + width * 0.55, y);
        cairo_close_path(k);
        // A bead gathered at the end, about to fall.
        ellipse_path(k, x + sway, y + length + width * 0.35, width * 0.62, width * 0.72);
    };
    cairo_save(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    stroke(cr, run, pal::BLOOD_CLOT, std::max(1.5, width * 0.3));
    shape_no_outline(cr, run, pal::BLOOD_OLD, width * 0.25);
    cairo_restore(cr);
    stroke(
        cr,
        [&](cairo_t* k) {
            cairo_move_to(k, x - width * 0.18, y + length * 0.1);
            cairo_curve_to(k, x - width * 0.15 + sway * 0.3, y + length * 0.4, x + sway * 0.8 - width * 0.1,
                           y + length * 0.7, x + sway - width * 0.12, y + length * 0.92);
        },
        with_alpha(pal::OFF_WHITE, 0.32), std::max(0.8, width * 0.14));
}

void blood_stain(cairo_t* cr, Vec2 at, double rx, double ry, uint32_t seed) {
    constexpr int N = 14;
    double f[N];
    Rng rng(seed);
    // The factors are drawn once, before the path lambda, because the outline is built twice and
    // the stroke and fill must match. They scale the radii by 0.78 to 1.18.
    for (double& v : f) v = 1.0 + rng.uniform(-0.22, 0.18);
    auto stain = [&](cairo_t* k) {
        for (int i = 0; i < N; ++i) {
            const double a = 2 * M_PI * i / N;
            const double px = at.x + std::cos(a) * rx * f[i], py = at.y + std::sin(a) * ry * f[i];
            if (i == 0)
                cairo_move_to(k, px, py);
            else
                cairo_line_to(k, px, py);
        }
        cairo_close_path(k);
    };
    // Stroked before the fill, which then covers the inner half and leaves a dark border outside.
    stroke(cr, stain, pal::BLOOD_CLOT, std::max(1.5, ry * 0.18));
    shape_no_outline(cr, stain, pal::BLOOD_OLD, ry * 0.2);
    set_color(cr, pal::BLOOD_CLOT, 0.7);
    // The dark patch and the glint below stay within about 0.7 of the radii, inside even the
    // deepest dent of the edge, so no clip is needed.
    ellipse_path(cr, at.x + rx * 0.15, at.y + ry * 0.1, rx * 0.45, ry * 0.4);
    cairo_fill(cr);
    set_color(cr, pal::OFF_WHITE, 0.3);
    ellipse_path(cr, at.x - rx * 0.35, at.y - ry * 0.3, rx * 0.22, ry * 0.14);
    cairo_fill(cr);
}

}  // namespace game::art::detail
