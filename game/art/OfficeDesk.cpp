// The desk and what stands on it: door buttons and their covers, the danger button under its
// glass case, the phone and its dial view, the three folders.
#include <cmath>

#include "game/art/OfficeLayout.hpp"
#include "game/art/PictureKit.hpp"

namespace game::art::detail {

namespace pal = palette;
namespace names = pictures;

namespace {

// Paints from back to front, so each later shape covers the earlier ones. With h = 520 the front
// edge begins at y = 430 and the board below it runs to 530, past the bottom of the picture. The
// long shapes start at -10 and are w + 20 wide, which keeps their side edges out of sight.
void desk(cairo_t* cr, int w, int h) {
    const double front = h - 90;
    shape(
        cr, [&](cairo_t* k) { cairo_rectangle(k, -10, 20, w + 20, front - 20); }, pal::DESK_TOP, 0, 6);
    // Wood grain in long strokes.
    Rng rng(12);
    for (int i = 0; i < 60; ++i) {
        // Strokes may start 100 left of the picture and run off its right side, so the grain
        // doesn't seem to stop at the borders. The scratches further down draw from the same
        // generator: changing the number of draws here moves them too.
        const double y = rng.uniform(30, front - 10), x = rng.uniform(-100, w), len = rng.uniform(200, 700);
        stroke(
            cr,
            [&](cairo_t* k) {
                cairo_move_to(k, x, y);
                cairo_curve_to(k, x + len * 0.3, y - 6, x + len * 0.6, y + 6, x + len, y);
            },
            shadow_of(pal::DESK_TOP), rng.uniform(2, 5));
    }
    // The back edge against the wall, and the front edge of the desk.
    shape(
        cr, [&](cairo_t* k) { cairo_rectangle(k, -10, 0, w + 20, 30); }, pal::DESK_WOOD_DARK, 0, 5);
    shape(
        cr, [&](cairo_t* k) { cairo_rectangle(k, -10, front, w + 20, h - front + 10); }, pal::DESK_WOOD, 10,
        6);
    stroke(
        cr,
        [&](cairo_t* k) {
            cairo_move_to(k, 0, front + 16);
            cairo_line_to(k, w, front + 16);
        },
        pal::DESK_WOOD_DARK, 6);
    // The tray under the window where papers are passed through.
    const double tx = layout::WINDOW_HOLE.x + layout::WINDOW_HOLE.w / 2 - (layout::DESK.x - w / 2.0);
    // tx is the middle of the window hole measured from the desk picture's left edge, which lies w
    // / 2 to the left of layout::DESK.x. If the hole's middle were exactly at DESK.x, tx would be
    // 1250 for a desk 2500 wide. The tray starts at tx - 230 and is 460 wide, so it stays centred
    // under the window when the layout moves.
    shape(
        cr, [&](cairo_t* k) { rounded_rect_path(k, tx - 230, 8, 460, 70, 10); }, pal::METAL_DARK, 8);
    shape(
        cr, [&](cairo_t* k) { rounded_rect_path(k, tx - 200, 18, 400, 40, 8); }, pal::NEAR_BLACK, 0, 3);
    // A worn blotter where the papers lie, a coffee ring, scratches.
    shape(
        cr, [&](cairo_t* k) { rounded_rect_path(k, tx - 40, 120, 620, 330, 12); }, pal::WALL_OLIVE_DARK, 8);
    // The ring's left side is at tx + 674, clear of the blotter, which ends at tx + 580.
    stroke(
        cr, [&](cairo_t* k) { ellipse_path(k, tx + 720, 180, 46, 30); }, with_alpha(pal::DESK_WOOD_DARK, 0.8),
        7);
    for (int i = 0; i < 12; ++i) {
        const double x = rng.uniform(0, w), y = rng.uniform(60, front - 20);
        stroke(
            cr,
            [&](cairo_t* k) {
                cairo_move_to(k, x, y);
                cairo_line_to(k, x + rng.uniform(20, 60), y + rng.uniform(-10, 10));
            },
            mix(pal::DESK_TOP, pal::PAPER, 0.4), 2);
    }
}

// A square push button on a metal block; the icon says what it does, the lamp says it is active.
void door_button(cairo_t* cr, int w, int h, ButtonLook look, bool open_lock) {
    // Only Pressed counts as active. The face and the padlock then move down 5 together, while the
    // metal block and the lamp stay where they are.
    const bool lit = look == ButtonLook::Pressed;
    const double sink = lit ? 5 : 0;
    shape(
        cr, [&](cairo_t* k) { rounded_rect_path(k, 8, 12, w - 16, h - 18, 14); }, pal::METAL_DARK, 8);
    // The base colour tells the two buttons apart, and look_color then adjusts it for the state.
    const Color face = look_color(open_lock ? Color::hex(0x4e7a55) : Color::hex(0x8a5a2a), look);
    shape(
        cr, [&](cairo_t* k) { rounded_rect_path(k, 22, 20 + sink, w - 44, h - 52, 10); }, face, lit ? 0 : 8);
    // The padlock.
    const double cx = w / 2.0, cy = h / 2.0 + sink;
    const Color icon = look == ButtonLook::Disabled ? pal::METAL : pal::OFF_WHITE;
    outlined_stroke(
        cr,
        [&](cairo_t* k) {
            // With y pointing down, the arc from pi to 2 pi is the upper half of the circle. The
            // closed shackle ends at cx - 16 and cx + 16. The open one is moved 14 to the left and
            // stops 0.2 radians early, so its right end hangs near cx + 2, about 3 above the
            // lock's body.
            if (open_lock)
                cairo_arc(k, cx - 14, cy - 10, 16, M_PI, 2 * M_PI - 0.2);
            else
                cairo_arc(k, cx, cy - 10, 16, M_PI, 2 * M_PI);
        },
        icon, 7, 3);
    // Drawn after the shackle so that the body covers its lower ends.
    shape(
        cr, [&](cairo_t* k) { rounded_rect_path(k, cx - 24, cy - 10, 48, 36, 5); }, icon, 0, 3);
    shape_no_outline(
        cr, [&](cairo_t* k) { ellipse_path(k, cx, cy + 6, 5, 6); }, pal::NEAR_BLACK);
    // Lamp.
    shape(
        cr, [&](cairo_t* k) { ellipse_path(k, w - 30, h - 22, 8, 8); },
        lit ? (open_lock ? Color::hex(0x8fe07a) : pal::GOLD_LIGHT) : pal::NEAR_BLACK, 0, 3);
}

void cover(cairo_t* cr, int w, int h) {
    // A hinged metal flap with hatching: the button under it cannot be used now.
    shape(
        cr, [&](cairo_t* k) { rounded_rect_path(k, 10, 14, w - 20, h - 24, 12); }, pal::METAL, 10);
    // The clip holds the hatching inside the flap, 8 in from its edge. It has to be undone before
    // the hinge is drawn, because the hinge starts at y = 6, above the clipped area.
    cairo_save(cr);
    rounded_rect_path(cr, 18, 22, w - 36, h - 40, 8);
    cairo_clip(cr);
    // Each stripe is 14 wide, repeats every 28 and leans right by h on its way up. That lean is
    // why the count starts below zero: at h = 150 the first stripe starts at x = -168 at the
    // bottom but reaches -18 at the top, so the upper left corner is hatched as well. All stripes
    // form one path and are filled in one go.
    for (int i = -6; i < 12; ++i) {
        cairo_move_to(cr, i * 28, h);
        cairo_line_to(cr, i * 28 + 14, h);
        cairo_line_to(cr, i * 28 + 14 + h, 0);
        cairo_line_to(cr, i * 28 + h, 0);
        cairo_close_path(cr);
    }
    set_color(cr, pal::METAL_DARK, 0.7);
    cairo_fill(cr);
    cairo_restore(cr);
    shape(
        cr, [&](cairo_t* k) { rounded_rect_path(k, w / 2.0 - 40, 6, 80, 16, 6); }, pal::METAL_DARK, 0, 3);
}

// The pane is painted at 0.3 alpha so that what lies beneath can show through. Only Hover changes
// the case; Pressed and Disabled look the same as Normal.
void glass_case(cairo_t* cr, int w, int h, ButtonLook look) {
    const Color rim = look == ButtonLook::Hover ? pal::METAL_LIGHT : pal::METAL;
    shape_no_outline(
        cr, [&](cairo_t* k) { rounded_rect_path(k, 14, 24, w - 28, h - 40, 12); },
        with_alpha(look == ButtonLook::Hover ? pal::TUBE_LIGHT : pal::GLASS, 0.3));
    stroke(
        cr,
        [&](cairo_t* k) {
            cairo_move_to(k, 40, h - 40);
            cairo_line_to(k, w - 60, 40);
        },
        with_alpha(pal::OFF_WHITE, 0.55), 10);
    stroke(
        cr,
        [&](cairo_t* k) {
            cairo_move_to(k, 70, h - 30);
            cairo_line_to(k, w - 40, 70);
        },
        with_alpha(pal::OFF_WHITE, 0.3), 5);
    // The rim follows the same rectangle as the pane, so the two must be changed together.
    outlined_stroke(
        cr, [&](cairo_t* k) { rounded_rect_path(k, 14, 24, w - 28, h - 40, 12); }, rim, 8, 3);
    shape(
        cr, [&](cairo_t* k) { rounded_rect_path(k, w / 2.0 - 50, 8, 100, 22, 6); }, pal::METAL_DARK, 0, 3.5);
}

// Uses the same 180 by 220 size as the closed case and the danger button. The slab takes y 20 to
// 80 and the hinge starts at 180, and the space between them is left undrawn.
void case_open(cairo_t* cr, int w, int h) {
    // The case tipped up on its hinge: seen edge on, a thin slab of glass.
    shape_no_outline(
        cr, [&](cairo_t* k) { rounded_rect_path(k, 14, 20, w - 28, 60, 10); }, with_alpha(pal::GLASS, 0.35));
    outlined_stroke(
        cr, [&](cairo_t* k) { rounded_rect_path(k, 14, 20, w - 28, 60, 10); }, pal::METAL, 8, 3);
    stroke(
        cr,
        [&](cairo_t* k) {
            cairo_move_to(k, 40, 60);
            cairo_line_to(k, w - 50, 36);
        },
        with_alpha(pal::OFF_WHITE, 0.6), 6);
    shape(
        cr, [&](cairo_t* k) { rounded_rect_path(k, w / 2.0 - 50, h - 40, 100, 22, 6); }, pal::METAL_DARK, 0,
        3.5);
    (void)h;
}

// The cap is a dome whose base stays put while its top moves with lift. At h = 220, cy is 120 and
// the highest point is cy - 16.5 - lift: 77.5 when raised and 97.5 when pressed, so a press lowers
// it by 20.
void danger_button(cairo_t* cr, int w, int h, ButtonLook look) {
    const double cx = w / 2.0, cy = h / 2.0 + 10;
    const bool down = look == ButtonLook::Pressed;
    shape(
        cr, [&](cairo_t* k) { ellipse_path(k, cx, cy + 30, 74, 40); }, pal::GOLD, 6);
    shape(
        cr, [&](cairo_t* k) { ellipse_path(k, cx, cy + 26, 58, 30); }, pal::NEAR_BLACK, 0, 3);
    const double lift = down ? 6 : 26;
    // Pressed is tested last, through down, and Normal is what remains. A new ButtonLook value
    // would therefore be drawn as Normal here.
    const Color red = look == ButtonLook::Disabled ? mix(pal::DANGER_RED, pal::METAL_DARK, 0.5)
                      : look == ButtonLook::Hover  ? mix(pal::DANGER_RED, pal::DANGER_GLOW, 0.4)
                      : down                       ? pal::DANGER_GLOW
                                                   : pal::DANGER_RED;
    shape(
        cr,
        [&](cairo_t* k) {
            cairo_move_to(k, cx - 50, cy + 24);
            cairo_line_to(k, cx - 50, cy + 24 - lift);
            cairo_curve_to(k, cx - 50, cy - 30 - lift, cx + 50, cy - 30 - lift, cx + 50, cy + 24 - lift);
            cairo_line_to(k, cx + 50, cy + 24);
            cairo_curve_to(k, cx + 50, cy + 46, cx - 50, cy + 46, cx - 50, cy + 24);
            cairo_close_path(k);
        },
        red, 12);
    // The highlight subtracts the same lift, so it travels with the top of the dome.
    shape(
        cr, [&](cairo_t* k) { ellipse_path(k, cx - 16, cy - 8 - lift, 16, 8); },
        with_alpha(pal::OFF_WHITE, 0.5), 0, 0);
    // The glow fades from 0.45 alpha at radius 20 to nothing at w / 2, and stays clear beyond
    // that. DEST_OVER paints it behind what is already there, so it shows around the button
    // without tinting the cap. This has to stay the last step: the operator remains set, and a
    // later shape would land behind the button.
    if (down) {
        cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, 20, cx, cy, w / 2.0);
        cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.35, 0.2, 0.45);
        cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.35, 0.2, 0);
        cairo_set_source(cr, g);
        cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OVER);
        cairo_paint(cr);
        // The context keeps its own reference to the pattern, so this gives up only the one
        // created above.
        cairo_pattern_destroy(g);
    }
}

