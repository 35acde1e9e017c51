// The records screen's achievements folder: its two pages, the tiles with their locked and
// unlocked faces, the hover card and the close control.
#include <cmath>

#include "game/art/ScreenArtKit.hpp"

namespace game::art::detail {

namespace pal = palette;
namespace sp = screen_pictures;

namespace {

// A card cut by hand with its shadow: the card at (x, y) of size (w, h), the shadow `drop` below
// and right of it. `glow` and `line` as the kit's shape().
struct Card {
    double x, y, w, h;
    uint32_t seed;
    double wobble;
    Color fill;
    double glow, line;
    engine::Vec2 drop;
    double shadow;
};
void cut_card(cairo_t* cr, const Card& c) {
    shape_no_outline(
        cr, [&](cairo_t* k) { cut_rect_path(k, c.x + c.drop.x, c.y + c.drop.y, c.w, c.h, c.seed, c.wobble); },
        with_alpha(pal::NEAR_BLACK, c.shadow));
    shape(
        cr, [&](cairo_t* k) { cut_rect_path(k, c.x, c.y, c.w, c.h, c.seed, c.wobble); }, c.fill, c.glow,
        c.line);
}

// One page of the folder: a manila cover with a worn edge and the agency's mark, the tiles' rows
// faintly ruled on it. `seed` keeps the two pages from looking cut by one pair of scissors.
void record_page(cairo_t* cr, int w, int h, uint32_t seed, Color cover) {
    cut_card(cr, {6, 6, w - 22.0, h - 18.0, seed, 4, cover, 16, 6, {8, 10}, 0.45});
    stroke(
        cr, [&](cairo_t* k) { cut_rect_path(k, 36, 34, w - 82, h - 78, seed + 1, 3); }, shadow_of(cover), 3);
    print_text(cr, "D.D.D.", w - 80, h - 70, 30, with_alpha(pal::STAMP_BLUE, 0.5), Font::PaperBold,
               Align::Right);
    stroke(
        cr, [&](cairo_t* k) { cairo_arc(k, 170, h - 150, 60, 0.7, 5.6); }, with_alpha(pal::DESK_WOOD, 0.2),
        7);
    grain(cr, 0.5, seed + 2);
}

// A tile's card, taped to the page.
void tile_card(cairo_t* cr, int w, int h, Color face, uint32_t seed) {
    cut_card(cr, {8, 8, w - 22.0, h - 24.0, seed, 3, face, 8, 5, {6, 8}, 0.4});
    tape(cr, w / 2.0, 12, 70, -0.06);
}

// Locked: a grey card with a padlock drawn over a question mark.
void tile_locked(cairo_t* cr, int w, int h) {
    tile_card(cr, w, h, mix(pal::PAPER_SHADE, pal::METAL, 0.45), 151);
    const double cx = w / 2.0 - 6, cy = h / 2.0 + 4;
    stroke(
        cr, [&](cairo_t* k) { cairo_arc(k, cx, cy - 18, 26, M_PI, 2 * M_PI); }, pal::METAL_DARK, 12);
    shape(
        cr, [&](cairo_t* k) { rounded_rect_path(k, cx - 44, cy - 18, 88, 70, 10); }, pal::METAL, 0, 5);
    print_text(cr, "?", cx, cy + 38, 52, pal::NEAR_BLACK, Font::PaperBold, Align::Center);
    grain(cr, 0.45, 152);
}

// Unlocked: a gold medal on its ribbon, on a paper card.
void tile_unlocked(cairo_t* cr, int w, int h) {
    tile_card(cr, w, h, pal::PAPER, 153);
    const double cx = w / 2.0 - 6, cy = h / 2.0 + 14;
    for (double side : {-1.0, 1.0})
        shape(
            cr,
            [&](cairo_t* k) {
                cairo_move_to(k, cx + side * 8, cy - 40);
                cairo_line_to(k, cx + side * 38, cy - 82);
                cairo_line_to(k, cx + side * 18, cy - 92);
                cairo_line_to(k, cx - side * 6, cy - 48);
                cairo_close_path(k);
            },
            side < 0 ? pal::DANGER_RED : pal::STAMP_BLUE, 0, 4);
    shape(
        cr, [&](cairo_t* k) { cairo_arc(k, cx, cy, 46, 0, 2 * M_PI); }, pal::GOLD, 0, 5);
    stroke(
        cr, [&](cairo_t* k) { cairo_arc(k, cx, cy, 34, 0, 2 * M_PI); }, pal::GOLD_DARK, 3);
    shape(
        cr,
        [&](cairo_t* k) {
            for (int i = 0; i < 10; ++i) {
                const double a = -M_PI / 2 + i * M_PI / 5, r = i % 2 == 0 ? 26 : 11;
                if (i == 0)
                    cairo_move_to(k, cx + r * std::cos(a), cy + r * std::sin(a));
                else
                    cairo_line_to(k, cx + r * std::cos(a), cy + r * std::sin(a));
            }
            cairo_close_path(k);
        },
        pal::GOLD_LIGHT, 0, 2);
    grain(cr, 0.4, 154);
}

// The hover card: a dark index card for light text.
void hover_card(cairo_t* cr, int w, int h) {
    cut_card(cr, {6,
                  6,
                  w - 18.0,
                  h - 20.0,
                  161,
                  3,
                  mix(pal::WALL_TEAL_DARK, pal::NEAR_BLACK, 0.55),
                  0,
                  4,
                  {6, 8},
                  0.5});
    stroke(
        cr, [&](cairo_t* k) { cut_rect_path(k, 16, 16, w - 38, h - 40, 162, 2); },
        with_alpha(pal::PAPER_LINE, 0.3), 2);
}

// The close control: a red pen cross on a scrap of card.
void close_button(cairo_t* cr, int w, int h, ButtonLook look) {
    const double sink = look == ButtonLook::Pressed ? 3 : 0;
    cut_card(cr, {6,
                  6 + sink,
                  w - 18.0,
                  h - 18.0,
                  171,
                  2,
                  look_color(pal::PAPER, look),
                  look == ButtonLook::Pressed ? 0.0 : 5.0,
                  4,
                  {6, 6 - sink},
                  0.35});
    const double m = 30;
    for (double width : {16.0, 10.0})
        stroke(
            cr,
            [&](cairo_t* k) {
                cairo_move_to(k, m, m + sink);
                cairo_line_to(k, w - m - 10, h - m - 10 + sink);
                cairo_move_to(k, w - m - 10, m + sink);
                cairo_line_to(k, m, h - m - 10 + sink);
            },
            width > 12 ? with_alpha(pal::DANGER_RED_DARK, 0.5)
                       : (look == ButtonLook::Hover ? pal::DANGER_RED_DARK : pal::DANGER_RED),
            width);
}

}  // namespace

void add_record_pictures(Table& t) {
    add(t, sp::RECORD_PAGE_1,
        [](cairo_t* cr, int w, int h) { record_page(cr, w, h, 141, pal::FOLDER_MANILA); });
    add(t, sp::RECORD_PAGE_2, [](cairo_t* cr, int w, int h) {
        record_page(cr, w, h, 145, mix(pal::FOLDER_MANILA, pal::PAPER_SHADE, 0.4));
    });
    add(t, sp::RECORD_TILE_LOCKED, tile_locked);
    add(t, sp::RECORD_TILE_UNLOCKED, tile_unlocked);
    add(t, sp::RECORD_HOVER_CARD, hover_card);
    add_button(t, sp::RECORD_CLOSE, close_button);
}

}  // namespace game::art::detail
