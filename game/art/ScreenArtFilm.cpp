// The pictures of the D.D.D.'s instruction film, in the look of an old educational reel: warm
// white stock, ink figures with a grey suit, one red. The eyes of the shock picture are the
// exception: wet, veined and real enough to make the viewer look away.
#include <cmath>

#include "game/art/ScreenArtKit.hpp"

namespace game::art::detail {

namespace pal = palette;
namespace sp = screen_pictures;

namespace {

// These FILM_ colours belong to the flat film pictures. The function eye uses none of them: it
// takes its tones from pal and from hex values of its own, so retinting the film here leaves the
// shock picture as it is.
constexpr Color FILM_WHITE = Color::hex(0xe8e2cf);
constexpr Color FILM_INK = Color::hex(0x1d1c1a);
constexpr Color FILM_GREY = Color::hex(0x77736a);
constexpr Color FILM_LIGHT_GREY = Color::hex(0xb3ad9e);
constexpr Color FILM_RED = Color::hex(0x9e1b16);
constexpr Color FILM_SKIN = Color::hex(0xd8cdb4);

// A shape in the film's way: flat fill, thick ink edge, no shadow tone.
void film_shape(cairo_t* cr, const PathFn& path, Color fill, double edge = 5) {
    shape(cr, path, fill, 0, edge);
}

void leader(cairo_t* cr, int w, int h) {
    // The whole target hangs on this centre, 20 below the middle of the picture. The radii are
    // fixed while the cross lines run to w and h, so a picture less than about 700 high would cut
    // the rings.
    const double cx = w / 2.0, cy = h / 2.0 + 20;
    // The sweep already run this second: a grey sector behind the digit.
    shape_no_outline(
        cr,
        [&](cairo_t* k) {
            cairo_move_to(k, cx, cy);
            // cairo_arc runs from the smaller angle to the larger, which is clockwise on screen
            // because y points down. From -90 to 63 degrees is 153 degrees, or about 42 percent of
            // a turn starting at twelve o'clock. The move to the centre beforehand makes the path
            // a wedge; without it only the segment beyond the chord would be filled.
            cairo_arc(k, cx, cy, 330, -M_PI / 2, M_PI * 0.35);
            cairo_close_path(k);
        },
        with_alpha(FILM_GREY, 0.28));
    stroke(
        cr,
        [&](cairo_t* k) {
            cairo_move_to(k, 0, cy);
            cairo_line_to(k, w, cy);
        },
        FILM_GREY, 8);
    stroke(
        cr,
        [&](cairo_t* k) {
            cairo_move_to(k, cx, 0);
            cairo_line_to(k, cx, h);
        },
        FILM_GREY, 8);
    stroke(
        cr, [&](cairo_t* k) { ellipse_path(k, cx, cy, 330, 330); }, FILM_GREY, 14);
    stroke(
        cr, [&](cairo_t* k) { ellipse_path(k, cx, cy, 290, 290); }, FILM_GREY, 5);
    // Twelve ticks, 30 degrees apart like the hours of a clock. Each runs from radius 300 to 345
    // and so crosses the thick ring at 330.
    for (int i = 0; i < 12; ++i) {
        const double a = i * M_PI / 6;
        stroke(
            cr,
            [&](cairo_t* k) {
                cairo_move_to(k, cx + std::cos(a) * 300, cy + std::sin(a) * 300);
                cairo_line_to(k, cx + std::cos(a) * 345, cy + std::sin(a) * 345);
            },
            FILM_GREY, 6);
    }
    // The frame's corner marks.
    for (double sx : {60.0, w - 60.0})
        for (double sy : {60.0, h - 60.0}) {
            // dx and dy point from the corner towards the centre, so one path serves all four
            // marks. At the top right corner dx is -1 and dy is 1, and the arms run left and down.
            const double dx = sx < cx ? 1 : -1, dy = sy < cy ? 1 : -1;
            stroke(
                cr,
                [&](cairo_t* k) {
                    cairo_move_to(k, sx, sy + dy * 90);
                    cairo_line_to(k, sx, sy);
                    cairo_line_to(k, sx + dx * 90, sy);
                },
                FILM_GREY, 8);
        }
}

// The agency's shield: a banded shield with the watching eye and the initials.
void logo(cairo_t* cr, int w, int h) {
    const double cx = w / 2.0;
    // The inset moves the top, the sides and the bottom tip. The heights h * 0.5 and h * 0.78 and
    // the handles at cx - 120 and cx + 120 stay put, so the band between two insets has no even
    // width along the lower curves.
    auto shield = [&](cairo_t* k, double inset) {
        cairo_move_to(k, 20 + inset, 20 + inset);
        cairo_line_to(k, w - 20 - inset, 20 + inset);
        cairo_line_to(k, w - 20 - inset, h * 0.5);
        cairo_curve_to(k, w - 20 - inset, h * 0.78, cx + 120, h * 0.9, cx, h - 14 - inset);
        cairo_curve_to(k, cx - 120, h * 0.9, 20 + inset, h * 0.78, 20 + inset, h * 0.5);
        cairo_close_path(k);
    };
    film_shape(
        cr, [&](cairo_t* k) { shield(k, 0); }, FILM_INK, 6);
    // Drawn over the full ink shield, the smaller one leaves a dark band around itself. Its inset
    // of 18 puts its top left corner at 20 + 18 = 38, which is where the title bar below starts;
    // change one and the other has to follow.
    film_shape(
        cr, [&](cairo_t* k) { shield(k, 18); }, FILM_WHITE, 4);
    shape_no_outline(
        cr, [&](cairo_t* k) { cairo_rectangle(k, 38, 38, w - 76, 70); }, FILM_INK);
    // Five stars, 80 apart and centred on cx, at y 73, the middle of the bar that spans 38 to 108.
    for (int i = 0; i < 5; ++i) {
        const double sx = cx - 160 + i * 80;
        shape_no_outline(
            cr,
            [&](cairo_t* k) {
                for (int p = 0; p < 10; ++p) {
                    // Ten points, 36 degrees apart, alternate between radius 22 for a tip and 9
                    // for a notch. Starting at -90 degrees puts the first tip straight up.
                    const double a = -M_PI / 2 + p * M_PI / 5, r = p % 2 ? 9 : 22;
                    p == 0 ? cairo_move_to(k, sx + std::cos(a) * r, 73 + std::sin(a) * r)
                           : cairo_line_to(k, sx + std::cos(a) * r, 73 + std::sin(a) * r);
                }
                cairo_close_path(k);
            },
            FILM_WHITE);
    }
    // The eye that watches the door.
    const double ey = h * 0.43;
    // The handles lie 80 above and below ey, but a cubic curve with both handles at that height
    // reaches three quarters of it, so the lids peak at 60. The iris of radius 44 fits between
    // them with 16 to spare.
    film_shape(
        cr,
        [&](cairo_t* k) {
            cairo_move_to(k, cx - 150, ey);
            cairo_curve_to(k, cx - 60, ey - 80, cx + 60, ey - 80, cx + 150, ey);
            cairo_curve_to(k, cx + 60, ey + 80, cx - 60, ey + 80, cx - 150, ey);
            cairo_close_path(k);
        },
        FILM_WHITE, 7);
    film_shape(
        cr, [&](cairo_t* k) { ellipse_path(k, cx, ey, 44, 44); }, FILM_GREY, 5);
    shape_no_outline(
        cr, [&](cairo_t* k) { ellipse_path(k, cx, ey, 18, 18); }, FILM_INK);
    for (int i = 0; i < 7; ++i) {
        // The angles run from 1.15 to about 1.85 times pi, the upper part of the circle when y
        // points down. The fourth lash, at 1.501 times pi, stands almost upright, and the others
        // fan out evenly on both sides of it.
        const double a = M_PI * (1.15 + i * 0.117);
        stroke(
            cr,
            [&](cairo_t* k) {
                cairo_move_to(k, cx + std::cos(a) * 120, ey - 20 + std::sin(a) * 70);
                cairo_line_to(k, cx + std::cos(a) * 150, ey - 20 + std::sin(a) * 95);
            },
            FILM_INK, 6);
    }
    print_text(cr, "D.D.D.", cx, h * 0.8, 96, FILM_RED, Font::SansBold);
    grain(cr, 0.35, 151);
}

// The film's everyman, facing the viewer; the picture's origin is his middle, at (140, 270).
void human(cairo_t* cr, int w, int h, bool doppel) {
    // Only the vertical origin is fixed; the horizontal one is half the width, so 140 holds for a
    // picture 280 wide. The soles reach 296 + 16 = 312 below the origin, which needs a height of
    // more than 582. This shift is not undone in the function, so grain at the end is called with
    // it still set.
    cairo_translate(cr, w / 2.0, 270);
    const Color suit = doppel ? FILM_INK : FILM_GREY;
    const Color skin = doppel ? mix(FILM_SKIN, Color::hex(0x7d8a6a), 0.55) : FILM_SKIN;
    // Legs and shoes.
    for (double sx : {-1.0, 1.0}) {
        // A rounded rectangle is given by its left edge, so mirroring with sx would not work here.
        // The left leg spans -58 to -10 and the right one 10 to 58. Both start at 120, and the
        // jacket, drawn later down to 140, hides their tops.
        film_shape(
            cr, [&](cairo_t* k) { rounded_rect_path(k, sx < 0 ? -58 : 10, 120, 48, 175, 10); },
            shadow_of(suit));
        film_shape(
            cr, [&](cairo_t* k) { ellipse_path(k, sx * 42, 296, 40, 16); }, FILM_INK, 3);
    }
    // Arms behind the jacket's edge; the doppelganger's hands end in long nails.
    for (double sx : {-1.0, 1.0}) {
        outlined_stroke(
            cr,
            [&](cairo_t* k) {
                cairo_move_to(k, sx * 78, -90);
                // The curve has to end where hx and hy put the hand, and the same two choices are
                // written out again below. For the doppelganger that is 14 further out and 40
                // lower than for the man, so a change to one place needs the same change in the
                // other.
                cairo_curve_to(k, sx * 104, -30, sx * 106, 40, sx * (doppel ? 112 : 98), doppel ? 150 : 110);
            },
            suit, 36, 5);
        const double hx = sx * (doppel ? 112 : 98), hy = doppel ? 150 : 110;
        film_shape(
            cr, [&](cairo_t* k) { ellipse_path(k, hx, hy + 12, 20, doppel ? 30 : 22); }, skin);
        // The nails start at hy + 36, still on the hand, whose lowest point is hy + 42, so no gap
        // shows between them. They spread from 10 to 16 apart, and sx * 4 leans each set away from
        // the body.
        if (doppel)
            for (int f = -1; f <= 1; ++f)
                outlined_stroke(
                    cr,
                    [&](cairo_t* k) {
                        cairo_move_to(k, hx + f * 10, hy + 36);
                        cairo_line_to(k, hx + f * 16 + sx * 4, hy + 96);
                    },
                    skin, 8, 3);
    }
    // The jacket, the shirt's V and the tie.
    film_shape(
        cr,
        [&](cairo_t* k) {
            cairo_move_to(k, -86, -100);
            cairo_curve_to(k, -70, -124, 70, -124, 86, -100);
            cairo_line_to(k, 72, 140);
            cairo_line_to(k, -72, 140);
            cairo_close_path(k);
        },
        suit);
    film_shape(
        cr,
        [&](cairo_t* k) {
            cairo_move_to(k, -34, -116);
            cairo_line_to(k, 34, -116);
            cairo_line_to(k, 0, -20);
            cairo_close_path(k);
        },
        FILM_WHITE, 4);
    film_shape(
        cr,
        [&](cairo_t* k) {
            // The tilt moves the three lower points and leaves the top edge in place, so the
            // doppelganger's tie swings 14 to one side from a straight knot.
            const double tilt = doppel ? 14 : 0;
            cairo_move_to(k, -9, -112);
            cairo_line_to(k, 9, -112);
            cairo_line_to(k, 14 + tilt, -40);
            cairo_line_to(k, tilt, -24);
            cairo_line_to(k, -14 + tilt, -40);
            cairo_close_path(k);
        },
        doppel ? FILM_RED : FILM_INK, 3);
    for (double y : {10.0, 60.0})
        film_shape(
            cr, [&](cairo_t* k) { ellipse_path(k, 0, y, 6, 6); }, FILM_WHITE, 3);

    // The head.
    cairo_save(cr);
    cairo_translate(cr, 0, -190);
    if (doppel) cairo_rotate(cr, 0.12);
    // The ears sit on the edge of the face at x 64 and must come before it, so that the face
    // covers their inner halves.
    for (double sx : {-1.0, 1.0})
        film_shape(
            cr, [&](cairo_t* k) { ellipse_path(k, sx * 64, 4, 14, 20); }, skin, 4);
    film_shape(
        cr, [&](cairo_t* k) { ellipse_path(k, 0, 0, 64, doppel ? 76 : 68); }, skin);
    if (!doppel) {
        // Side-parted hair, combed flat.
        film_shape(
            cr,
            [&](cairo_t* k) {
                cairo_move_to(k, -64, -4);
                cairo_curve_to(k, -70, -70, 50, -92, 66, -14);
                cairo_curve_to(k, 40, -40, 0, -44, -24, -36);
                cairo_curve_to(k, -40, -30, -54, -22, -64, -4);
                cairo_close_path(k);
            },
            FILM_INK, 3);
        for (double sx : {-1.0, 1.0}) {
            film_shape(
                cr, [&](cairo_t* k) { ellipse_path(k, sx * 24, -2, 8, 10); }, FILM_INK, 0);
            stroke(
                cr,
                [&](cairo_t* k) {
                    cairo_move_to(k, sx * 36, -20);
                    cairo_line_to(k, sx * 12, -22);
                },
                FILM_INK, 5);
        }
        stroke(
            cr,
            [&](cairo_t* k) {
                cairo_move_to(k, 0, 4);
                cairo_curve_to(k, -8, 18, -2, 24, 6, 22);
            },
            FILM_INK, 4);
        stroke(
            cr,
            [&](cairo_t* k) {
                cairo_move_to(k, -26, 36);
                cairo_curve_to(k, -10, 50, 10, 50, 26, 36);
            },
            FILM_INK, 5);
    } else {
        // Voids for eyes with a pinpoint each, a third eye split open up the forehead, and a
        // mouth that runs from ear to ear, full of small teeth.
        for (double sx : {-1.0, 1.0}) {
            film_shape(
                cr,
                [&](cairo_t* k) {
                    cairo_move_to(k, sx * 8, -8);
                    cairo_curve_to(k, sx * 20, -26, sx * 44, -22, sx * 48, -2);
                    cairo_curve_to(k, sx * 36, 10, sx * 16, 8, sx * 8, -8);
                    cairo_close_path(k);
                },
                FILM_INK, 3);
            shape_no_outline(
                cr, [&](cairo_t* k) { ellipse_path(k, sx * 30, -6, 3, 3); }, FILM_WHITE);
        }
        film_shape(
            cr,
            [&](cairo_t* k) {
                cairo_move_to(k, 0, -66);
                cairo_curve_to(k, 14, -54, 14, -36, 0, -24);
                cairo_curve_to(k, -14, -36, -14, -54, 0, -66);
                cairo_close_path(k);
            },
            FILM_RED, 4);
        shape_no_outline(
            cr, [&](cairo_t* k) { ellipse_path(k, 0, -45, 3, 9); }, FILM_INK);
        // One path serves twice, first as the red fill and then as the clip for the teeth, so the
        // teeth follow the lips whenever the mouth is reshaped.
        auto mouth = [&](cairo_t* k) {
            cairo_move_to(k, -58, 16);
            cairo_curve_to(k, -30, 34, 30, 34, 60, 12);
            cairo_curve_to(k, 44, 62, -40, 66, -58, 16);
            cairo_close_path(k);
        };
        film_shape(cr, mouth, FILM_RED, 4);
        cairo_save(cr);
        // cairo_clip works on the current path, so anything left over from earlier drawing has to
        // be dropped first or it would become part of the clip.
        cairo_new_path(cr);
        mouth(cr);
        cairo_clip(cr);
        for (int i = 0; i < 11; ++i) {
            // The teeth step 10.5 from -52 to 53, between mouth corners at -58 and 60. Upper ones
            // point down from 18 to 34 and lower ones up from 62 to 46, which leaves a gap of 12
            // between the tips. Where the mouth is narrower than this towards its corners, the
            // clip cuts them off.
            const double tx = -52 + i * 10.5;
            film_shape(
                cr,
                [&](cairo_t* k) {
                    cairo_move_to(k, tx - 5, 18);
                    cairo_line_to(k, tx + 5, 18);
                    cairo_line_to(k, tx, 34);
                    cairo_close_path(k);
                },
                FILM_WHITE, 2);
            film_shape(
                cr,
                [&](cairo_t* k) {
                    cairo_move_to(k, tx - 4, 62);
                    cairo_line_to(k, tx + 6, 62);
                    cairo_line_to(k, tx + 1, 46);
                    cairo_close_path(k);
                },
                FILM_WHITE, 2);
        }
        cairo_restore(cr);
        // This red line starts inside the mouth and ends at 92, below the chin at 76. It has to
        // come after the restore, because the mouth's clip would cut it off at the lip.
        stroke(
            cr,
            [&](cairo_t* k) {
                cairo_move_to(k, 30, 54);
                cairo_line_to(k, 34, 92);
            },
            FILM_RED, 5);
    }
    cairo_restore(cr);
    grain(cr, 0.3, doppel ? 162 : 161);
}

void building(cairo_t* cr, int w, int h) {
    film_shape(
        cr, [&](cairo_t* k) { cairo_rectangle(k, 20, 20, w - 40, h - 40); }, FILM_GREY, 6);
    film_shape(
        cr, [&](cairo_t* k) { cairo_rectangle(k, 10, 10, w - 20, 40); }, FILM_INK, 4);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            // The window grid is fixed while the wall, roof and door follow w and h. Columns start
            // at 50, 150, 250 and 350 and the last ends at 410, so the grid is centred only when
            // the picture is 460 wide. Rows start at 80 and the last ends at 536.
            const double x = 50 + c * 100, y = 80 + r * 122;
            film_shape(
                cr, [&](cairo_t* k) { cairo_rectangle(k, x, y, 60, 90); },
                (r + c) % 3 ? FILM_WHITE : FILM_INK, 4);
            stroke(
                cr,
                [&](cairo_t* k) {
                    cairo_move_to(k, x + 30, y);
                    cairo_line_to(k, x + 30, y + 90);
                },
                FILM_INK, 3);
            // Someone stands at one lit window, looking out.
            if (r == 1 && c == 1) {
                // The clip lies 2 inside the window, so the figure stays off most of the frame's
                // line. The shoulders run to y + 96, past the window's bottom at y + 90, and the
                // clip ends them at y + 88. The figure comes after the middle bar and so stands in
                // front of it.
                cairo_save(cr);
                cairo_rectangle(cr, x + 2, y + 2, 56, 86);
                cairo_clip(cr);
                shape_no_outline(
                    cr, [&](cairo_t* k) { ellipse_path(k, x + 30, y + 40, 12, 14); }, FILM_INK);
                shape_no_outline(
                    cr, [&](cairo_t* k) { rounded_rect_path(k, x + 8, y + 56, 44, 40, 12); }, FILM_INK);
                for (double ex : {-5.0, 5.0})
                    shape_no_outline(
                        cr, [&](cairo_t* k) { ellipse_path(k, x + 30 + ex, y + 38, 2.5, 2.5); }, FILM_RED);
                cairo_restore(cr);
            }
        }
    film_shape(
        cr, [&](cairo_t* k) { cairo_rectangle(k, w / 2.0 - 50, h - 160, 100, 140); }, FILM_INK, 4);
    film_shape(
        cr, [&](cairo_t* k) { ellipse_path(k, w / 2.0 + 30, h - 90, 6, 6); }, FILM_WHITE, 0);
}

void arrow(cairo_t* cr, int w, int h) {
    film_shape(
        cr,
        [&](cairo_t* k) {
            // The arrow is stretched to the picture it is given. With a height of 100 the shaft
            // spans 36 to 64 and the head 12 to 88, with the tip at 50; the head takes over at 62
            // percent of the width.
            cairo_move_to(k, 14, h * 0.36);
            cairo_line_to(k, w * 0.62, h * 0.36);
            cairo_line_to(k, w * 0.62, 12);
            cairo_line_to(k, w - 12, h / 2.0);
            cairo_line_to(k, w * 0.62, h - 12);
            cairo_line_to(k, w * 0.62, h * 0.64);
            cairo_line_to(k, 14, h * 0.64);
            cairo_close_path(k);
        },
        FILM_RED, 6);
}

void film_blood(cairo_t* cr, int w, int h) {
    film_shape(
        cr,
        [&](cairo_t* k) {
            // The left part of the pool uses fixed x values up to 600 and the right part hangs on
            // w, so the outline keeps its shape only in a picture well wider than 600. Everything
            // vertical is measured up from the bottom edge.
            cairo_move_to(k, 40, h - 70);
            cairo_curve_to(k, 60, h - 140, 260, h - 120, 330, h - 110);
            cairo_curve_to(k, 420, h - 150, 600, h - 130, w - 20, h - 70);
            cairo_curve_to(k, w - 60, h - 10, 120, h - 10, 40, h - 70);
            cairo_close_path(k);
        },
        FILM_RED, 5);
    // The seed is a constant, so the scatter does not depend on when the picture is drawn. The
    // streaks and the drops share this one generator, so another number of streaks also moves
    // every drop that follows.
    Rng rng(171);
    for (int i = 0; i < 4; ++i) {
        const double x = rng.uniform(120, w - 120), top = rng.uniform(30, 180);
        film_shape(
            cr,
            [&](cairo_t* k) {
                // Each streak rises from a base 36 wide at h - 110, level with the pool's upper
                // side, and narrows to a point at top, a height between 30 and 180.
                cairo_move_to(k, x - 18, h - 110);
                cairo_curve_to(k, x - 16, top + 80, x - 6, top, x, top);
                cairo_curve_to(k, x + 6, top, x + 16, top + 80, x + 18, h - 110);
                cairo_close_path(k);
            },
            FILM_RED, 4);
    }
    for (int i = 0; i < 12; ++i) {
        const double r = rng.uniform(6, 16);
        film_shape(
            cr, [&](cairo_t* k) { ellipse_path(k, rng.uniform(30, w - 30), rng.uniform(20, h - 150), r, r); },
            FILM_RED, 3);
    }
}

// The office from above, in the film's own scene coordinates: the picture starts at (340, 120).
void office(cairo_t* cr, int w, int h) {
    // With this shift the code can use scene positions as they are: the room's corner at (360,
    // 140) lands at (20, 20) in the picture, and its far corner at (1560, 840) lands at (1220,
    // 720). The layout ignores w and h, so a picture of another size crops or pads the room
    // instead of scaling it.
    cairo_translate(cr, -340, -120);
    film_shape(
        cr, [&](cairo_t* k) { cairo_rectangle(k, 360, 140, 1200, 700); }, FILM_WHITE, 8);
    // Floor tiles.
    for (double x = 420; x < 1560; x += 80)
        stroke(
            cr,
            [&](cairo_t* k) {
                cairo_move_to(k, x, 170);
                cairo_line_to(k, x, 836);
            },
            with_alpha(FILM_LIGHT_GREY, 0.6), 2);
    for (double y = 220; y < 840; y += 80)
        stroke(
            cr,
            [&](cairo_t* k) {
                cairo_move_to(k, 364, y);
                cairo_line_to(k, 1556, y);
            },
            with_alpha(FILM_LIGHT_GREY, 0.6), 2);
    film_shape(
        cr, [&](cairo_t* k) { cairo_rectangle(k, 360, 140, 1200, 28); }, FILM_INK, 4);
    // The window with its glass, and the hatch below it.
    film_shape(
        cr, [&](cairo_t* k) { cairo_rectangle(k, 760, 146, 400, 44); }, FILM_LIGHT_GREY, 5);
    for (double x = 790; x < 1160; x += 60)
        stroke(
            cr,
            [&](cairo_t* k) {
                cairo_move_to(k, x, 184);
                cairo_line_to(k, x + 30, 152);
            },
            FILM_WHITE, 4);
    film_shape(
        cr, [&](cairo_t* k) { cairo_rectangle(k, 880, 216, 160, 56); }, FILM_GREY, 5);
    stroke(
        cr,
        [&](cairo_t* k) {
            cairo_move_to(k, 900, 244);
            cairo_line_to(k, 1020, 244);
        },
        FILM_INK, 6);
    // The desk, and what lies on it.
    film_shape(
        cr, [&](cairo_t* k) { cairo_rectangle(k, 560, 420, 800, 200); }, FILM_GREY, 6);
    film_shape(
        cr, [&](cairo_t* k) { ellipse_path(k, 960, 700, 70, 60); }, FILM_LIGHT_GREY, 5);
    film_shape(
        cr, [&](cairo_t* k) { cairo_rectangle(k, 640, 460, 120, 100); }, FILM_WHITE, 4);
    for (int i = 0; i < 4; ++i) {
        const double y = 478 + i * 20;
        film_shape(
            cr, [&](cairo_t* k) { cairo_rectangle(k, 652, y, 10, 10); }, FILM_WHITE, 2);
        stroke(
            cr,
            [&](cairo_t* k) {
                cairo_move_to(k, 672, y + 5);
                cairo_line_to(k, 740, y + 5);
            },
            FILM_INK, 3);
    }
    // The curve starts at (860, 250), left of the hatch, and ends at (700, 440), between the
    // desk's back edge at 420 and the sheet's top at 460. It is drawn after the desk because its
    // last stretch lies on it.
    stroke(
        cr,
        [&](cairo_t* k) {
            cairo_move_to(k, 860, 250);
            cairo_curve_to(k, 860, 360, 700, 400, 700, 440);
        },
        FILM_INK, 3);
    for (double x : {1130.0, 1250.0})
        film_shape(
            cr, [&](cairo_t* k) { ellipse_path(k, x, 510, 36, 36); }, FILM_WHITE, 6);
    // Only the left of the two circles gets a filled centre, which marks it as the chosen one. The
    // position is written out again, so it has to move together with 1130 in the loop above.
    film_shape(
        cr, [&](cairo_t* k) { ellipse_path(k, 1130, 510, 18, 18); }, FILM_INK, 0);
    film_shape(
        cr, [&](cairo_t* k) { cairo_rectangle(k, 1262, 652, 96, 96); }, FILM_LIGHT_GREY, 5);
    film_shape(
        cr, [&](cairo_t* k) { ellipse_path(k, 1310, 700, 32, 32); }, FILM_RED, 5);
    film_shape(
        cr, [&](cairo_t* k) { rounded_rect_path(k, 600, 650, 160, 110, 14); }, FILM_INK, 4);
    film_shape(
        cr, [&](cairo_t* k) { ellipse_path(k, 680, 705, 38, 38); }, FILM_WHITE, 3);
    for (int i = 0; i < 9; ++i) {
        // Nine holes, 0.55 radians apart, run from -2.4 to 2.0. That is about 252 degrees, which
        // leaves a gap of some 108 degrees on the left of the dial. At radius 26 and 5 wide each
        // way they reach 31, inside the face of 38.
        const double a = -2.4 + i * 0.55;
        film_shape(
            cr, [&](cairo_t* k) { ellipse_path(k, 680 + std::cos(a) * 26, 705 + std::sin(a) * 26, 5, 5); },
            FILM_INK, 0);
    }
    const char* letters[] = {"A", "B", "C"};
    // Three identical plates, 160 apart and 140 high, leave gaps of 20 and end at 760, inside the
    // room. Each light panel is set in by 12 on every side, and the letter's x of 1455 is the
    // middle of the plate from 1400 to 1510.
    for (int i = 0; i < 3; ++i) {
        film_shape(
            cr, [&](cairo_t* k) { cairo_rectangle(k, 1400, 300 + i * 160, 110, 140); }, FILM_INK, 4);
        film_shape(
            cr, [&](cairo_t* k) { cairo_rectangle(k, 1412, 312 + i * 160, 86, 116); }, FILM_LIGHT_GREY, 0);
        print_text(cr, letters[i], 1455, 392 + i * 160, 60, FILM_INK, Font::PaperBold);
    }
    (void)w;
    (void)h;
    grain(cr, 0.3, 181);
}

// A station's red frame, with corner ticks like a teacher's chalk marks.
void highlight(cairo_t* cr, int w, int h) {
    // A stroke lies half on each side of its path. An inset of 5 under a width of 10 therefore
    // puts the outer edge of the red line exactly on the picture's border; a thicker line needs a
    // larger inset or it is cut. Everything here follows w and h, because one function serves
    // highlights of different sizes.
    stroke(
        cr, [&](cairo_t* k) { rounded_rect_path(k, 5, 5, w - 10, h - 10, 10); }, FILM_RED, 10);
    for (double sx : {-1.0, 1.0})
        for (double sy : {-1.0, 1.0}) {
            // sx and sy point outwards, so subtracting them leads back into the picture. At the
            // left edge x is 5 and the tick runs to 5 + 26 = 31.
            const double x = sx < 0 ? 5 : w - 5, y = sy < 0 ? 5 : h - 5;
            stroke(
                cr,
                [&](cairo_t* k) {
                    cairo_move_to(k, x - sx * 0, y - sy * 26);
                    cairo_line_to(k, x, y);
                    cairo_line_to(k, x - sx * 26, y);
                },
                FILM_INK, 4);
        }
}

// Henry, doorman of the month: his photo in a dark frame, the cap, the moustache, the smile.
void henry(cairo_t* cr, int w, int h) {
    film_shape(
        cr, [&](cairo_t* k) { cairo_rectangle(k, 10, 10, w - 20, h - 20); }, FILM_INK, 6);
    // The photo leaves 40 at the top and sides but 140 at the bottom, so a wide dark strip of the
    // frame stays free beneath it.
    const double px = 40, py = 40, pw = w - 80, ph = h - 180;
    film_shape(
        cr, [&](cairo_t* k) { cairo_rectangle(k, px, py, pw, ph); }, FILM_LIGHT_GREY, 3);
    // The uniform runs 10 past the photo's lower edge, and this clip trims it there, so the
    // shoulders look cut by the photo and not by a drawn line. It stays in force up to the restore
    // before the photo corners.
    cairo_save(cr);
    cairo_rectangle(cr, px, py, pw, ph);
    cairo_clip(cr);
    shape_no_outline(
        cr, [&](cairo_t* k) { ellipse_path(k, px + pw * 0.3, py + ph * 0.3, pw * 0.4, ph * 0.35); },
        with_alpha(FILM_WHITE, 0.35));
    // The face sits 42 percent down the photo, and nearly all of the figure is placed in fixed
    // distances from this point. It moves with the picture's size but does not grow with it. The
    // parts are painted from back to front: uniform, shirt, neck, ears, face, then cap.
    const double cx = w / 2.0, cy = py + ph * 0.42;
    // Uniform, collar and badge.
    film_shape(
        cr,
        [&](cairo_t* k) {
            cairo_move_to(k, cx - 220, py + ph + 10);
            cairo_curve_to(k, cx - 210, cy + 150, cx - 120, cy + 120, cx, cy + 120);
            cairo_curve_to(k, cx + 120, cy + 120, cx + 210, cy + 150, cx + 220, py + ph + 10);
            cairo_close_path(k);
        },
        FILM_GREY);
    film_shape(
        cr,
        [&](cairo_t* k) {
            cairo_move_to(k, cx - 50, cy + 118);
            cairo_line_to(k, cx, cy + 190);
            cairo_line_to(k, cx + 50, cy + 118);
            cairo_close_path(k);
        },
        FILM_WHITE, 4);
    draw_badge(cr, cx + 120, cy + 200, 30);
    film_shape(
        cr, [&](cairo_t* k) { rounded_rect_path(k, cx - 36, cy + 60, 72, 70, 10); }, FILM_SKIN);
    for (double sx : {-1.0, 1.0})
        film_shape(
            cr, [&](cairo_t* k) { ellipse_path(k, cx + sx * 86, cy + 10, 16, 24); }, FILM_SKIN, 4);
    film_shape(
        cr, [&](cairo_t* k) { ellipse_path(k, cx, cy, 86, 100); }, FILM_SKIN);
    // The doorman's cap, its peak and band.
    film_shape(
        cr,
        [&](cairo_t* k) {
            cairo_move_to(k, cx - 100, cy - 50);
            cairo_curve_to(k, cx - 110, cy - 150, cx + 110, cy - 150, cx + 100, cy - 50);
            cairo_close_path(k);
        },
        FILM_INK);
    // The cap closes in a straight line at cy - 50, across the forehead. The band, from cy - 70 to
    // cy - 42, covers that line, and the peak starts at cy - 44, so it overlaps the band and
    // leaves no skin between them.
    film_shape(
        cr, [&](cairo_t* k) { rounded_rect_path(k, cx - 100, cy - 70, 200, 28, 6); }, FILM_GREY, 4);
    film_shape(
        cr,
        [&](cairo_t* k) {
            cairo_move_to(k, cx - 90, cy - 44);
            cairo_curve_to(k, cx - 40, cy - 20, cx + 40, cy - 20, cx + 90, cy - 44);
            cairo_close_path(k);
        },
        FILM_INK, 4);
    draw_badge(cr, cx, cy - 98, 16);
    for (double sx : {-1.0, 1.0}) {
        film_shape(
            cr, [&](cairo_t* k) { ellipse_path(k, cx + sx * 32, cy + 4, 8, 10); }, FILM_INK, 0);
        stroke(
            cr,
            [&](cairo_t* k) {
                cairo_move_to(k, cx + sx * 50, cy - 18);
                cairo_line_to(k, cx + sx * 16, cy - 20);
            },
            FILM_INK, 6);
    }
    film_shape(
        cr,
        [&](cairo_t* k) {
            // The outline goes out along the left half, returns to the middle 10 lower and then
            // does the right half as its mirror. A change to one side needs the same change with
            // the sign turned on the other.
            cairo_move_to(k, cx, cy + 44);
            cairo_curve_to(k, cx - 30, cy + 36, cx - 60, cy + 50, cx - 56, cy + 64);
            cairo_curve_to(k, cx - 30, cy + 56, cx - 10, cy + 60, cx, cy + 54);
            cairo_curve_to(k, cx + 10, cy + 60, cx + 30, cy + 56, cx + 56, cy + 64);
            cairo_curve_to(k, cx + 60, cy + 50, cx + 30, cy + 36, cx, cy + 44);
            cairo_close_path(k);
        },
        FILM_INK, 2);
    stroke(
        cr,
        [&](cairo_t* k) {
            cairo_move_to(k, cx - 30, cy + 72);
            cairo_curve_to(k, cx - 10, cy + 84, cx + 10, cy + 84, cx + 30, cy + 72);
        },
        FILM_INK, 5);
    cairo_restore(cr);
    // Photo corners.
    for (double sx : {px, px + pw})
        for (double sy : {py, py + ph}) {
            // Comparing doubles with == is sound here, because sx and sy are copies of the very
            // values in the loop's lists and not results of a second calculation.
            const double dx = sx == px ? 1 : -1, dy = sy == py ? 1 : -1;
            film_shape(
                cr,
                [&](cairo_t* k) {
                    // The corners reach 4 outside the photo on two sides, so they have to be drawn
                    // after its clip is gone. Each one is a right triangle with legs of 44.
                    cairo_move_to(k, sx - dx * 4, sy - dy * 4);
                    cairo_line_to(k, sx + dx * 40, sy - dy * 4);
                    cairo_line_to(k, sx - dx * 4, sy + dy * 40);
                    cairo_close_path(k);
                },
                FILM_INK, 0);
        }
    grain(cr, 0.4, 191);
}

// One eye cut out of a face and pasted on the film: puffy sickly lids, a bloodshot white, a
// striated iris with a pinprick pupil staring straight out, a wet shine and a red rim beneath.
void eye(cairo_t* cr, int w, int h, int kind) {
    // The remainder wraps kind onto the three iris colours, so it must not be negative. The blood
    // tear further down tests kind itself: a kind of 5 would get the grey iris again but a clear
    // tear.
    const Color irises[] = {pal::IRIS_BROWN, pal::IRIS_GREEN, pal::IRIS_GREY};
    const Color iris = irises[kind % 3];
    const Color skin = mix(pal::SKIN_SALLOW, pal::SKIN_MONSTER, 0.35);
    const double cx = w / 2.0, cy = h / 2.0;
    Rng rng(200 + kind);
    // The patch of skin around it, cut ragged.
    auto patch = [&](cairo_t* k) {
        const int n = 22;
        for (int i = 0; i < n; ++i) {
            const double a = i * 2 * M_PI / n, r = rng.uniform(0.9, 1.0);
            const double x = cx + std::cos(a) * (w / 2.0 - 6) * r, y = cy + std::sin(a) * (h / 2.0 - 6) * r;
            i == 0 ? cairo_move_to(k, x, y) : cairo_line_to(k, x, y);
        }
        cairo_close_path(k);
    };
    shape(cr, patch, skin, 10, 4);
    // Folds of the lids.
    for (int i = 0; i < 3; ++i)
        stroke(
            cr,
            [&](cairo_t* k) {
                cairo_move_to(k, cx - 90 + i * 8, cy - 34 - i * 12);
                cairo_curve_to(k, cx - 40, cy - 70 - i * 12, cx + 40, cy - 70 - i * 12, cx + 92 - i * 8,
                               cy - 30 - i * 12);
            },
            shadow_of(skin), 4 - i);
    stroke(
        cr,
        [&](cairo_t* k) {
            cairo_move_to(k, cx - 80, cy + 44);
            cairo_curve_to(k, cx - 30, cy + 66, cx + 30, cy + 66, cx + 84, cy + 40);
        },
        shadow_of(skin), 3);
    // The outline between the lids is used three times: for the red rim, the white and the clip.
    // Its upper curve is written out again for the lid's edge and once more as the points in lid,
    // so those copies must change with it or the lashes come loose from the eye.
    auto opening = [&](cairo_t* k) {
        cairo_move_to(k, cx - 96, cy + 4);
        cairo_curve_to(k, cx - 50, cy - 56, cx + 50, cy - 58, cx + 98, cy - 2);
        cairo_curve_to(k, cx + 50, cy + 46, cx - 50, cy + 48, cx - 96, cy + 4);
        cairo_close_path(k);
    };
    // The red wet rim, then the white inside it.
    stroke(cr, opening, Color::hex(0x8d3b36), 14);
    shape_no_outline(cr, opening, mix(pal::EYE_WHITE, Color::hex(0xd9b7a0), 0.35));
    // Veins, lid shade, iris and highlights are all drawn under this clip, so they can overshoot
    // freely and still end at the lids.
    cairo_save(cr);
    cairo_new_path(cr);
    opening(cr);
    cairo_clip(cr);
    // Veins creeping in from the corners, forking.
    for (int v = 0; v < 14; ++v) {
        // Even veins start at the left corner and odd ones at the right, seven each. dir turns
        // their steps towards the middle, and five steps of 8 to 18 carry them 40 to 90 inwards,
        // where the iris painted later covers the longest.
        const bool left = v % 2 == 0;
        double x = left ? cx - 96 : cx + 98, y = cy + rng.uniform(-20, 24);
        const double dir = left ? 1 : -1;
        cairo_set_line_width(cr, rng.uniform(1.5, 3.2));
        set_color(cr, Color::hex(0xa3201c), rng.uniform(0.55, 0.9));
        cairo_move_to(cr, x, y);
        for (int s = 0; s < 5; ++s) {
            const double nx = x + dir * rng.uniform(8, 18), ny = y + rng.uniform(-8, 8);
            cairo_line_to(cr, nx, ny);
            if (s == 2) {
                cairo_line_to(cr, nx + dir * 8, ny + rng.uniform(-12, 12));
                // After the side branch the pen goes back to the fork. Without this the main vein
                // would carry on from the tip of the branch. The five steps and the branch form
                // one path, stroked once with the width and colour set above.
                cairo_move_to(cr, nx, ny);
            }
            x = nx;
            y = ny;
        }
        cairo_stroke(cr);
    }
    // Shade of the upper lid over the eyeball.
    shape_no_outline(
        cr, [&](cairo_t* k) { ellipse_path(k, cx, cy - 52, 110, 30); },
        with_alpha(Color::hex(0x6b3a30), 0.35));
    const double ix = cx + rng.uniform(-6, 6), iy = cy - 2;
    // The dark disc of 40 shows as a ring of 5 around the iris of 35, and the near-black line at
    // 37 is laid over the seam between the two.
    shape_no_outline(
        cr, [&](cairo_t* k) { ellipse_path(k, ix, iy, 40, 40); }, shadow_of(iris));
    shape_no_outline(
        cr, [&](cairo_t* k) { ellipse_path(k, ix, iy, 35, 35); }, iris);
    for (int i = 0; i < 44; ++i) {
        // The streaks are about 8.2 degrees apart and shift by at most 2.9 to either side, so
        // their starting points keep their order around the pupil and never meet.
        const double a = i * 2 * M_PI / 44 + rng.uniform(-0.05, 0.05);
        stroke(
            cr,
            [&](cairo_t* k) {
                cairo_move_to(k, ix + std::cos(a) * 9, iy + std::sin(a) * 9);
                cairo_line_to(k, ix + std::cos(a) * rng.uniform(24, 36),
                              iy + std::sin(a) * rng.uniform(24, 36));
            },
            i % 2 ? shadow_of(iris) : mix(iris, pal::GOLD_LIGHT, 0.35), 1.6);
    }
    stroke(
        cr, [&](cairo_t* k) { ellipse_path(k, ix, iy, 37, 37); }, with_alpha(pal::NEAR_BLACK, 0.8), 3);
    // The pupil shrunk to a pinprick: it is staring into a bright light, at you.
    shape_no_outline(
        cr, [&](cairo_t* k) { ellipse_path(k, ix, iy, 6 + kind, 6 + kind); }, pal::NEAR_BLACK);
    shape_no_outline(
        cr, [&](cairo_t* k) { ellipse_path(k, ix - 13, iy - 14, 8, 6); }, with_alpha(pal::OFF_WHITE, 0.9));
    shape_no_outline(
        cr, [&](cairo_t* k) { ellipse_path(k, ix + 16, iy + 12, 3, 2); }, with_alpha(pal::OFF_WHITE, 0.6));
    // The lashes and the tear lie outside the opening, so the clip has to end before they are
    // drawn.
    cairo_restore(cr);
    // Lashes, clumped and wet, and the lid's edge.
    stroke(
        cr,
        [&](cairo_t* k) {
            cairo_move_to(k, cx - 96, cy + 4);
            cairo_curve_to(k, cx - 50, cy - 56, cx + 50, cy - 58, cx + 98, cy - 2);
        },
        pal::OUTLINE, 5);
    // Gives the point at t on the upper lid's cubic curve and the unit normal there, taken from
    // the derivative. At t = 0.5 the point is (cx + 0.25, cy - 42.5) and the direction (220.5,
    // -6), so the normal is about (-0.03, -1), away from the eye. The x values of the four points
    // rise steadily, so dx is above zero for t from 0 to 1 and the division by len cannot hit
    // zero.
    auto lid = [&](double t, double& x, double& y, double& nx, double& ny) {
        const double u = 1 - t;
        const double p[4][2] = {{cx - 96, cy + 4}, {cx - 50, cy - 56}, {cx + 50, cy - 58}, {cx + 98, cy - 2}};
        x = u * u * u * p[0][0] + 3 * u * u * t * p[1][0] + 3 * u * t * t * p[2][0] + t * t * t * p[3][0];
        y = u * u * u * p[0][1] + 3 * u * u * t * p[1][1] + 3 * u * t * t * p[2][1] + t * t * t * p[3][1];
        const double dx = 3 * u * u * (p[1][0] - p[0][0]) + 6 * u * t * (p[2][0] - p[1][0]) +
                          3 * t * t * (p[3][0] - p[2][0]);
        const double dy = 3 * u * u * (p[1][1] - p[0][1]) + 6 * u * t * (p[2][1] - p[1][1]) +
                          3 * t * t * (p[3][1] - p[2][1]);
        const double len = std::hypot(dx, dy);
        nx = dy / len;
        ny = -dx / len;
    };
    for (int i = 0; i < 26; ++i) {
        // t runs from 0.1 to 0.875 before the jitter, so both corners stay bare.
        const double t = 0.1 + i * 0.031 + rng.uniform(-0.01, 0.01);
        double x, y, nx, ny;
        lid(t, x, y, nx, ny);
        // Lashes are longest in the middle and shrink outwards: at t = 0.1 the factor is 0.6,
        // which turns 8 to 20 into 4.8 to 12. side leans them away from the middle, there by -0.36
        // to the left. The end point rises only 0.8 of the length while a handle rises the full
        // length, so the tips curl over.
        const double len = rng.uniform(8, 20) * (1 - std::abs(t - 0.5));
        const double side = (t - 0.5) * 0.9;
        stroke(
            cr,
            [&](cairo_t* k) {
                cairo_move_to(k, x, y);
                cairo_curve_to(k, x + nx * len * 0.6, y + ny * len * 0.6, x + (nx + side) * len, y + ny * len,
                               x + (nx + side * 1.6) * len * 1.1, y + ny * len * 0.8);
            },
            pal::HAIR_BLACK, 2);
    }
    // A tear sliding out of the inner corner; from the grey eye it is blood.
    const bool bleeding = kind == 2;
    shape(
        cr,
        [&](cairo_t* k) {
            // The tear ends at cy + len + 6, which is 46 below the centre for the clear one and 76
            // for the blood.
            const double len = bleeding ? 70 : 40;
            cairo_move_to(k, cx - 92, cy + 10);
            cairo_curve_to(k, cx - 100, cy + 30, cx - 104, cy + len, cx - 96, cy + len + 6);
            cairo_curve_to(k, cx - 86, cy + len + 2, cx - 86, cy + 30, cx - 92, cy + 10);
            cairo_close_path(k);
        },
        bleeding ? pal::BLOOD : with_alpha(pal::GLASS, 0.7), 0, 2);
    grain(cr, 0.45, 210 + kind);
}

}  // namespace