// Pressed borrows the Hover colour, but the light line along the grip is drawn for Hover alone,
// since that test reads the look as it was passed in.
void handset(cairo_t* cr, int w, int h, ButtonLook look) {
    const Color c = look_color(pal::BAKELITE, look == ButtonLook::Pressed ? ButtonLook::Hover : look);
    shape(
        cr,
        [&](cairo_t* k) {
            // The outline goes up over the left cup, along the grip to the right cup and back
            // underneath. The insets from the sides are fixed while most heights scale with h, so
            // w must be greater than 240, or the two ends of the grip's lower edge would cross.
            cairo_move_to(k, 30, h * 0.55);
            cairo_curve_to(k, 30, 10, 100, 12, 110, h * 0.42);
            cairo_line_to(k, w - 110, h * 0.42);
            cairo_curve_to(k, w - 100, 12, w - 30, 10, w - 30, h * 0.55);
            cairo_curve_to(k, w - 30, h - 10, w - 90, h - 8, w - 120, h * 0.66);
            cairo_line_to(k, 120, h * 0.66);
            cairo_curve_to(k, 90, h - 8, 30, h - 10, 30, h * 0.55);
            cairo_close_path(k);
        },
        c, 10);
    if (look == ButtonLook::Hover)
        stroke(
            cr,
            [&](cairo_t* k) {
                cairo_move_to(k, 120, h * 0.48);
                cairo_line_to(k, w - 120, h * 0.48);
            },
            with_alpha(pal::TUBE_LIGHT, 0.6), 5);
}

