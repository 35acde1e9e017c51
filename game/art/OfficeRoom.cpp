// The room around the window: the corridor beyond it, the wall, the glass, the shutter, the
// alarm lights and the badge on the wall.
#include <cmath>
#include <utility>
#include <vector>

#include "game/art/OfficeLayout.hpp"
#include "game/art/PictureKit.hpp"

namespace game::art::detail {

namespace pal = palette;
namespace names = pictures;

namespace {

// A fluorescent tube with its pale halo.
void tube(cairo_t* cr, double cx, double cy, double len) {
    // The halo is clear at its rim, so its square is filled rather than its disc.
    const double r = len * 0.9;
    // For the 520-long corridor tube r is 468, so the glow reaches well past both ends. It goes
    // down first because the casing and the glass are drawn over its brightest part.
    const Color g = pal::TUBE_GLOW;
    radial_fade(cr, cx - r, cy - r, 2 * r, 2 * r, cx, cy, 10, cx, cy, r, Color{g.r, g.g, g.b, 0.35},
                Color{g.r, g.g, g.b, 0});
    // The casing sticks out 20 past each end and spans cy - 22 to cy + 8. The glass spans cy - 2
    // to cy + 16, so it hangs below the casing and must be drawn after it. Note that cy is not the
    // middle of the glass, which lies at cy + 7.
    shape(
        cr, [&](cairo_t* k) { rounded_rect_path(k, cx - len / 2 - 20, cy - 22, len + 40, 30, 6); },
        pal::METAL_DARK, 4);
    shape(
        cr, [&](cairo_t* k) { rounded_rect_path(k, cx - len / 2, cy - 2, len, 18, 9); }, pal::TUBE_LIGHT, 0,
        3);
}

// Paints from far to near, each layer covering the one before: wall, tiles, floor, the two edge
// lines, doors, ceiling tube, stains. At the registered 2200 by 1250 the dado lies at 775 and the
// floor starts at 1075.
void back(cairo_t* cr, int w, int h) {
    // Far wall of the corridor: teal above, olive tiles below, a dark floor. The teal goes only
    // where the olive (which starts on a whole row) leaves it showing.
    const double dado = h * 0.62, floor_y = h * 0.86;
    set_color(cr, pal::WALL_TEAL_DARK);
    cairo_rectangle(cr, 0, 0, w, std::ceil(dado));
    cairo_fill(cr);
    set_color(cr, pal::WALL_OLIVE_DARK);
    cairo_rectangle(cr, 0, dado, w, floor_y - dado);
    cairo_fill(cr);
    // The tiles lie whole pixels apart (the dado falls on one), so their grout is one outline laid
    // at every tile.
    constexpr int TILE = 70, GROUT_MARGIN = 4;
    std::vector<std::pair<int, int>> tiles;
    // At 2200 wide this gives 32 columns and 5 rows, the last row starting at 1055 and reaching
    // 1125. That overshoot past the floor line at 1075 is covered by the floor fill below, so the
    // floor has to come after the tiles. The margin is taken off so that the tile's corner inside
    // the stamp, not the stamp's own corner, lands on the grid.
    for (int x = 0; x < w; x += TILE)
        for (double y = dado; y < floor_y; y += TILE)
            tiles.emplace_back(x - GROUT_MARGIN, static_cast<int>(y) - GROUT_MARGIN);
    // The stamp is larger than the tile by the margin on each side, which leaves room for the
    // outer half of the 3-wide grout line.
    stamp(
        cr, TILE + 2 * GROUT_MARGIN, TILE + 2 * GROUT_MARGIN,
        [&](cairo_t* k) {
            stroke(
                k, [&](cairo_t* kk) { cairo_rectangle(kk, GROUT_MARGIN, GROUT_MARGIN, TILE, TILE); },
                shadow_of(pal::WALL_OLIVE_DARK), 3);
        },
        tiles);
    set_color(cr, pal::FLOOR_BROWN);
    cairo_rectangle(cr, 0, floor_y, w, h - floor_y);
    cairo_fill(cr);
    stroke(
        cr,
        [&](cairo_t* k) {
            cairo_move_to(k, 0, dado);
            cairo_line_to(k, w, dado);
        },
        pal::OUTLINE, 8);
    stroke(
        cr,
        [&](cairo_t* k) {
            cairo_move_to(k, 0, floor_y);
            cairo_line_to(k, w, floor_y);
        },
        pal::OUTLINE, 6);
    // Apartment doors down the corridor, each a darker mouth; the middle one stands ajar.
    for (int i = 0; i < 4; ++i) {
        // The doors start at 170, 730, 1290 and 1850; the last ends at 2090, inside the 2200-wide
        // picture. A wider door or a larger step would run off the right edge.
        const double dx = 170 + i * 560, dw = 240, top = h * 0.26;
        // The door frame stands out 14 at the sides and the top but not at the bottom, so frame
        // and door both end on the floor line.
        shape(
            cr, [&](cairo_t* k) { cairo_rectangle(k, dx - 14, top - 14, dw + 28, floor_y - top + 14); },
            pal::WALL_TEAL, 6);
        shape(
            cr, [&](cairo_t* k) { cairo_rectangle(k, dx, top, dw, floor_y - top); },
            i == 2 ? pal::NEAR_BLACK : mix(pal::DESK_WOOD_DARK, pal::WALL_TEAL_DEEP, 0.4), 8);
        if (i == 2) {
            // The open leaf is hinged on the left side of the dark opening. Its free edge, 70 to
            // the right, is 30 lower at the top and 10 higher at the bottom, which makes it look
            // turned away into the room; the other 170 of the opening stays black.
            shape(
                cr,
                [&](cairo_t* k) {
                    cairo_move_to(k, dx, top);
                    cairo_line_to(k, dx + 70, top + 30);
                    cairo_line_to(k, dx + 70, floor_y - 10);
                    cairo_line_to(k, dx, floor_y);
                    cairo_close_path(k);
                },
                pal::DESK_WOOD_DARK, 4);
        } else {
            shape(
                cr, [&](cairo_t* k) { ellipse_path(k, dx + dw - 34, top + (floor_y - top) * 0.55, 11, 11); },
                pal::BRASS, 2, 3);
            shape(
                cr, [&](cairo_t* k) { rounded_rect_path(k, dx + dw / 2 - 30, top + 40, 60, 34, 4); },
                pal::BRASS, 2, 3);
        }
    }
    // A tube on the corridor ceiling, one end dead.
    tube(cr, w * 0.5, 60, 520);
    // This lies exactly over the last 50 of the glass: the tube runs from 840 to 1360 and its
    // glass from y 58, 18 high. It depends on the centre, height and length passed to tube() just
    // above, so change them together.
    shape(
        cr, [&](cairo_t* k) { rounded_rect_path(k, w * 0.5 + 210, 58, 50, 18, 9); }, pal::METAL_DARK, 0, 3);
    // Stains running down the wall.
    Rng rng(3);
    for (int i = 0; i < 14; ++i) {
        const double x = rng.uniform(0, w), len = rng.uniform(80, 260);
        set_color(cr, pal::WALL_TEAL_DEEP, 0.45);
        cairo_rectangle(cr, x, dado - len, rng.uniform(6, 16), len);
        cairo_fill(cr);
    }
}

// The wall's own coordinates: the Office_Wall picture spans these scene rectangles.
constexpr double WALL_W = 2500, WALL_H = 940;
// The scene position of the picture's top left corner, here (-260, -140). Subtracting it turns a
// scene coordinate into a picture coordinate: the window hole at (552, 30) lands at (812, 170).
// This holds as long as the picture is registered at WALL_W by WALL_H and its sprite stands at
// layout::WALL.
constexpr double WALL_X0 = layout::WALL.x - WALL_W / 2, WALL_Y0 = layout::WALL.y - WALL_H / 2;

// Works in two stages. Everything up to the second restore is painted under a clip that keeps the
// window hole empty, so the corridor can show through it; the frame, its bolts and the sill follow
// without that clip, because they touch or overlap the edge of the hole.
void wall(cairo_t* cr, int w, int h) {
    const engine::Rect hole = layout::WINDOW_HOLE;
    const double hx = hole.x - WALL_X0, hy = hole.y - WALL_Y0;
    auto hole_path = [&](cairo_t* k) { cairo_rectangle(k, hx, hy, hole.w, hole.h); };
    // Under the even-odd rule the hole, lying inside both rectangles, counts as outside the clip.
    // Without it the teal and the halo of the ceiling tube, which has a radius of 630 and starts
    // just above the window, would be painted across the opening. The save is matched by the
    // restore ahead of the window frame.
    cairo_save(cr);
    cairo_rectangle(cr, 0, 0, w, h);
    hole_path(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_clip(cr);
    // The teal down to the row the olive starts in; below it the olive covers all.
    const double dado = 0.87 * h;
    set_color(cr, pal::WALL_TEAL);
    // At 940 high the dado is 817.8, so the olive covers row 817 only in part. Rounding up to 818
    // puts teal beneath that row and avoids a see-through seam.
    cairo_rectangle(cr, 0, 0, w, std::ceil(dado));
    cairo_fill(cr);
    set_color(cr, pal::WALL_OLIVE);
    cairo_rectangle(cr, 0, dado, w, h - dado);
    cairo_fill(cr);
    stroke(
        cr,
        [&](cairo_t* k) {
            cairo_move_to(k, 0, dado);
            cairo_line_to(k, w, dado);
        },
        pal::OUTLINE, 8);
    stroke(
        cr,
        [&](cairo_t* k) {
            cairo_move_to(k, 0, dado + 16);
            cairo_line_to(k, w, dado + 16);
        },
        shadow_of(pal::WALL_OLIVE), 10);
    // Damp and grime.
    Rng rng(9);
    // A patch may be centred anywhere down to the dado and be up to 160 across its half width, so
    // some spill over onto the olive.
    for (int i = 0; i < 30; ++i) {
        const double x = rng.uniform(0, w), y = rng.uniform(0, dado), r = rng.uniform(40, 160);
        set_color(cr, pal::WALL_TEAL_DARK, 0.25);
        ellipse_path(cr, x, y, r, r * 0.6);
        cairo_fill(cr);
    }
    // The ceiling tube that lights the office.
    tube(cr, layout::WINDOW_HOLE.x + layout::WINDOW_HOLE.w / 2 - WALL_X0, -36 - WALL_Y0, 700);
    // A poster of the agency beside the window: its logo and printed initials.
    const double px = 1840 - WALL_X0, py = 150 - WALL_Y0;
    paper_sheet(cr, px, py, 260, 340, mix(pal::PAPER, pal::WALL_OLIVE, 0.25));
    // Three shapes on one centre, from large to small: each hides the middle of the one before, so
    // the order matters.
    shape(
        cr, [&](cairo_t* k) { ellipse_path(k, px + 130, py + 130, 80, 80); }, pal::STAMP_BLUE, 6);
    shape(
        cr, [&](cairo_t* k) { ellipse_path(k, px + 130, py + 130, 40, 52); }, pal::PAPER, 0, 4);
    shape(
        cr, [&](cairo_t* k) { ellipse_path(k, px + 130, py + 130, 14, 14); }, pal::NEAR_BLACK, 0, 3);
    print_text(cr, "D.D.D.", px + 130, py + 270, 48, pal::STAMP_BLUE, Font::SansBold);
    for (int i = 0; i < 2; ++i)
        stroke(
            cr,
            [&](cairo_t* k) {
                cairo_move_to(k, px + 40, py + 300 + i * 16);
                cairo_line_to(k, px + 220, py + 300 + i * 16);
            },
            pal::PAPER_LINE, 5);
    // A clock that stopped.
    const double cx = 300 - WALL_X0, cy = 200 - WALL_Y0;
    shape(
        cr, [&](cairo_t* k) { ellipse_path(k, cx, cy, 90, 90); }, pal::METAL_DARK, 8);
    shape(
        cr, [&](cairo_t* k) { ellipse_path(k, cx, cy, 72, 72); }, pal::PAPER, 6);
    // The marks run from radius 58 to 66, one each 30 degrees, inside the face's radius of 72.
    for (int i = 0; i < 12; ++i)
        stroke(
            cr,
            [&](cairo_t* k) {
                const double a = i * M_PI / 6;
                cairo_move_to(k, cx + std::cos(a) * 58, cy + std::sin(a) * 58);
                cairo_line_to(k, cx + std::cos(a) * 66, cy + std::sin(a) * 66);
            },
            pal::INK, 4);
    // The thicker hand is about 45 long and the thinner one about 55, so both stop short of the
    // marks at 58.
    stroke(
        cr,
        [&](cairo_t* k) {
            cairo_move_to(k, cx, cy);
            cairo_line_to(k, cx + 30, cy + 34);
        },
        pal::INK, 7);
    stroke(
        cr,
        [&](cairo_t* k) {
            cairo_move_to(k, cx, cy);
            cairo_line_to(k, cx - 8, cy - 54);
        },
        pal::INK, 5);
    // The mounting plate of the danger button.
    const double dx = layout::DANGER_CASE.x - WALL_X0, dy = layout::DANGER_CASE.y - WALL_Y0;
    shape(
        cr, [&](cairo_t* k) { rounded_rect_path(k, dx - 120, dy - 140, 240, 290, 14); }, pal::METAL_DARK, 10);
    for (double sx : {-1.0, 1.0})
        for (double sy : {-1.0, 1.0})
            shape(
                cr, [&](cairo_t* k) { ellipse_path(k, dx + sx * 96, dy + sy * 118, 8, 8); }, pal::METAL_LIGHT,
                0, 3);
    // Hazard stripes under the plate: the only loud thing on the wall besides the button itself.
    cairo_save(cr);
    cairo_rectangle(cr, dx - 120, dy + 160, 240, 34);
    cairo_clip(cr);
    set_color(cr, pal::GOLD);
    cairo_paint(cr);
    for (int i = -2; i < 10; ++i) {
        cairo_move_to(cr, dx - 120 + i * 40, dy + 194);
        cairo_line_to(cr, dx - 100 + i * 40, dy + 160);
        cairo_line_to(cr, dx - 80 + i * 40, dy + 160);
        cairo_line_to(cr, dx - 100 + i * 40, dy + 194);
        cairo_close_path(cr);
    }
    set_color(cr, pal::NEAR_BLACK);
    cairo_fill(cr);
    cairo_restore(cr);
    stroke(
        cr, [&](cairo_t* k) { cairo_rectangle(k, dx - 120, dy + 160, 240, 34); }, pal::OUTLINE, 4);
    cairo_restore(cr);

    // The window frame: heavy metal, bolted, with a sill where papers are passed.
    auto frame = [&](cairo_t* k) {
        // Two nested rectangles, which the even-odd rule below turns into a ring 40 wide. With the
        // default winding rule the inner one would be filled too and the window would be closed
        // with metal.
        cairo_rectangle(k, hx - 40, hy - 40, hole.w + 80, hole.h + 80);
        cairo_rectangle(k, hx, hy, hole.w, hole.h);
    };
    cairo_save(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    shape(cr, frame, pal::METAL, 14);
    cairo_restore(cr);
    for (int i = 0; i < 8; ++i) {
        // Dividing by 7, not 8, puts the first and last bolts level with the top and bottom of the
        // hole, 100 apart for a hole 700 high. They sit 20 out from the hole, in the middle of the
        // 40-wide frame.
        const double t = i / 7.0;
        for (const auto& [bx, by] :
             {std::pair{hx - 20, hy + t * hole.h}, std::pair{hx + hole.w + 20, hy + t * hole.h}})
            shape(
                cr, [&](cairo_t* k) { ellipse_path(k, bx, by, 7, 7); }, pal::METAL_LIGHT, 0, 3);
    }
    // Starts 6 above the bottom of the hole and is 46 high, so it laps over the opening and ends
    // level with the frame's outer edge.
    shape(
        cr, [&](cairo_t* k) { rounded_rect_path(k, hx + hole.w / 2 - 200, hy + hole.h - 6, 400, 46, 8); },
        pal::METAL_DARK, 6);
    // The speaking grille below the glass.
    for (int i = 0; i < 7; ++i)
        stroke(
            cr,
            [&](cairo_t* k) {
                cairo_move_to(k, hx + hole.w / 2 - 90, hy + hole.h + 60 + i * 12);
                cairo_line_to(k, hx + hole.w / 2 + 90, hy + hole.h + 60 + i * 12);
            },
            pal::NEAR_BLACK, 6);
}

// Each layer is partly transparent, so what stands behind the pane stays visible. The tint is
// painted first, over the whole picture, and the streaks, dust, grime and marks build on it.
void glass(cairo_t* cr, int w, int h) {
    // Thick cold glass: whoever stands behind it looks a shade colder than the room.
    set_color(cr, mix(pal::GLASS, pal::WALL_TEAL, 0.45), 0.2);
    cairo_paint(cr);
    // The corridor light dies towards the frame: the edges of the pane sink into the dark.
    {
        const Color d = pal::WALL_TEAL_DEEP;
        // At 880 by 720 the clear circle has a radius of about 245 and is centred a little higher
        // than the dark one of about 590, so the bottom of the pane darkens sooner than the top.
        // The corners are some 568 from the centre and come close to the full 0.55.
        radial_fade(cr, 0, 0, w, h, w * 0.5, h * 0.42, h * 0.34, w * 0.5, h * 0.5, h * 0.82,
                    Color{d.r, d.g, d.b, 0}, Color{d.r * 0.6, d.g * 0.6, d.b * 0.6, 0.55});
    }
    // Each streak is given by its left foot, as a share of the width, and its width in pixels. All
    // lean 260 to the right on the way up: the first starts at about 158 at the bottom and reaches
    // 418 at the top.
    for (const auto& [x, width] : {std::pair{0.18, 90.0}, std::pair{0.3, 30.0}, std::pair{0.72, 60.0}}) {
        cairo_move_to(cr, w * x, h);
        cairo_line_to(cr, w * x + width, h);
        cairo_line_to(cr, w * x + width + 260, 0);
        cairo_line_to(cr, w * x + 260, 0);
        cairo_close_path(cr);
        set_color(cr, pal::OFF_WHITE, 0.09);
        cairo_fill(cr);
    }
    // Dust hanging in the tube's light, thickest where the beams fall.
    Rng dust(9);
    for (int i = 0; i < 220; ++i) {
        // About seven specks in ten take 0.18, the foot of the widest streak; the others start
        // anywhere in the left nine tenths.
        const double y = dust.uniform(0, h), beam = dust.uniform(0, 1) < 0.7 ? 0.18 : dust.uniform(0, 0.9);
        // The middle term repeats the streaks' lean, 0 at the bottom and 260 at the top, so the
        // dust follows the beam. If the 260 above changes, this one has to change as well. The
        // largest x is 1172, and specks beyond the 880-wide pane simply fall outside the picture.
        const double x = w * beam + (h - y) / h * 260 + dust.uniform(0, 120);
        set_color(cr, pal::OFF_WHITE, dust.uniform(0.12, 0.4));
        ellipse_path(cr, x, y, dust.uniform(0.8, 2.4), dust.uniform(0.8, 2.0));
        cairo_fill(cr);
    }
    // Grime along the sill where nobody wipes.
    {
        cairo_pattern_t* grime = cairo_pattern_create_linear(0, h - 90, 0, h);
        const Color g = pal::FLOOR_BROWN;
        cairo_pattern_add_color_stop_rgba(grime, 0, g.r, g.g, g.b, 0);
        cairo_pattern_add_color_stop_rgba(grime, 1, g.r, g.g, g.b, 0.3);
        cairo_set_source(cr, grime);
        cairo_rectangle(cr, 0, h - 90, w, 90);
        cairo_fill(cr);
        // The context holds its own reference to the pattern set as its source, so this gives up
        // just the one made here; leaving it out would leak the pattern.
        cairo_pattern_destroy(grime);
    }
    // Fingerprints and a crack in one corner.
    Rng rng(8);
    for (int i = 0; i < 6; ++i) {
        // The margins leave room for the largest ring, which has a radius of 19 across and about
        // 25 down, so no print is cut off at the edge.
        const double x = rng.uniform(80, w - 80), y = rng.uniform(h * 0.6, h - 40);
        for (int r = 4; r < 22; r += 5)
            stroke(
                cr, [&](cairo_t* k) { ellipse_path(k, x, y, r, r * 1.3); }, with_alpha(pal::OFF_WHITE, 0.06),
                2);
    }
    stroke(
        cr,
        [&](cairo_t* k) {
            cairo_move_to(k, w - 40, 30);
            cairo_line_to(k, w - 110, 90);
            cairo_line_to(k, w - 130, 170);
            // Lifts the pen back to the first bend, so the second branch starts there and not from
            // the end of the first.
            cairo_move_to(k, w - 110, 90);
            cairo_line_to(k, w - 190, 110);
        },
        with_alpha(pal::OFF_WHITE, 0.45), 3);
}

void shutter(cairo_t* cr, int w, int h) {
    const double slat = 46;
    // At 820 high this lays 17 slats, the last from 736 to 782. The bottom bar starts at 740 and
    // hides its uneven end, so the bar must come after the slats.
    for (double y = 0; y < h - 70; y += slat) {
        shape(
            cr, [&](cairo_t* k) { cairo_rectangle(k, 10, y, w - 20, slat); }, pal::METAL, 10, 3.5);
        stroke(
            cr,
            [&](cairo_t* k) {
                cairo_move_to(k, 14, y + slat * 0.62);
                cairo_line_to(k, w - 14, y + slat * 0.62);
            },
            shadow_of(pal::METAL), 5);
    }
    // Rust bleeding from the slats.
    Rng rng(6);
    for (int i = 0; i < 12; ++i) {
        // A streak starts at 620 at the lowest and is at most 160 long, so it ends by 780, behind
        // the bottom bar drawn next.
        const double x = rng.uniform(40, w - 40), y = rng.uniform(0, h - 200);
        set_color(cr, Color::hex(0x7a4a2a), 0.45);
        cairo_rectangle(cr, x, y, rng.uniform(5, 12), rng.uniform(40, 160));
        cairo_fill(cr);
    }
    shape(
        cr, [&](cairo_t* k) { cairo_rectangle(k, 0, h - 80, w, 70); }, pal::METAL_DARK, 10);
    shape(
        cr, [&](cairo_t* k) { rounded_rect_path(k, w / 2 - 80, h - 62, 160, 30, 14); }, pal::METAL_LIGHT, 4);
    // Comes last so that the texture lies over the slats, the rust and the bar alike.
    grain(cr, 0.5, 5);
}

// Frames count from 1. The dome is filled, the lamp is painted clipped to it, and the outline is
// drawn again because the lamp covers its inner half.
void alarm_light(cairo_t* cr, int w, int h, int frame) {
    const double cx = w / 2.0;
    shape(
        cr, [&](cairo_t* k) { rounded_rect_path(k, cx - 60, h - 40, 120, 34, 6); }, pal::METAL_DARK, 4);
    auto dome = [&](cairo_t* k) {
        cairo_move_to(k, cx - 52, h - 40);
        cairo_curve_to(k, cx - 56, 10, cx + 56, 10, cx + 52, h - 40);
        cairo_close_path(k);
    };
    shape(cr, dome, pal::DANGER_RED, 8);
    // The lamp turning inside: a bright band that moves from frame to frame.
    cairo_save(cr);
    dome(cr);
    cairo_clip(cr);
    // Runs from 0 up to, but not including, 1, so the last frame does not repeat the first when
    // the animation loops. At frame 1 the band covers cx - 88 to cx - 52, right at the dome's left
    // edge, so next to nothing of it shows.
    const double t = (frame - 1) / static_cast<double>(names::ALARM_FRAMES);
    const double bx = cx - 70 + 140 * t;
    set_color(cr, pal::DANGER_GLOW, 0.9);
    cairo_rectangle(cr, bx - 18, 0, 36, h);
    cairo_fill(cr);
    set_color(cr, pal::GOLD_LIGHT, 0.8);
    cairo_rectangle(cr, bx - 6, 0, 12, h);
    cairo_fill(cr);
    cairo_restore(cr);
    stroke(cr, dome, pal::OUTLINE, 4);
}

// Two beams, half a turn apart, swing about the centre as the frame number rises from 1. Frame 1
// has them pointing right and left. Since they look alike, the picture repeats after half a turn.
void alarm_glow(cairo_t* cr, int w, int h, int frame) {
    const double cx = w / 2.0, cy = h / 2.0;
    const double a0 = 2 * M_PI * (frame - 1) / names::ALARM_FRAMES;
    for (int i = 0; i < 2; ++i) {
        const double a = a0 + i * M_PI;
        cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, 10, cx, cy, w / 2.0);
        const Color c = pal::DANGER_GLOW;
        cairo_pattern_add_color_stop_rgba(g, 0, c.r, c.g, c.b, 0.55);
        cairo_pattern_add_color_stop_rgba(g, 1, c.r, c.g, c.b, 0);
        // Starting at the centre makes the arc join up into a wedge about 40 degrees wide. The
        // gradient fades out at the arc's own radius, so the beam has no hard outer rim.
        cairo_move_to(cr, cx, cy);
        cairo_arc(cr, cx, cy, w / 2.0, a - 0.35, a + 0.35);
        cairo_close_path(cr);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
    }
}

void room_light(cairo_t* cr, int w, int h) {
    const Color c = pal::DANGER_RED;
    // Stretched to twice its size the picture spans 2500 by 1380, more than the view. The outer
    // circle of 750 reaches past the farthest corner, about 731 away, so the fade covers the whole
    // picture. The tint goes from 0.38 in the middle to a darker 0.55 outside.
    radial_fade(cr, 0, 0, w, h, w / 2.0, h * 0.35, 100, w / 2.0, h * 0.45, w * 0.6,
                Color{c.r, c.g, c.b, 0.38}, Color{c.r * 0.6, c.g * 0.3, c.b * 0.3, 0.55});
}

// A shield with a star: Chester's badge. Drawn at any size into the given box.
void badge_shape(cairo_t* cr, double cx, double cy, double r) {
    // Runs from the top down the right side to the tip and back up the left as its mirror image.
    // The tip lies at cy + 1.05 r, a little beyond r, so a caller needs that much room below plus
    // half the outline.
    auto shield = [&](cairo_t* k) {
        cairo_move_to(k, cx, cy - r);
        cairo_curve_to(k, cx + r * 0.5, cy - r * 0.8, cx + r * 0.8, cy - r * 0.9, cx + r * 0.9,
                       cy - r * 0.85);
        cairo_curve_to(k, cx + r * 0.95, cy + r * 0.1, cx + r * 0.6, cy + r * 0.7, cx, cy + r * 1.05);
        cairo_curve_to(k, cx - r * 0.6, cy + r * 0.7, cx - r * 0.95, cy + r * 0.1, cx - r * 0.9,
                       cy - r * 0.85);
        cairo_curve_to(k, cx - r * 0.8, cy - r * 0.9, cx - r * 0.5, cy - r * 0.8, cx, cy - r);
        cairo_close_path(k);
    };
    shape(cr, shield, pal::GOLD, r * 0.12);
    shape(
        cr,
        [&](cairo_t* k) {
            for (int i = 0; i < 10; ++i) {
                // Ten corners 36 degrees apart, starting straight up because y grows downwards.
                // Even ones lie at 0.48 r and odd ones at 0.2 r, which gives five points; for r =
                // 58 that is about 28 and 12.
                const double a = -M_PI / 2 + i * M_PI / 5;
                const double rr = (i % 2 ? 0.2 : 0.48) * r;
                if (i == 0)
                    cairo_move_to(k, cx + std::cos(a) * rr, cy + std::sin(a) * rr);
                else
                    cairo_line_to(k, cx + std::cos(a) * rr, cy + std::sin(a) * rr);
            }
            cairo_close_path(k);
        },
        pal::GOLD_LIGHT, r * 0.05, std::max(2.0, r * 0.03));
}

}  // namespace

// Gives code outside this file a way to the badge, since badge_shape is local to it.
void draw_badge(cairo_t* cr, double cx, double cy, double r) { badge_shape(cr, cx, cy, r); }

void add_office_pictures(Table& t) {
    // Larger than the 1920 by 1080 view: centred at layout::BACK it spans -150 to 2050 across and
    // -65 to 1185 down.
    add(t, names::OFFICE_BACK, 2200, 1250, back, {.vignette = 0.7, .grain = 0.5, .grain_seed = 2});
    // The tube's light falls from above; the corners sink into the dark.
    add(t, names::OFFICE_WALL, static_cast<int>(WALL_W), static_cast<int>(WALL_H), wall,
        {.vignette = 0.75, .grain = 0.55, .grain_seed = 4});
    // Each side is 10 larger than the window hole, and layout::GLASS is the hole's centre, so the
    // edges of the pane tuck past the opening and leave no gap.
    add(t, names::OFFICE_GLASS, 880, 720, glass);
    add(t, names::WINDOW_SHUTTER, 900, 820, shutter);
    for (int i = 1; i <= names::ALARM_FRAMES; ++i) {
        // The frame number is captured by value, so each entry keeps its own even if it is drawn
        // after the loop has moved on.
        add(t, names::frame(names::ALARM_LIGHT, i), 150, 150,
            [i](cairo_t* cr, int w, int h) { alarm_light(cr, w, h, i); });
        add(t, names::frame(names::ALARM_EMITTING_LIGHT, i), 420, 420,
            [i](cairo_t* cr, int w, int h) { alarm_glow(cr, w, h, i); });
    }
    add(t, names::ROOM_LIGHT, 1250, 690, room_light);
    // The inset of 22 is used again by the shine frames below, which share this picture's size so
    // that they can lie over it.
    add(t, names::BADGE_WALL, 170, 210, [](cairo_t* cr, int w, int h) {
        shape(
            cr, [&](cairo_t* k) { rounded_rect_path(k, 6, 6, w - 12, h - 12, 8); }, pal::DESK_WOOD_DARK, 8);
        shape(
            cr, [&](cairo_t* k) { rounded_rect_path(k, 22, 22, w - 44, h - 44, 4); }, pal::WALL_TEAL_DEEP, 0,
            3);
        badge_shape(cr, w / 2.0, h / 2.0, 58);
    });
    for (int i = 1; i <= names::BADGE_SHINE_FRAMES; ++i)
        add(t, names::frame(names::BADGE_SHINE, i), 170, 210, [i](cairo_t* cr, int w, int h) {
            // A glint sliding across the glass of the frame.
            const double x = -40 + (w + 80) * (i - 1) / (names::BADGE_SHINE_FRAMES - 1.0);
            cairo_rectangle(cr, 22, 22, w - 44, h - 44);
            // This clip is not undone, so anything added later in this function is confined to the
            // glass as well.
            cairo_clip(cr);
            cairo_move_to(cr, x, h);
            cairo_line_to(cr, x + 30, h);
            cairo_line_to(cr, x + 90, 0);
            cairo_line_to(cr, x + 60, 0);
            cairo_close_path(cr);
            set_color(cr, pal::OFF_WHITE, 0.55);
            cairo_fill(cr);
        });
}

}  // namespace game::art::detail
