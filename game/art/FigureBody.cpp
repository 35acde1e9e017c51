// Shoulders, clothes, arms, neck and scarf, drawn in body coordinates: the collar centre at (0, 0).
#include <cmath>

#include "game/art/Draw.hpp"
#include "game/art/FigureLayout.hpp"

namespace game::art::detail {

namespace pal = palette;

// Paints the clothed trunk of a figure with cairo paths: torso and clothes, sleeves, scarf and
// neck, each through its own function. The half width returned here ties torso and sleeves
// together: draw_body subtracts 30 from it and draw_sleeves uses it whole, so at the bottom edge a
// normal torso ends at 185 - 30 - 20 = 135, exactly where the sleeve's inner edge, 185 - 50,
// begins. Within a function later shapes cover earlier ones, so the order of calls is the
// layering. Nothing is kept between calls.
double shoulder_half_width(const FigureDescription& f) {
    switch (f.build) {
        case Build::Slim:
            return 150;
        case Build::Broad:
            return 215;
        case Build::Normal:
            break;
    }
    return 185;
}

namespace {

// The desk hides the rest; the long photo stops above this too.
constexpr double BOTTOM = 360;

// The outline is symmetric about x = 0. The sides lean inwards by 14 between y = 60 and BOTTOM, so
// clothes details near the lower edge have less room than sw suggests.
void torso_path(cairo_t* k, double sw) {
    cairo_move_to(k, -46, -10);
    cairo_curve_to(k, -90, 0, -sw + 20, 10, -sw + 6, 60);
    cairo_line_to(k, -sw + 20, BOTTOM);
    cairo_line_to(k, sw - 20, BOTTOM);
    cairo_line_to(k, sw - 6, 60);
    cairo_curve_to(k, sw - 20, 10, 90, 0, 46, -10);
    cairo_close_path(k);
}

// An upside-down triangle whose open side lies on the collar line at y = -10, the height where
// torso_path starts, so it leaves no strip of cloth above it.
void neckline_v(cairo_t* k, double depth, double half) {
    cairo_move_to(k, -half, -10);
    cairo_line_to(k, 0, depth);
    cairo_line_to(k, half, -10);
    cairo_close_path(k);
}

// Buttons run downwards 70 apart from y0; draw_body's cardigan call with y0 = 140 and n = 4 puts
// them at 140, 210, 280 and 350. With n = 0 nothing is drawn.
void buttons(cairo_t* cr, double x, double y0, int n, Color c) {
    for (int i = 0; i < n; ++i)
        shape(
            cr, [&](cairo_t* k) { ellipse_path(k, x, y0 + i * 70, 8, 8); }, c, 0, 2.5);
}

}  // namespace

// Each style first lays down the same torso in the main colour and then paints its own details on
// top. The torso shape must stay first in a case, or it would hide them. Details are placed with
// fixed numbers around the collar centre, except the few that follow sw.
void draw_body(cairo_t* cr, const FigureDescription& f) {
    const double sw = shoulder_half_width(f) - 30;  // the arms add the rest
    const Color main = f.clothes.main, acc = f.clothes.accent;
    auto torso = [&](cairo_t* k) { torso_path(k, sw); };
    switch (f.clothes.style) {
        case ClothesStyle::Suit:
        case ClothesStyle::Coat:
        case ClothesStyle::Uniform: {
            shape(cr, torso, main, 14);
            // Shirt showing in the V of the jacket.
            shape(
                cr, [&](cairo_t* k) { neckline_v(k, 230, 62); }, acc, 0, 3.5);
            // The tie has to come between the shirt V and the lapels. At y = 190 it is 22 wide to
            // each side while the V has narrowed to about 10; the lapel there covers roughly x =
            // 15 to 26 and so trims the tie's edge.
            if (f.clothes.tie) {
                shape(
                    cr,
                    [&](cairo_t* k) {
                        cairo_move_to(k, -14, 4);
                        cairo_line_to(k, 14, 4);
                        cairo_line_to(k, 22, 190);
                        cairo_line_to(k, 0, 220);
                        cairo_line_to(k, -22, 190);
                        cairo_close_path(k);
                    },
                    f.clothes.style == ClothesStyle::Uniform ? pal::NEAR_BLACK : pal::DANGER_RED_DARK, 4, 3);
            }
            // Lapels.
            for (double sx : {-1.0, 1.0})
                shape(
                    cr,
                    [&](cairo_t* k) {
                        // Multiplying each x by sx mirrors one lapel onto the other side. The
                        // closing line runs from (6, 230) back to the collar at 62, close along
                        // the edge of the V.
                        cairo_move_to(k, sx * 62, -10);
                        cairo_line_to(k, sx * 96, 70);
                        cairo_line_to(k, sx * 70, 90);
                        cairo_line_to(k, sx * 4, 240);
                        cairo_line_to(k, sx * 6, 230);
                        cairo_close_path(k);
                    },
                    shadow_of(main), 0, 3);
            if (f.clothes.style == ClothesStyle::Uniform) {
                buttons(cr, -40, 290, 3, pal::GOLD);
                buttons(cr, 40, 290, 3, pal::GOLD);
                // Wings on the chest and stripes on the shoulders.
                shape(
                    cr,
                    [&](cairo_t* k) {
                        cairo_move_to(k, 70, 150);
                        cairo_curve_to(k, 100, 130, 140, 132, 160, 140);
                        cairo_curve_to(k, 140, 160, 100, 162, 70, 160);
                        cairo_close_path(k);
                    },
                    pal::GOLD, 0, 3);
                for (double sx : {-1.0, 1.0})
                    for (int i = 0; i < 3; ++i)
                        stroke(
                            cr,
                            [&](cairo_t* k) {
                                // Each further stripe moves 18 outwards and 6 down to follow the
                                // slope of the shoulder: on the right they start at (80, 18), (98,
                                // 24) and (116, 30).
                                cairo_move_to(k, sx * (80 + i * 18), 18 + i * 6);
                                cairo_line_to(k, sx * (92 + i * 18), 40 + i * 6);
                            },
                            pal::GOLD, 6);
            } else if (f.clothes.style == ClothesStyle::Coat) {
                buttons(cr, 30, 290, 3, shadow_of(main));
            } else {
                buttons(cr, 20, 300, 2, shadow_of(main));
            }
            break;
        }
        case ClothesStyle::Shirt:
            shape(cr, torso, main, 14);
            for (double sx : {-1.0, 1.0})
                shape(
                    cr,
                    [&](cairo_t* k) {
                        cairo_move_to(k, sx * 4, 4);
                        cairo_line_to(k, sx * 64, -12);
                        cairo_line_to(k, sx * 60, 50);
                        cairo_close_path(k);
                    },
                    acc, 0, 3.5);
            // Tie and buttons share the centre line x = 0, so a shirt gets one or the other.
            if (f.clothes.tie)
                shape(
                    cr,
                    [&](cairo_t* k) {
                        cairo_move_to(k, -12, 8);
                        cairo_line_to(k, 12, 8);
                        cairo_line_to(k, 20, 190);
                        cairo_line_to(k, 0, 215);
                        cairo_line_to(k, -20, 190);
                        cairo_close_path(k);
                    },
                    pal::DANGER_RED_DARK, 4, 3);
            else
                buttons(cr, 0, 90, 5, shadow_of(main));
            break;
        case ClothesStyle::Sweater:
        case ClothesStyle::Turtleneck:
            shape(cr, torso, main, 14);
            if (f.clothes.style == ClothesStyle::Turtleneck)
                shape(
                    cr, [&](cairo_t* k) { rounded_rect_path(k, -52, -40, 104, 62, 16); }, main, 6, 3.5);
            else
                shape(
                    cr,
                    [&](cairo_t* k) {
                        // Two curves between the same end points make a crescent collar. Their
                        // middles lie at y = 27.5 and y = 12.5, which leaves a band 15 thick that
                        // thins to nothing at the sides.
                        cairo_move_to(k, -56, -10);
                        cairo_curve_to(k, -40, 40, 40, 40, 56, -10);
                        cairo_curve_to(k, 40, 20, -40, 20, -56, -10);
                        cairo_close_path(k);
                    },
                    acc, 0, 3.5);
            for (int i = 0; i < 4; ++i)
                stroke(
                    cr,
                    [&](cairo_t* k) {
                        // The ribs stop 30 short of sw on each side because the torso narrows
                        // towards the bottom; longer lines would stick out over its edge.
                        cairo_move_to(k, -sw + 30, 200 + i * 70);
                        cairo_line_to(k, sw - 30, 200 + i * 70);
                    },
                    shadow_of(main), 4);
            break;
        case ClothesStyle::Dress:
        case ClothesStyle::Blouse:
            shape(cr, torso, main, 14);
            // Skin in the neckline.
            shape(
                cr,
                [&](cairo_t* k) {
                    // The neckline is painted in the figure's skin colour over the cloth, the same
                    // colour draw_neck uses, so both read as one piece of skin. Its lowest point
                    // is at y = 65, well above the blouse's first button at 150.
                    cairo_move_to(k, -70, -10);
                    cairo_curve_to(k, -50, 90, 50, 90, 70, -10);
                    cairo_close_path(k);
                },
                f.skin, 0, 3.5);
            if (f.clothes.style == ClothesStyle::Blouse) {
                for (double sx : {-1.0, 1.0})
                    shape(
                        cr,
                        [&](cairo_t* k) {
                            cairo_move_to(k, sx * 70, -10);
                            cairo_curve_to(k, sx * 110, 30, sx * 60, 90, sx * 10, 80);
                            cairo_curve_to(k, sx * 50, 60, sx * 64, 30, sx * 70, -10);
                            cairo_close_path(k);
                        },
                        acc, 0, 3);
                buttons(cr, 0, 150, 4, acc);
            } else {
                stroke(
                    cr,
                    [&](cairo_t* k) {
                        // The ends follow sw, so the sash fits each build. The control points at
                        // 300 lift its middle to about y = 307, against 330 at the sides.
                        cairo_move_to(k, -sw + 40, 330);
                        cairo_curve_to(k, -50, 300, 50, 300, sw - 40, 330);
                    },
                    acc, 14);
            }
            break;
        case ClothesStyle::Apron:
            shape(cr, torso, main, 14);
            shape(
                cr,
                [&](cairo_t* k) {
                    cairo_move_to(k, -90, 120);
                    cairo_line_to(k, 90, 120);
                    cairo_line_to(k, 110, BOTTOM);
                    cairo_line_to(k, -110, BOTTOM);
                    cairo_close_path(k);
                },
                acc, 8, 3.5);
            for (double sx : {-1.0, 1.0})
                stroke(
                    cr,
                    [&](cairo_t* k) {
                        // The straps start at y = 124, a little below the bib's top edge at 120,
                        // so that bib and strap overlap and no gap shows between them.
                        cairo_move_to(k, sx * 80, 124);
                        cairo_line_to(k, sx * 50, -6);
                    },
                    acc, 14);
            break;
        case ClothesStyle::Cardigan:
            shape(cr, torso, main, 14);
            shape(
                cr,
                [&](cairo_t* k) {
                    // The accent panel is what shows between the open fronts. It narrows from 60
                    // to 30 on each side, and the buttons at x = -44 run along its left edge as
                    // the viewer sees it.
                    cairo_move_to(k, -60, -10);
                    cairo_line_to(k, -30, BOTTOM);
                    cairo_line_to(k, 30, BOTTOM);
                    cairo_line_to(k, 60, -10);
                    cairo_curve_to(k, 30, 20, -30, 20, -60, -10);
                    cairo_close_path(k);
                },
                acc, 0, 3.5);
            buttons(cr, -44, 140, 4, pal::GOLD_DARK);
            break;
    }
    // Placed after the switch so that it follows the finished drawing of whichever style was
    // chosen.
    grain(cr, 0.35, 42);
}

void draw_sleeves(cairo_t* cr, const FigureDescription& f);

// Adds the grain pass to the sleeves. Code that calls draw_sleeves directly gets the same shapes
// without it.
void draw_arms(cairo_t* cr, const FigureDescription& f) {
    draw_sleeves(cr, f);
    grain(cr, 0.35, 43);
}

// Builds one sleeve and mirrors it with sx. At the top its inner edge starts at sw - 70, well
// inside the torso's shoulder, so the two overlap and the joint stays closed; further down it
// moves out to sw - 50 to meet the torso's side.
void draw_sleeves(cairo_t* cr, const FigureDescription& f) {
    const double sw = shoulder_half_width(f);
    const Color sleeve = f.clothes.style == ClothesStyle::Apron ? f.clothes.main : f.clothes.main;
    for (double sx : {-1.0, 1.0})
        shape(
            cr,
            [&](cairo_t* k) {
                cairo_move_to(k, sx * (sw - 70), 20);
                cairo_curve_to(k, sx * (sw - 10), 10, sx * (sw + 12), 60, sx * (sw + 10), 140);
                cairo_line_to(k, sx * (sw + 22), BOTTOM);
                cairo_line_to(k, sx * (sw - 50), BOTTOM);
                cairo_line_to(k, sx * (sw - 56), 160);
                cairo_curve_to(k, sx * (sw - 60), 100, sx * (sw - 70), 60, sx * (sw - 70), 20);
                cairo_close_path(k);
            },
            sleeve, 12);
}

// The hanging end is drawn first, then the wrap round the neck over its top, then the fold lines
// over the wrap. The present flag isn't read here, so calling this draws a scarf in any case.
void draw_scarf(cairo_t* cr, const FigureDescription& f) {
    const Color c = f.scarf.color;
    shape(
        cr,
        [&](cairo_t* k) {
            cairo_move_to(k, 40, 30);
            cairo_line_to(k, 80, 170);
            cairo_line_to(k, 30, 180);
            cairo_line_to(k, 10, 40);
            cairo_close_path(k);
        },
        c, 6);
    shape(
        cr, [&](cairo_t* k) { rounded_rect_path(k, -80, -40, 160, 70, 30); }, c, 10);
    for (int i = 0; i < 3; ++i)
        stroke(
            cr,
            [&](cairo_t* k) {
                cairo_move_to(k, -60 + i * 50, -30);
                cairo_line_to(k, -50 + i * 50, 24);
            },
            shadow_of(c), 4);
}

void draw_neck(cairo_t* cr, const FigureDescription& f, double top, double bottom) {
    // Small heads get a thinner neck, but large ones don't get a thicker one. A normal build with
    // head_scale 0.8 gives 54 * 0.9 = 48.6; from 0.9 upwards the factor stays at 1. The extra 0.1
    // keeps the neck from shrinking as fast as the head.
    const double half = (f.build == Build::Slim || f.long_neck ? 44 : 54) * std::min(1.0, f.head_scale + 0.1);
    shape(
        cr,
        [&](cairo_t* k) {
            // The neck spreads by 4 on each side towards the bottom. The shadow drawn next is a
            // fixed 70 high from top, so bottom should lie at least that far below top or the
            // shadow runs out of the neck.
            cairo_move_to(k, -half, top);
            cairo_line_to(k, -half - 4, bottom);
            cairo_line_to(k, half + 4, bottom);
            cairo_line_to(k, half, top);
            cairo_close_path(k);
        },
        f.skin, 14);
    // The shadow under the jaw.
    shape_no_outline(
        cr, [&](cairo_t* k) { cairo_rectangle(k, -half + 2, top, 2 * half - 4, 70); }, shadow_of(f.skin));
}

}  // namespace game::art::detail