// Leaves the handset out: it is a separate picture, and only the two prongs for it are drawn here.
void phone_body(cairo_t* cr, int w, int h) {
    shape(
        cr,
        [&](cairo_t* k) {
            cairo_move_to(k, 20, h - 10);
            cairo_line_to(k, 60, 60);
            cairo_curve_to(k, 90, 40, w - 90, 40, w - 60, 60);
            cairo_line_to(k, w - 20, h - 10);
            cairo_close_path(k);
        },
        pal::BAKELITE, 14);
    // The cradle's two prongs and the little dial on the front.
    for (double x : {70.0, w - 70.0})
        shape(
            cr, [&](cairo_t* k) { rounded_rect_path(k, x - 16, 30, 32, 40, 8); }, pal::BAKELITE, 4);
    shape(
        cr, [&](cairo_t* k) { ellipse_path(k, w / 2.0, h * 0.62, 62, 62); }, pal::METAL, 8);
    for (int d = 1; d <= 9; ++d) {
        // Layout angles are in degrees with 0 at the top, growing clockwise, while cosine and sine
        // put 0 at the right. Taking off 90 converts them: 0 gives (0, -1), straight up, and 90
        // gives (1, 0). The large dial uses the same conversion and the same angles, so the holes
        // of both match.
        const double a = (layout::roulette_hole_angle(d) - 90) * M_PI / 180;
        shape(
            cr,
            [&](cairo_t* k) {
                ellipse_path(k, w / 2.0 + std::cos(a) * 42, h * 0.62 + std::sin(a) * 42, 9, 9);
            },
            pal::PAPER, 0, 2.5);
    }
    shape(
        cr, [&](cairo_t* k) { ellipse_path(k, w / 2.0, h * 0.62, 20, 20); }, pal::PAPER, 0, 3);
}

