// The screens' backdrops: the wall behind the language choice, the warning's notice, the night
// lobby of the main menu with its window onto the corridor, and the results desk with its sheet.
#include <cmath>
#include <utility>
#include <vector>

#include "game/art/ScreenArtKit.hpp"

namespace game::art::detail {

namespace pal = palette;
namespace sp = screen_pictures;

namespace {

// A wall: teal above, an olive wainscot with its dark trim below, damp stains running down.
void wall(cairo_t* cr, int w, int h, double wainscot_y, uint32_t seed) {
    set_color(cr, pal::WALL_TEAL);
    cairo_paint(cr);
    set_color(cr, pal::WALL_TEAL_DARK);
    cairo_rectangle(cr, 0, 0, w, h * 0.14);
    cairo_fill(cr);
    set_color(cr, pal::WALL_OLIVE);
    cairo_rectangle(cr, 0, wainscot_y, w, h - wainscot_y);
    cairo_fill(cr);
    // Boards of the wainscot, each edge a shadow line.
    for (double x = 40; x < w; x += 150)
        stroke(
            cr,
            [&](cairo_t* k) {
                cairo_move_to(k, x, wainscot_y + 14);
                cairo_line_to(k, x, h);
            },
            shadow_of(pal::WALL_OLIVE), 5);
    shape(
        cr, [&](cairo_t* k) { cairo_rectangle(k, -10, wainscot_y - 8, w + 20, 22); }, pal::WALL_OLIVE_DARK,
        5);
    Rng rng(seed);
    for (int i = 0; i < w / 120; ++i) {
        const double x = rng.uniform(0, w), len = rng.uniform(60, 300),
                     top = rng.uniform(h * 0.1, wainscot_y - len);
        set_color(cr, pal::WALL_TEAL_DEEP, rng.uniform(0.18, 0.4));
        cairo_move_to(cr, x, top);
        cairo_curve_to(cr, x + 8, top + len * 0.5, x - 4, top + len * 0.8, x + 3, top + len);
        cairo_line_to(cr, x + rng.uniform(5, 14), top + len * 0.9);
        cairo_curve_to(cr, x + 10, top + len * 0.4, x + 14, top, x + 14, top);
        cairo_close_path(cr);
        cairo_fill(cr);
    }
}

// A sheet of yellowed paper with faint ruled lines and the corner of a coffee ring.
void ruled_sheet(cairo_t* cr, double x, double y, double w, double h, uint32_t seed) {
    shape_no_outline(
        cr, [&](cairo_t* k) { cut_rect_path(k, x + 14, y + 18, w, h, seed, 5); },
        with_alpha(pal::NEAR_BLACK, 0.4));
    shape(
        cr, [&](cairo_t* k) { cut_rect_path(k, x, y, w, h, seed, 5); }, pal::PAPER, 14);
    for (double ly = y + 90; ly < y + h - 30; ly += 48)
        stroke(
            cr,
            [&](cairo_t* k) {
                cairo_move_to(k, x + 30, ly);
                cairo_line_to(k, x + w - 30, ly);
            },
            with_alpha(pal::PAPER_LINE, 0.35), 2);
    stroke(
        cr,
        [&](cairo_t* k) {
            cairo_move_to(k, x + 80, y + 20);
            cairo_line_to(k, x + 80, y + h - 20);
        },
        with_alpha(pal::DANGER_RED, 0.3), 2);
    stroke(
        cr, [&](cairo_t* k) { cairo_arc(k, x + w - 90, y + h - 110, 70, 0.3, 4.4); },
        with_alpha(pal::DESK_WOOD, 0.35), 9);
}

void language_back(cairo_t* cr, int w, int h) {
    wall(cr, w, h, 700, 11);
    // A door left ajar on the dark: only a slit of the corridor, and something in it.
    shape(
        cr, [&](cairo_t* k) { cairo_rectangle(k, 120, 250, 330, 830); }, pal::WALL_OLIVE_DARK, 8);
    shape(
        cr, [&](cairo_t* k) { cairo_rectangle(k, 150, 280, 270, 800); }, pal::NEAR_BLACK, 0);
    shape(
        cr,
        [&](cairo_t* k) {
            cairo_move_to(k, 200, 280);
            cairo_line_to(k, 420, 260);
            cairo_line_to(k, 420, 1100);
            cairo_line_to(k, 200, 1080);
            cairo_close_path(k);
        },
        pal::DESK_WOOD_DARK, 10);
    shape(
        cr, [&](cairo_t* k) { ellipse_path(k, 388, 690, 14, 14); }, pal::BRASS, 3, 3);
    for (double ex : {166.0, 188.0}) {
        shape_no_outline(
            cr, [&](cairo_t* k) { ellipse_path(k, ex, 520, 6.5, 3.5); }, with_alpha(pal::TUBE_LIGHT, 0.75));
        shape_no_outline(
            cr, [&](cairo_t* k) { ellipse_path(k, ex + 1.5, 520, 1.8, 2.6); }, pal::NEAR_BLACK);
    }
    // Fingertips curled round the door's edge, too many of them.
    for (int f = 0; f < 6; ++f)
        shape_no_outline(
            cr, [&](cairo_t* k) { ellipse_path(k, 204, 600 + f * 17, 7, 6); },
            with_alpha(pal::SKIN_GREY, 0.55));
    screen_tube(cr, 960, 72, 600, 0.4);
    ruled_sheet(cr, 610, 200, 700, 680, 12);
    print_text(cr, "D.D.D.", 960, 262, 34, pal::INK_FADED, Font::PaperBold);
    stroke(
        cr,
        [&](cairo_t* k) {
            cairo_move_to(k, 860, 280);
            cairo_line_to(k, 1060, 280);
        },
        pal::INK_FADED, 3);
    pin(cr, 958, 226, 17);
}

void warning_back(cairo_t* cr, int w, int h) {
    set_color(cr, pal::WALL_TEAL_DEEP);
    cairo_paint(cr);
    // The notice: a dark card with hazard tape along its top and bottom, screwed to the wall.
    const double x = 300, y = 190, cw = 1320, ch = 720;
    shape_no_outline(
        cr, [&](cairo_t* k) { cut_rect_path(k, x + 18, y + 22, cw, ch, 21, 3); },
        with_alpha(pal::NEAR_BLACK, 0.55));
    shape(
        cr, [&](cairo_t* k) { cut_rect_path(k, x, y, cw, ch, 21, 3); },
        mix(pal::WALL_TEAL_DARK, pal::NEAR_BLACK, 0.45), 12);
    for (double ty : {y + 18.0, y + ch - 58})
        for (double tx = x + 30; tx < x + cw - 60; tx += 70)
            shape_no_outline(
                cr,
                [&](cairo_t* k) {
                    cairo_move_to(k, tx, ty + 40);
                    cairo_line_to(k, tx + 36, ty);
                    cairo_line_to(k, tx + 66, ty);
                    cairo_line_to(k, tx + 30, ty + 40);
                    cairo_close_path(k);
                },
                with_alpha(pal::DANGER_RED_DARK, 0.85));
    for (double sx : {x + 30, x + cw - 30})
        for (double sy : {y + 100, y + ch - 100}) {
            shape(
                cr, [&](cairo_t* k) { ellipse_path(k, sx, sy, 11, 11); }, pal::METAL, 3, 3);
            stroke(
                cr,
                [&](cairo_t* k) {
                    cairo_move_to(k, sx - 7, sy - 3);
                    cairo_line_to(k, sx + 7, sy + 3);
                },
                pal::OUTLINE, 3);
        }
    // Scratches in the card, as if someone tried to get it off the wall.
    Rng rng(22);
    for (int i = 0; i < 5; ++i) {
        const double sx = rng.uniform(x + 80, x + cw - 200), sy = rng.uniform(y + ch * 0.75, y + ch - 80);
        for (int f = 0; f < 4; ++f)
            stroke(
                cr,
                [&](cairo_t* k) {
                    cairo_move_to(k, sx + f * 14, sy);
                    cairo_curve_to(k, sx + f * 14 + 20, sy + 20, sx + f * 14 + 40, sy + 30, sx + f * 14 + 70,
                                   sy + 34);
                },
                with_alpha(pal::PAPER_LINE, 0.22), 3);
    }
    screen_tube(cr, 960, 40, 520, 0.22);
}

// A brush stroke of red paint, thick in the middle, dry at the ends.
void red_rule(cairo_t* cr, int w, int h) {
    shape(
        cr,
        [&](cairo_t* k) {
            cairo_move_to(k, 8, h * 0.6);
            cairo_curve_to(k, w * 0.2, h * 0.02, w * 0.7, h * 0.1, w - 8, h * 0.35);
            cairo_curve_to(k, w * 0.75, h * 0.98, w * 0.25, h * 0.95, 8, h * 0.6);
            cairo_close_path(k);
        },
        pal::DANGER_RED, 5, 3);
    Rng rng(5);
    for (int i = 0; i < 14; ++i) {
        const double x = rng.uniform(w * 0.7, w - 20);
        stroke(
            cr,
            [&](cairo_t* k) {
                cairo_move_to(k, x, h * 0.45);
                cairo_line_to(k, x + rng.uniform(20, 60), h * 0.47);
            },
            with_alpha(pal::WALL_TEAL_DEEP, 0.6), 2);
    }
}

// The corridor seen through the menu's window, in the glass's own coordinates, with the visitor
// waiting behind the glass: the neck a little too long, the head tipped too far, six fingers on it.
void corridor_through_glass(cairo_t* cr, double gx, double gy, double gw, double gh) {
    cairo_save(cr);
    cairo_rectangle(cr, gx, gy, gw, gh);
    cairo_clip(cr);
    set_color(cr, mix(pal::WALL_TEAL_DEEP, pal::NEAR_BLACK, 0.3));
    cairo_paint(cr);
    const double vx = gx + gw * 0.56, vy = gy + gh * 0.45;  // vanishing point
    // Far end: a dim doorway of light.
    shape_no_outline(
        cr, [&](cairo_t* k) { cairo_rectangle(k, vx - 28, vy - 40, 56, 80); },
        with_alpha(pal::TUBE_GLOW, 0.45));
    shape_no_outline(
        cr,
        [&](cairo_t* k) {
            cairo_move_to(k, gx, gy + gh);
            cairo_line_to(k, vx - 28, vy + 40);
            cairo_line_to(k, vx + 28, vy + 40);
            cairo_line_to(k, gx + gw, gy + gh);
            cairo_close_path(k);
        },
        mix(pal::FLOOR_BROWN, pal::NEAR_BLACK, 0.45));
    for (double t : {0.15, 0.4, 0.7})
        for (double side : {-1.0, 1.0}) {
            const double ex = side < 0 ? gx : gx + gw;
            stroke(
                cr,
                [&](cairo_t* k) {
                    cairo_move_to(k, ex + (vx - ex) * t, gy + (vy - 40 - gy) * t);
                    cairo_line_to(k, ex + (vx - ex) * t, gy + gh + (vy + 40 - gy - gh) * t);
                },
                with_alpha(pal::WALL_TEAL, 0.35), 6 * (1 - t) + 2);
        }
    // A tube far down the ceiling, barely alight.
    shape_no_outline(
        cr, [&](cairo_t* k) { rounded_rect_path(k, vx - 60, gy + 40, 120, 10, 5); },
        with_alpha(pal::TUBE_LIGHT, 0.35));

    const Color shade = Color::hex(0x0b1413);
    const double cx = gx + gw * 0.52, base = gy + gh;
    // Shoulders, the long neck and the tipped head peering in under the shutter, one dark cut-out.
    shape_no_outline(
        cr,
        [&](cairo_t* k) {
            cairo_move_to(k, cx - 210, base + 10);
            cairo_curve_to(k, cx - 200, base - 70, cx - 120, base - 92, cx - 30, base - 96);
            cairo_line_to(k, cx - 18, base - 160);
            cairo_line_to(k, cx + 22, base - 160);
            cairo_line_to(k, cx + 34, base - 96);
            cairo_curve_to(k, cx + 120, base - 92, cx + 200, base - 70, cx + 210, base + 10);
            cairo_close_path(k);
        },
        shade);
    cairo_save(cr);
    cairo_translate(cr, cx + 14, base - 196);
    cairo_rotate(cr, 0.6);
    shape_no_outline(
        cr, [&](cairo_t* k) { ellipse_path(k, 0, -8, 54, 66); }, shade);
    for (double ex : {-21.0, 21.0}) {
        shape_no_outline(
            cr, [&](cairo_t* k) { ellipse_path(k, ex, -14, 10, 5.5); }, with_alpha(pal::TUBE_LIGHT, 0.9));
        shape_no_outline(
            cr, [&](cairo_t* k) { ellipse_path(k, ex + 1, -14, 2.2, 3.5); }, shade);
    }
    // The mouth, a thin line a little too wide.
    stroke(
        cr,
        [&](cairo_t* k) {
            cairo_move_to(k, -32, 24);
            cairo_curve_to(k, -10, 34, 12, 34, 34, 22);
        },
        with_alpha(pal::TUBE_LIGHT, 0.22), 3);
    cairo_restore(cr);
    // The hand flat on the glass: six long thin fingers, the pads pale where they press.
    const Color hand = mix(pal::SKIN_GREY, shade, 0.6);
    const double hx = gx + gw * 0.2, hy = gy + gh * 0.8;
    for (int f = 0; f < 6; ++f) {
        const double a = -2.25 + f * 0.26, len = f == 0 ? 92 : 128 + (f > 1 && f < 4 ? 16 : 0);
        const double jx = hx + std::cos(a) * len * 0.55, jy = hy + std::sin(a) * len * 0.55;
        const double tx = hx + std::cos(a + 0.06) * len, ty = hy + std::sin(a + 0.06) * len;
        stroke(
            cr,
            [&](cairo_t* k) {
                cairo_move_to(k, hx, hy);
                cairo_line_to(k, jx, jy);
                cairo_line_to(k, tx, ty);
            },
            hand, 10);
        shape_no_outline(
            cr, [&](cairo_t* k) { ellipse_path(k, jx, jy, 7, 7); }, hand);
        shape_no_outline(
            cr, [&](cairo_t* k) { ellipse_path(k, tx, ty, 6.5, 8); }, with_alpha(pal::SKIN_GREY, 0.75));
    }
    shape_no_outline(
        cr, [&](cairo_t* k) { ellipse_path(k, hx, hy + 10, 30, 36); }, hand);
    stroke(
        cr,
        [&](cairo_t* k) {
            cairo_move_to(k, hx - 6, hy + 40);
            cairo_line_to(k, hx - 20, base + 10);
        },
        hand, 30);
    cairo_restore(cr);
    // Reflections of the tube on the pane.
    for (int i = 0; i < 2; ++i)
        shape_no_outline(
            cr,
            [&](cairo_t* k) {
                const double rx = gx + 60 + i * 60;
                cairo_move_to(k, rx, gy + gh);
                cairo_line_to(k, rx + 140, gy);
                cairo_line_to(k, rx + 170 + i * 20, gy);
                cairo_line_to(k, rx + 30 + i * 20, gy + gh);
                cairo_close_path(k);
            },
            with_alpha(pal::GLASS, 0.07));
}

// The menu's wall: its picture starts at scene (-180, -60), so scene x, y are drawn at x + 180, y + 60.
void menu_back(cairo_t* cr, int w, int h) {
    wall(cr, w, h, 820, 31);
    cairo_translate(cr, 180, 60);
    screen_tube(cr, 1110, 48, 540, 0.45);
    // A wall clock stopped at three, and a calendar with every day struck out.
    shape(
        cr, [&](cairo_t* k) { ellipse_path(k, 1840, 200, 78, 78); }, pal::METAL_DARK, 8);
    shape(
        cr, [&](cairo_t* k) { ellipse_path(k, 1840, 200, 60, 60); }, pal::PAPER, 6, 3);
    for (int i = 0; i < 12; ++i) {
        const double a = i * M_PI / 6;
        stroke(
            cr,
            [&](cairo_t* k) {
                cairo_move_to(k, 1840 + std::cos(a) * 50, 200 + std::sin(a) * 50);
                cairo_line_to(k, 1840 + std::cos(a) * 56, 200 + std::sin(a) * 56);
            },
            pal::INK, 3);
    }
    stroke(
        cr,
        [&](cairo_t* k) {
            cairo_move_to(k, 1840, 200);
            cairo_line_to(k, 1840, 158);
        },
        pal::INK, 6);
    stroke(
        cr,
        [&](cairo_t* k) {
            cairo_move_to(k, 1840, 200);
            cairo_line_to(k, 1870, 200);
        },
        pal::INK, 6);
    stroke(
        cr,
        [&](cairo_t* k) {
            cairo_move_to(k, 1840, 200);
            cairo_line_to(k, 1812, 238);
        },
        pal::DANGER_RED, 2);
    shape(
        cr, [&](cairo_t* k) { cut_rect_path(k, 1760, 330, 170, 210, 32, 3); }, pal::PAPER, 6);
    shape_no_outline(
        cr, [&](cairo_t* k) { cairo_rectangle(k, 1764, 334, 162, 40); }, pal::DANGER_RED_DARK);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 5; ++c) {
            const double dx = 1778 + c * 30, dy = 392 + r * 36;
            stroke(
                cr,
                [&](cairo_t* k) {
                    cairo_move_to(k, dx, dy);
                    cairo_line_to(k, dx + 18, dy + 20);
                },
                pal::DANGER_RED, 3);
            stroke(
                cr,
                [&](cairo_t* k) {
                    cairo_move_to(k, dx + 18, dy);
                    cairo_line_to(k, dx, dy + 20);
                },
                pal::DANGER_RED, 3);
        }
    pin(cr, 1845, 342, 9);

