// The ordinary features of a face, drawn in head coordinates.
#include <cmath>
#include <functional>

#include "game/art/Draw.hpp"
#include "game/art/FigureLayout.hpp"
#include "game/art/FigureMonsterParts.hpp"

namespace game::art::detail {

using engine::Vec2;
namespace pal = palette;

namespace {

// Paints the ordinary features of a head, one function for each, from a description that says what
// they look like and a HeadGeometry that says where they sit. The features stay aligned because
// they read the same geometry: eyes, glasses and monocle share eye_dx and eye_y, and the stubble
// is cut to the same face_path that draws the face. Sizes are multiplied by s, so a feature scales
// with its head. No state is kept between calls, and scattered marks use fixed seeds so that they
// can come out alike on each drawing. Most functions trust the caller to skip absent features.
Color brow_color(const FigureDescription& f) { return f.eyebrows.color ? *f.eyebrows.color : f.hair_color; }
// Derived from the skin, so a nose follows any skin colour without a setting of its own.
Color nose_color(const FigureDescription& f) { return mix(f.skin, pal::SKIN_ROSY, 0.35); }

}  // namespace

// Adds the closed outline of the head to the current path, clockwise from the crown, and neither
// fills nor clears anything. draw_face paints and shades with it and draw_beard clips to it, so a
// change here moves the stubble's limits too.
void face_path(cairo_t* cr, const FigureDescription& f, const HeadGeometry& g) {
    const double w = g.w, h = g.h, s = g.s;
    // These are the values of an oval head; a case below overrides only what differs. jaw and
    // chin_w are fractions of w, crown sets how broad the top is, and drop pushes the chin down.
    double jaw = 0.86, chin_w = 0.4, drop = 0, crown = 0.58;
    switch (f.head) {
        case HeadShape::Round:
            jaw = 0.95;
            chin_w = 0.52;
            crown = 0.6;
            break;
        case HeadShape::Square:
            jaw = 1.0;
            chin_w = 0.66;
            crown = 0.85;
            break;
        case HeadShape::Long:
            jaw = 0.9;
            chin_w = 0.45;
            break;
        case HeadShape::Slim:
            jaw = 0.8;
            chin_w = 0.34;
            break;
        case HeadShape::Oval:
            break;
        case HeadShape::Pointed:
            jaw = 0.88;
            chin_w = 0.42;
            break;
    }
    // Runs after the head shape so that it can adjust it. A prominent chin only widens a narrow
    // one: Slim goes from 0.34 to 0.46 while Square keeps 0.66. A thin chin replaces the width
    // outright and pulls the jaw in, for Round from 0.95 to 0.76.
    if (f.chin == ChinShape::Prominent) {
        chin_w = std::max(chin_w, 0.46);
        drop = 26 * s;
    } else if (f.chin == ChinShape::Thin) {
        jaw *= 0.8;
        chin_w = 0.16;
        drop = 8 * s;
    }
    // The height at which the outline reaches its full width. The control points before and after
    // it share that x, so the edge passes through vertically and without a kink.
    const double temple = f.head == HeadShape::Square ? -0.3 : -0.12;
    // A pointed crown swells from the temples to its tip; the others are round over the top.
    const double top = -h - g.crown, shoulder = g.crown > 0 ? 0.14 : crown;
    cairo_move_to(cr, 0, top);
    // With g.crown at 0 the control point is level with the top, so both halves meet there in a
    // smooth curve. A positive crown puts it lower than the top, and the two halves meet at an
    // angle, which makes the point.
    cairo_curve_to(cr, shoulder * w, top + 0.45 * g.crown, w, -0.72 * h, w, temple * h);
    cairo_curve_to(cr, w, 0.38 * h, jaw * w, 0.66 * h, chin_w * w, 0.9 * h + drop * 0.4);
    // The curve doesn't reach its control points: the chin ends at 0.975 h + 0.85 drop. A
    // prominent chin, with drop = 26 s, therefore comes out about 22 s lower than a normal one.
    cairo_curve_to(cr, chin_w * w * 0.5, h + drop, -chin_w * w * 0.5, h + drop, -chin_w * w,
                   0.9 * h + drop * 0.4);
    cairo_curve_to(cr, -jaw * w, 0.66 * h, -w, 0.38 * h, -w, temple * h);
    cairo_curve_to(cr, -w, -0.72 * h, -shoulder * w, top + 0.45 * g.crown, 0, top);
    cairo_close_path(cr);
}

// Fills the head first, then builds up the shading from the sockets to the jaw, then draws the
// creases. The other features aren't drawn here. The order matters because the translucent layers
// darken or lighten what already lies below them.
void draw_face(cairo_t* cr, const FigureDescription& f, const HeadGeometry& g) {
    auto path = [&](cairo_t* c) { face_path(c, f, g); };
    shape(cr, path, f.skin, 16 * g.s);
    // The shading stays inside the outline; what lies wholly within it is drawn with no clip.
    const Outline outline(cr, path);
    // centre and radii describe an ellipse that must cover all that the callback paints. It is
    // what decides whether clipping is needed, so a value that is too small could let paint run
    // over the edge of the face.
    const auto inside = [&](Vec2 centre, Vec2 radii, const std::function<void()>& draw) {
        outline.draw_inside(cr, path, centre, radii, draw);
    };
    // Sunken sockets and hollow cheeks: the tube above leaves every face tired.
    const Color hollow = mix(shadow_of(f.skin), Color(0.35, 0.3, 0.4), 0.25);
    for (double sx : {-1.0, 1.0}) {
        // The socket grows with eyes.size, so large eyes keep a dark rim around them. Round eyes
        // are 25 by 19 before scaling, against 40 by 30 here.
        const Vec2 c{sx * g.eye_dx, g.eye_y + 4 * g.s}, r{40 * g.s * f.eyes.size, 30 * g.s * f.eyes.size};
        inside(c, r, [&] {
            set_color(cr, hollow, 0.55);
            ellipse_path(cr, c.x, c.y, r.x, r.y);
            cairo_fill(cr);
        });
    }
    for (double sx : {-1.0, 1.0}) {
        // Set a little further out and lower than the cheek point, and much fainter than the
        // sockets: 0.2 against 0.55.
        const Vec2 c{sx * g.cheek_dx * 1.15, g.cheek_y + 10 * g.s}, r{16 * g.s, 30 * g.s};
        inside(c, r, [&] {
            set_color(cr, hollow, 0.2);
            ellipse_path(cr, c.x, c.y, r.x, r.y);
            cairo_fill(cr);
        });
    }
    // Bags under the eyes, one a little heavier than the other: nobody here sleeps.
    for (double sx : {-1.0, 1.0}) {
        // The bags move down as the eyes grow. On the viewer's right the width is 6 s, so the box
        // is 30 s by 12 s and the covering ellipse about 42 s by 17 s. If the curve or its width
        // changes, that ellipse has to change with it.
        const double x = sx * g.eye_dx, y = g.eye_y + 30 * g.s * f.eyes.size, width = (sx > 0 ? 6 : 5) * g.s;
        // The curve and its round ends lie in a box of half size (24 s + width, 6 s + width), and the
        // box in the ellipse through its corners.
        inside({x, y}, Vec2{24 * g.s + width, 6 * g.s + width} * M_SQRT2, [&] {
            stroke(
                cr,
                [&](cairo_t* c) {
                    cairo_move_to(c, x - 24 * g.s, y - 6 * g.s);
                    cairo_curve_to(c, x - 10 * g.s, y + 5 * g.s, x + 10 * g.s, y + 5 * g.s, x + 24 * g.s,
                                   y - 6 * g.s);
                },
                with_alpha(mix(hollow, palette::BRUISE, 0.4), sx > 0 ? 0.5 : 0.38), width);
        });
    }
    // The tube hangs overhead: the brow catches it, the jaw sinks into shadow.
    inside({-0.12 * g.w, -0.72 * g.h}, {0.62 * g.w, 0.26 * g.h}, [&] {
        // The light sits slightly to the viewer's left of the middle and ends at 0.98 h above the
        // centre, just short of the crown of a round-topped head.
        set_color(cr, palette::TUBE_LIGHT, 0.1);
        ellipse_path(cr, -0.12 * g.w, -0.72 * g.h, 0.62 * g.w, 0.26 * g.h);
        cairo_fill(cr);
    });
    // The ellipse is centred below the chin and wider than the head, so only its upper part, from
    // 0.68 h down, falls on the face. The clip to the outline is what keeps the rest from being
    // painted beside the jaw.
    inside({0, g.h * 1.02}, {g.w * 1.05, g.h * 0.34}, [&] {
        set_color(cr, hollow, 0.22);
        ellipse_path(cr, 0, g.h * 1.02, g.w * 1.05, g.h * 0.34);
        cairo_fill(cr);
    });
    // Lines from the nose to the mouth corners.
    for (double sx : {-1.0, 1.0})
        stroke(
            cr,
            [&](cairo_t* c) {
                // Both ends are taken from nose_y and mouth_y, so the crease stretches or shortens
                // with the distance between nose and mouth.
                cairo_move_to(c, sx * 34 * g.s, g.nose_y + 8 * g.s);
                cairo_curve_to(c, sx * 50 * g.s, g.nose_y + 30 * g.s, sx * 52 * g.s, g.mouth_y - 10 * g.s,
                               sx * 50 * g.s, g.mouth_y + 6 * g.s);
            },
            with_alpha(shadow_of(f.skin), 0.8), 3 * g.s);
    // A short arched crease above the chin, its middle at 0.83 h. It marks the chin as a separate
    // bulge, which the longer outline alone wouldn't show.
    if (f.chin == ChinShape::Prominent) {
        stroke(
            cr,
            [&](cairo_t* c) {
                cairo_move_to(c, -22 * g.s, g.h * 0.86);
                cairo_curve_to(c, -10 * g.s, g.h * 0.82, 10 * g.s, g.h * 0.82, 22 * g.s, g.h * 0.86);
            },
            shadow_of(f.skin), 5 * g.s);
    }
    // Last, after the fill, the shading and the creases are all in place.
    grain(cr, 0.35, 41);
}

// The ear's centre lies 4 s inside the head's side, so its inner half overlaps the face and no gap
// can open between them. draw_earrings repeats the 0.06 h and the 38 * size to find the lower end
// of the ear; change them in both places.
void draw_ears(cairo_t* cr, const FigureDescription& f, const HeadGeometry& g) {
    const double rx = 24 * f.ears.size * g.s, ry = 38 * f.ears.size * g.s;
    for (double sx : {-1.0, 1.0}) {
        const double x = sx * (g.w - 4 * g.s), y = 0.06 * g.h;
        shape(
            cr, [&](cairo_t* c) { ellipse_path(c, x, y, rx, ry); }, f.skin, 6 * g.s);
        stroke(
            cr,
            [&](cairo_t* c) {
                // Cairo measures angles from the positive x axis, so 0 faces outwards on the
                // viewer's right and pi on the left. The fold covers 1.2 radians to each side of
                // that direction.
                const double mid = sx > 0 ? 0.0 : M_PI;
                cairo_arc(c, x + sx * 2, y, rx * 0.5, mid - 1.2, mid + 1.2);
            },
            shadow_of(f.skin), 4 * g.s);
    }
}

// Draws the hair that belongs behind the head, the counterpart of draw_hair, which draws what lies
// over the brow. Short, Slick and Bald have nothing behind the head and reach the default case. A
// new style needs a decision in both functions.
void draw_hair_back(cairo_t* cr, const FigureDescription& f, const HeadGeometry& g) {
    const double w = g.w, h = g.h, s = g.s;
    const Color c = f.hair_color;
    switch (f.hair) {
        case HairStyle::Long:
            shape(
                cr,
                [&](cairo_t* k) {
                    // The hair stands 40 s above the head and about 50 s out at the sides, so a
                    // rim of it shows round a face drawn in front.
                    cairo_move_to(k, 0, -h - 40 * s);
                    cairo_curve_to(k, w + 40 * s, -h - 30 * s, w + 55 * s, -0.2 * h, w + 50 * s, 0.5 * h);
                    cairo_curve_to(k, w + 50 * s, h, w + 60 * s, h + 60 * s, w + 30 * s, h + 95 * s);
                    // Two falls of hair, the neck showing between them.
                    cairo_line_to(k, 0.5 * w, h + 80 * s);
                    // The gap between the two falls reaches up to 0.72 h. That is above the end of
                    // the chin, so a face in front covers the top of the gap and only the neck
                    // shows in it.
                    cairo_line_to(k, 0.42 * w, 0.72 * h);
                    cairo_line_to(k, -0.42 * w, 0.72 * h);
                    cairo_line_to(k, -0.5 * w, h + 80 * s);
                    cairo_line_to(k, -w - 30 * s, h + 95 * s);
                    cairo_curve_to(k, -w - 60 * s, h + 60 * s, -w - 50 * s, h, -w - 50 * s, 0.5 * h);
                    cairo_curve_to(k, -w - 55 * s, -0.2 * h, -w - 40 * s, -h - 30 * s, 0, -h - 40 * s);
                    cairo_close_path(k);
                },
                c, 14 * s);
            break;
        case HairStyle::Straight:
            shape(
                cr,
                [&](cairo_t* k) {
                    // Built like the long hair, with a notch for the neck, but the falls have
                    // straight sides and are cut off level at h + 40 s instead of tapering to h +
                    // 95 s.
                    cairo_move_to(k, 0, -h - 34 * s);
                    cairo_curve_to(k, w + 36 * s, -h - 30 * s, w + 40 * s, -0.4 * h, w + 38 * s, 0.3 * h);
                    cairo_line_to(k, w + 46 * s, h + 40 * s);
                    cairo_line_to(k, 0.5 * w, h + 40 * s);
                    cairo_line_to(k, 0.44 * w, 0.72 * h);
                    cairo_line_to(k, -0.44 * w, 0.72 * h);
                    cairo_line_to(k, -0.5 * w, h + 40 * s);
                    cairo_line_to(k, -w - 46 * s, h + 40 * s);
                    cairo_line_to(k, -w - 38 * s, 0.3 * h);
                    cairo_curve_to(k, -w - 40 * s, -0.4 * h, -w - 36 * s, -h - 30 * s, 0, -h - 34 * s);
                    cairo_close_path(k);
                },
                c, 12 * s);
            break;
        case HairStyle::Curly:
            blob(
                cr,
                [&](cairo_t* k) {
                    // Seventeen circles follow an arc from 0.95 pi to 2.05 pi, which is over the
                    // top of the head since y grows downwards, and a little past the horizontal at
                    // both ends. At i = 8 the angle is 1.5 pi, the crown. Radii of 46 s and 40 s
                    // take turns to make the edge uneven.
                    for (int i = 0; i <= 16; ++i) {
                        const double a = M_PI * (0.95 + 1.1 * i / 16.0);
                        const double rr = (i % 2 ? 40 : 46) * s;
                        ellipse_path(k, std::cos(a) * (w + 26 * s), std::sin(a) * (h + 18 * s) - 0.05 * h, rr,
                                     rr);
                    }
                    // The arc ends near the ears; four more circles on each side, at 0, 0.22, 0.44
                    // and 0.66 h, carry the curls on down to the jaw.
                    for (double sx : {-1.0, 1.0})
                        for (int i = 0; i < 4; ++i)
                            ellipse_path(k, sx * (w + 22 * s), (0.0 + 0.22 * i) * h, 38 * s, 38 * s);
                },
                c, 12 * s);
            break;
        case HairStyle::Ponytails:
            for (double sx : {-1.0, 1.0}) {
                shape(
                    cr,
                    [&](cairo_t* k) {
                        // The tail is rooted 10 s inside the side of the head, so its start is
                        // hidden by a head in front. It swings out widest in the middle and ends
                        // in a point at 0.95 h.
                        cairo_move_to(k, sx * (w - 10 * s), -0.55 * h);
                        cairo_curve_to(k, sx * (w + 120 * s), -0.6 * h, sx * (w + 140 * s), 0.4 * h,
                                       sx * (w + 70 * s), 0.95 * h);
                        cairo_curve_to(k, sx * (w + 50 * s), 0.5 * h, sx * (w + 30 * s), -0.1 * h,
                                       sx * (w - 10 * s), -0.3 * h);
                        cairo_close_path(k);
                    },
                    c, 10 * s);
                // The ties that hold them, bright so the two tails read as two.
                shape(
                    cr, [&](cairo_t* k) { ellipse_path(k, sx * (w + 22 * s), -0.45 * h, 18 * s, 22 * s); },
                    pal::DANGER_RED, 3 * s, 3 * s);
            }
            break;
        case HairStyle::Bun:
            // The bun reaches from 86 s above the crown line -h to 18 s below it. That overlap
            // makes it sit on the head instead of floating over it.
            shape(
                cr, [&](cairo_t* k) { ellipse_path(k, 0, -h - 34 * s, 62 * s, 52 * s); }, c, 10 * s);
            break;
        default:
            break;
    }
}

// Draws the hair on top of the head and over the brow. Long, Ponytails and Bun share one front and
// differ only in what draw_hair_back adds, so a change to that front alters all three.
void draw_hair(cairo_t* cr, const FigureDescription& f, const HeadGeometry& g) {
    const double w = g.w, h = g.h, s = g.s;
    const Color c = f.hair_color;
    // The common outline of Short and Slick. side_low is how far the hair comes down at the sides
    // and fringe where the hairline runs, both as fractions of h with negative values above the
    // centre. Short, with -0.05 and -0.6, thus hangs lower than Slick, with -0.2 and -0.72. The
    // outer edge stands 8 s or more off the head so that no scalp shows round it.
    auto cap = [&](cairo_t* k, double side_low, double fringe) {
        cairo_move_to(k, -w - 8 * s, side_low * h);
        cairo_curve_to(k, -w - 16 * s, -0.85 * h, -0.55 * w, -h - 34 * s, 0, -h - 30 * s);
        cairo_curve_to(k, 0.55 * w, -h - 34 * s, w + 16 * s, -0.85 * h, w + 8 * s, side_low * h);
        cairo_line_to(k, w - 10 * s, side_low * h);
        cairo_curve_to(k, w - 4 * s, -0.4 * h, 0.75 * w, fringe * h, 0.3 * w, (fringe - 0.04) * h);
        cairo_curve_to(k, 0, fringe * h + 14 * s, -0.4 * w, (fringe - 0.1) * h, -0.7 * w, fringe * h);
        cairo_curve_to(k, -w + 4 * s, -0.4 * h, -w + 10 * s, side_low * h, -w + 10 * s, side_low * h);
        cairo_close_path(k);
    };
    switch (f.hair) {
        case HairStyle::Short:
            shape(
                cr, [&](cairo_t* k) { cap(k, -0.05, -0.6); }, c, 10 * s);
            break;
        case HairStyle::Slick:
            shape(
                cr, [&](cairo_t* k) { cap(k, -0.2, -0.72); }, c, 10 * s);
            for (int i = 0; i < 4; ++i)
                stroke(
                    cr,
                    [&](cairo_t* k) {
                        // Four streaks, at -0.5, -0.2, 0.1 and 0.4 of w, start at the slick
                        // hairline of -0.72 h and sweep back to the right. If the fringe passed to
                        // cap changes, this start has to move with it.
                        const double x = (-0.5 + 0.3 * i) * w;
                        cairo_move_to(k, x, -0.72 * h);
                        cairo_curve_to(k, x + 10 * s, -0.9 * h, x + 30 * s, -h, x + 50 * s, -h - 10 * s);
                    },
                    mix(c, pal::OFF_WHITE, 0.3), 4 * s);
            break;
        case HairStyle::Curly:
            blob(
                cr,
                [&](cairo_t* k) {
                    // Eleven circles over the top, placed slightly inside the edge of the head,
                    // overlap the larger ring that draw_hair_back puts behind it.
                    for (int i = 0; i <= 10; ++i) {
                        const double a = M_PI * (1.05 + 0.9 * i / 10.0);
                        ellipse_path(k, std::cos(a) * (w - 4 * s), std::sin(a) * (h - 6 * s) - 0.05 * h,
                                     36 * s, 36 * s);
                    }
                    // A row of five across the brow fills the space under the arc and gives the
                    // hairline its bumps.
                    for (int i = 0; i < 5; ++i)
                        ellipse_path(k, (-0.6 + 0.3 * i) * w, -0.62 * h, 30 * s, 28 * s);
                },
                c, 10 * s);
            // Curl marks keep the mass from reading as a plain cap.
            for (int i = 0; i < 7; ++i)
                stroke(
                    cr,
                    [&](cairo_t* k) {
                        // The marks use a slightly shorter arc and a smaller radius than the
                        // curls, so they stay within the mass. Each is an open arc, and the seven
                        // are evenly spread because i / 6.0 runs from 0 to 1.
                        const double a = M_PI * (1.1 + 0.8 * i / 6.0);
                        const double x = std::cos(a) * (w - 10 * s),
                                     y = std::sin(a) * (h - 10 * s) - 0.05 * h;
                        cairo_arc(k, x, y, 13 * s, 0.3, 4.2);
                    },
                    shadow_of(c), 4 * s);
            break;
        case HairStyle::Long:
        case HairStyle::Ponytails:
        case HairStyle::Bun:
            shape(
                cr,
                [&](cairo_t* k) {
                    // The parting is at 0.08 w, a little off the middle, where both inner curves
                    // meet at -0.8 h. From there the hair falls to each side as far as 0.2 h.
                    cairo_move_to(k, -w - 12 * s, 0.2 * h);
                    cairo_curve_to(k, -w - 20 * s, -0.85 * h, -0.55 * w, -h - 34 * s, 0, -h - 28 * s);
                    cairo_curve_to(k, 0.55 * w, -h - 34 * s, w + 20 * s, -0.85 * h, w + 12 * s, 0.2 * h);
                    cairo_curve_to(k, w - 6 * s, -0.2 * h, 0.5 * w, -0.62 * h, 0.08 * w, -0.8 * h);
                    cairo_curve_to(k, -0.3 * w, -0.6 * h, -w + 6 * s, -0.3 * h, -w + 2 * s, 0.2 * h);
                    cairo_close_path(k);
                },
                c, 10 * s);
            break;
        case HairStyle::Straight:
            // A straight fringe cut across the forehead.
            shape(
                cr,
                [&](cairo_t* k) {
                    // The outer edge is close to the long hair's, but the inner edge has straight
                    // lines: level at -0.42 h over the brow and straight down beside the face to
                    // 0.25 h.
                    cairo_move_to(k, -w - 12 * s, 0.25 * h);
                    cairo_curve_to(k, -w - 20 * s, -0.85 * h, -0.55 * w, -h - 34 * s, 0, -h - 28 * s);
                    cairo_curve_to(k, 0.55 * w, -h - 34 * s, w + 20 * s, -0.85 * h, w + 12 * s, 0.25 * h);
                    cairo_line_to(k, w - 12 * s, 0.25 * h);
                    cairo_line_to(k, w - 16 * s, -0.42 * h);
                    cairo_line_to(k, -w + 16 * s, -0.42 * h);
                    cairo_line_to(k, -w + 12 * s, 0.25 * h);
                    cairo_close_path(k);
                },
                c, 10 * s);
            for (int i = 1; i < 6; ++i)
                stroke(
                    cr,
                    [&](cairo_t* k) {
                        // i from 1 to 5 gives factors of -2/3, -1/3, 0, 1/3 and 2/3. The strands
                        // start just above the cut edge and lean towards the middle as they rise,
                        // since their upper x is 0.9 of the lower.
                        const double x = (-1 + i / 3.0) * (w - 20 * s);
                        cairo_move_to(k, x, -0.44 * h);
                        cairo_line_to(k, x * 0.9, -0.75 * h);
                    },
                    shadow_of(c), 3 * s);
            break;
        case HairStyle::Bald:
            break;
    }
}

// Draws one eye around (x, y), where rx and ry are its half sizes. The order is white, iris,
// pupil, glint, lid, outline: the lid has to hide part of the iris, and the outline covers the
// seams of all of them. shift is added to the look's own gaze, so an animation can move the eyes
// without changing the description. The skin colour serves only the lid and the bags of a tired
// eye.
void draw_eye(cairo_t* cr, double x, double y, double rx, double ry, EyeShape shape_, const EyeLook& look,
              Color skin, Vec2 shift) {
    // The one outline used for the fill, the clip, the rim and the final stroke, so these can't
    // drift apart. The almond's curves stay inside their control points: the upper lid rises to
    // 1.125 ry and the lower one sinks to 0.975 ry.
    auto white = [&](cairo_t* k) {
        if (shape_ == EyeShape::Almond) {
            cairo_move_to(k, x - rx, y);
            cairo_curve_to(k, x - rx * 0.4, y - ry * 1.5, x + rx * 0.4, y - ry * 1.5, x + rx, y);
            cairo_curve_to(k, x + rx * 0.4, y + ry * 1.3, x - rx * 0.4, y + ry * 1.3, x - rx, y);
            cairo_close_path(k);
        } else {
            ellipse_path(k, x, y, rx, ry);
        }
    };
    shape_no_outline(cr, white, pal::EYE_WHITE);
    // All that colours the eye stays in the white; what lies wholly within it is drawn with no clip.
    const Outline outline(cr, white);
    // Passes the disc's own centre and radius as the region to test, so a disc near the lids is
    // cut at the edge of the white.
    const auto disc = [&](double cx, double cy, double r, Color c) {
        outline.draw_inside(cr, white, {cx, cy}, {r, r}, [&] {
            set_color(cr, c);
            ellipse_path(cr, cx, cy, r, r);
            cairo_fill(cr);
        });
    };
    // Lids pinned back leave a small iris afloat in the white.
    const double ir = shape_ == EyeShape::Stretched ? rx * 0.42 : std::min(ry * 1.0, rx * 0.62);
    // A round eye of 25 by 19 has an iris of 15.5, so a full sideways gaze moves it by 25 - 10.85
    // = 14.15. Its edge then lies about 4.6 beyond the white and is cut off, as in a real sidelong
    // look. The factor 0.8 below makes vertical movement smaller still.
    const double ix = x + (look.gaze.x + shift.x) * (rx - ir * 0.7);
    const double iy = y + (look.gaze.y + shift.y) * (ry - ir * 0.5) * 0.8;
    disc(ix, iy, ir, look.iris);
    // The pupil goes over the iris and the glint over both. A blank eye loses the pupil but keeps
    // the glint.
    if (look.pupil) disc(ix, iy, ir * 0.34, pal::NEAR_BLACK);
    disc(ix - ir * 0.35, iy - ir * 0.35, ir * 0.2, pal::OFF_WHITE);
    if (shape_ == EyeShape::Tired) {
        // A heavy upper lid over half the eye.
        cairo_save(cr);
        // The lid is a plain rectangle larger than the eye, so the clip gives it its curved upper
        // edge. The restore must come before the outline is stroked, or the outer half of that
        // line would be cut away.
        white(cr);
        cairo_clip(cr);
        set_color(cr, shadow_of(skin));
        // The 2 pixels of margin make sure the rectangle covers the upper rim. Its lower edge
        // comes close to y - 0.05 ry, where the lid line drawn further down begins and ends.
        cairo_rectangle(cr, x - rx - 2, y - ry - 2, 2 * rx + 4, ry * 0.95);
        cairo_fill(cr);
        cairo_restore(cr);
    }
    if (shape_ == EyeShape::Stretched) {
        // The raw rim of lids pulled back, and the wire hooks that hold them, up to the brow and
        // down to the cheek.
        stroke(cr, white, pal::BLOOD, std::max(4.0, rx * 0.34));
        // dir picks the upper or the lower lid and dx one of the two hooks on it. Each wire
        // spreads outwards to 1.5 times its starting distance and ends 0.95 rx beyond the lid,
        // where the small knob is set; for rx = 25 and ry = 27 that is about 51 from the centre.
        for (const double dir : {-1.0, 1.0}) {
            const double y0 = y + dir * ry, y1 = y + dir * (ry + rx * 0.95);
            for (const double dx : {-0.45, 0.45}) {
                stroke(
                    cr,
                    [&](cairo_t* k) {
                        cairo_move_to(k, x + dx * rx, y0);
                        cairo_line_to(k, x + dx * rx * 1.5, y1);
                    },
                    Color(0.78, 0.8, 0.82), std::max(2.0, rx * 0.1));
                shape(
                    cr, [&](cairo_t* k) { ellipse_path(k, x + dx * rx * 1.5, y1, rx * 0.13, rx * 0.13); },
                    Color(0.78, 0.8, 0.82), std::max(1.5, rx * 0.06));
            }
        }
    }
    // Stroked after all that fills the eye, so it tidies the cut edges. The lower limit of 2.5
    // keeps very small eyes outlined.
    stroke(cr, white, pal::OUTLINE, std::max(2.5, rx * 0.14));
    if (shape_ == EyeShape::Tired) {
        stroke(
            cr,
            [&](cairo_t* k) {
                // Drawn after the outline and 2 pixels wider than the eye on each side, so the
                // edge of the lid reads as a fold of skin lying over it.
                cairo_move_to(k, x - rx - 2, y - ry * 0.05);
                cairo_curve_to(k, x - rx * 0.3, y - ry * 0.2, x + rx * 0.3, y - ry * 0.2, x + rx + 2,
                               y - ry * 0.05);
            },
            pal::OUTLINE, std::max(3.0, rx * 0.2));
        // Dark bags under the eye.
        for (int i = 0; i < 2; ++i)
            stroke(
                cr,
                [&](cairo_t* k) {
                    // The first bag lies around 1.45 ry below the centre and the second around 2
                    // ry. The second is narrower, 0.70 rx to each side against 0.85, so the pair
                    // tapers down the cheek.
                    const double yy = y + ry * (1.45 + 0.55 * i);
                    cairo_move_to(k, x - rx * (0.85 - 0.15 * i), yy - ry * 0.3);
                    cairo_curve_to(k, x - rx * 0.3, yy + ry * 0.2, x + rx * 0.3, yy + ry * 0.2,
                                   x + rx * (0.85 - 0.15 * i), yy - ry * 0.3);
                },
                mix(shadow_of(skin), Color(0.35, 0.25, 0.35), 0.5), std::max(3.0, rx * 0.18));
    }
}

// Picks the base size for the eye shape, scales it and places as many eyes as the description asks
// for. draw_eye does the drawing, and shift is passed to each of them, so they move together.
void draw_eyes(cairo_t* cr, const FigureDescription& f, const HeadGeometry& g, Vec2 shift) {
    double rx = 25, ry = 19;
    switch (f.eyes.shape) {
        case EyeShape::Round:
            break;
        case EyeShape::Small:
            rx = 14;
            ry = 10;
            break;
        case EyeShape::Tired:
            rx = 25;
            ry = 18;
            break;
        case EyeShape::Almond:
            rx = 28;
            ry = 15;
            break;
        case EyeShape::Stretched:
            rx = 25;
            ry = 27;
            break;
    }
    rx *= f.eyes.size * g.s;
    ry *= f.eyes.size * g.s;
    // A single eye sits in the middle and is 1.3 times as large. It takes the look of the right
    // eye; the left one's colour and gaze have no effect.
    if (f.eyes.count == 1) {
        draw_eye(cr, 0, g.eye_y, rx * 1.3, ry * 1.3, f.eyes.shape, f.eyes.right, f.skin, shift);
        return;
    }
    // Viewer's left is the resident's right eye.
    draw_eye(cr, -g.eye_dx, g.eye_y, rx, ry, f.eyes.shape, f.eyes.right, f.skin, shift);
    // Only this eye uses the left look, so eyes of different colours depend on the order of these
    // two calls' arguments.
    draw_eye(cr, g.eye_dx, g.eye_y, rx, ry, f.eyes.shape, f.eyes.left, f.skin, shift);
    // Further eyes climb the brow in pairs, since i / 2 is an integer division: i = 2 goes to the
    // viewer's left and i = 3 to the right, both 60 s above the eye line, and i = 4 starts the
    // next pair at 85 s. They are 0.8 as large and use the right eye's look.
    for (int i = 2; i < f.eyes.count; ++i)
        draw_eye(cr, (i % 2 ? 1 : -1) * g.eye_dx * 0.5, g.eye_y - (35 + 25 * (i / 2)) * g.s, rx * 0.8,
                 ry * 0.8, f.eyes.shape, f.eyes.right, f.skin, shift);
}

// A count of 0 has to be dealt with before the call, since every count but 1 takes the path for
// two brows. The colour comes from the hair unless the description sets one.
void draw_eyebrows(cairo_t* cr, const FigureDescription& f, const HeadGeometry& g) {
    const double s = g.s, t = f.eyebrows.thickness;
    const Color c = brow_color(f);
    const double y = g.brow_y, dx = g.eye_dx;
    if (f.eyebrows.count == 1) {
        // One brow straight across both eyes.
        outlined_stroke(
            cr,
            [&](cairo_t* k) {
                // The curve rises over each eye and dips to y + 4 s in the middle, so a single
                // brow still shows the form of two that have grown together.
                cairo_move_to(k, -dx - 32 * s, y + 6 * s);
                cairo_curve_to(k, -dx, y - 10 * s, -12 * s, y - 2 * s, 0, y + 4 * s);
                cairo_curve_to(k, 12 * s, y - 2 * s, dx, y - 10 * s, dx + 32 * s, y + 6 * s);
            },
            c, 14 * t * s, 3 * s);
        return;
    }
    for (double sx : {-1.0, 1.0}) {
        // inner is the end near the nose and outer the end near the temple, on whichever side sx
        // selects. The outer end lies further from the eye's centre, 32 s against 28 s.
        const double inner = sx * (dx - 28 * s), outer = sx * (dx + 32 * s);
        switch (f.eyebrows.shape) {
            case BrowShape::Straight:
                outlined_stroke(
                    cr,
                    [&](cairo_t* k) {
                        cairo_move_to(k, inner, y + 2 * s);
                        cairo_line_to(k, outer, y - 2 * s);
                    },
                    c, 11 * t * s, 3 * s);
                break;
            case BrowShape::Arched:
                outlined_stroke(
                    cr,
                    [&](cairo_t* k) {
                        cairo_move_to(k, inner, y + 4 * s);
                        cairo_curve_to(k, sx * dx, y - 16 * s, sx * (dx + 20 * s), y - 12 * s, outer,
                                       y + 6 * s);
                    },
                    c, 9 * t * s, 3 * s);
                break;
            case BrowShape::Thin:
                // This shape is a bare line in the outline colour. The hair colour and the
                // description's brow colour don't affect it.
                stroke(
                    cr,
                    [&](cairo_t* k) {
                        cairo_move_to(k, inner, y + 4 * s);
                        cairo_curve_to(k, sx * dx, y - 12 * s, sx * (dx + 20 * s), y - 10 * s, outer,
                                       y + 4 * s);
                    },
                    pal::OUTLINE, 5 * t * s);
                break;
            case BrowShape::Bushy: {
                // A big shaggy brow: a thick wedge with a ragged top.
                shape(
                    cr,
                    [&](cairo_t* k) {
                        // thickness scales the wedge but not its ragged edge. With t and s at 1,
                        // th is 22: the top starts 12.1 above y, and the middle point, i = 3, lies
                        // 12.1 + 8 + 7 = 27.1 above it, since the sine adds a hump and odd points
                        // stick up by 7.
                        const double th = 22 * t * s;
                        cairo_move_to(k, inner, y + th * 0.5);
                        const int n = 6;
                        for (int i = 0; i <= n; ++i) {
                            const double u = i / static_cast<double>(n);
                            const double x = inner + (outer - inner) * u;
                            const double yy =
                                y - th * 0.55 - std::sin(u * M_PI) * 8 * s - (i % 2 ? 7 * s : 0);
                            cairo_line_to(k, x, yy);
                        }
                        // Returns below the hairs to the inner end. The extra 6 s is multiplied by
                        // sx so that the tail points to the temple on both sides.
                        cairo_line_to(k, outer + sx * 6 * s, y + th * 0.3);
                        cairo_curve_to(k, outer, y + th * 0.6, inner, y + th * 0.9, inner, y + th * 0.5);
                        cairo_close_path(k);
                    },
                    c, 4 * s, 3 * s);
                break;
            }
        }
    }
}

// The local s already includes nose.size, so a larger nose grows around nose_y, which itself stays
// where the geometry put it. Outline widths given as plain numbers don't grow with it.
void draw_nose(cairo_t* cr, const FigureDescription& f, const HeadGeometry& g) {
    const double s = g.s * f.nose.size, y = g.nose_y;
    const Color c = nose_color(f);
    switch (f.nose.shape) {
        case NoseShape::Small:
            shape(
                cr, [&](cairo_t* k) { ellipse_path(k, 0, y, 15 * s, 12 * s); }, c, 4 * s, 3.5);
            break;
        case NoseShape::Pointed:
            shape(
                cr,
                [&](cairo_t* k) {
                    // The shape is lopsided on purpose of its outline: the tip reaches 22 s to the
                    // viewer's right but only 12 s to the left, which makes a face seen from the
                    // front appear to have a nose in three-quarter view.
                    cairo_move_to(k, -4 * s, y - 40 * s);
                    cairo_curve_to(k, 6 * s, y - 20 * s, 18 * s, y, 22 * s, y + 8 * s);
                    cairo_curve_to(k, 10 * s, y + 14 * s, -6 * s, y + 14 * s, -12 * s, y + 8 * s);
                    cairo_curve_to(k, -8 * s, y - 10 * s, -8 * s, y - 26 * s, -4 * s, y - 40 * s);
                    cairo_close_path(k);
                },
                c, 4 * s, 3.5);
            break;
        case NoseShape::Round:
            shape(
                cr,
                [&](cairo_t* k) {
                    // The nostril wings come first and the ball of the nose afterwards, so only
                    // their outer parts remain visible.
                    ellipse_path(k, -20 * s, y + 6 * s, 13 * s, 11 * s);
                    ellipse_path(k, 20 * s, y + 6 * s, 13 * s, 11 * s);
                },
                c, 3 * s);
            shape(
                cr, [&](cairo_t* k) { ellipse_path(k, 0, y, 25 * s, 23 * s); }, c, 6 * s);
            break;
        case NoseShape::Big:
            shape(
                cr,
                [&](cairo_t* k) {
                    ellipse_path(k, -30 * s, y + 10 * s, 19 * s, 16 * s);
                    ellipse_path(k, 30 * s, y + 10 * s, 19 * s, 16 * s);
                },
                c, 4 * s);
            shape(
                cr,
                [&](cairo_t* k) {
                    // The bridge starts 55 s above nose_y and spreads to 36 s on each side. It is
                    // drawn over the wings, which reach 49 s, so 13 s of each still shows.
                    cairo_move_to(k, -10 * s, y - 55 * s);
                    cairo_curve_to(k, -14 * s, y - 30 * s, -40 * s, y - 12 * s, -36 * s, y + 10 * s);
                    cairo_curve_to(k, -34 * s, y + 38 * s, 34 * s, y + 38 * s, 36 * s, y + 10 * s);
                    cairo_curve_to(k, 40 * s, y - 12 * s, 14 * s, y - 30 * s, 10 * s, y - 55 * s);
                    cairo_close_path(k);
                },
                c, 9 * s);
            break;
        case NoseShape::Long:
            shape(
                cr,
                [&](cairo_t* k) {
                    // Nearly the same width all the way down, from 60 s above nose_y to about 36 s
                    // below it. Its length comes from both ends, so it also comes nearer to the
                    // mouth than the small nose.
                    cairo_move_to(k, -8 * s, y - 60 * s);
                    cairo_curve_to(k, -12 * s, y - 20 * s, -22 * s, y + 14 * s, -18 * s, y + 26 * s);
                    cairo_curve_to(k, -12 * s, y + 40 * s, 12 * s, y + 40 * s, 18 * s, y + 26 * s);
                    cairo_curve_to(k, 22 * s, y + 14 * s, 12 * s, y - 20 * s, 8 * s, y - 60 * s);
                    cairo_close_path(k);
                },
                c, 6 * s);
            break;
        case NoseShape::Hooked:
            shape(
                cr,
                [&](cairo_t* k) {
                    // One side bulges out to the right before it turns back under the tip, which
                    // gives the hook. The shape isn't mirrored, so the x values can't be replaced
                    // by a loop over sx.
                    cairo_move_to(k, -6 * s, y - 58 * s);
                    cairo_curve_to(k, 20 * s, y - 50 * s, 44 * s, y - 10 * s, 34 * s, y + 22 * s);
                    cairo_curve_to(k, 28 * s, y + 34 * s, 12 * s, y + 30 * s, 8 * s, y + 22 * s);
                    cairo_curve_to(k, -4 * s, y + 30 * s, -26 * s, y + 30 * s, -28 * s, y + 14 * s);
                    cairo_curve_to(k, -30 * s, y, -14 * s, y - 20 * s, -6 * s, y - 58 * s);
                    cairo_close_path(k);
                },
                c, 8 * s);
            break;
    }
    // Nostrils.
    if (f.nose.shape != NoseShape::Small && f.nose.shape != NoseShape::Pointed) {
        // Only the four broader shapes get nostrils. The big nose has them further apart and
        // lower, 16 s and 22 s against 9 s and 14 s, because its underside is larger. Both
        // ellipses go into one fill.
        set_color(cr, pal::OUTLINE, 0.8);
        const double ny = y + (f.nose.shape == NoseShape::Big ? 22 : 14) * s;
        const double nx = (f.nose.shape == NoseShape::Big ? 16 : 9) * s;
        ellipse_path(cr, -nx, ny, 5 * s, 3.5 * s);
        ellipse_path(cr, nx, ny, 5 * s, 3.5 * s);
        cairo_fill(cr);
    }
}

// Draws one frame of the mouth. open is the frame's opening, 0 for closed, and monster selects the
// wound, which is tested first and returns early. After that an opening or a big smile shows the
// inside of the mouth, and what is left falls to the closed forms at the end.
void draw_mouth(cairo_t* cr, const FigureDescription& f, const HeadGeometry& g, int open, bool monster) {
    const double s = g.s, y = g.mouth_y;
    double mw = 40 * f.mouth.width * s;
    // The two factors multiply: a big smile of a monster is 40 * 1.35 * 1.45 = 78.3 s to each
    // side. The limit of 70 s in the wound call then takes over; a neutral monster mouth, at 66.7
    // s, stays just under it.
    if (f.mouth.shape == MouthShape::BigSmile) mw *= 1.35;
    if (monster) mw *= 1.45;
    const bool full = f.mouth.lips == LipStyle::Full;
    const Color lip = f.mouth.lip_color;
    if (monster) {
        // Stretched too wide, torn at the corners, too many teeth.
        wound_mouth(cr, 0, y, std::min(mw * 1.15, 70 * s), (6 + 12 * open) * s, f.skin, true, s);
        return;
    }
    if (open > 0 || f.mouth.shape == MouthShape::BigSmile) {
        // An opening of 1 gives 14 s, the same as a big smile at rest, and 2 gives 23 s. A big
        // smile therefore doesn't jump when talking starts with frame 1.
        const double oh = open > 0 ? (5 + 9 * open) * s : 14 * s;
        const double lift = f.mouth.shape == MouthShape::BigSmile ? 10 * s : 0;
        // Kept as one lambda because it is filled, used as the clip and stroked as the lips. The
        // corners are raised by lift, which bends a big smile upwards.
        auto inside = [&](cairo_t* k) {
            cairo_move_to(k, -mw, y - lift);
            cairo_curve_to(k, -mw * 0.5, y - oh * 0.6, mw * 0.5, y - oh * 0.6, mw, y - lift);
            cairo_curve_to(k, mw * 0.6, y + oh * 1.4, -mw * 0.6, y + oh * 1.4, -mw, y - lift);
            cairo_close_path(k);
        };
        shape_no_outline(cr, inside, pal::MOUTH_INSIDE);
        // Teeth and tongue are drawn larger than the opening and cut to it. The restore comes
        // before the lips are stroked, so that their line keeps its full width on both sides of
        // the edge.
        cairo_save(cr);
        inside(cr);
        cairo_clip(cr);
        if (f.mouth.teeth || f.mouth.shape == MouthShape::BigSmile) {
            set_color(cr, pal::TEETH);
            // The band of teeth ends at y - 0.25 oh + 4 s, and the dividing lines below stop at
            // the same height. Change the two together, or the lines will run short of the teeth
            // or past them.
            cairo_rectangle(cr, -mw, y - oh, 2 * mw, oh * 0.75 + 4 * s);
            cairo_fill(cr);
            stroke(
                cr,
                [&](cairo_t* k) {
                    // Five lines at thirds of the half width, from -2/3 to 2/3, divide the band
                    // into six teeth.
                    for (int i = -2; i <= 2; ++i) {
                        cairo_move_to(k, i * mw / 3, y - oh);
                        cairo_line_to(k, i * mw / 3, y - oh * 0.25 + 4 * s);
                    }
                },
                shadow_of(pal::TEETH), 2 * s);
        }
        set_color(cr, mix(pal::LIPS, pal::MOUTH_INSIDE, 0.3));
        // The tongue is centred below the bottom of the opening's middle, so only its upper part
        // shows. It comes after the teeth and would cover them where they meet.
        ellipse_path(cr, 0, y + oh * 1.1, mw * 0.5, oh * 0.45);
        cairo_fill(cr);
        cairo_restore(cr);
        if (full) {
            outlined_stroke(cr, inside, lip, 10 * s, 3);
        } else {
            stroke(cr, inside, pal::OUTLINE, 4);
        }
        return;
    }
    // Closed mouths.
    double curve = 0;
    // A positive curve raises the corners and lowers the middle. With 12 s the corners are 12 s
    // above y and the middle about 5 s below it; a frown's -10 s turns this round. A big smile has
    // already returned, so a straight line is left for Neutral alone.
    if (f.mouth.shape == MouthShape::Smile) curve = 12 * s;
    if (f.mouth.shape == MouthShape::Frown) curve = -10 * s;
    if (full) {
        shape(
            cr,
            [&](cairo_t* k) {
                // Full lips keep the same outline for each expression; only the line stroked
                // across them at the end bends.
                cairo_move_to(k, -mw, y);
                cairo_curve_to(k, -mw * 0.6, y - 20 * s, -mw * 0.2, y - 24 * s, 0, y - 14 * s);
                cairo_curve_to(k, mw * 0.2, y - 24 * s, mw * 0.6, y - 20 * s, mw, y);
                cairo_curve_to(k, mw * 0.6, y + 34 * s, -mw * 0.6, y + 34 * s, -mw, y);
                cairo_close_path(k);
            },
            lip, 6 * s, 3.5);
    } else if (f.mouth.lips == LipStyle::Normal) {
        shape_no_outline(
            cr,
            [&](cairo_t* k) {
                // Normal lips are just a tinted patch below the line, and it moves a little with
                // curve. Thin lips match neither branch and are shown by the line alone.
                cairo_move_to(k, -mw * 0.7, y + 2 * s + curve * 0.3);
                cairo_curve_to(k, -mw * 0.3, y + 16 * s + curve * 0.4, mw * 0.3, y + 16 * s + curve * 0.4,
                               mw * 0.7, y + 2 * s + curve * 0.3);
                cairo_close_path(k);
            },
            mix(lip, f.skin, 0.35));
    }
    stroke(
        cr,
        [&](cairo_t* k) {
            // Drawn last, so it separates the lips whatever their style. It spans the full mw,
            // while the patch for normal lips covers only 0.7 of it.
            cairo_move_to(k, -mw, y - curve);
            cairo_curve_to(k, -mw * 0.4, y + curve * 0.9, mw * 0.4, y + curve * 0.9, mw, y - curve);
        },
        pal::OUTLINE, 4.5);
}

// Hangs the shape from a point 24 s above the mouth line, so the mustache follows the mouth and
// not the nose. None draws nothing.
void draw_mustache(cairo_t* cr, const FigureDescription& f, const HeadGeometry& g) {
    const double s = g.s, y = g.mouth_y - 24 * s;
    const Color c = f.hair_color;
    switch (f.mustache) {
        case MustacheStyle::Small:
            shape(
                cr,
                [&](cairo_t* k) {
                    // Stays clear of the mouth: its lowest points, at the tips, are still 14 s
                    // above the mouth line. The second half repeats the first with x negated, so
                    // an edit to one side must be made to the other.
                    cairo_move_to(k, 0, y - 8 * s);
                    cairo_curve_to(k, 20 * s, y - 14 * s, 40 * s, y - 4 * s, 46 * s, y + 10 * s);
                    cairo_curve_to(k, 24 * s, y + 8 * s, 10 * s, y + 6 * s, 0, y + 2 * s);
                    cairo_curve_to(k, -10 * s, y + 6 * s, -24 * s, y + 8 * s, -46 * s, y + 10 * s);
                    cairo_curve_to(k, -40 * s, y - 4 * s, -20 * s, y - 14 * s, 0, y - 8 * s);
                    cairo_close_path(k);
                },
                c, 4 * s);
            break;
        case MustacheStyle::Large:
            // A walrus: wide, heavy, drooping past the mouth corners.
            shape(
                cr,
                [&](cairo_t* k) {
                    // The tips end at y + 34 s, which is 10 s below the mouth line, and at 84 s to
                    // each side they lie well outside a normal mouth of 40 s.
                    cairo_move_to(k, 0, y - 16 * s);
                    cairo_curve_to(k, 34 * s, y - 26 * s, 78 * s, y - 10 * s, 84 * s, y + 34 * s);
                    cairo_curve_to(k, 66 * s, y + 22 * s, 56 * s, y + 30 * s, 44 * s, y + 22 * s);
                    cairo_curve_to(k, 30 * s, y + 30 * s, 14 * s, y + 18 * s, 0, y + 14 * s);
                    cairo_curve_to(k, -14 * s, y + 18 * s, -30 * s, y + 30 * s, -44 * s, y + 22 * s);
                    cairo_curve_to(k, -56 * s, y + 30 * s, -66 * s, y + 22 * s, -84 * s, y + 34 * s);
                    cairo_curve_to(k, -78 * s, y - 10 * s, -34 * s, y - 26 * s, 0, y - 16 * s);
                    cairo_close_path(k);
                },
                c, 6 * s);
            // Three strokes on each side fan out, from 11 s apart at the top to 14 s at the
            // bottom. The middle one is left out because the two halves of the mustache meet
            // there.
            for (int i = -3; i <= 3; ++i)
                if (i != 0)
                    stroke(
                        cr,
                        [&](cairo_t* k) {
                            cairo_move_to(k, i * 11 * s, y - 6 * s);
                            cairo_line_to(k, i * 14 * s, y + 12 * s);
                        },
                        shadow_of(c), 3 * s);
            break;
        case MustacheStyle::Handlebar:
            shape(
                cr,
                [&](cairo_t* k) {
                    // The ends curl up to y - 34 s, 58 s above the mouth line. Each side goes out
                    // along the top, round the curl and back along the bottom, and the left side
                    // is the right one in reverse order.
                    cairo_move_to(k, 0, y - 10 * s);
                    cairo_curve_to(k, 30 * s, y - 16 * s, 50 * s, y + 6 * s, 70 * s, y - 4 * s);
                    cairo_curve_to(k, 84 * s, y - 12 * s, 86 * s, y - 30 * s, 76 * s, y - 34 * s);
                    cairo_curve_to(k, 84 * s, y - 18 * s, 70 * s, y + 16 * s, 40 * s, y + 14 * s);
                    cairo_curve_to(k, 20 * s, y + 14 * s, 8 * s, y + 8 * s, 0, y + 6 * s);
                    cairo_curve_to(k, -8 * s, y + 8 * s, -20 * s, y + 14 * s, -40 * s, y + 14 * s);
                    cairo_curve_to(k, -70 * s, y + 16 * s, -84 * s, y - 18 * s, -76 * s, y - 34 * s);
                    cairo_curve_to(k, -86 * s, y - 30 * s, -84 * s, y - 12 * s, -70 * s, y - 4 * s);
                    cairo_curve_to(k, -50 * s, y + 6 * s, -30 * s, y - 16 * s, 0, y - 10 * s);
                    cairo_close_path(k);
                },
                c, 4 * s);
            break;
        case MustacheStyle::None:
            break;
    }
}

// Starts 18 s below the mouth line and ends in a point 100 s below it. It takes its place from the
// mouth and not from the chin, so a longer chin leaves more skin beneath it.
void draw_goatee(cairo_t* cr, const FigureDescription& f, const HeadGeometry& g) {
    const double s = g.s, y = g.mouth_y + 18 * s;
    shape(
        cr,
        [&](cairo_t* k) {
            cairo_move_to(k, -28 * s, y);
            cairo_curve_to(k, -10 * s, y - 6 * s, 10 * s, y - 6 * s, 28 * s, y);
            cairo_curve_to(k, 30 * s, y + 30 * s, 14 * s, y + 66 * s, 0, y + 82 * s);
            cairo_curve_to(k, -14 * s, y + 66 * s, -30 * s, y + 30 * s, -28 * s, y);
            cairo_close_path(k);
        },
        f.hair_color, 5 * s);
}

// Stubble is scattered dots, and any other value draws the full beard. That includes None, so the
// caller has to leave the part out for a clean-shaven face.
void draw_beard(cairo_t* cr, const FigureDescription& f, const HeadGeometry& g) {
    const double s = g.s;
    if (f.beard == BeardStyle::Stubble) {
        cairo_save(cr);
        // The dots are cut to this figure's own outline, which is why f and g must be those the
        // face was drawn with. The clip also clears the path, so the dots start on an empty one.
        face_path(cr, f, g);
        cairo_clip(cr);
        // The constant seed makes the pattern repeat, so the stubble doesn't flicker between two
        // drawings of the same face.
        Rng rng(5);
        set_color(cr, f.hair_color, 0.55);
        for (int i = 0; i < 260; ++i) {
            // The range goes 20 s beyond h to cover chins that are pushed down; what falls outside
            // the face is removed by the clip.
            const double x = rng.uniform(-g.w, g.w), y = rng.uniform(g.nose_y + 10 * s, g.h + 20 * s);
            // Leaves a strip free round the lips. Both numbers are drawn before the test, so a
            // skipped dot doesn't shift the sequence for those that follow.
            if (std::abs(y - g.mouth_y) < 14 * s && std::abs(x) < 40 * s) continue;
            ellipse_path(cr, x, y, 1.8 * s, 1.8 * s);
        }
        // One fill for all the dots: where two overlap, the translucent colour is laid down once
        // and no darker spot appears.
        cairo_fill(cr);
        cairo_restore(cr);
        return;
    }
    shape(
        cr,
        [&](cairo_t* k) {
            const double w = g.w, h = g.h;
            // Runs from one side of the face below the chin to the other, then back over the upper
            // lip at 28 s above the mouth line. Its lower end, h + 80 s, is far beyond the chin
            // even when that is prominent.
            cairo_move_to(k, -w - 4 * s, -0.1 * h);
            cairo_curve_to(k, -w - 10 * s, 0.6 * h, -0.5 * w, h + 70 * s, 0, h + 80 * s);
            cairo_curve_to(k, 0.5 * w, h + 70 * s, w + 10 * s, 0.6 * h, w + 4 * s, -0.1 * h);
            cairo_line_to(k, w - 14 * s, -0.1 * h);
            cairo_curve_to(k, w - 16 * s, g.nose_y, 0.6 * w, g.mouth_y - 30 * s, 0, g.mouth_y - 28 * s);
            cairo_curve_to(k, -0.6 * w, g.mouth_y - 30 * s, -w + 16 * s, g.nose_y, -w + 14 * s, -0.1 * h);
            cairo_close_path(k);
            // A second loop in the same path, around the mouth. Under cairo's winding rule the
            // direction of the two loops decides whether such an area is left open, so take care
            // when reordering the points above.
            ellipse_path(k, 0, g.mouth_y + 4 * s, 48 * s, 24 * s);
        },
        f.hair_color, 10 * s);
}

// The only place that works out where the mole goes. side_x turns the resident's own side into a
// direction on the picture, so the cheek must not be mirrored again by a caller.
Vec2 mole_position(const FigureDescription& f, const HeadGeometry& g) {
    return {side_x(f.mole.cheek) * g.cheek_dx * 0.95, g.cheek_y - 6 * g.s};
}

void draw_mole(cairo_t* cr, const FigureDescription& f, const HeadGeometry& g) {
    // Big and dark on purpose: it has to read on the smallest photo.
    const Vec2 p = mole_position(f, g);
    // The radius scales with both the mole's own size and the head. The highlight below is given
    // as parts of r and so keeps its place on the mole.
    const double r = 12 * f.mole.size * g.s;
    shape(
        cr, [&](cairo_t* k) { ellipse_path(k, p.x, p.y, r, r); }, pal::MOLE, 0, 2.5);
    set_color(cr, mix(pal::MOLE, pal::OFF_WHITE, 0.35));
    ellipse_path(cr, p.x - r * 0.35, p.y - r * 0.35, r * 0.25, r * 0.25);
    cairo_fill(cr);
}

// Collects all the spots in one path and fills them once. One generator serves both cheeks, so the
// right cheek continues the sequence and isn't a mirror image of the left.
void draw_freckles(cairo_t* cr, const FigureDescription& f, const HeadGeometry& g) {
    const double s = g.s;
    Rng rng(11);
    set_color(cr, mix(pal::FRECKLE, pal::OUTLINE, 0.2));
    for (double sx : {-1.0, 1.0})
        for (int i = 0; i < 11; ++i) {
            // Taking the radius evenly between 0 and 34 s, without a square root, crowds the spots
            // near the centre and thins them outwards. The factors 1.3 and 0.7 flatten the patch
            // to at most 44 s sideways and 24 s up or down.
            const double a = rng.uniform(0, 2 * M_PI), r = rng.uniform(0, 1) * 34 * s;
            const double x = sx * (g.cheek_dx * 0.8) + std::cos(a) * r * 1.3,
                         y = g.cheek_y - 12 * s + std::sin(a) * r * 0.7;
            ellipse_path(cr, x, y, 4.6 * s, 4.6 * s);
        }
    // Five spots across the bridge join the two patches, at -16, -8, 0, 8 and 16 s, with every
    // second one 6 s lower so that they don't form a line.
    for (int i = 0; i < 5; ++i)
        ellipse_path(cr, (-16 + 8 * i) * s, g.nose_y - 22 * s + (i % 2) * 6 * s, 4 * s, 4 * s);
    cairo_fill(cr);
}

// Each scar is reduced to its two end points, and the code after the switch draws them all alike.
// A new place needs only its a and b. An empty list draws nothing.
void draw_scars(cairo_t* cr, const FigureDescription& f, const HeadGeometry& g) {
    const double s = g.s;
    for (const FigureDescription::Scar& sc : f.scars) {
        const double sx = side_x(sc.side);
        Vec2 a, b;
        switch (sc.place) {
            case ScarPlace::Chin:
                a = {sx * 0.18 * g.w, 0.72 * g.h};
                b = {sx * 0.5 * g.w, 0.9 * g.h};
                break;
            case ScarPlace::Cheek:
                a = {sx * 0.45 * g.w, g.eye_y + 30 * s};
                b = {sx * 0.7 * g.w, g.mouth_y};
                break;
            case ScarPlace::Forehead:
                a = {sx * 0.05 * g.w, -0.6 * g.h};
                b = {sx * 0.55 * g.w, -0.35 * g.h};
                break;
            case ScarPlace::Eye:
                // Runs from 50 s above the eye to 50 s below, so the cut shows on brow and cheek
                // even where the eye itself covers its middle.
                a = {sx * g.eye_dx, g.eye_y - 50 * s};
                b = {sx * g.eye_dx + 6 * s, g.eye_y + 50 * s};
                break;
            case ScarPlace::Nose:
                // Slantwise across the bridge, clear of the eyes, long enough to read on a small photo.
                a = {sx * -0.22 * g.w, g.eye_y + 22 * s};
                b = {sx * 0.24 * g.w, g.nose_y + 8 * s};
                break;
        }
        // The cut goes first so that the stitches lie across it.
        outlined_stroke(
            cr,
            [&](cairo_t* k) {
                cairo_move_to(k, a.x, a.y);
                cairo_line_to(k, b.x, b.y);
            },
            pal::SCAR, 7 * s, 2.5);
        // n is the unit vector at right angles to the cut. The division by len needs a and b to be
        // different points, so a new place must not give the same point twice.
        const Vec2 d = b - a;
        const double len = d.length();
        const Vec2 n{-d.y / len, d.x / len};
        for (int i = 1; i <= 3; ++i) {
            // Stitches sit at a quarter, a half and three quarters of the cut. For an eye scar
            // with s = 1, d is (6, 100), so they lie 25 above the eye line, on it and 25 below,
            // each nearly level and 24 long.
            const Vec2 m = a + d * (i / 4.0);
            stroke(
                cr,
                [&](cairo_t* k) {
                    cairo_move_to(k, m.x - n.x * 12 * s, m.y - n.y * 12 * s);
                    cairo_line_to(k, m.x + n.x * 12 * s, m.y + n.y * 12 * s);
                },
                pal::OUTLINE, 3.5 * s);
        }
    }
}

// Each hat is built upwards from base, the line where it grips the head, and painted in the order
// crown, band, brim, so the later pieces cover the lower edge of the crown. The hats are sized
// from w and h, so they fit narrow and wide heads.
void draw_hat(cairo_t* cr, const FigureDescription& f, const HeadGeometry& g) {
    const double w = g.w, h = g.h, s = g.s;
    const double base = -0.62 * h;
    const Color c = f.hat.color, band = f.hat.band;
    switch (f.hat.style) {
        case HatStyle::Fedora: {
            shape(
                cr,
                [&](cairo_t* k) {
                    // The dent in the top comes from control points at 92 s between corners at 110
                    // s; the middle ends about 96 s above the head, some 13 s lower than the
                    // corners.
                    cairo_move_to(k, -0.86 * w, base);
                    cairo_curve_to(k, -0.9 * w, base - 80 * s, -0.8 * w, -h - 100 * s, -0.4 * w,
                                   -h - 110 * s);
                    cairo_curve_to(k, -0.15 * w, -h - 92 * s, 0.15 * w, -h - 92 * s, 0.4 * w, -h - 110 * s);
                    cairo_curve_to(k, 0.8 * w, -h - 100 * s, 0.9 * w, base - 80 * s, 0.86 * w, base);
                    cairo_close_path(k);
                },
                c, 14 * s);
            shape(
                cr,
                [&](cairo_t* k) {
                    cairo_move_to(k, -0.88 * w, base - 4 * s);
                    cairo_line_to(k, 0.88 * w, base - 4 * s);
                    cairo_line_to(k, 0.87 * w, base - 34 * s);
                    cairo_line_to(k, -0.87 * w, base - 34 * s);
                    cairo_close_path(k);
                },
                band, 0, 3);
            shape(
                cr,
                [&](cairo_t* k) {
                    // The brim is drawn last because it passes in front of both crown and band. It
                    // reaches 80 s beyond the head on each side, the widest of the hats here.
                    cairo_move_to(k, -w - 80 * s, base + 4 * s);
                    cairo_curve_to(k, -w - 40 * s, base - 26 * s, w + 40 * s, base - 26 * s, w + 80 * s,
                                   base + 4 * s);
                    cairo_curve_to(k, w + 30 * s, base + 26 * s, -w - 30 * s, base + 26 * s, -w - 80 * s,
                                   base + 4 * s);
                    cairo_close_path(k);
                },
                c, 6 * s);
            break;
        }
        case HatStyle::Bowler:
            shape(
                cr,
                [&](cairo_t* k) {
                    // A single curve makes the dome, and it stops short of its control points: its
                    // top is at 0.905 h + 90 s above the centre, not at h + 120 s. Lowering them
                    // much could let the head show through.
                    cairo_move_to(k, -0.9 * w, base);
                    cairo_curve_to(k, -0.95 * w, -h - 120 * s, 0.95 * w, -h - 120 * s, 0.9 * w, base);
                    cairo_close_path(k);
                },
                c, 16 * s);
            shape(
                cr, [&](cairo_t* k) { cairo_rectangle(k, -0.9 * w, base - 26 * s, 1.8 * w, 22 * s); }, band,
                0, 3);
            shape(
                cr,
                [&](cairo_t* k) {
                    // The ends lie 8 s above base and the middle below it, so the narrow brim
                    // curls up at the sides.
                    cairo_move_to(k, -w - 34 * s, base - 8 * s);
                    cairo_curve_to(k, -w, base + 14 * s, w, base + 14 * s, w + 34 * s, base - 8 * s);
                    cairo_curve_to(k, w + 20 * s, base + 18 * s, -w - 20 * s, base + 18 * s, -w - 34 * s,
                                   base - 8 * s);
                    cairo_close_path(k);
                },
                c, 4 * s);
            break;
        case HatStyle::FlatCap:
            shape(
                cr,
                [&](cairo_t* k) {
                    // The cap is deliberately uneven, fuller towards the viewer's right. It has no
                    // band, so the description's band colour isn't used.
                    cairo_move_to(k, -w - 6 * s, base + 6 * s);
                    cairo_curve_to(k, -w - 10 * s, -h - 50 * s, 0.6 * w, -h - 70 * s, w + 14 * s,
                                   base - 20 * s);
                    cairo_line_to(k, w + 6 * s, base + 6 * s);
                    cairo_close_path(k);
                },
                c, 12 * s);
            shape(
                cr,
                [&](cairo_t* k) {
                    // The peak comes after the cap and in its shadow colour, which sets it off
                    // although both are of the same cloth.
                    cairo_move_to(k, -0.7 * w, base + 2 * s);
                    cairo_curve_to(k, -0.5 * w, base + 40 * s, 0.6 * w, base + 40 * s, 0.85 * w,
                                   base + 2 * s);
                    cairo_close_path(k);
                },
                shadow_of(c), 0, 3.5);
            break;
        case HatStyle::Beanie:
            shape(
                cr,
                [&](cairo_t* k) {
                    // Fits closely, only 4 s wider than the head at its lower edge; the cuff drawn
                    // over it extends 10 s and hides that edge.
                    cairo_move_to(k, -w - 4 * s, base);
                    cairo_curve_to(k, -w - 6 * s, -h - 90 * s, w + 6 * s, -h - 90 * s, w + 4 * s, base);
                    cairo_close_path(k);
                },
                c, 14 * s);
            shape(
                cr,
                [&](cairo_t* k) {
                    rounded_rect_path(k, -w - 10 * s, base - 36 * s, 2 * w + 20 * s, 46 * s, 12 * s);
                },
                band, 0, 3.5);
            for (int i = -5; i <= 5; ++i)
                stroke(
                    cr,
                    [&](cairo_t* k) {
                        // Eleven ribs spread over the cuff. The outermost lie at 5 / 5.5 = 0.91 of
                        // w, and they run from base - 30 s to base + 4 s, inside the cuff's own
                        // limits of base - 36 s and base + 10 s.
                        cairo_move_to(k, i * w / 5.5, base - 30 * s);
                        cairo_line_to(k, i * w / 5.5, base + 4 * s);
                    },
                    shadow_of(band), 3 * s);
            break;
        case HatStyle::TopHat:
            shape(
                cr,
                [&](cairo_t* k) {
                    // Straight sides that narrow slightly towards the top, from 0.78 w to 0.72 w.
                    // At 200 s above the head it is the tallest hat, so the picture needs that
                    // much room above the crown.
                    cairo_move_to(k, -0.78 * w, base);
                    cairo_line_to(k, -0.72 * w, -h - 200 * s);
                    cairo_line_to(k, 0.72 * w, -h - 200 * s);
                    cairo_line_to(k, 0.78 * w, base);
                    cairo_close_path(k);
                },
                c, 16 * s);
            shape(
                cr, [&](cairo_t* k) { cairo_rectangle(k, -0.77 * w, base - 40 * s, 1.54 * w, 30 * s); }, band,
                0, 3);
            shape(
                cr,
                [&](cairo_t* k) {
                    cairo_move_to(k, -w - 50 * s, base);
                    cairo_curve_to(k, -w, base + 18 * s, w, base + 18 * s, w + 50 * s, base);
                    cairo_curve_to(k, w, base - 10 * s, -w, base - 10 * s, -w - 50 * s, base);
                    cairo_close_path(k);
                },
                c, 4 * s);
            break;
        case HatStyle::PilotCap:
            shape(
                cr,
                [&](cairo_t* k) {
                    // Unlike the other hats this one widens upwards, from 0.9 w at the band to 30
                    // s beyond the head, which gives the flared top of a uniform cap.
                    cairo_move_to(k, -0.9 * w, base);
                    cairo_line_to(k, -w - 30 * s, -h - 70 * s);
                    cairo_curve_to(k, -0.4 * w, -h - 96 * s, 0.4 * w, -h - 96 * s, w + 30 * s, -h - 70 * s);
                    cairo_line_to(k, 0.9 * w, base);
                    cairo_close_path(k);
                },
                c, 14 * s);
            shape(
                cr, [&](cairo_t* k) { cairo_rectangle(k, -0.9 * w, base - 34 * s, 1.8 * w, 30 * s); }, band,
                0, 3);
            shape(
                cr,
                [&](cairo_t* k) {
                    // The visor hangs from base down over the brow, its middle about 30 s lower.
                    // It is drawn after the band, so the two meet without a gap.
                    cairo_move_to(k, -0.85 * w, base);
                    cairo_curve_to(k, -0.6 * w, base + 40 * s, 0.6 * w, base + 40 * s, 0.85 * w, base);
                    cairo_close_path(k);
                },
                pal::NEAR_BLACK, 0, 3.5);
            shape(
                cr,
                [&](cairo_t* k) {
                    // The badge is a diamond centred 70 s above base. Its lower point, at 44 s,
                    // stays clear of the band, which ends at 34 s.
                    cairo_move_to(k, 0, base - 96 * s);
                    cairo_line_to(k, 26 * s, base - 70 * s);
                    cairo_line_to(k, 0, base - 44 * s);
                    cairo_line_to(k, -26 * s, base - 70 * s);
                    cairo_close_path(k);
                },
                pal::GOLD, 0, 3);
            break;
        case HatStyle::None:
            break;
    }
}

// Large eyes enlarge the lenses but small ones don't shrink them: eyes.size 1.5 gives 57 s, while
// 0.6 still gives 38 s. The style None isn't tested here, so the caller must not ask for glasses
// in that case.
void draw_glasses(cairo_t* cr, const FigureDescription& f, const HeadGeometry& g) {
    const double s = g.s, r = 38 * s * std::max(1.0, f.eyes.size);
    // Used for both the glass and the frame, so they match exactly. Any style other than Round
    // gives the square lens.
    auto lens = [&](cairo_t* k, double x) {
        if (f.glasses.style == GlassesStyle::Round)
            ellipse_path(k, x, g.eye_y, r, r * 0.9);
        else
            rounded_rect_path(k, x - r * 1.05, g.eye_y - r * 0.72, r * 2.1, r * 1.44, 8 * s);
    };
    // For each eye the glass goes first, then the reflection, then the frame over their edges, and
    // at last the arm that runs to the ear.
    for (double sx : {-1.0, 1.0}) {
        const double x = sx * g.eye_dx;
        shape_no_outline(
            cr, [&](cairo_t* k) { lens(k, x); }, with_alpha(pal::GLASS, 0.28));
        stroke(
            cr,
            [&](cairo_t* k) {
                cairo_move_to(k, x - r * 0.5, g.eye_y - r * 0.2);
                cairo_line_to(k, x - r * 0.1, g.eye_y - r * 0.55);
            },
            with_alpha(pal::OFF_WHITE, 0.8), 5 * s);
        outlined_stroke(
            cr, [&](cairo_t* k) { lens(k, x); }, f.glasses.frame, 7 * s, 2);
        outlined_stroke(
            cr,
            [&](cairo_t* k) {
                // The arm starts just outside a round lens and within the frame line of a square
                // one, whose edge is at 1.05 r. It ends 4 s beyond the side of the head, near the
                // ear.
                const double ex = sx * (g.eye_dx + r * 1.02);
                cairo_move_to(k, ex, g.eye_y - 6 * s);
                cairo_line_to(k, sx * (g.w + 4 * s), g.eye_y - 2 * s);
            },
            f.glasses.frame, 6 * s, 2);
    }
    outlined_stroke(
        cr,
        [&](cairo_t* k) {
            // The bridge starts slightly inside each lens edge so that its ends merge with the
            // frames. Its middle bows upwards over the nose.
            cairo_move_to(k, -g.eye_dx + r * 0.98, g.eye_y - 6 * s);
            cairo_curve_to(k, -10 * s, g.eye_y - 20 * s, 10 * s, g.eye_y - 20 * s, g.eye_dx - r * 0.98,
                           g.eye_y - 6 * s);
        },
        f.glasses.frame, 6 * s, 2);
}

// The eye is named from the resident's side and turned by side_x. The radius is fixed at 38 s and,
// unlike that of the glasses, takes no account of eyes.size.
void draw_monocle(cairo_t* cr, const FigureDescription& f, const HeadGeometry& g) {
    const double s = g.s, x = side_x(f.monocle.eye) * g.eye_dx, y = g.eye_y, r = 38 * s;
    shape_no_outline(
        cr, [&](cairo_t* k) { ellipse_path(k, x, y, r, r); }, with_alpha(pal::GLASS, 0.3));
    stroke(
        cr,
        [&](cairo_t* k) {
            cairo_move_to(k, x - r * 0.5, y - r * 0.1);
            cairo_line_to(k, x - r * 0.1, y - r * 0.5);
        },
        with_alpha(pal::OFF_WHITE, 0.85), 6 * s);
    outlined_stroke(
        cr, [&](cairo_t* k) { ellipse_path(k, x, y, r, r); }, pal::GOLD, 9 * s, 2.5);
    // The chain hangs to the collar.
    stroke(
        cr,
        [&](cairo_t* k) {
            // The chain begins at the lower right of the rim on both eyes, since these offsets
            // aren't mirrored, and ends 200 s below the eye.
            cairo_move_to(k, x + r * 0.6, y + r * 0.8);
            cairo_curve_to(k, x + r * 1.2, y + 100 * s, x + r * 0.4, y + 160 * s, x + r * 1.0, y + 200 * s);
        },
        pal::GOLD_DARK, 5 * s);
}

void draw_earrings(cairo_t* cr, const FigureDescription& f, const HeadGeometry& g) {
    const double s = g.s;
    for (double sx : {-1.0, 1.0}) {
        // This is the lower end of the ear as draw_ears places it. The hoop's centre is 18 s
        // further down and its radius 16 s, so its top hangs just under the lobe, where the arc
        // leaves a gap of 0.6 radians.
        const double x = sx * (g.w - 2 * s), y = 0.06 * g.h + 38 * f.ears.size * s;
        outlined_stroke(
            cr, [&](cairo_t* k) { cairo_arc(k, x, y + 18 * s, 16 * s, -M_PI / 2 + 0.3, 3 * M_PI / 2 - 0.3); },
            f.earrings.color, 6 * s, 2);
    }
}

void draw_piercings(cairo_t* cr, const FigureDescription& f, const HeadGeometry& g) {
    const double s = g.s;
    const Color metal = f.piercings.color;
    // Angles grow clockwise on the picture because y points down, so an arc from 0 to pi is the
    // lower half of a ring. The open part at the top is where the ring passes into the skin.
    auto ring = [&](double x, double y, double r, double from, double to) {
        outlined_stroke(
            cr, [&](cairo_t* k) { cairo_arc(k, x, y, r, from, to); }, metal, 5 * s, 2);
    };
    // Two rings through the resident's left brow (the viewer's right), one through the septum and
    // one at the corner of the lip: big enough to count on the smallest photo.
    for (int i = 0; i < 2; ++i) ring(g.eye_dx + (4 + 20 * i) * s, g.brow_y - 2 * s, 11 * s, 0.2, M_PI - 0.2);
    // This ring and the next go a little beyond the lower half, by 0.3 and 0.4 radians at each
    // end. The lip ring's negative x puts it on the viewer's left, the side opposite the brow
    // rings.
    ring(0, g.nose_y + 26 * s, 12 * s, -0.3, M_PI + 0.3);
    ring(-0.26 * g.w, g.mouth_y + 18 * s, 11 * s, -0.4, M_PI + 0.4);
}

void draw_headband(cairo_t* cr, const FigureDescription& f, const HeadGeometry& g) {
    const double w = g.w, h = g.h, s = g.s, y = -0.55 * h;
    shape(
        cr,
        [&](cairo_t* k) {
            // The lower edge runs left to right and the upper one back. Both are bent alike, with
            // the upper 36 s higher, so the band keeps the same height at the sides and in the
            // middle.
            cairo_move_to(k, -w - 8 * s, y + 20 * s);
            cairo_curve_to(k, -0.5 * w, y - 14 * s, 0.5 * w, y - 14 * s, w + 8 * s, y + 20 * s);
            cairo_line_to(k, w + 6 * s, y - 16 * s);
            cairo_curve_to(k, 0.5 * w, y - 50 * s, -0.5 * w, y - 50 * s, -w - 6 * s, y - 16 * s);
            cairo_close_path(k);
        },
        f.headband.color, 6 * s);
    // A bow on the side, so it reads as a headband and not a hat brim.
    const double bx = 0.72 * w, by = y - 30 * s;
    shape(
        cr,
        [&](cairo_t* k) {
            // Two closed loops start from the same point, one to each side, and differ in size so
            // that the bow looks tied by hand. The knot is drawn afterwards and hides the place
            // where they meet.
            cairo_move_to(k, bx, by);
            cairo_curve_to(k, bx + 20 * s, by - 50 * s, bx + 60 * s, by - 30 * s, bx + 44 * s, by + 4 * s);
            cairo_close_path(k);
            cairo_move_to(k, bx, by);
            cairo_curve_to(k, bx - 10 * s, by - 56 * s, bx - 50 * s, by - 44 * s, bx - 30 * s, by - 6 * s);
            cairo_close_path(k);
        },
        f.headband.color, 5 * s);
    shape(
        cr, [&](cairo_t* k) { ellipse_path(k, bx, by, 12 * s, 12 * s); }, shadow_of(f.headband.color), 0, 3);
}

// Puts the cigarette at 70 percent of the way to the viewer's right corner of the mouth, 28 s for
// a mouth of normal width. The 40 is the same half width that draw_mouth starts from, and the two
// should change together. The wider big smile isn't considered.
Vec2 cigarette_position(const FigureDescription& f, const HeadGeometry& g) {
    return {40 * f.mouth.width * g.s * 0.7, g.mouth_y + 4 * g.s};
}

void draw_cigarette(cairo_t* cr, const FigureDescription& f, const HeadGeometry& g) {
    const Vec2 p = cigarette_position(f, g);
    const double s = g.s;
    // Moves the origin to the lips and tilts the axes by 0.3 radians, about 17 degrees downwards
    // to the right, so the cigarette can be drawn as plain level rectangles. The matching restore
    // must come before the smoke, which would otherwise lean with it.
    cairo_save(cr);
    cairo_translate(cr, p.x, p.y);
    cairo_rotate(cr, 0.3);
    shape(
        cr, [&](cairo_t* k) { cairo_rectangle(k, 0, -7 * s, 90 * s, 14 * s); }, pal::OFF_WHITE, 0, 3);
    shape(
        cr, [&](cairo_t* k) { cairo_rectangle(k, 0, -7 * s, 26 * s, 14 * s); }, pal::GOLD, 0, 3);
    shape(
        cr, [&](cairo_t* k) { cairo_rectangle(k, 84 * s, -7 * s, 10 * s, 14 * s); }, pal::DANGER_GLOW, 0, 3);
    cairo_restore(cr);
    stroke(
        cr,
        [&](cairo_t* k) {
            // Back in head coordinates, this is an estimate of where the tilted tip lies, so it
            // has to be adjusted by hand if the length or the angle changes. From there the smoke
            // rises in two bends, up to 190 s.
            const double x = p.x + 88 * s, y = p.y + 22 * s;
            cairo_move_to(k, x, y - 14 * s);
            cairo_curve_to(k, x - 24 * s, y - 50 * s, x + 24 * s, y - 80 * s, x, y - 120 * s);
            cairo_curve_to(k, x - 20 * s, y - 140 * s, x + 10 * s, y - 170 * s, x + 4 * s, y - 190 * s);
        },
        with_alpha(pal::HAIR_WHITE, 0.65), 8 * s);
}

}  // namespace game::art::detail