void add_film_pictures(Table& t) {
    add(t, sp::FILM_LEADER, leader);
    add(t, sp::FILM_LOGO, logo);
    // A table entry draws with a context and a size and nothing more, so the lambdas supply the
    // flag that picks the man or his double.
    add(t, sp::FILM_HUMAN, [](cairo_t* cr, int w, int h) { human(cr, w, h, false); });
    add(t, sp::FILM_DOPPELGANGER, [](cairo_t* cr, int w, int h) { human(cr, w, h, true); });
    add(t, sp::FILM_BUILDING, building);
    add(t, sp::FILM_ARROW, arrow);
    add(t, sp::FILM_BLOOD, film_blood);
    add(t, sp::FILM_OFFICE, office);
    add(t, sp::FILM_HENRY, henry);
    for (const sp::Picture& p : sp::FILM_HIGHLIGHTS) add(t, p, highlight);
    // Frames are numbered from 1 but kinds from 0, hence i - 1 in the call. i is captured by
    // value, so each entry keeps its own number after the loop has moved on.
    for (int i = 1; i <= sp::FILM_EYE_KINDS; ++i)
        add(t, pictures::frame(sp::FILM_EYE.name, i), sp::FILM_EYE.w, sp::FILM_EYE.h,
            [i](cairo_t* cr, int w, int h) { eye(cr, w, h, i - 1); });
}

}  // namespace game::art::detail