    // The security window: a heavy frame, the corridor and its visitor beyond, the shutter half down.
    shape_no_outline(
        cr, [&](cairo_t* k) { cairo_rectangle(k, 1032, 226, 640, 460); }, with_alpha(pal::NEAR_BLACK, 0.4));
    shape(
        cr, [&](cairo_t* k) { cairo_rectangle(k, 1012, 202, 656, 476); }, pal::WALL_OLIVE_DARK, 12, 6);
    corridor_through_glass(cr, 1050, 240, 580, 400);
    stroke(
        cr, [&](cairo_t* k) { cairo_rectangle(k, 1050, 240, 580, 400); }, pal::OUTLINE, 6);
    for (int i = 0; i < 5; ++i) {
        const double sy = 240 + i * 30;
        shape(
            cr, [&](cairo_t* k) { cairo_rectangle(k, 1050, sy, 580, 30); },
            i % 2 ? pal::METAL : pal::METAL_LIGHT, 5, 3);
        stroke(
            cr,
            [&](cairo_t* k) {
                cairo_move_to(k, 1060, sy + 22);
                cairo_line_to(k, 1620, sy + 22);
            },
            pal::METAL_DARK, 2);
    }
    shape(
        cr, [&](cairo_t* k) { rounded_rect_path(k, 1310, 382, 60, 20, 6); }, pal::METAL_DARK, 3, 3);
    // The hatch in the sill and its speaking grille.
    shape(
        cr, [&](cairo_t* k) { cairo_rectangle(k, 1000, 672, 680, 34); }, pal::METAL_DARK, 6, 5);
    for (int i = 0; i < 7; ++i)
        shape_no_outline(
            cr, [&](cairo_t* k) { ellipse_path(k, 1280 + i * 20, 689, 5, 5); }, pal::NEAR_BLACK);