void roulette(cairo_t* cr, int w, int h) {
    // The picture is taken to be square: c serves as the centre on both axes and h is ignored. At
    // 640 the centre is 320 and the radius 312, which leaves a margin of 8.
    const double c = w / 2.0, R = w / 2.0 - 8;
    auto disc = [&](cairo_t* k) {
        ellipse_path(k, c, c, R, R);
        // The holes are traced in the negative direction so that, under cairo's default winding
        // rule, they cancel the disc around them and stay unfilled. This relies on ellipse_path
        // running in the positive direction. Without the new sub-path, a line would join each hole
        // to the previous point.
        for (int d = 1; d <= 9; ++d) {
            const double a = (layout::roulette_hole_angle(d) - 90) * M_PI / 180;
            cairo_new_sub_path(k);
            cairo_arc_negative(k, c + std::cos(a) * layout::ROULETTE_HOLE_RADIUS,
                               c + std::sin(a) * layout::ROULETTE_HOLE_RADIUS, layout::ROULETTE_HOLE_SIZE / 2,
                               2 * M_PI, 0);
            cairo_close_path(k);
        }
    };
    // The paper ring under the holes, with the digits.
    shape(
        cr, [&](cairo_t* k) { ellipse_path(k, c, c, R - 20, R - 20); }, pal::PAPER, 0, 3);
    // The digits go onto the paper before the disc is painted, so they are seen through its holes.
    // Being part of the same picture, they turn with the holes when it is rotated.
    for (int d = 1; d <= 9; ++d) {
        const double a = (layout::roulette_hole_angle(d) - 90) * M_PI / 180;
        print_text(cr, std::to_string(d), c + std::cos(a) * layout::ROULETTE_HOLE_RADIUS,
                   c + std::sin(a) * layout::ROULETTE_HOLE_RADIUS + 16, 44, pal::INK, Font::PaperBold);
    }
    shape(cr, disc, pal::BAKELITE, 14);
    for (int d = 1; d <= 9; ++d) {
        const double a = (layout::roulette_hole_angle(d) - 90) * M_PI / 180;
        // The rim's line is 5 wide and centred 2 outside the hole, so it covers from 0.5 inside
        // the edge to 4.5 outside it and hides the cut.
        stroke(
            cr,
            [&](cairo_t* k) {
                ellipse_path(k, c + std::cos(a) * layout::ROULETTE_HOLE_RADIUS,
                             c + std::sin(a) * layout::ROULETTE_HOLE_RADIUS,
                             layout::ROULETTE_HOLE_SIZE / 2 + 2, layout::ROULETTE_HOLE_SIZE / 2 + 2);
            },
            pal::METAL, 5);
    }
    // The centre label: the agency's number, printed.
    shape(
        cr, [&](cairo_t* k) { ellipse_path(k, c, c, 120, 120); }, pal::METAL, 8);
    shape(
        cr, [&](cairo_t* k) { ellipse_path(k, c, c, 96, 96); }, pal::PAPER, 4);
    print_text(cr, "D.D.D.", c, c - 8, 34, pal::STAMP_BLUE, Font::SansBold);
    print_text(cr, "3312", c, c + 40, 38, pal::DANGER_RED_DARK, Font::PaperBold);
    (void)h;
}

