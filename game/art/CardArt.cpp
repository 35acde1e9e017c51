// The clown's card game: yellowed, handled cards with big corner ranks so they read at desk size, the
// clown card with his grin, the back of his cards, the deck, the felt of the pool, the score board,
// the panel under Yes and No, and the impaled clown.
#include <cmath>

#include "game/art/CardPictureNames.hpp"
#include "game/art/PictureKit.hpp"

namespace game::art::detail {

namespace {

namespace names = pictures;

constexpr Color FACE{0.90, 0.86, 0.74}, FACE_SHADE{0.78, 0.72, 0.58};
constexpr Color BACK{0.40, 0.09, 0.12}, BACK_LINE{0.78, 0.64, 0.36};
constexpr Color FELT{0.16, 0.30, 0.24}, FELT_DARK{0.10, 0.20, 0.16};

// Even suits (0 heart, 2 diamond) are red and odd ones (1 spade, 3 club) are near black, matching
// the numbering in suit_path.
Color suit_color(int suit) { return suit % 2 == 0 ? palette::DANGER_RED_DARK : palette::NEAR_BLACK; }

// The four suits, centred at (x, y), about 2r tall.
void suit_path(cairo_t* cr, int suit, double x, double y, double r) {
    // Only adds to the current path and leaves colour and filling to the caller, so the score
    // board can draw the same shapes in brass. Any number other than 0 to 2 gives the club.
    switch (suit) {
        case 0:  // heart
            cairo_move_to(cr, x, y + r);
            cairo_curve_to(cr, x - r * 1.6, y - r * 0.1, x - r * 0.7, y - r * 1.3, x, y - r * 0.45);
            cairo_curve_to(cr, x + r * 0.7, y - r * 1.3, x + r * 1.6, y - r * 0.1, x, y + r);
            break;
        case 1:  // spade
            cairo_move_to(cr, x, y - r);
            cairo_curve_to(cr, x + r * 1.6, y + r * 0.1, x + r * 0.7, y + r * 1.0, x + r * 0.1, y + r * 0.35);
            cairo_line_to(cr, x + r * 0.35, y + r);
            cairo_line_to(cr, x - r * 0.35, y + r);
            cairo_line_to(cr, x - r * 0.1, y + r * 0.35);
            cairo_curve_to(cr, x - r * 0.7, y + r * 1.0, x - r * 1.6, y + r * 0.1, x, y - r);
            break;
        case 2:  // diamond
            cairo_move_to(cr, x, y - r);
            cairo_line_to(cr, x + r * 0.72, y);
            cairo_line_to(cr, x, y + r);
            cairo_line_to(cr, x - r * 0.72, y);
            break;
        default:  // club
            // Without a new sub-path, cairo would join each circle to the previous point with a
            // straight line. The circles and the stalk all run clockwise on screen, so under
            // cairo's default winding rule their overlaps stay filled.
            cairo_new_sub_path(cr);
            cairo_arc(cr, x, y - r * 0.5, r * 0.45, 0, 2 * M_PI);
            cairo_new_sub_path(cr);
            cairo_arc(cr, x - r * 0.5, y + r * 0.1, r * 0.45, 0, 2 * M_PI);
            cairo_new_sub_path(cr);
            cairo_arc(cr, x + r * 0.5, y + r * 0.1, r * 0.45, 0, 2 * M_PI);
            cairo_move_to(cr, x - r * 0.12, y);
            cairo_line_to(cr, x + r * 0.12, y);
            cairo_line_to(cr, x + r * 0.35, y + r);
            cairo_line_to(cr, x - r * 0.35, y + r);
            break;
    }
    cairo_close_path(cr);
}

void suit(cairo_t* cr, int s, double x, double y, double r) {
    set_color(cr, suit_color(s));
    suit_path(cr, s, x, y, r);
    cairo_fill(cr);
}

// The card's paper, worn at the edges.
void card_paper(cairo_t* cr, int w, int h, Color c) {
    shape(
        cr, [&](cairo_t* k) { rounded_rect_path(k, 6, 6, w - 12, h - 12, 16); }, c, 6);
    set_color(cr, FACE_SHADE, 0.55);
    cairo_set_line_width(cr, 2);
    rounded_rect_path(cr, 16, 16, w - 32, h - 32, 10);
    cairo_stroke(cr);
}

// Rank in the top-left corner and, turned, in the bottom-right; big enough to read in the fan.
void corners(cairo_t* cr, int w, int h, const std::string& rank, int s, Color ink) {
    print_text(cr, rank, 38, 54, 40, ink, Font::SansBold, Align::Center);
    suit(cr, s, 38, 84, 13);
    // Moving to the far corner and turning by half a circle sends (38, 54) to (w - 38, h - 54), so
    // the same two calls draw the second corner upside down. The restore is needed because callers
    // go on drawing in upright coordinates.
    cairo_save(cr);
    cairo_translate(cr, w, h);
    cairo_rotate(cr, M_PI);
    print_text(cr, rank, 38, 54, 40, ink, Font::SansBold, Align::Center);
    suit(cr, s, 38, 84, 13);
    cairo_restore(cr);
}

void number_card(cairo_t* cr, int w, int h, int value, int s) {
    card_paper(cr, w, h, FACE);
    corners(cr, w, h, std::to_string(value), s, suit_color(s));
    // The value once more, large, over a ring of its pips: readable on the pool across the desk.
    const double cx = w / 2.0, cy = h / 2.0 + 6;
    // The pips start at the top and go round clockwise in equal steps on an ellipse 52 by 70. A 4
    // puts them at top, right, bottom and left; a 2 at top and bottom.
    for (int i = 0; i < value; ++i) {
        const double a = -M_PI / 2 + i * 2 * M_PI / value;
        suit(cr, s, cx + std::cos(a) * 52, cy + std::sin(a) * 70, 11);
    }
    // Drawn after the pips, so the figure stays whole wherever they meet.
    print_text(cr, std::to_string(value), cx, cy + 22, 66, suit_color(s), Font::SansBold, Align::Center);
    // With s below 7, the number differs for each number card: the 5 of suit 2 gives 37 and the 5
    // of suit 3 gives 38.
    grain(cr, 0.05, static_cast<uint32_t>(value * 7 + s));
}

// A, J, K, Q: the rank large in a framed panel, a crown or a star over it.
void wild_card(cairo_t* cr, int w, int h, const char* rank, int s) {
    card_paper(cr, w, h, FACE);
    corners(cr, w, h, rank, s, suit_color(s));
    const double cx = w / 2.0, cy = h / 2.0;
    shape(
        cr, [&](cairo_t* k) { rounded_rect_path(k, cx - 48, cy - 64, 96, 128, 10); },
        mix(FACE, palette::BRASS, 0.35), 0, 3);
    print_text(cr, rank, cx, cy + 26, 78, suit_color(s), Font::SansBold, Align::Center);
    // The mark above the letter is the card's own suit. It is centred 44 above the middle with a
    // half height of about 14, which keeps it inside the panel, whose top edge lies 64 above.
    suit(cr, s, cx, cy - 44, 14);
    // Uses the character code of the rank's first letter, so the rank must not be empty: "A" in
    // suit 0 gives 65 * 3 + 0 = 195.
    grain(cr, 0.05, static_cast<uint32_t>(rank[0] * 3 + s));
}

// The clown card: his grin on a sickly face, the paint running.
void clown_card(cairo_t* cr, int w, int h) {
    card_paper(cr, w, h, mix(FACE, palette::BLOOD, 0.12));
    const double cx = w / 2.0, cy = h / 2.0;
    shape(
        cr, [&](cairo_t* k) { ellipse_path(k, cx, cy, 58, 70); }, {0.92, 0.90, 0.84}, 4);
    // One pass for each side of the face, mirrored about cx.
    for (double sx : {-1.0, 1.0}) {
        set_color(cr, palette::NEAR_BLACK);
        ellipse_path(cr, cx + sx * 22, cy - 18, 12, 15);
        cairo_fill(cr);
        set_color(cr, palette::BLOOD, 0.85);
        // Starts 3 above the eye's lower edge (cy - 3), so no gap shows between the eye and the
        // streak. Taking 2.5 from x centres the 5 wide streak under the eye.
        cairo_rectangle(cr, cx + sx * 22 - 2.5, cy - 6, 5, 30);
        cairo_fill(cr);
    }
    shape(
        cr, [&](cairo_t* k) { ellipse_path(k, cx, cy + 4, 11, 10); }, palette::DANGER_RED, 0, 3);
    shape(
        cr,
        [&](cairo_t* k) {
            // Two curves share the corners at 44 either side. The lower one sags to cy + 52 in the
            // middle and the upper one to cy + 35.5, which leaves a crescent about 16 thick that
            // tapers to points.
            cairo_move_to(k, cx - 44, cy + 22);
            cairo_curve_to(k, cx - 20, cy + 62, cx + 20, cy + 62, cx + 44, cy + 22);
            cairo_curve_to(k, cx + 20, cy + 40, cx - 20, cy + 40, cx - 44, cy + 22);
            cairo_close_path(k);
        },
        palette::BLOOD, 0, 3);
    // Placed and turned as in corners(), which is not used here because it would also draw a suit,
    // and this card has none.
    print_text(cr, "X", 38, 54, 40, palette::BLOOD, Font::SansBold, Align::Center);
    cairo_save(cr);
    cairo_translate(cr, w, h);
    cairo_rotate(cr, M_PI);
    print_text(cr, "X", 38, 54, 40, palette::BLOOD, Font::SansBold, Align::Center);
    cairo_restore(cr);
    grain(cr, 0.06, 15);
}

// The back of a card: a lattice on dark wine red.
void card_back(cairo_t* cr, int w, int h) {
    // Nearly all measures follow w and h, because the same back serves the small 64 by 92 card and
    // the 200 by 290 deck.
    shape(
        cr, [&](cairo_t* k) { rounded_rect_path(k, 3, 3, w - 6, h - 6, std::min(w, h) * 0.1); }, BACK, 3, 3);
    set_color(cr, BACK_LINE, 0.7);
    // The floor keeps the lattice visible on small cards: a width of 64 would give about 1.07 and
    // gets 1.5, while 200 gives 3.33.
    cairo_set_line_width(cr, std::max(1.5, w / 60.0));
    const double step = w / 6.0;
    // The clip holds the lattice inside the inner frame and is undone by the restore after the
    // stroke; cairo can only narrow a clip, so without the restore later drawing would be cut as
    // well.
    cairo_save(cr);
    rounded_rect_path(cr, w * 0.12, h * 0.1, w * 0.76, h * 0.8, 4);
    cairo_clip(cr);
    // Each line moves h sideways on its way across the height, so the first ones must start at -h
    // or the lower and upper left would stay bare.
    for (double d = -h; d < w + h; d += step) {
        cairo_move_to(cr, d, 0);
        cairo_line_to(cr, d + h, h);
        cairo_move_to(cr, d, h);
        cairo_line_to(cr, d + h, 0);
    }
    // All the lines are stroked in one go, so their crossings are not painted twice.
    cairo_stroke(cr);
    cairo_restore(cr);
    set_color(cr, BACK_LINE);
    ellipse_path(cr, w / 2.0, h / 2.0, w * 0.14, w * 0.14);
    cairo_fill(cr);
}

// The pile: a few backs offset under the top one.
void deck(cairo_t* cr, int w, int h, ButtonLook look) {
    // Counts down so that the top card, at offset 0, is painted last and covers the others.
    for (int i = 3; i >= 0; --i) {
        cairo_save(cr);
        cairo_translate(cr, i * 5, i * 6);
        // The scale leaves room for the offsets: on 200 by 290 a card shrinks to 180 by 266, and
        // the lowest one, moved by 15 and 18, ends at 195 by 284. Translating before scaling keeps
        // the offsets in picture pixels.
        cairo_scale(cr, (w - 20.0) / w, (h - 24.0) / h);
        card_back(cr, w, h);
        cairo_restore(cr);
    }
    // Any look other than these two leaves the pile as drawn.
    if (look == ButtonLook::Hover) {
        set_color(cr, palette::TUBE_LIGHT, 0.18);
        cairo_paint(cr);
    } else if (look == ButtonLook::Disabled) {
        set_color(cr, palette::NEAR_BLACK, 0.35);
        rounded_rect_path(cr, 0, 0, w - 4, h - 4, 16);
        cairo_fill(cr);
    }
}

void felt(cairo_t* cr, int w, int h) {
    shape(
        cr, [&](cairo_t* k) { ellipse_path(k, w / 2.0, h / 2.0, w / 2.0 - 10, h / 2.0 - 10); }, FELT, 8);
    set_color(cr, FELT_DARK, 0.8);
    cairo_set_line_width(cr, 4);
    // The line lies 24 inside the felt's edge at the sides and 20 inside it at the top and bottom.
    ellipse_path(cr, w / 2.0, h / 2.0, w / 2.0 - 34, h / 2.0 - 30);
    cairo_stroke(cr);
    grain(cr, 0.08, 41);
}

// The impaled clown: his body hanging from a spike through the chest, arms limp, head lolling.
void impaled(cairo_t* cr, int w, int h) {
    // Painted from back to front, each part covering those before it: spike, body, arms, blood,
    // then the head with its face. Apart from cx and the foot of the post, positions are fixed
    // numbers laid out for the 520 by 760 picture, so another size needs them reworked.
    const double cx = w / 2.0;
    stroke(
        cr,
        [&](cairo_t* k) {
            cairo_move_to(k, cx, h);
            cairo_line_to(k, cx, 60);
        },
        palette::METAL_DARK, 22);
    shape(
        cr,
        [&](cairo_t* k) {
            // The point's base at 80 reaches 20 below the post's top at 60, so the two join
            // without a gap.
            cairo_move_to(k, cx - 12, 80);
            cairo_line_to(k, cx, 10);
            cairo_line_to(k, cx + 12, 80);
            cairo_close_path(k);
        },
        palette::METAL_LIGHT, 0, 3);
    shape(
        cr, [&](cairo_t* k) { rounded_rect_path(k, cx - 120, 300, 240, 300, 60); }, {0.30, 0.10, 0.28}, 12);
    // Each arm spans 112 to 168 from the middle, which overlaps the body's edge at 120 by 8 and
    // keeps the shoulders joined.
    for (double sx : {-1.0, 1.0})
        shape(
            cr, [&](cairo_t* k) { rounded_rect_path(k, cx + sx * 140 - 28, 320, 56, 260, 26); },
            {0.26, 0.08, 0.24}, 8);
    blob(
        cr, [&](cairo_t* k) { ellipse_path(k, cx, 420, 60, 80); }, palette::BLOOD, 0, 0);
    // The head sits 30 right of the spike. The eyes and nose repeat that cx + 30, so they must
    // move together with it. The mouth is not drawn here; it has pictures of its own, made by
    // impaled_mouth.
    shape(
        cr, [&](cairo_t* k) { ellipse_path(k, cx + 30, 220, 110, 120); }, {0.90, 0.89, 0.84}, 10);
    for (double sx : {-1.0, 1.0}) {
        stroke(
            cr,
            [&](cairo_t* k) {
                cairo_move_to(k, cx + 30 + sx * 40 - 14, 190);
                cairo_line_to(k, cx + 30 + sx * 40 + 14, 214);
                cairo_move_to(k, cx + 30 + sx * 40 + 14, 190);
                cairo_line_to(k, cx + 30 + sx * 40 - 14, 214);
            },
            palette::NEAR_BLACK, 7);
    }
    shape(
        cr, [&](cairo_t* k) { ellipse_path(k, cx + 30, 240, 20, 18); }, palette::DANGER_RED, 0, 3);
    blob(
        cr, [&](cairo_t* k) { ellipse_path(k, cx + 60, 140, 90, 50); }, {0.55, 0.08, 0.07}, 6);
    grain(cr, 0.06, 77);
}

// The impaled clown's mouth: shut, a little open, wide open.
void impaled_mouth(cairo_t* cr, int w, int h, double open) {
    // `open` runs from 0 to 1. At a height of 60 the half height is 4, 14.8 or 25.6 for 0, 0.5 and
    // 1: shut still shows a thin line, and wide open stays within the 30 available.
    shape(
        cr, [&](cairo_t* k) { ellipse_path(k, w / 2.0, h / 2.0, w * 0.42, 4 + h * 0.36 * open); },
        palette::BLOOD_DARK, 0, 3);
}

}  // namespace

void add_card_game_pictures(Table& t) {
    static constexpr const char* ranks[] = {"A", "J", "K", "Q"};
    // Each suit gets 13 faces: 2 to 10 as numbers, then 11 to 14 for A, J, K and Q in the order of
    // `ranks`. With the clown card that makes 53. Code that asks for a face by number relies on
    // this order.
    for (int s = 0; s < 4; ++s) {
        for (int v = 2; v <= 10; ++v)
            add(t, names::card_face(v, s), names::CARD_W, names::CARD_H,
                [v, s](cairo_t* cr, int w, int h) { number_card(cr, w, h, v, s); });
        // r and s are captured by value, so the drawing does not depend on the loop variables
        // still existing. `ranks` needs no capture because it is static.
        for (int r = 0; r < 4; ++r)
            add(t, names::card_face(11 + r, s), names::CARD_W, names::CARD_H,
                [r, s](cairo_t* cr, int w, int h) { wild_card(cr, w, h, ranks[r], s); });
    }
    // The clown card has no suit and is filed as value 15 under suit 0 only.
    add(t, names::card_face(15, 0), names::CARD_W, names::CARD_H, clown_card);
    add(t, names::CARD_BACK_SMALL, 64, 92, card_back);
    // Added as a button because deck() draws differently for each look.
    add_button(t, names::CARD_DECK, 200, 290, deck);
    add(t, names::CARD_POOL, 420, 330, felt);
    add(t, names::CARD_RULES_BOARD, 360, 220, [](cairo_t* cr, int w, int h) {
        shape(
            cr, [&](cairo_t* k) { rounded_rect_path(k, 8, 8, w - 16, h - 16, 14); }, palette::NEAR_BLACK, 8);
        set_color(cr, palette::BRASS);
        cairo_set_line_width(cr, 5);
        rounded_rect_path(cr, 22, 22, w - 44, h - 44, 8);
        cairo_stroke(cr);
        // The four suits along the top, all in brass so the black ones show on the dark board.
        for (int i = 0; i < 4; ++i) {
            set_color(cr, palette::BRASS);
            // Uses suit_path rather than suit(), which would set the suit's own colour. The
            // centres fall at 72, 144, 216 and 288, evenly about the middle of the 360 wide board.
            suit_path(cr, i, 72 + i * 72, 52, 14);
            cairo_fill(cr);
        }
    });
    add(t, names::CARD_YES_NO_PANEL, 560, 200, [](cairo_t* cr, int w, int h) {
        paper_sheet(cr, 4, 4, w - 20, h - 20);
        grain(cr, 0.05, 9);
    });
    add(t, names::CARD_IMPALED, 520, 760, impaled);
    // Frames count from 1, so 1, 2 and 3 become openings of 0, 0.5 and 1. Dividing by 2.0 matters:
    // whole-number division would turn the middle frame into a shut mouth.
    for (int i = 1; i <= 3; ++i)
        add(t, names::frame(names::CARD_IMPALED_MOUTH, i), 90, 60,
            [i](cairo_t* cr, int w, int h) { impaled_mouth(cr, w, h, (i - 1) / 2.0); });
}

}  // namespace game::art::detail
