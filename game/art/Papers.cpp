// The papers: the visitor's ID card and entry request, today's list, the checklist, the folders'
// pages and the flyer, in their open size and as they lie on the desk. No caption that changes
// with the language is printed on them; the engine writes those.
#include <cmath>
#include <mutex>

#include "game/art/FigureRegistry.hpp"
#include "game/art/NightPictureNames.hpp"
#include "game/art/OfficeLayout.hpp"
#include "game/art/PictureKit.hpp"

namespace game::art::detail {

namespace pal = palette;
namespace names = pictures;

namespace {

// Paper coordinates have their origin at the paper's centre, like the layout constants.
void centred(cairo_t* cr, int w, int h) { cairo_translate(cr, w / 2.0, h / 2.0); }

// A level rule in whatever coordinates are current; the papers call it after centred, so x and y
// count from the middle of the sheet.
void field_line(cairo_t* cr, double x0, double x1, double y) {
    stroke(
        cr,
        [&](cairo_t* k) {
            cairo_move_to(k, x0, y);
            cairo_line_to(k, x1, y);
        },
        pal::PAPER_LINE, 3);
}

// The rectangle is that of the photo itself. The border reaches 6 beyond it on every side and the
// corner pieces 8, so a layout must leave that much room around a photo.
void photo_slot(cairo_t* cr, engine::Rect r) {
    shape(
        cr, [&](cairo_t* k) { cairo_rectangle(k, r.x - 6, r.y - 6, r.w + 12, r.h + 12); }, pal::PAPER_SHADE,
        0, 3);
    shape_no_outline(
        cr, [&](cairo_t* k) { cairo_rectangle(k, r.x, r.y, r.w, r.h); }, pal::PHOTO_WALL_SHADE);
    // Photo corners.
    for (double sx : {0.0, 1.0})
        for (double sy : {0.0, 1.0}) {
            // dx and dy point from the corner towards the middle of the photo, so one triangle
            // serves all four corners. At the bottom right both are -1: the points are 8 outside
            // the corner, then 26 inwards along each side.
            const double x = r.x + sx * r.w, y = r.y + sy * r.h, dx = sx ? -1 : 1, dy = sy ? -1 : 1;
            shape(
                cr,
                [&](cairo_t* k) {
                    cairo_move_to(k, x - dx * 8, y - dy * 8);
                    cairo_line_to(k, x + dx * 26, y - dy * 8);
                    cairo_line_to(k, x - dx * 8, y + dy * 26);
                    cairo_close_path(k);
                },
                pal::INK_FADED, 0, 2);
        }
}

// The agency's stamp: an eye in a double ring, and its initials. The night's fakes change one or
// two of its details, enough for a player who compares it with the genuine one.
struct StampLook {
    // The defaults describe the genuine stamp, so an empty look draws the real one. The fakes are
    // filled in by position, which means the order of these fields must match the rows of
    // FAKE_STAMPS.
    Color ink = pal::STAMP_BLUE;
    // Not owned: the text has to outlive the look. String literals are used, which last for the
    // whole run.
    const char* initials = "D.D.D.";
    bool inner_ring = true;
    // Slit shares the open eye's outline and differs in the pupil, while Closed is drawn by a
    // branch of its own.
    enum class Eye { Open, Closed, Slit } eye = Eye::Open;
};

// Every measure is a share of r, so the stamp keeps its proportions at any size. The outer ring's
// line is centred on r and 0.09 r wide, so the ink reaches 1.045 r; a caller needs to allow for
// that beyond the radius it passes.
void ddd_logo(cairo_t* cr, double cx, double cy, double r, const StampLook& look = {}) {
    const Color ink = with_alpha(look.ink, 0.9);
    stroke(
        cr, [&](cairo_t* k) { ellipse_path(k, cx, cy, r, r); }, ink, r * 0.09);
    if (look.inner_ring)
        stroke(
            cr, [&](cairo_t* k) { ellipse_path(k, cx, cy, r * 0.8, r * 0.8); }, ink, r * 0.03);
    if (look.eye == StampLook::Eye::Closed) {
        // A shut lid with its lashes.
        stroke(
            cr,
            [&](cairo_t* k) {
                // The shut lid starts and ends at the same two corners as the open eye, so the eye
                // keeps its place and width in the ring.
                cairo_move_to(k, cx - r * 0.55, cy - r * 0.12);
                cairo_curve_to(k, cx - r * 0.2, cy + r * 0.12, cx + r * 0.2, cy + r * 0.12, cx + r * 0.55,
                               cy - r * 0.12);
            },
            ink, r * 0.08);
        // Five lashes that fan out, since the tips are spaced wider than the roots. With r = 77
        // the outermost runs from about 28 to 34 sideways, while the middle one hangs straight
        // down.
        for (int i = -2; i <= 2; ++i)
            stroke(
                cr,
                [&](cairo_t* k) {
                    cairo_move_to(k, cx + i * r * 0.18, cy + r * 0.02);
                    cairo_line_to(k, cx + i * r * 0.22, cy + r * 0.16);
                },
                ink, r * 0.04);
    } else {
        shape_no_outline(
            cr,
            [&](cairo_t* k) {
                // Two curves joined at the corners: the upper one rises to about 0.41 r above the
                // centre and the lower one dips to about 0.16 r below it.
                cairo_move_to(k, cx - r * 0.55, cy - r * 0.12);
                cairo_curve_to(k, cx - r * 0.2, cy - r * 0.5, cx + r * 0.2, cy - r * 0.5, cx + r * 0.55,
                               cy - r * 0.12);
                cairo_curve_to(k, cx + r * 0.2, cy + r * 0.25, cx - r * 0.2, cy + r * 0.25, cx - r * 0.55,
                               cy - r * 0.12);
                cairo_close_path(k);
            },
            ink);
        // The iris is painted over the eye in opaque PAPER and not cut out of it, so it keeps that
        // colour whatever the stamp lies on. It must come after the eye and before the pupil.
        shape_no_outline(
            cr, [&](cairo_t* k) { ellipse_path(k, cx, cy - r * 0.12, r * 0.16, r * 0.16); }, pal::PAPER);
        // The slit is half as wide as the round pupil but nearly as tall as the iris: 0.15 r
        // against 0.16 r.
        if (look.eye == StampLook::Eye::Slit)
            shape_no_outline(
                cr, [&](cairo_t* k) { ellipse_path(k, cx, cy - r * 0.12, r * 0.035, r * 0.15); }, ink);
        else
            shape_no_outline(
                cr, [&](cairo_t* k) { ellipse_path(k, cx, cy - r * 0.12, r * 0.07, r * 0.07); }, ink);
    }
    print_text(cr, look.initials, cx, cy + r * 0.58, r * 0.36, ink, Font::SansBold);
}

// The three fakes: the initials out of order; no inner ring and the eye shut; a red-brown ink with
// a slit for a pupil.
const StampLook FAKE_STAMPS[3] = {
    {pal::STAMP_BLUE, "D.O.D.", true, StampLook::Eye::Open},
    {pal::STAMP_BLUE, "D.D.D.", false, StampLook::Eye::Closed},
    {Color::hex(0x7a3a2a), "D.D.D.", true, StampLook::Eye::Slit},
};

void id_card(cairo_t* cr, int w, int h) {
    centred(cr, w, h);
    // The 12 left around the card is for its shadow, which is offset by 10 and 12. At 720 by 450
    // the card ends at 348 and 213, and the shadow at 358 and 225, the latter being the very edge
    // of the picture.
    const double hw = w / 2.0 - 12, hh = h / 2.0 - 12;
    shape_no_outline(
        cr, [&](cairo_t* k) { rounded_rect_path(k, -hw + 10, -hh + 12, 2 * hw, 2 * hh, 26); },
        with_alpha(pal::NEAR_BLACK, 0.35));
    shape(
        cr, [&](cairo_t* k) { rounded_rect_path(k, -hw, -hh, 2 * hw, 2 * hh, 26); }, pal::CARD_BLUE, 12);
    // The clip holds the band and the watermark inside the rounded corners. It is undone by the
    // restore below, before the edge is drawn, because a clip on this same path would cut away the
    // outer half of that line.
    cairo_save(cr);
    rounded_rect_path(cr, -hw, -hh, 2 * hw, 2 * hh, 26);
    cairo_clip(cr);
    set_color(cr, pal::CARD_BLUE_DARK);
    // A plain rectangle with square corners; the clip is what rounds the top two.
    cairo_rectangle(cr, -hw, -hh, 2 * hw, 64);
    cairo_fill(cr);
    // A faint guilloche behind the fields, the card's own watermark.
    for (int i = 0; i < 9; ++i)
        stroke(
            cr,
            [&](cairo_t* k) {
                cairo_move_to(k, -hw, 150 - i * 10);
                for (double x = -hw; x <= hw; x += 20)
                    cairo_line_to(k, x, 150 - i * 10 + std::sin(x / 30 + i) * 12);
            },
            with_alpha(pal::CARD_BLUE_DARK, 0.35), 2);
    cairo_restore(cr);
    // The band and the waves were painted right up to the card's edge, so the edge is drawn once
    // more on top of them.
    stroke(
        cr, [&](cairo_t* k) { rounded_rect_path(k, -hw, -hh, 2 * hw, 2 * hh, 26); }, pal::OUTLINE, 4);
    print_text(cr, "D.D.D.", -hw + 30, -hh + 46, 36, pal::PAPER, Font::SansBold, Align::Left);
    photo_slot(cr, layout::ID_PHOTO);
    // Four field lines; a small sign before each says what goes on it without words.
    const engine::Vec2 fields[] = {layout::ID_NAME, layout::ID_LAST_NAME, layout::ID_NUMBER, layout::ID_DATE};
    // The count has to match the fields array above.
    for (int i = 0; i < 4; ++i) {
        // The rule sits 14 below the field's anchor, leaving the anchor's own height for the
        // writing. The small sign is set 22 to the left and back at the anchor's height.
        const double y = fields[i].y + 14;
        field_line(cr, fields[i].x, hw - 30, y);
        shape(
            cr, [&](cairo_t* k) { ellipse_path(k, fields[i].x - 22, y - 14, 7, 7); }, pal::CARD_BLUE_DARK, 0,
            2);
    }
    // Laid last so the grain falls on the print as well as on the card.
    grain(cr, 0.45, 21);
}

void entry_request(cairo_t* cr, int w, int h) {
    centred(cr, w, h);
    const double hw = w / 2.0 - 14, hh = h / 2.0 - 14;
    paper_sheet(cr, -hw, -hh, 2 * hw, 2 * hh);
    stroke(
        cr, [&](cairo_t* k) { cairo_rectangle(k, -hw + 24, -hh + 24, 2 * hw - 48, 2 * hh - 48); },
        pal::PAPER_LINE, 3);
    // Title band (the title itself is a label).
    shape(
        cr, [&](cairo_t* k) { cairo_rectangle(k, -hw + 24, -hh + 24, 2 * hw - 48, 80); }, pal::PAPER_SHADE, 0,
        3);
    photo_slot(cr, layout::ENTRY_PHOTO);
    // The rules come from the layout constants and not from numbers of this function, so writing
    // placed by the same constants stays on them.
    for (int i = 0; i < 3; ++i)
        field_line(cr, layout::ENTRY_FIELD_X, layout::ENTRY_FIELD_RIGHT,
                   layout::ENTRY_FIELD_LINE_FIRST + i * layout::ENTRY_FIELD_LINE_STEP);
    // The reason box.
    stroke(
        cr, [&](cairo_t* k) { cairo_rectangle(k, -hw + 40, -20, 2 * hw - 80, 240); }, pal::PAPER_LINE, 3);
    // The box runs from -20 to 220, which makes five rows of 48; the four inner rules fall at 28,
    // 76, 124 and 172. Changing the height of the box means changing the step or the count too.
    for (int i = 1; i < 5; ++i) field_line(cr, -hw + 56, hw - 56, -20 + i * 48);
    // Where the agency's stamp goes, and a signature line.
    stroke(
        cr, [&](cairo_t* k) { ellipse_path(k, layout::ENTRY_LOGO.x, layout::ENTRY_LOGO.y, 80, 80); },
        with_alpha(pal::PAPER_LINE, 0.6), 2);
    // The rule spans the right half of the sheet, from 20 to 256 on a 620 wide picture, and the
    // scrawl drawn next, from 40 to 240, stays within its ends.
    field_line(cr, 20, hw - 40, 350);
    stroke(
        cr,
        [&](cairo_t* k) {
            cairo_move_to(k, 40, 340);
            cairo_curve_to(k, 80, 290, 100, 360, 140, 320);
            cairo_curve_to(k, 170, 290, 190, 350, 240, 315);
        },
        pal::INK, 3);
    grain(cr, 0.55, 22);
}

// Everything is placed from the slot's centre, so the same drawing serves the nine places on the
// list and the single slot picture.
void today_slot(cairo_t* cr, double cx, double cy) {
    stroke(
        cr, [&](cairo_t* k) { cairo_rectangle(k, cx - 118, cy - 78, 236, 156); }, pal::PAPER_LINE, 2);
    const engine::Vec2 photo = layout::SMALLEST_PHOTO_SLOT;
    // The layout gives the photo's centre as an offset from the slot's centre, while photo_slot
    // wants the top left corner, hence the half size taken off.
    photo_slot(cr, {cx + layout::TODAY_SLOT_PHOTO.x - photo.x / 2,
                    cy + layout::TODAY_SLOT_PHOTO.y - photo.y / 2, photo.x, photo.y});
    for (int i = 0; i < 3; ++i)
        field_line(cr, cx + layout::TODAY_SLOT_TEXT.x, cx + layout::TODAY_SLOT_TEXT_RIGHT, cy - 22 + i * 36);
}

void today_list(cairo_t* cr, int w, int h) {
    centred(cr, w, h);
    const double hw = w / 2.0 - 14, hh = h / 2.0 - 14;
    paper_sheet(cr, -hw, -hh, 2 * hw, 2 * hh);
    // A typed header rule and a clip holding the sheet.
    stroke(
        cr,
        [&](cairo_t* k) {
            cairo_move_to(k, -hw + 30, -hh + 110);
            cairo_line_to(k, hw - 30, -hh + 110);
        },
        pal::INK, 4);
    // Drawn after the sheet so that it grips its top edge, standing 10 above it. The sheet's
    // margin of 14 leaves 4 for the clip's outline.
    shape(
        cr, [&](cairo_t* k) { rounded_rect_path(k, -90, -hh - 10, 180, 50, 10); }, pal::METAL, 6);
    // The remainder gives the column and the whole division the row, filling from left to right:
    // slot 5 lands in the third column of the second row.
    for (int i = 0; i < 9; ++i)
        today_slot(cr, layout::TODAY_SLOT_FIRST.x + (i % 3) * layout::TODAY_SLOT_STEP.x,
                   layout::TODAY_SLOT_FIRST.y + (i / 3) * layout::TODAY_SLOT_STEP.y);
    grain(cr, 0.55, 23);
}

void checklist(cairo_t* cr, int w, int h) {
    centred(cr, w, h);
    const double hw = w / 2.0 - 14, hh = h / 2.0 - 14;
    paper_sheet(cr, -hw, -hh, 2 * hw, 2 * hh);
    // On the 880 high picture this gives 20 rules, from -366 to 394. The limit keeps the last one
    // more than 20 above the foot of the sheet.
    for (double y = -hh + 60; y < hh - 20; y += 40)  // ruled paper
        stroke(
            cr,
            [&](cairo_t* k) {
                cairo_move_to(k, -hw + 6, y);
                cairo_line_to(k, hw - 6, y);
            },
            with_alpha(pal::CARD_BLUE_DARK, 0.35), 2);
    stroke(
        cr,
        [&](cairo_t* k) {
            cairo_move_to(k, -hw + 70, -hh + 4);
            cairo_line_to(k, -hw + 70, hh - 4);
        },
        with_alpha(pal::DANGER_RED, 0.5), 3);
    // The column heads are signs, not words: a tick and a cross.
    const double head_y = layout::CHECKLIST_ROW_FIRST_Y - 80;
    stroke(
        cr,
        [&](cairo_t* k) {
            // The heads take their x from the same constants as the boxes below, so each sign
            // stays above its column if the layout moves.
            const double x = layout::CHECKLIST_TICK_X;
            cairo_move_to(k, x - 16, head_y);
            cairo_line_to(k, x - 4, head_y + 12);
            cairo_line_to(k, x + 18, head_y - 14);
        },
        pal::OK_GREEN, 7);
    stroke(
        cr,
        [&](cairo_t* k) {
            const double x = layout::CHECKLIST_CROSS_X;
            cairo_move_to(k, x - 14, head_y - 14);
            cairo_line_to(k, x + 14, head_y + 14);
            cairo_move_to(k, x + 14, head_y - 14);
            cairo_line_to(k, x - 14, head_y + 14);
        },
        pal::DANGER_RED_DARK, 7);
    for (int i = 0; i < 4; ++i) {
        const double y = layout::CHECKLIST_ROW_FIRST_Y + i * layout::CHECKLIST_ROW_STEP;
        // The rule starts 10 to the right of the red margin line and lies 24 below the row's
        // centre, on which the boxes are centred.
        field_line(cr, -hw + 80, 100, y + 24);
        for (double x : {layout::CHECKLIST_TICK_X, layout::CHECKLIST_CROSS_X})
            stroke(
                cr, [&](cairo_t* k) { cairo_rectangle(k, x - 30, y - 30, 60, 60); }, pal::INK, 4);
    }
    grain(cr, 0.55, 24);
}

void tick(cairo_t* cr, int w, int h) {
    outlined_stroke(
        cr,
        [&](cairo_t* k) {
            // Points are shares of the picture's size, but the line width is fixed at 12, so a
            // larger mark would look thinner. At 80 by 80 the stroke goes from (12, 40) down to
            // (32, 62.4) and up to (72, 9.6).
            cairo_move_to(k, w * 0.15, h * 0.5);
            cairo_line_to(k, w * 0.4, h * 0.78);
            cairo_curve_to(k, w * 0.55, h * 0.45, w * 0.7, h * 0.3, w * 0.9, h * 0.12);
        },
        pal::OK_GREEN, 12, 2);
}

void cross(cairo_t* cr, int w, int h) {
    outlined_stroke(
        cr,
        [&](cairo_t* k) {
            cairo_move_to(k, w * 0.15, h * 0.15);
            cairo_line_to(k, w * 0.85, h * 0.85);
            cairo_move_to(k, w * 0.85, h * 0.12);
            // One arm is straight and the other bends, which makes the cross look drawn by hand.
            cairo_curve_to(k, w * 0.6, h * 0.4, w * 0.35, h * 0.65, w * 0.12, h * 0.88);
        },
        pal::DANGER_RED_DARK, 12, 2);
}

void check_box(cairo_t* cr, int w, int h, ButtonLook look) {
    // In its normal and disabled looks the fill is almost fully transparent, so the paper beneath
    // shows through. Hover and Pressed lay a visible tint over it.
    const Color fill = look == ButtonLook::Hover     ? with_alpha(pal::TUBE_LIGHT, 0.6)
                       : look == ButtonLook::Pressed ? with_alpha(pal::PAPER_SHADE, 0.8)
                                                     : with_alpha(pal::PAPER, 0.01);
    // An inset of 5 in the 70 wide button leaves a square of 60, the same size as the boxes
    // printed on the checklist, so the two can line up.
    shape_no_outline(
        cr, [&](cairo_t* k) { cairo_rectangle(k, 5, 5, w - 10, h - 10); }, fill);
    stroke(
        cr, [&](cairo_t* k) { cairo_rectangle(k, 5, 5, w - 10, h - 10); },
        look == ButtonLook::Disabled ? pal::PAPER_LINE : pal::INK, 4);
}

// An open binder: the cover in the folder's colour, two paper pages on it, then the rings and the
// foot strip over both pages. The order matters, as each layer partly covers the one before.
void folder_page(cairo_t* cr, int w, int h, Color colour) {
    centred(cr, w, h);
    const double hw = w / 2.0 - 10, hh = h / 2.0 - 10;
    shape(
        cr, [&](cairo_t* k) { rounded_rect_path(k, -hw, -hh + 40, 2 * hw, 2 * hh - 40, 16); }, colour, 12);
    for (double sx : {-1.0, 1.0}) {
        // Each page stops 8 short of the middle, which leaves a gap of 16 for the cover to show
        // through behind the rings. At 1400 wide the left page runs from -666 to -8 and the right
        // one mirrors it.
        const double x0 = sx < 0 ? -hw + 24 : 8, x1 = sx < 0 ? -8 : hw - 24;
        shape(
            cr, [&](cairo_t* k) { cairo_rectangle(k, x0, -hh + 70, x1 - x0, 2 * hh - 100); }, pal::PAPER, 6,
            3);
        const engine::Rect photo = sx < 0 ? layout::FOLDER_PHOTO_1 : layout::FOLDER_PHOTO_2;
        photo_slot(cr, photo);
        // Name, ID and occupation lines beside the photo, appearance lines below.
        for (int i = 0; i < 3; ++i) field_line(cr, photo.x + photo.w + 30, x1 - 30, photo.y + 30 + i * 40);
        // Six rules in steps of 46, the first 70 below the photo, so the block moves with the
        // photo's rectangle and takes up 230 in height.
        for (int i = 0; i < 6; ++i) field_line(cr, x0 + 30, x1 - 30, photo.y + photo.h + 70 + i * 46);
        // Done inside the loop, before the rings and the strip exist, so neither of those gets any
        // grain.
        grain(cr, 0.4, sx < 0 ? 25 : 26);
    }
    // The rings of the binder down the middle, and the phone line at the foot.
    for (int i = 0; i < 4; ++i)
        shape(
            cr, [&](cairo_t* k) { ellipse_path(k, 0, -hh + 180 + i * 200, 22, 30); }, pal::METAL_LIGHT, 4);
    // The strip begins at 356 on the 940 high page, just under the lowest ring, which ends at 350.
    // Its paper takes 30 percent of the folder's colour, so each binder has its own tint.
    shape(
        cr, [&](cairo_t* k) { rounded_rect_path(k, -hw + 40, hh - 104, 2 * hw - 80, 70, 10); },
        mix(pal::PAPER, colour, 0.3), 0, 3);
}

void folder_tab(cairo_t* cr, int w, int h, ButtonLook look) {
    const Color c = look_color(pal::FOLDER_MANILA, look);
    shape(
        cr,
        [&](cairo_t* k) {
            // The sides lean in by 20 each: a 240 wide tab is 232 across at the foot and 192 at
            // the top. The foot lies on the bottom edge of the picture, with no margin.
            cairo_move_to(k, 4, h);
            cairo_line_to(k, 24, 8);
            cairo_line_to(k, w - 24, 8);
            cairo_line_to(k, w - 4, h);
            cairo_close_path(k);
        },
        c, 6);
}

void folder_divider(cairo_t* cr, int w, int h) {
    // Taking the shadow colour of the tab's own manila keeps the two matched if that colour
    // changes. The bar runs the full width, without side margins.
    shape(
        cr, [&](cairo_t* k) { cairo_rectangle(k, 0, 2, w, h - 4); }, shadow_of(pal::FOLDER_MANILA), 0, 3);
}

void round_button(cairo_t* cr, int w, int h, ButtonLook look, Color c) {
    // Pressing lowers the face by 3 while its shadow stays put, so the shadow's drop shrinks from
    // 4 to 1. A sign drawn on the button afterwards has to be lowered by its caller.
    const double sink = look == ButtonLook::Pressed ? 3 : 0;
    shape_no_outline(
        cr, [&](cairo_t* k) { ellipse_path(k, w / 2.0 + 2, h / 2.0 + 4, w / 2.0 - 8, h / 2.0 - 8); },
        pal::NEAR_BLACK);
    shape(
        cr, [&](cairo_t* k) { ellipse_path(k, w / 2.0, h / 2.0 + sink, w / 2.0 - 8, h / 2.0 - 8); },
        look_color(c, look), 6);
}

// It takes two flags in place of a ButtonLook and has no pressed or disabled look, which is why
// its sign needs no sinking. The open flag chooses the sign: a chevron pointing up when true, a
// level bar when false.
void minimize_button(cairo_t* cr, int w, int h, bool hover, bool open) {
    round_button(cr, w, h, hover ? ButtonLook::Hover : ButtonLook::Normal, pal::CARD_BLUE_DARK);
    if (open) {
        outlined_stroke(
            cr,
            [&](cairo_t* k) {
                cairo_move_to(k, w * 0.3, h * 0.6);
                cairo_line_to(k, w * 0.5, h * 0.38);
                cairo_line_to(k, w * 0.7, h * 0.6);
            },
            pal::OFF_WHITE, 8, 2);
    } else {
        outlined_stroke(
            cr,
            [&](cairo_t* k) {
                cairo_move_to(k, w * 0.3, h * 0.55);
                cairo_line_to(k, w * 0.7, h * 0.55);
            },
            pal::OFF_WHITE, 9, 2);
    }
}

void exit_button(cairo_t* cr, int w, int h, ButtonLook look) {
    round_button(cr, w, h, look, pal::DANGER_RED_DARK);
    // The same 3 as the sink in round_button. The two must stay equal, or the cross would slide on
    // the face when pressed.
    const double s = look == ButtonLook::Pressed ? 3 : 0;
    outlined_stroke(
        cr,
        [&](cairo_t* k) {
            cairo_move_to(k, w * 0.34, h * 0.34 + s);
            cairo_line_to(k, w * 0.66, h * 0.66 + s);
            cairo_move_to(k, w * 0.66, h * 0.34 + s);
            cairo_line_to(k, w * 0.34, h * 0.66 + s);
        },
        look == ButtonLook::Disabled ? pal::METAL : pal::OFF_WHITE, 8, 2);
}

void empty_photo(cairo_t* cr, int w, int h) {
    shape(
        cr, [&](cairo_t* k) { cairo_rectangle(k, 2, 2, w - 4, h - 4); }, pal::PHOTO_WALL_SHADE, 0, 3);
    cairo_save(cr);
    cairo_rectangle(cr, 4, 4, w - 8, h - 8);
    cairo_clip(cr);
    // Slanted stripes 16 apart, each leaning right by the full height. Those that start left of
    // the picture are needed to fill its upper left corner. Starts from -160 to 144 cover a
    // picture of up to about 160 on a side.
    for (int i = -10; i < 10; ++i)
        stroke(
            cr,
            [&](cairo_t* k) {
                cairo_move_to(k, i * 16, h);
                cairo_line_to(k, i * 16 + h, 0);
            },
            with_alpha(pal::PHOTO_WALL, 0.6), 5);
    cairo_restore(cr);
}

void clown_flyer(cairo_t* cr, int w, int h) {
    centred(cr, w, h);
    const double hw = w / 2.0 - 14, hh = h / 2.0 - 14;
    paper_sheet(cr, -hw, -hh, 2 * hw, 2 * hh, mix(pal::PAPER, pal::GOLD_LIGHT, 0.25));
    // A printed clown's face, smiling too wide, staring out of the page.
    const double cy = -90;
    // The six tufts of hair form one shape and come before the face, which then hides their inner
    // parts.
    shape(
        cr,
        [&](cairo_t* k) {
            for (double sx : {-1.0, 1.0})
                for (int i = 0; i < 3; ++i) ellipse_path(k, sx * (130 + i * 10), cy - 60 + i * 50, 46, 46);
        },
        pal::DANGER_RED_DARK, 6);
    shape(
        cr, [&](cairo_t* k) { ellipse_path(k, 0, cy, 140, 170); }, pal::OFF_WHITE, 12);
    for (double sx : {-1.0, 1.0}) {
        shape(
            cr,
            [&](cairo_t* k) {
                cairo_move_to(k, sx * 50, cy - 90);
                cairo_line_to(k, sx * 80, cy - 40);
                cairo_line_to(k, sx * 50, cy + 10);
                cairo_line_to(k, sx * 20, cy - 40);
                cairo_close_path(k);
            },
            Color::hex(0x2f4f7a), 0, 3.5);
        shape_no_outline(
            cr, [&](cairo_t* k) { ellipse_path(k, sx * 50, cy - 40, 14, 16); }, pal::NEAR_BLACK);
        shape_no_outline(
            cr, [&](cairo_t* k) { ellipse_path(k, sx * 46, cy - 44, 4, 4); }, pal::OFF_WHITE);
    }
    shape(
        cr, [&](cairo_t* k) { ellipse_path(k, 0, cy + 20, 30, 28); }, pal::DANGER_RED, 6);
    shape(
        cr,
        [&](cairo_t* k) {
            // Two curves between the same corners make the crescent. At the middle the upper lip
            // lies 90 below cy and the lower about 127, leaving some 37 for the teeth.
            cairo_move_to(k, -100, cy + 60);
            cairo_curve_to(k, -60, cy + 150, 60, cy + 150, 100, cy + 60);
            cairo_curve_to(k, 50, cy + 100, -50, cy + 100, -100, cy + 60);
            cairo_close_path(k);
        },
        pal::DANGER_RED_DARK, 0, 4);
    // Nine teeth, 16 wide and 18 apart. Towards the corners they rise by 4 a step and grow longer
    // by 1, following the lip: the middle one spans 84 to 104 below cy, the outermost 68 to 92.
    for (int i = -4; i <= 4; ++i)
        shape_no_outline(
            cr,
            [&](cairo_t* k) {
                cairo_move_to(k, i * 18 - 8, cy + 84 + std::abs(i) * -4);
                cairo_line_to(k, i * 18 + 8, cy + 84 + std::abs(i) * -4);
                cairo_line_to(k, i * 18, cy + 104 - std::abs(i) * 3);
                cairo_close_path(k);
            },
            pal::TEETH);
    // Room for the title above and the text below; a halftone smudge of cheap printing.
    grain(cr, 0.75, 27);
}

// The secrets paper: a sheet torn out of somewhere, stained, the agency's seal struck through in
// red, and under it someone's scrawled faces of the residents, every one with too many eyes.
void secrets_paper(cairo_t* cr, int w, int h) {
    centred(cr, w, h);
    const double hw = w / 2.0 - 14, hh = h / 2.0 - 14;
    paper_sheet(cr, -hw, -hh, 2 * hw, 2 * hh, mix(pal::PAPER, pal::PHOTO_WALL, 0.35));
    // No look is passed, so this is the genuine stamp. The two red strokes below cross at its
    // centre, (0, -220), and their ends at 130 each way lie well outside the ring.
    ddd_logo(cr, 0, -220, 110);
    const Color red = with_alpha(pal::DANGER_RED_DARK, 0.9);
    for (double sx : {-1.0, 1.0})
        stroke(
            cr,
            [&](cairo_t* k) {
                cairo_move_to(k, -130 * sx, -350);
                cairo_line_to(k, 130 * sx, -90);
            },
            red, 16);
    // Three heads scrawled in pencil, the eyes pressed in hard.
    const Color pencil = with_alpha(pal::NEAR_BLACK, 0.8);
    for (int i = 0; i < 3; ++i) {
        // The heads stand at -180, 0 and 180, with the middle one 30 lower.
        const double cx = -180 + i * 180, cy = 60 + (i % 2) * 30;
        stroke(
            cr, [&](cairo_t* k) { ellipse_path(k, cx, cy, 62, 78); }, pencil, 4);
        // The heads have three, four and five eyes, from left to right.
        for (int e = 0; e < 3 + i; ++e) {
            // Three eyes to a row, with every odd one 8 lower so the rows look uneven. The fifth
            // eye of the last head wraps to the second row and lands at (180, 64).
            const double ex = cx - 30 + (e % 3) * 30, ey = cy - 30 + (e / 3) * 34 + (e % 2) * 8;
            shape_no_outline(
                cr, [&](cairo_t* k) { ellipse_path(k, ex, ey, 9, 7); }, pencil);
        }
        stroke(
            cr,
            [&](cairo_t* k) {
                cairo_move_to(k, cx - 26, cy + 42);
                cairo_curve_to(k, cx - 8, cy + 56, cx + 8, cy + 28, cx + 26, cy + 44);
            },
            pencil, 3);
    }
    // Lines of hurried writing no one could read, and a thumbprint in blood.
    for (int l = 0; l < 4; ++l)
        stroke(
            cr,
            [&](cairo_t* k) {
                const double y = 190 + l * 34;
                cairo_move_to(k, -240, y);
                // The remainder shakes the line up or down by at most 8, and it can be negative
                // because x is. For x = -240 on the first line it is -6, which ends that piece 6
                // lower. No random source is used, so the open paper and its desk version carry
                // the same scrawl.
                for (int x = -240; x < 220; x += 24)
                    cairo_curve_to(k, x + 6, y - 10, x + 14, y + 8, x + 24, y - (x * 7 + l * 13) % 9);
            },
            with_alpha(pal::NEAR_BLACK, 0.55), 2.5);
    shape_no_outline(
        cr, [&](cairo_t* k) { ellipse_path(k, 220, 300, 34, 44); }, with_alpha(pal::DANGER_RED_DARK, 0.6));
    grain(cr, 0.9, 41);
}

// A paper as it lies on the desk: the open picture drawn small and a little askew. Not clipped to
// its rectangle: every paper keeps inside it, and a turned clip would cost each shape a mask.
void desk_paper(cairo_t* cr, int w, int h, int full_w, int full_h, const Painter& full, double tilt) {
    // Cairo applies the latest transform to the points first, so these lines read from the bottom
    // up: the open picture is centred on the origin, shrunk, turned about its own middle and then
    // moved to the middle of the desk picture.
    cairo_save(cr);
    cairo_translate(cr, w / 2.0, h / 2.0);
    cairo_rotate(cr, tilt);
    // The smaller ratio fits both sides without distortion, and the 0.94 leaves room for the
    // corners once turned. For the ID card, 184 / 720 and 114 / 450 give 0.253, then 0.238, so it
    // is drawn about 171 by 107 inside 200 by 130.
    const double s = std::min((w - 16.0) / full_w, (h - 16.0) / full_h) * 0.94;
    cairo_scale(cr, s, s);
    cairo_translate(cr, -full_w / 2.0, -full_h / 2.0);
    // The painter is given its open size, since its numbers and the layout constants are meant for
    // that. The papers move the origin without putting it back, which the restore below takes care
    // of.
    full(cr, full_w, full_h);
    cairo_restore(cr);
}

// Under the pointer, the same paper in the tube's light.
void light_up(cairo_t* cr) {
    cairo_save(cr);
    // ATOP paints where something is already drawn and leaves clear pixels clear. With the default
    // operator the light would fill the whole rectangle around the tilted paper.
    cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
    set_color(cr, pal::TUBE_LIGHT, 0.25);
    cairo_paint(cr);
    cairo_restore(cr);
}

// A desk paper's drawing, shared by its plain and lit looks (pictures are made on worker threads,
// so under a lock): the first look made draws it and keeps a copy, the other starts from the copy,
// and once both have been made the copy is let go of.
struct SharedDeskPaper {
    // Guards both fields below; each desk paper has its own, so different papers do not wait for
    // one another.
    std::mutex mutex;
    // Empty until the first look has been drawn, and again once both looks have been made.
    SurfacePtr drawn;
    // Indexed by the lit flag: 0 is the plain look and 1 the lit one.
    bool made[2] = {false, false};
};

void add_desk_paper(Table& t, std::string_view name, int w, int h, int full_w, int full_h, Painter full,
                    double tilt) {
    // Both table entries hold a copy of this pointer, so the shared state lives as long as either
    // of them. The sizes, the tilt and the painter are copied into each entry as well, because
    // they run after this function has returned.
    auto shared = std::make_shared<SharedDeskPaper>();
    for (const bool lit : {false, true})
        t.emplace_back(lit ? names::look(name, names::HOVER) : std::string(name), [=] {
            Canvas canvas(w, h);
            cairo_t* cr = canvas.cr();
            {
                // Held while drawing too, so that if both looks are made at once, the second waits
                // and takes the copy instead of drawing the paper again.
                const std::lock_guard lock(shared->mutex);
                if (shared->drawn) {
                    paint_as_is(cr, shared->drawn.get());
                } else {
                    desk_paper(cr, w, h, full_w, full_h, full, tilt);
                    // Copied before any light is added, so the kept drawing is the plain one
                    // whichever look comes first.
                    shared->drawn = copy_of(canvas.surface());
                    // A new copy starts a new round. If the pictures are asked for again after
                    // both were made, the old marks would still be set and the copy would be
                    // dropped at once. Cleared, the flags let it wait for the other look.
                    shared->made[0] = shared->made[1] = false;
                }
                shared->made[lit] = true;
                if (shared->made[0] && shared->made[1]) shared->drawn.reset();
            }
            // Outside the lock, as it touches nothing but this call's own canvas.
            if (lit) light_up(cr);
            return canvas.image();
        });
}

}  // namespace

// Fills the table with names, sizes and painters. The sizes are part of the drawings: the painters
// combine fixed numbers and layout constants with them, so a changed size can move edges away from
// the fields.
void add_paper_pictures(Table& t) {
    add(t, names::ID_CARD, 720, 450, id_card);
    add(t, names::ENTRY_REQUEST, 620, 860, entry_request);
    // The radius is 8 less than half the picture, 77 here, so the ink ends about 80.5 from the
    // centre and fits in the 85 there is.
    add(t, names::DDD_LOGO, 170, 170,
        [](cairo_t* cr, int w, int h) { ddd_logo(cr, w / 2.0, h / 2.0, w / 2.0 - 8); });
    // Picture numbers start at 1 and the table at 0, so the first fake is the one with its
    // initials out of order. The index is captured by value because the loop variable is gone when
    // the painter runs.
    for (int i = 0; i < 3; ++i)
        add(t, names::frame(names::DDD_LOGO_FAKE, i + 1), 170, 170,
            [i](cairo_t* cr, int w, int h) { ddd_logo(cr, w / 2.0, h / 2.0, w / 2.0 - 8, FAKE_STAMPS[i]); });
    add(t, names::TODAY_LIST, 780, 980, today_list);
    add(t, names::TODAY_LIST_SLOT, 230, 140, [](cairo_t* cr, int w, int h) {
        paper_sheet(cr, 2, 2, w - 12, h - 12);
        today_slot(cr, w / 2.0, h / 2.0);
    });
    add(t, names::CHECKLIST, 640, 880, checklist);
    add_button(t, names::CHECK_BOX, 70, 70, check_box);
    add(t, names::CHECK_MARK, 80, 80, tick);
    add(t, names::CROSS_MARK, 80, 80, cross);
    add(t, names::PEN_MARK, 300, 40, [](cairo_t* cr, int w, int h) {
        stroke(
            cr,
            [&](cairo_t* k) {
                cairo_move_to(k, 10, h * 0.6);
                cairo_curve_to(k, w * 0.3, h * 0.3, w * 0.6, h * 0.8, w - 10, h * 0.4);
            },
            pal::INK, 6);
    });
    add_button(t, names::COMPLETE_BUTTON, 440, 90,
               [](cairo_t* cr, int w, int h, ButtonLook l) { button_face(cr, w, h, l, pal::OK_GREEN); });
    add(t, names::FOLDER_PAGE_A, 1400, 940,
        [](cairo_t* cr, int w, int h) { folder_page(cr, w, h, pal::FOLDER_A); });
    add(t, names::FOLDER_PAGE_B, 1400, 940,
        [](cairo_t* cr, int w, int h) { folder_page(cr, w, h, pal::FOLDER_B); });
    add(t, names::FOLDER_PAGE_C, 1400, 940,
        [](cairo_t* cr, int w, int h) { folder_page(cr, w, h, pal::FOLDER_C); });
    add_button(t, names::FOLDER_TAB, 240, 80, folder_tab);
    add(t, names::FOLDER_DIVIDER, 240, 20, folder_divider);
    // Registered by hand and not with add_button, since these have two looks. The hover name is
    // built the same way as for the desk papers.
    for (const bool open : {false, true}) {
        const std::string_view name = open ? names::FOLDER_BUTTON_OPEN : names::FOLDER_BUTTON_MINIMIZE;
        add(t, name, 80, 80, [open](cairo_t* cr, int w, int h) { minimize_button(cr, w, h, false, open); });
        add(t, names::look(name, names::HOVER), 80, 80,
            [open](cairo_t* cr, int w, int h) { minimize_button(cr, w, h, true, open); });
    }
    add_button(t, names::EXIT_BUTTON, 80, 80, exit_button);
    // Takes the shared smallest size, so an empty place and the smallest photo have the same
    // measure.
    add(t, names::EMPTY_PHOTO, SMALLEST_PHOTO_W, SMALLEST_PHOTO_H, empty_photo);
    add(t, names::MORVASCO, 620, 860, clown_flyer);
    add_button(t, names::MORVASCO_LINK, 320, 90, [](cairo_t* cr, int w, int h, ButtonLook l) {
        button_face(cr, w, h, l, pal::DANGER_RED_DARK);
    });
    // The first pair of sizes is the desk picture, the second the open one, which must repeat the
    // size given for that paper above. The tilt is in radians and a negative one turns the paper
    // anticlockwise: -0.06 is about 3.4 degrees.
    add_desk_paper(t, names::ID_DESK, 200, 130, 720, 450, id_card, -0.06);
    add_desk_paper(t, names::ENTRY_REQUEST_DESK, 170, 230, 620, 860, entry_request, 0.05);
    add_desk_paper(t, names::TODAY_LIST_DESK, 190, 250, 780, 980, today_list, -0.04);
    add_desk_paper(t, names::CHECKLIST_DESK, 180, 240, 640, 880, checklist, 0.06);
    add_desk_paper(t, names::MORVASCO_DESK, 170, 230, 620, 860, clown_flyer, -0.08);
    add(t, names::NIGHT_SECRETS, 620, 860, secrets_paper);
    // Goes through the same painter as the open secrets paper, so a change to that drawing shows
    // in both its desk looks.
    add_desk_paper(t, names::NIGHT_SECRETS_DESK, 170, 230, 620, 860, secrets_paper, -0.08);
}

}  // namespace game::art::detail