// Square like the dial, but larger: at 720 the plate's radius is 354 against the dial's 312, so 42
// of it shows all round when the two share a centre.
void roulette_plate(cairo_t* cr, int w, int h) {
    const double c = w / 2.0;
    shape(
        cr, [&](cairo_t* k) { ellipse_path(k, c, c, c - 6, c - 6); }, pal::METAL_DARK, 16);
    // The finger stop, where every digit ends its turn.
    const double a = (layout::roulette_hole_angle(1) + 40 - 90) * M_PI / 180;
    // The stop lies 40 degrees clockwise of hole 1. At 720, r is 324 and the bar runs from 344,
    // just inside the plate's edge, to 254, well within the dial's radius of 312.
    const double r = c - 36;
    outlined_stroke(
        cr,
        [&](cairo_t* k) {
            cairo_move_to(k, c + std::cos(a) * (r + 20), c + std::sin(a) * (r + 20));
            cairo_line_to(k, c + std::cos(a) * (r - 70), c + std::sin(a) * (r - 70));
        },
        pal::METAL_LIGHT, 16, 4);
    (void)h;
}

void fingertip(cairo_t* cr, int w, int h) {
    shape(
        cr, [&](cairo_t* k) { ellipse_path(k, w / 2.0, h / 2.0, w / 2.0 - 8, h / 2.0 - 8); }, pal::SKIN_PALE,
        8);
    // The nail sits 8 above the centre, so the finger points up.
    shape(
        cr, [&](cairo_t* k) { ellipse_path(k, w / 2.0, h / 2.0 - 8, 14, 12); },
        mix(pal::SKIN_PALE, pal::SKIN_ROSY, 0.5), 0, 2.5);
}