    // A door to the stairs at the right, wired glass, the dark behind it.
    shape(
        cr, [&](cairo_t* k) { cairo_rectangle(k, 1930, 380, 260, 640); }, pal::DESK_WOOD_DARK, 10, 6);
    shape(
        cr, [&](cairo_t* k) { cairo_rectangle(k, 1990, 450, 140, 180); }, pal::WALL_TEAL_DEEP, 0, 4);
    for (double d = 0; d < 320; d += 28)
        stroke(
            cr,
            [&](cairo_t* k) {
                cairo_rectangle(k, 1990, 450, 140, 180);
                cairo_clip(k);
                cairo_move_to(k, 1990 + d - 180, 450);
                cairo_line_to(k, 1990 + d, 630);
                cairo_move_to(k, 1990 + d, 450);
                cairo_line_to(k, 1990 + d - 180, 630);
            },
            with_alpha(pal::METAL, 0.35), 2);
    cairo_reset_clip(cr);
    shape(
        cr, [&](cairo_t* k) { rounded_rect_path(k, 1950, 720, 44, 18, 6); }, pal::BRASS, 3, 3);

    // The desk along the bottom: its top, a front in shadow, papers, a mug, the alarm button.
    shape(
        cr, [&](cairo_t* k) { cairo_rectangle(k, -200, 1000, 2330, 200); }, pal::DESK_WOOD_DARK, 0, 6);
    for (double x = -100; x < 2130; x += 260)
        stroke(
            cr,
            [&](cairo_t* k) {
                cairo_move_to(k, x, 1020);
                cairo_line_to(k, x, 1160);
            },
            shadow_of(pal::DESK_WOOD_DARK), 5);
    shape(
        cr, [&](cairo_t* k) { cairo_rectangle(k, -200, 975, 2330, 42); }, pal::DESK_WOOD, 8, 6);
    shape(
        cr, [&](cairo_t* k) { cut_rect_path(k, 1170, 940, 270, 60, 41, 3); }, pal::PAPER, 6, 3);
    shape(
        cr, [&](cairo_t* k) { cut_rect_path(k, 1200, 925, 230, 55, 42, 3); }, pal::PAPER_SHADE, 6, 3);
    shape(
        cr, [&](cairo_t* k) { rounded_rect_path(k, 1560, 950, 100, 40, 8); }, pal::METAL_DARK, 4, 4);
    shape(
        cr, [&](cairo_t* k) { ellipse_path(k, 1610, 948, 34, 16); }, pal::DANGER_RED, 4, 4);
    shape(
        cr, [&](cairo_t* k) { rounded_rect_path(k, 880, 900, 70, 84, 10); }, pal::CARD_BLUE_DARK, 8, 4);
    stroke(
        cr, [&](cairo_t* k) { cairo_arc(k, 955, 940, 18, -1.4, 1.4); }, pal::OUTLINE, 10);
    stroke(
        cr, [&](cairo_t* k) { cairo_arc(k, 955, 940, 18, -1.4, 1.4); }, pal::CARD_BLUE_DARK, 4);
}

// The note pinned under the title: a sheet torn off a pad, for the main buttons.
void menu_note(cairo_t* cr, int w, int h) {
    shape_no_outline(
        cr, [&](cairo_t* k) { cut_rect_path(k, 30, 34, w - 40, h - 44, 51, 6); },
        with_alpha(pal::NEAR_BLACK, 0.45));
    shape(
        cr, [&](cairo_t* k) { cut_rect_path(k, 15, 15, w - 40, h - 40, 51, 6); }, pal::PAPER_SHADE, 16, 6);
    // The torn top edge of the pad.
    Rng rng(52);
    shape_no_outline(
        cr,
        [&](cairo_t* k) {
            cairo_move_to(k, 20, 15);
            for (double x = 20; x < w - 25; x += 18) cairo_line_to(k, x + 9, 15 + rng.uniform(6, 16));
            cairo_line_to(k, w - 25, 15);
            cairo_close_path(k);
        },
        pal::PAPER_LINE);
    for (double ly = 150; ly < h - 60; ly += 120)
        stroke(
            cr,
            [&](cairo_t* k) {
                cairo_move_to(k, 50, ly);
                cairo_line_to(k, w - 70, ly);
            },
            with_alpha(pal::PAPER_LINE, 0.4), 2);
    pin(cr, w / 2.0, 40, 18);
}

// The desk seen from above, lit by a lamp: the summary sheet lies in the light.
void results_back(cairo_t* cr, int w, int h) {
    set_color(cr, pal::DESK_WOOD_DARK);
    cairo_paint(cr);
    Rng rng(61);
    for (int i = 0; i < 40; ++i) {
        const double y = rng.uniform(0, h);
        stroke(
            cr,
            [&](cairo_t* k) {
                cairo_move_to(k, 0, y);
                cairo_curve_to(k, w * 0.3, y + rng.uniform(-20, 20), w * 0.6, y + rng.uniform(-20, 20), w,
                               y + rng.uniform(-30, 30));
            },
            with_alpha(i % 3 ? pal::DESK_WOOD : shadow_of(pal::DESK_WOOD_DARK), 0.5), rng.uniform(2, 7));
    }
    // The lamp's pool of light, in flat steps: three veils over nearly all of the desk.
    in_bands(cr, w, h, [&] {
        for (int i = 0; i < 3; ++i)
            shape_no_outline(
                cr, [&](cairo_t* k) { ellipse_path(k, w / 2.0, h * 0.44, 1100 - i * 200, 640 - i * 120); },
                with_alpha(pal::TUBE_GLOW, 0.07));
    });
    // A mug's ring and the mug, a pencil, the agency's stamp, a cigarette burn.
    stroke(
        cr, [&](cairo_t* k) { cairo_arc(k, 140, 960, 62, 0.2, 5.4); }, with_alpha(pal::NEAR_BLACK, 0.35), 8);
    shape(
        cr, [&](cairo_t* k) { ellipse_path(k, 130, 230, 78, 78); }, pal::CARD_BLUE_DARK, 8);
    shape(
        cr, [&](cairo_t* k) { ellipse_path(k, 130, 230, 58, 58); }, pal::BAKELITE, 0, 3);
    shape_no_outline(
        cr, [&](cairo_t* k) { ellipse_path(k, 120, 222, 40, 36); }, Color::hex(0x3a2416));
    outlined_stroke(
        cr, [&](cairo_t* k) { cairo_arc(k, 130, 230, 96, 0.3, 1.2); }, pal::CARD_BLUE_DARK, 14);
    outlined_stroke(
        cr,
        [&](cairo_t* k) {
            cairo_move_to(k, 1740, 180);
            cairo_line_to(k, 1860, 560);
        },
        pal::GOLD, 18);
    shape(
        cr,
        [&](cairo_t* k) {
            cairo_move_to(k, 1860, 560);
            cairo_line_to(k, 1876, 600);
            cairo_line_to(k, 1846, 566);
            cairo_close_path(k);
        },
        pal::PAPER_SHADE, 0, 3);
    shape(
        cr, [&](cairo_t* k) { rounded_rect_path(k, 1720, 700, 150, 90, 10); }, pal::BAKELITE, 8);
    shape(
        cr, [&](cairo_t* k) { rounded_rect_path(k, 1760, 640, 70, 70, 14); }, pal::DESK_WOOD, 8);
    shape_no_outline(
        cr, [&](cairo_t* k) { ellipse_path(k, 1690, 1010, 16, 12); }, with_alpha(pal::NEAR_BLACK, 0.7));
    shape_no_outline(
        cr, [&](cairo_t* k) { ellipse_path(k, 1690, 1010, 26, 20); }, with_alpha(pal::NEAR_BLACK, 0.25));
}

// The summary sheet: a typed form with the agency's letterhead, a ring where the rank is stamped.
void results_sheet(cairo_t* cr, int w, int h) {
    const double x = 5, y = 5, sw = w - 20, sh = h - 20;
    shadow_under(
        cr, [&](cairo_t* k) { cut_rect_path(k, x + 12, y + 14, sw, sh, 71, 4); },
        with_alpha(pal::NEAR_BLACK, 0.5), x + 8, y + 8, x + sw - 8, y + sh - 8);
    shape(
        cr, [&](cairo_t* k) { cut_rect_path(k, x, y, sw, sh, 71, 4); }, pal::PAPER, 14, 5);
    print_text(cr, "D.D.D.", x + 70, y + 70, 34, pal::STAMP_BLUE, Font::PaperBold, Align::Left);
    stroke(
        cr,
        [&](cairo_t* k) {
            cairo_move_to(k, x + 60, y + 140);
            cairo_line_to(k, x + sw - 60, y + 140);
        },
        pal::INK_FADED, 4);
    stroke(
        cr,
        [&](cairo_t* k) {
            cairo_move_to(k, x + 60, y + 150);
            cairo_line_to(k, x + sw - 60, y + 150);
        },
        pal::INK_FADED, 2);
    // Dotted leaders under the three counts and the rank caption: the dots lie apart, so a row of
    // them is filled as one, and the four rows (whole pixels apart) are that row laid four times.
    constexpr int DOT_MARGIN = 4, DOT_ROW_W = 1100 + 2 * DOT_MARGIN;
    const int DOT_ROW_X = static_cast<int>(x) + 150;
    std::vector<std::pair<int, int>> dot_rows;
    for (int ly : {290, 400, 510, 665})
        dot_rows.emplace_back(DOT_ROW_X - DOT_MARGIN, static_cast<int>(y) + ly - DOT_MARGIN);
    stamp(
        cr, DOT_ROW_W, 2 * DOT_MARGIN,
        [&](cairo_t* k) {
            shape_no_outline(
                k,
                [&](cairo_t* kk) {
                    for (double lx = DOT_MARGIN; lx < DOT_MARGIN + 1100; lx += 22)
                        ellipse_path(kk, lx, DOT_MARGIN, 2.5, 2.5);
                },
                with_alpha(pal::PAPER_LINE, 0.8));
        },
        dot_rows);
    // The rank's ring, pressed twice, a little off.
    for (int i = 0; i < 2; ++i)
        stroke(
            cr, [&](cairo_t* k) { ellipse_path(k, 460 + i * 6, 615 - i * 4, 110 - i * 3, 104); },
            with_alpha(pal::DANGER_RED, 0.45 - i * 0.2), 7);
    // A paper clip at the top, a coffee ring near the foot.
    outlined_stroke(
        cr,
        [&](cairo_t* k) {
            cairo_move_to(k, sw - 170, y - 2);
            cairo_line_to(k, sw - 170, y + 110);
            cairo_arc_negative(k, sw - 150, y + 110, 20, M_PI, 0);
            cairo_line_to(k, sw - 130, y + 10);
            cairo_arc_negative(k, sw - 144, y + 10, 14, 0, M_PI);
            cairo_line_to(k, sw - 158, y + 90);
        },
        pal::METAL_LIGHT, 5, 2);
    stroke(
        cr, [&](cairo_t* k) { cairo_arc(k, sw - 260, sh - 110, 60, 2.0, 7.6); },
        with_alpha(pal::DESK_WOOD, 0.25), 8);
}

// Someone's hand dragged across the sheet: a smear with finger streaks and drips running down the
// page. The picture lies rotated by -18 degrees, so its drips run down and a little to the left.
void blood_smear(cairo_t* cr, int w, int h) {
    const double dx = -0.309, dy = 0.951;  // the page's down, in the picture's own axes
    Rng rng(81);
    // The body of the smear: heavy where the hand landed at the left, ragged along both edges.
    auto body = [&](cairo_t* k) {
        Rng edge(82);
        cairo_move_to(k, 40, 70);
        for (double x = 40; x <= 380; x += 24)
            cairo_line_to(k, x, 70 + (x - 40) * 0.05 + edge.uniform(-7, 7));
        cairo_curve_to(k, 400, 80, 410, 120, 390, 150);
        for (double x = 376; x >= 40; x -= 24)
            cairo_line_to(k, x, 160 - (x - 40) * 0.04 + edge.uniform(-7, 7));
        cairo_curve_to(k, 10, 150, 6, 90, 40, 70);
        cairo_close_path(k);
    };
    shape_no_outline(cr, body, pal::BLOOD);
    stroke(cr, body, pal::BLOOD_DARK, 3);
    shape_no_outline(
        cr, [&](cairo_t* k) { ellipse_path(k, 86, 116, 40, 30); }, with_alpha(pal::BLOOD_DARK, 0.6));
    // Four fingers dragged on to the right, thinning out as the blood ran dry.
    for (int f = 0; f < 4; ++f) {
        const double y0 = 86 + f * 20, len = 120 + f * 12 - (f == 3 ? 50 : 0);
        cairo_pattern_t* fade = cairo_pattern_create_linear(360, 0, 380 + len, 0);
        const Color b = pal::BLOOD;
        cairo_pattern_add_color_stop_rgba(fade, 0, b.r, b.g, b.b, 1);
        cairo_pattern_add_color_stop_rgba(fade, 1, b.r, b.g, b.b, 0.05);
        cairo_save(cr);
        cairo_move_to(cr, 360, y0 - 7);
        cairo_curve_to(cr, 380 + len * 0.4, y0 - 6, 380 + len * 0.8, y0, 380 + len, y0 + 5);
        cairo_curve_to(cr, 380 + len * 0.8, y0 + 6, 380 + len * 0.4, y0 + 7, 360, y0 + 8);
        cairo_close_path(cr);
        cairo_set_source(cr, fade);
        cairo_fill(cr);
        cairo_restore(cr);
        cairo_pattern_destroy(fade);
        // Lighter drag marks inside the smear where the fingers lifted the blood.
        stroke(
            cr,
            [&](cairo_t* k) {
                cairo_move_to(k, 150, y0 + 2);
                cairo_curve_to(k, 240, y0 - 4, 320, y0 - 2, 400, y0);
            },
            with_alpha(pal::DANGER_RED, 0.45), 4);
    }
    // Drips running down the page, tapering to a bead.
    for (int i = 0; i < 6; ++i) {
        const double x0 = rng.uniform(70, 360), y0 = rng.uniform(140, 152), len = rng.uniform(40, 150),
                     wd = rng.uniform(7, 12);
        const double x1 = x0 + dx * len, y1 = y0 + dy * len;
        auto drip = [&](cairo_t* k) {
            cairo_move_to(k, x0 - wd, y0);
            cairo_curve_to(k, x0 - wd * 0.4 + dx * len * 0.5, y0 + dy * len * 0.5, x1 - wd * 0.3, y1 - 6,
                           x1 - wd * 0.55, y1);
            cairo_arc_negative(k, x1, y1 + 2, wd * 0.55, M_PI, 0);
            cairo_curve_to(k, x1 + wd * 0.3, y1 - 6, x0 + wd * 0.4 + dx * len * 0.5, y0 + dy * len * 0.5,
                           x0 + wd, y0);
            cairo_close_path(k);
        };
        shape_no_outline(cr, drip, pal::BLOOD);
        stroke(cr, drip, with_alpha(pal::BLOOD_DARK, 0.8), 2);
    }
    for (int i = 0; i < 16; ++i) {
        const double r = rng.uniform(2, 7);
        shape_no_outline(
            cr, [&](cairo_t* k) { ellipse_path(k, rng.uniform(10, 160), rng.uniform(30, 230), r, r); },
            with_alpha(pal::BLOOD, 0.9));
    }
    (void)w;
    (void)h;
}

}  // namespace

void add_screen_backdrops(Table& t) {
    add(t, sp::LANGUAGE_BACK, language_back, {.vignette = 0.75, .grain = 0.5, .grain_seed = 12});
    add(t, sp::WARNING_BACK, warning_back, {.vignette = 0.85, .grain = 0.45, .grain_seed = 23});
    add(t, sp::WARNING_RULE, red_rule);
    add(t, sp::MENU_TITLE_RULE, red_rule);
    // The vignette covers the whole picture, not the scene's shifted frame.
    add(t, sp::MENU_BACK, menu_back, {.vignette = 0.7, .grain = 0.5, .grain_seed = 31});
    add(t, sp::MENU_NOTE, menu_note, {.grain = 0.5, .grain_seed = 53});
    add(t, sp::RESULTS_BACK, results_back, {.vignette = 0.9, .grain = 0.55, .grain_seed = 62});
    add(t, sp::RESULTS_SHEET, results_sheet, {.grain = 0.55, .grain_seed = 72});
    add(t, sp::BLOOD_SMEAR, blood_smear);
}

}  // namespace game::art::detail
