// What is drawn over the view: the dialogue box and its Skip button, the caption panel, the pause
// button, the quiz answer box, the badge and the trophy with their gold, the hands of the death.
#include <cmath>

#include "game/art/PictureKit.hpp"

namespace game::art::detail {

namespace pal = palette;
namespace names = pictures;

// The ribbon is two slanted halves that share the centre line. Multiplying each offset by sx
// mirrors one path: at w = 420 the left half runs from x 190 and 100 at the top to 170 and 210 at
// the bottom.
void badge_ribbon(cairo_t* cr, int w, int h, Color left, Color right) {
    for (double sx : {-1.0, 1.0})
        shape(
            cr,
            [&](cairo_t* k) {
                cairo_move_to(k, w / 2.0 + sx * 20, 10);
                cairo_line_to(k, w / 2.0 + sx * 110, 10);
                cairo_line_to(k, w / 2.0 + sx * 40, h * 0.45);
                cairo_line_to(k, w / 2.0, h * 0.45);
                cairo_close_path(k);
            },
            sx < 0 ? left : right, 6);
}

namespace {

void panel(cairo_t* cr, int w, int h, Color c, double alpha) {
    shape_no_outline(
        cr, [&](cairo_t* k) { rounded_rect_path(k, 10, 14, w - 16, h - 18, 22); },
        with_alpha(pal::NEAR_BLACK, 0.5));
    shape(
        cr, [&](cairo_t* k) { rounded_rect_path(k, 6, 6, w - 16, h - 18, 22); }, with_alpha(c, alpha), 0);
    stroke(
        cr, [&](cairo_t* k) { rounded_rect_path(k, 18, 18, w - 40, h - 42, 14); },
        with_alpha(pal::PAPER_LINE, 0.5), 3);
}

// Paints back to front, so the order of the calls decides what covers what. Heights are fractions
// of h but the offsets from cx are fixed, so a wider picture would spread the rays and leave the
// cup as narrow as before.
void trophy(cairo_t* cr, int w, int h) {
    const double cx = w / 2.0;
    // Rays behind it.
    for (int i = 0; i < 12; ++i) {
        // Twelve steps of 30 degrees close the circle. Each ray is 0.24 radians wide, about 14
        // degrees, which leaves gaps of about 16.
        const double a = i * M_PI / 6;
        // Starting at the centre makes the arc a wedge, because cairo_arc joins the current point
        // to the start of its curve.
        cairo_move_to(cr, cx, h * 0.42);
        cairo_arc(cr, cx, h * 0.42, w * 0.5, a - 0.12, a + 0.12);
        cairo_close_path(cr);
    }
    // All the wedges are gathered in one path and filled once. The fill also clears the path, so
    // the rays do not leak into the next shape.
    set_color(cr, pal::GOLD_LIGHT, 0.35);
    cairo_fill(cr);
    // The handles come before the cup because both of their ends lie inside its outline, where the
    // cup hides them.
    for (double sx : {-1.0, 1.0})
        outlined_stroke(
            cr,
            [&](cairo_t* k) {
                cairo_move_to(k, cx + sx * 140, h * 0.22);
                cairo_curve_to(k, cx + sx * 250, h * 0.22, cx + sx * 240, h * 0.5, cx + sx * 110, h * 0.52);
            },
            pal::GOLD, 26);
    shape(
        cr,
        [&](cairo_t* k) {
            cairo_move_to(k, cx - 170, h * 0.14);
            cairo_line_to(k, cx + 170, h * 0.14);
            // This curve and the one that climbs back to the rim are mirror images about cx, so a
            // change to one needs the same change in the other.
            cairo_curve_to(k, cx + 170, h * 0.5, cx + 90, h * 0.6, cx + 30, h * 0.64);
            cairo_line_to(k, cx + 30, h * 0.74);
            cairo_line_to(k, cx - 30, h * 0.74);
            cairo_line_to(k, cx - 30, h * 0.64);
            cairo_curve_to(k, cx - 90, h * 0.6, cx - 170, h * 0.5, cx - 170, h * 0.14);
            cairo_close_path(k);
        },
        pal::GOLD, 22);
    // The foot starts at 0.74 h, where the stem ends, and the base at 0.82 h, where the foot ends.
    // Move one of these heights and its neighbour must follow, or a gap opens.
    shape(
        cr, [&](cairo_t* k) { rounded_rect_path(k, cx - 120, h * 0.74, 240, h * 0.08, 8); }, pal::GOLD_DARK,
        6);
    shape(
        cr, [&](cairo_t* k) { rounded_rect_path(k, cx - 160, h * 0.82, 320, h * 0.12, 10); },
        pal::DESK_WOOD_DARK, 10);
    shape_no_outline(
        cr, [&](cairo_t* k) { ellipse_path(k, cx - 70, h * 0.28, 26, 60); },
        with_alpha(pal::OFF_WHITE, 0.45));
}

// A grey hand reaching in from the bottom edge, long jointed fingers spread, nails dark; the other
// hand is its mirror.
void hand(cairo_t* cr, int w, int h, bool left) {
    cairo_save(cr);
    if (!left) {
        // Moving by w and then flipping sends x to w - x, so a fingertip at 0.94 w lands at 0.06
        // w. In the opposite order the hand would fall outside the picture.
        cairo_translate(cr, w, 0);
        cairo_scale(cr, -1, 1);
    }
    const Color skin = mix(pal::SKIN_MONSTER, pal::SKIN_GREY, 0.45);
    // Fingers first, so the palm covers their roots: root, middle joint, tip (fractions of w, h).
    const double fingers[][6] = {{0.44, 0.52, 0.30, 0.30, 0.22, 0.10},
                                 {0.54, 0.48, 0.48, 0.22, 0.46, 0.02},
                                 {0.64, 0.49, 0.68, 0.24, 0.74, 0.05},
                                 {0.72, 0.53, 0.84, 0.34, 0.94, 0.20},
                                 {0.78, 0.66, 0.88, 0.6, 0.92, 0.48}};
    for (int i = 0; i < 5; ++i) {
        const auto& d = fingers[i];
        // The first four fingers taper from 46 to 40, while the fifth starts from the thicker base
        // and comes out at 44.
        const double width = (i == 4 ? 52 : 46) - i * 2;
        outlined_stroke(
            cr,
            [&](cairo_t* k) {
                cairo_move_to(k, w * d[0], h * d[1]);
                cairo_line_to(k, w * d[2], h * d[3]);
                cairo_line_to(k, w * d[4], h * d[5]);
            },
            skin, width);
        // Knuckle creases at the joint.
        stroke(
            cr,
            [&](cairo_t* k) {
                cairo_move_to(k, w * d[2] - width * 0.35, h * d[3] + 6);
                cairo_line_to(k, w * d[2] + width * 0.35, h * d[3] - 2);
            },
            shadow_of(skin), 4);
        // Long dark nails.
        cairo_save(cr);
        // The origin moves to the fingertip so that one nail path, pointing up to y = -44, serves
        // every finger.
        cairo_translate(cr, w * d[4], h * d[5]);
        // Turns the nail along the last finger segment. A segment going straight up has an angle
        // of -90 degrees, and the added quarter turn leaves the nail upright. The fractions are
        // scaled by w and h first, since the picture is not square and the bare fractions would
        // give a wrong angle.
        cairo_rotate(cr, std::atan2(h * (d[5] - d[3]), w * (d[4] - d[2])) + M_PI / 2);
        shape(
            cr,
            [&](cairo_t* k) {
                cairo_move_to(k, -width * 0.32, 10);
                cairo_curve_to(k, -width * 0.3, -20, -4, -36, 0, -44);
                cairo_curve_to(k, 4, -36, width * 0.3, -20, width * 0.32, 10);
                cairo_close_path(k);
            },
            pal::BLOOD_DARK, 0, 3);
        // Drops this nail's move and turn but keeps the mirroring, which belongs to the outer
        // save.
        cairo_restore(cr);
    }
    shape(
        cr,
        [&](cairo_t* k) {
            // The wrist starts and ends 10 below the picture, so the closing edge of the palm is
            // not seen.
            cairo_move_to(k, w * 0.16, h + 10);
            cairo_curve_to(k, w * 0.22, h * 0.82, w * 0.34, h * 0.56, w * 0.5, h * 0.46);
            cairo_curve_to(k, w * 0.66, h * 0.42, w * 0.86, h * 0.5, w * 0.86, h * 0.7);
            cairo_curve_to(k, w * 0.86, h * 0.84, w * 0.74, h * 0.9, w * 0.7, h + 10);
            cairo_close_path(k);
        },
        skin, 22);
    // Tendons down the back of the hand.
    for (int i = 0; i < 3; ++i)
        stroke(
            cr,
            [&](cairo_t* k) {
                // The tendons fan out from the wrist: they are 0.09 w apart at the top but only
                // 0.05 w at the bottom edge.
                cairo_move_to(k, w * (0.5 + 0.09 * i), h * 0.54);
                cairo_curve_to(k, w * (0.48 + 0.07 * i), h * 0.7, w * (0.44 + 0.05 * i), h * 0.85,
                               w * (0.4 + 0.05 * i), h);
            },
            shadow_of(skin), 5);
    grain(cr, 0.4, 33);
    cairo_restore(cr);
}

}  // namespace

// Each entry gives a name, a size and a function that captures nothing and draws from the w and h
// it is handed. A changed size therefore reaches the drawing by itself, except where the drawing
// uses fixed offsets.
void add_screen_pictures(Table& t) {
    add(t, names::DIALOGUE_BOX, 1500, 260,
        [](cairo_t* cr, int w, int h) { panel(cr, w, h, pal::NEAR_BLACK, 0.88); });
    add(t, names::CAPTION_PANEL, 1000, 120,
        [](cairo_t* cr, int w, int h) { panel(cr, w, h, pal::NEAR_BLACK, 0.75); });
    add(t, names::ANSWER_BOX, 760, 200, [](cairo_t* cr, int w, int h) {
        panel(cr, w, h, pal::NEAR_BLACK, 0.9);
        // The paper spans y 40 to 140 of 200 while the panel's body ends at 188, so the dark
        // border is deeper below the paper than above it.
        shape(
            cr, [&](cairo_t* k) { rounded_rect_path(k, 40, 40, w - 80, h - 100, 10); }, pal::PAPER, 0, 3);
        grain(cr, 0.4, 31);
    });
    add_button(t, names::SKIP_BUTTON, 200, 80,
               [](cairo_t* cr, int w, int h, ButtonLook l) { button_face(cr, w, h, l, pal::WALL_TEAL); });
    add_button(t, names::SUBMIT_BUTTON, 260, 80,
               [](cairo_t* cr, int w, int h, ButtonLook l) { button_face(cr, w, h, l, pal::OK_GREEN); });
    add_button(t, names::GOLD_BUTTON, 300, 90,
               [](cairo_t* cr, int w, int h, ButtonLook l) { button_face(cr, w, h, l, pal::GOLD); });
    add_button(t, names::PAUSE_BUTTON, 110, 110, [](cairo_t* cr, int w, int h, ButtonLook l) {
        button_face(cr, w, h, l, pal::WALL_TEAL, 26);
        // The bars are drawn here and not by button_face, so they need their own shift of 4 down
        // for the pressed look.
        const double s = l == ButtonLook::Pressed ? 4 : 0;
        for (double x : {w * 0.38, w * 0.6})
            shape(
                cr, [&](cairo_t* k) { rounded_rect_path(k, x - 9, h * 0.28 + s, 18, h * 0.4, 4); },
                pal::OFF_WHITE, 0, 3);
    });
    add(t, names::BADGE, 420, 520, [](cairo_t* cr, int w, int h) {
        // The ribbon it hangs from, then the badge.
        badge_ribbon(cr, w, h, pal::STAMP_BLUE, pal::DANGER_RED_DARK);
        draw_badge(cr, w / 2.0, h * 0.6, 170);
    });
    add(t, names::GOLD_PARTICLE, 24, 24, [](cairo_t* cr, int w, int h) {
        shape(
            cr,
            [&](cairo_t* k) {
                // A four-pointed star: the tips stop 1 short of the edges, and the inner corners
                // at 0.38 and 0.62 pinch the sides between them.
                cairo_move_to(k, w / 2.0, 1);
                cairo_line_to(k, w * 0.62, h * 0.38);
                cairo_line_to(k, w - 1, h / 2.0);
                cairo_line_to(k, w * 0.62, h * 0.62);
                cairo_line_to(k, w / 2.0, h - 1);
                cairo_line_to(k, w * 0.38, h * 0.62);
                cairo_line_to(k, 1, h / 2.0);
                cairo_line_to(k, w * 0.38, h * 0.38);
                cairo_close_path(k);
            },
            pal::GOLD_LIGHT, 0, 1.5);
    });
    add(t, names::TROPHIE, 600, 700, trophy);
    add(t, names::LEFT_HAND, 760, 1080, [](cairo_t* cr, int w, int h) { hand(cr, w, h, true); });
    // The same drawing, mirrored. Keep both hands the same size, or they no longer match.
    add(t, names::RIGHT_HAND, 760, 1080, [](cairo_t* cr, int w, int h) { hand(cr, w, h, false); });
    add(t, names::BLACK, 64, 64, [](cairo_t* cr, int, int) {
        set_color(cr, pal::NEAR_BLACK);
        cairo_paint(cr);
    });
}

}  // namespace game::art::detail