// Draws the card for either language; only the letter before each flat code differs, so 'F' gives
// F01-01 and 'P' gives P01-01.
void number_card(cairo_t* cr, int w, int h, char letter) {
    paper_sheet(cr, 10, 10, w - 30, h - 30);
    print_text(cr, "D.D.D.", 40, 80, 34, pal::STAMP_BLUE, Font::SansBold, Align::Left);
    print_text(cr, "3312", w - 50, 80, 38, pal::DANGER_RED_DARK, Font::PaperBold, Align::Right);
    stroke(
        cr,
        [&](cairo_t* k) {
            cairo_move_to(k, 36, 100);
            cairo_line_to(k, w - 46, 100);
        },
        pal::INK, 3);
    // The building's flats in floor order, with their numbers.
    static constexpr const char* ROWS[][2] = {{"01-01", "1152"}, {"01-02", "2668"}, {"01-03", "5513"},
                                              {"01-04", "6996"}, {"02-01", "5123"}, {"02-02", "7332"},
                                              {"02-03", "6431"}, {"02-04", "1346"}, {"03-01", "1425"},
                                              {"03-02", "4122"}, {"03-03", "4242"}, {"03-04", "4258"}};
    // The count must match ROWS. The last row has its text at y = 595.5 and its line at 605.5, and
    // a thirteenth would fall at 636, nearly at the bottom of a picture 640 high. The dial has
    // holes for 1 to 9 only, and none of these numbers contains a 0.
    for (int i = 0; i < 12; ++i) {
        const double y = 150 + i * 40.5;
        // The letter is made into a string first, because adding a char straight to a literal
        // would move the pointer instead of joining the text.
        print_text(cr, std::string(1, letter) + ROWS[i][0], 44, y, 30, pal::INK, Font::Paper, Align::Left);
        print_text(cr, ROWS[i][1], w - 56, y, 30, pal::INK, Font::PaperBold, Align::Right);
        stroke(
            cr,
            [&](cairo_t* k) {
                cairo_move_to(k, 40, y + 10);
                cairo_line_to(k, w - 50, y + 10);
            },
            pal::PAPER_LINE, 2);
    }
    // Comes last so that the grain lies over the print as well as the paper.
    grain(cr, 0.5, 11);
}

void hang_up(cairo_t* cr, int w, int h, ButtonLook look) {
    button_face(cr, w, h, look, Color::hex(0x7a3a2a));
    const double sink = look == ButtonLook::Pressed ? 4 : 0;
    // A handset going down onto its cradle.
    cairo_save(cr);
    // These steps apply to the handset in reverse order: its 300 by 110 drawing is centred on the
    // origin, shrunk to about 96 by 35, then moved to the button's middle. At 220 by 110 that is
    // (110, 51), or (110, 55) when pressed.
    cairo_translate(cr, w / 2.0, h / 2.0 - 4 + sink);
    cairo_scale(cr, 0.32, 0.32);
    cairo_translate(cr, -150, -55);
    // Hover and Pressed are passed on as Normal, since the button face already shows them and the
    // handset would otherwise add its own tint and light line. The size must agree with the -150,
    // -55 offset above.
    handset(cr, 300, 110, look == ButtonLook::Disabled ? ButtonLook::Disabled : ButtonLook::Normal);
    cairo_restore(cr);
}

// One closed outline makes a hand with a single raised finger, between 0.36 and 0.58 of the width.
// Most points are fractions of the size, but the fingertip uses fixed heights.
void glove(cairo_t* cr, int w, int h) {
    const Color c = pal::OFF_WHITE;
    shape(
        cr,
        [&](cairo_t* k) {
            cairo_move_to(k, w * 0.42, 16);
            cairo_curve_to(k, w * 0.54, 8, w * 0.6, 20, w * 0.58, 40);
            cairo_line_to(k, w * 0.58, h * 0.42);
            cairo_curve_to(k, w * 0.8, h * 0.38, w * 0.92, h * 0.46, w * 0.9, h * 0.62);
            cairo_curve_to(k, w * 0.88, h * 0.82, w * 0.7, h * 0.9, w * 0.52, h * 0.92);
            cairo_line_to(k, w * 0.3, h * 0.92);
            cairo_curve_to(k, w * 0.16, h * 0.8, w * 0.12, h * 0.6, w * 0.2, h * 0.5);
            cairo_line_to(k, w * 0.36, h * 0.44);
            cairo_line_to(k, w * 0.36, 40);
            cairo_curve_to(k, w * 0.34, 20, w * 0.38, 14, w * 0.42, 16);
            cairo_close_path(k);
        },
        c, 10);
    // Three short creases at 0.6, 0.7 and 0.8 of the width mark the folded fingers beside the
    // raised one.
    for (int i = 0; i < 3; ++i)
        stroke(
            cr,
            [&](cairo_t* k) {
                cairo_move_to(k, w * (0.6 + 0.1 * i), h * 0.46);
                cairo_line_to(k, w * (0.6 + 0.1 * i), h * 0.58);
            },
            shadow_of(c), 4);
    // The cuff starts at 0.9 of the height, just above the hand's lower edge at 0.92, so it
    // overlaps that edge and leaves no gap.
    shape(
        cr, [&](cairo_t* k) { rounded_rect_path(k, w * 0.26, h * 0.9, w * 0.34, h * 0.09, 6); },
        pal::METAL_LIGHT, 0, 3.5);
}

void folder_cover(cairo_t* cr, int w, int h, Color colour, char letter, const std::string& floor,
                  bool hover) {
    // On hover the papers, cover and print all rise by 6 while the shadow stays. At h = 320 the
    // shadow then shows 14 below the cover instead of 8, which makes the folder look raised. The
    // tab's top is at y = 8, so a lift above 8 would cut it off.
    const double lift = hover ? 6 : 0;
    shape_no_outline(
        cr, [&](cairo_t* k) { rounded_rect_path(k, 18, 20, w - 24, h - 24, 10); },
        with_alpha(pal::NEAR_BLACK, 0.4));
    // The papers peeking out, then the cover.
    shape(
        cr, [&](cairo_t* k) { cairo_rectangle(k, 20, 14 - lift, w - 36, h - 40); }, pal::PAPER, 0, 3);
    const Color c = hover ? mix(colour, pal::TUBE_LIGHT, 0.2) : colour;
    shape(
        cr,
        [&](cairo_t* k) {
            // The cover is low on the left, at y = 30, and steps up to 8 at the tab. The papers
            // start at 14, so they show only to the left of the tab.
            cairo_move_to(k, 8, 30 - lift);
            cairo_line_to(k, w * 0.4, 30 - lift);
            cairo_line_to(k, w * 0.46, 8 - lift);
            cairo_line_to(k, w - 30, 8 - lift);
            cairo_line_to(k, w - 12, 30 - lift);
            cairo_line_to(k, w - 12, h - 12 - lift);
            cairo_line_to(k, 8, h - 12 - lift);
            cairo_close_path(k);
        },
        c, 12);
    shape(
        cr, [&](cairo_t* k) { rounded_rect_path(k, 40, 70 - lift, w - 92, 150, 8); }, pal::PAPER, 0, 3.5);
    print_text(cr, std::string(1, letter), w / 2.0 - 6, 190 - lift, 120, pal::INK, Font::PaperBold);
    print_text(cr, floor, w / 2.0 - 6, h - 50 - lift, 34, pal::PAPER, Font::PaperBold);
    // Seeding with the letter gives each folder its own grain, which stays the same on hover and
    // in both languages.
    grain(cr, 0.45, static_cast<uint32_t>(letter));
}

}  // namespace

// Pairs each name with a size and a drawing function. Functions that take a ButtonLook go through
// add_button, and the rest through add.
void add_desk_pictures(Table& t) {
    add(t, names::OFFICE_DESK, 2500, 520, desk, {.vignette = 0.55, .grain = 0.5, .grain_seed = 7});
    add_button(t, names::LOCK, 150, 150,
               [](cairo_t* cr, int w, int h, ButtonLook l) { door_button(cr, w, h, l, false); });
    add_button(t, names::UNLOCK, 150, 150,
               [](cairo_t* cr, int w, int h, ButtonLook l) { door_button(cr, w, h, l, true); });
    // Two names share one drawing, so a change to the cover shows in both.
    add(t, names::DOOR_DISABLED, 150, 150, cover);
    add(t, names::DOOR_DISABLED2, 150, 150, cover);
    add_button(t, names::CASE_CLOSE, 180, 220, glass_case);
    add(t, names::CASE_OPEN, 180, 220, case_open);
    add_button(t, names::BUTTON_DANGER, 180, 220, danger_button);
    add(t, names::PHONE, 330, 230, phone_body);
    add_button(t, names::CALL_BUTTON, 300, 110, handset);
    // The same drawing and size as the call button's normal look, registered as a plain picture
    // with no other states.
    add(t, names::PHONE_TOP, 300, 110,
        [](cairo_t* cr, int w, int h) { handset(cr, w, h, ButtonLook::Normal); });
    add(t, names::ROULETTE, 640, 640, roulette);
    add(t, names::ROULETTE_PLATE, 720, 720, roulette_plate);
    add(t, names::ROULETTE_CURSOR, 80, 80, fingertip);
    add(t, names::PHONE_NUMBERS, 420, 640, [](cairo_t* cr, int w, int h) { number_card(cr, w, h, 'F'); });
    add(t, names::PHONE_NUMBERS_SPANISH, 420, 640,
        [](cairo_t* cr, int w, int h) { number_card(cr, w, h, 'P'); });
    add_button(t, names::GO_BACK_BUTTON, 220, 110, hang_up);
    add(t, names::GLOVES, 260, 300, glove);
    const struct {
        std::string_view english, spanish;
        Color colour;
        char letter;
        const char* floor;
    } folders[] = {{names::FOLDER_1, names::FOLDER_1_SPANISH, pal::FOLDER_A, 'A', "01"},
                   {names::FOLDER_2, names::FOLDER_2_SPANISH, pal::FOLDER_B, 'B', "02"},
                   {names::FOLDER_3, names::FOLDER_3_SPANISH, pal::FOLDER_C, 'C', "03"}};
    // Three folders, two languages and two looks make twelve pictures. The spine reads F01 or P01
    // for the first folder, while the large letter is the same in both languages.
    for (const auto& f : folders) {
        // The floor code printed on the spine follows the language's apartment codes.
        for (const auto& [name, prefix] : {std::pair{f.english, 'F'}, std::pair{f.spanish, 'P'}}) {
            const std::string floor = std::string(1, prefix) + f.floor;
            const Color colour = f.colour;
            const char letter = f.letter;
            // The lambda captures copies because the folder list and the floor text end with this
            // function, and a reference would dangle if the picture were drawn later.
            add(t, name, 260, 320,
                [=](cairo_t* cr, int w, int h) { folder_cover(cr, w, h, colour, letter, floor, false); });
            // The hover picture has the same size as the plain one, since the lift happens inside
            // the drawing.
            add(t, names::look(name, names::HOVER), 260, 320,
                [=](cairo_t* cr, int w, int h) { folder_cover(cr, w, h, colour, letter, floor, true); });
        }
    }
}

}  // namespace game::art::detail
