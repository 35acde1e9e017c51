// The screens' folders and papers: the menu's folders with their tabs, sticky notes and check
// boxes, the results' details folder, the pause folder, and the paper and ink buttons.
#include <cmath>

#include "game/art/ScreenArtKit.hpp"

namespace game::art::detail {

namespace pal = palette;
namespace sp = screen_pictures;

namespace {

// A manila folder's body with a sheet inside it (margins in pixels from the picture's edge).
void folder_with_sheet(cairo_t* cr, int w, int h, double margin, double sheet_inset, uint32_t seed) {
    // The margin comes off both sides, so the 865 by 970 menu folder with margin 15 gets a body of
    // 835 by 940. The strip left around it is where the shadow falls.
    const double bw = w - 2 * margin, bh = h - 2 * margin;
    // The last four numbers are the left, top, right and bottom of a rectangle inside the body,
    // drawn in by the 14 pixel corner radius. Change them together with the radius, or the
    // rectangle may reach past the rounded corners.
    shadow_under(
        cr, [&](cairo_t* k) { rounded_rect_path(k, margin + 8, margin + 10, bw, bh, 14); },
        with_alpha(pal::NEAR_BLACK, 0.45), margin + 14, margin + 14, margin + bw - 14, margin + bh - 14);
    shape(
        cr, [&](cairo_t* k) { rounded_rect_path(k, margin, margin, bw, bh, 14); }, pal::FOLDER_MANILA, 18, 6);
    // The crease down the folder's spine side.
    stroke(
        cr,
        [&](cairo_t* k) {
            cairo_move_to(k, margin + 16, margin + 20);
            cairo_line_to(k, margin + 16, margin + bh - 20);
        },
        shadow_of(pal::FOLDER_MANILA), 4);
    // The inset counts from the body's edge, not the picture's. For the menu folder that puts the
    // sheet at 15 + 30 = 45 from the left and top, 775 by 880 in size.
    const double sx = margin + sheet_inset, sy = margin + sheet_inset;
    const double sw = bw - 2 * sheet_inset, sh = bh - 2 * sheet_inset;
    // The shadow takes the same size, seed and wobble as the sheet below, so its edges bow exactly
    // as the paper's do and only the offset of (6, 8) shows.
    shadow_under(
        cr, [&](cairo_t* k) { cut_rect_path(k, sx + 6, sy + 8, sw, sh, seed, 3); },
        with_alpha(pal::NEAR_BLACK, 0.3), sx + 6, sy + 6, sx + sw - 6, sy + sh - 6);
    shape(
        cr, [&](cairo_t* k) { cut_rect_path(k, sx, sy, sw, sh, seed, 3); }, pal::PAPER, 10, 3);
    // The grain goes over folder and sheet together. Marks the callers add afterwards, such as the
    // coffee ring, lie on top of it.
    grain(cr, 0.55, seed);
}

void menu_folder(cairo_t* cr, int w, int h) {
    folder_with_sheet(cr, w, h, 15, 30, 91);
    // The agency's mark faintly in the sheet's corner and a coffee ring near the foot.
    print_text(cr, "D.D.D.", w - 90, h - 60, 26, with_alpha(pal::STAMP_BLUE, 0.55), Font::PaperBold,
               Align::Right);
    // The arc covers 5.0 of the circle's 6.28 radians and is not closed, which leaves the ring
    // broken on its right side.
    stroke(
        cr, [&](cairo_t* k) { cairo_arc(k, 150, h - 140, 56, 0.9, 5.9); }, with_alpha(pal::DESK_WOOD, 0.22),
        7);
    // A paper clip over the top edge, drawn last so that it lies over both folder and sheet.
    outlined_stroke(
        cr,
        [&](cairo_t* k) {
            cairo_move_to(k, w - 150, 30);
            cairo_line_to(k, w - 150, 140);
            // The negative arc goes from the left end through the bottom to the right end. A plain
            // cairo_arc with these angles would bulge upwards. With w = 865 it joins x = 715 to x
            // = 751, where the short leg rises.
            cairo_arc_negative(k, w - 132, 140, 18, M_PI, 0);
            cairo_line_to(k, w - 114, 40);
        },
        pal::METAL_LIGHT, 5, 2);
}

// A folder tab: rounded on top, open at the bottom where it joins the body.
void folder_tab(cairo_t* cr, int w, int h, ButtonLook look, Color c) {
    const Color fill = look_color(c, look);
    // One path serves both the fill and the outline. It is left unclosed on purpose: a fill closes
    // it by itself, while the stroke draws no line across the foot. The feet end 4 pixels below h,
    // so a picture of exactly that height cuts them off cleanly.
    auto path = [&](cairo_t* k) {
        cairo_move_to(k, 4, h + 4);
        cairo_line_to(k, 4, 18);
        cairo_arc(k, 22, 18, 16, M_PI, 1.5 * M_PI);
        cairo_line_to(k, w - 22, 2);
        cairo_arc(k, w - 22, 18, 16, 1.5 * M_PI, 2 * M_PI);
        cairo_line_to(k, w - 4, h + 4);
    };
    shape_no_outline(cr, path, fill, look == ButtonLook::Pressed ? 0 : 8);
    stroke(cr, path, pal::OUTLINE, 5);
    if (look == ButtonLook::Hover)
        stroke(
            cr,
            [&](cairo_t* k) {
                cairo_move_to(k, 24, 12);
                cairo_line_to(k, w - 24, 12);
            },
            with_alpha(pal::DANGER_RED, 0.8), 4);
    grain(cr, 0.5, 93);
}

void sticky_note(cairo_t* cr, int w, int h) {
    const Color note = Color::hex(0xd8c85a);
    // Turns the note about its own centre, about 1.4 degrees anticlockwise: the centre is moved to
    // the origin, the turn applied, and the centre moved back. Everything up to the restore tilts
    // with it.
    cairo_save(cr);
    cairo_translate(cr, w / 2.0, h / 2.0);
    cairo_rotate(cr, -0.025);
    cairo_translate(cr, -w / 2.0, -h / 2.0);
    auto body = [&](cairo_t* k) {
        cairo_move_to(k, 8, 8);
        cairo_line_to(k, w - 10, 8);
        // The outline leaves out the lower right corner, running from (290, 154) to (256, 182) on
        // the 300 by 190 note. The curl drawn further down starts and ends on these same two
        // points, so change both together.
        cairo_line_to(k, w - 10, h - 36);
        cairo_curve_to(k, w - 20, h - 24, w - 34, h - 14, w - 44, h - 8);
        cairo_line_to(k, 8, h - 10);
        cairo_close_path(k);
    };
    shape_no_outline(
        cr,
        [&](cairo_t* k) {
            // Cairo transforms points as they are added, so moving the origin first shifts the
            // whole outline without a second set of coordinates.
            cairo_translate(k, 6, 7);
            body(k);
        },
        with_alpha(pal::NEAR_BLACK, 0.35));
    shape(cr, body, note, 8, 4);
    shape_no_outline(
        cr, [&](cairo_t* k) { cairo_rectangle(k, 10, 10, w - 22, h * 0.16); }, shadow_of(note));
    // The curled corner.
    shape(
        cr,
        [&](cairo_t* k) {
            cairo_move_to(k, w - 10, h - 36);
            cairo_curve_to(k, w - 30, h - 40, w - 40, h - 30, w - 44, h - 8);
            cairo_close_path(k);
        },
        shadow_of(note), 0, 3);
    // On the 300 pixel note the scribbles stop at x = 250, just short of the curl, which begins at
    // 256.
    scribbles(cr, 30, h * 0.3, w - 80, h * 0.56, 3, pal::INK, 95);
    // The tilt ends here, so the grain is laid straight over the whole picture.
    cairo_restore(cr);
    grain(cr, 0.45, 96);
}

// A frame of darker card on the folder's sheet, holding rows of choices.
void card_frame(cairo_t* cr, int w, int h, uint32_t seed) {
    shape_no_outline(
        cr, [&](cairo_t* k) { cut_rect_path(k, 10, 12, w - 14, h - 16, seed, 3); },
        with_alpha(pal::NEAR_BLACK, 0.3));
    shape(
        cr, [&](cairo_t* k) { cut_rect_path(k, 5, 5, w - 14, h - 16, seed, 3); }, pal::PAPER_SHADE, 8, 4);
    // The inner line runs 11 pixels inside the card on each side. Its seed is one higher so that
    // its bows differ from the card's edge and it looks ruled by hand, not traced.
    stroke(
        cr, [&](cairo_t* k) { cut_rect_path(k, 16, 16, w - 36, h - 38, seed + 1, 2); },
        with_alpha(pal::PAPER_LINE, 0.6), 2);
    grain(cr, 0.45, seed);
}

void check_box(cairo_t* cr, int w, int h, ButtonLook look) {
    // A pressed box sits 3 pixels lower. Both outlines take the shift; the hover patch needs none,
    // since s is 0 in that look.
    const double s = look == ButtonLook::Pressed ? 3 : 0;
    shape(
        cr, [&](cairo_t* k) { cut_rect_path(k, 8, 8 + s, w - 16, h - 16, 97, 2); },
        look_color(pal::PAPER, look), 0, 5);
    stroke(
        cr, [&](cairo_t* k) { cut_rect_path(k, 16, 16 + s, w - 32, h - 32, 98, 2); },
        with_alpha(pal::PAPER_LINE, 0.6), 2);
    if (look == ButtonLook::Hover)
        shape_no_outline(
            cr, [&](cairo_t* k) { cairo_rectangle(k, 14, 14, w - 28, h - 28); },
            with_alpha(pal::GOLD_LIGHT, 0.45));
}

// The size is ignored: the points are fixed for the 110 by 100 picture, so a new size in
// ScreenPictures.hpp would not scale the tick.
void check_tick(cairo_t* cr, int, int) {
    // The wide, half-clear dark stroke goes first and the narrow red one over it, leaving a soft
    // rim of (14 - 9) / 2 = 2.5 pixels on either side.
    for (double width : {14.0, 9.0})
        stroke(
            cr,
            [&](cairo_t* k) {
                cairo_move_to(k, 16, 50);
                cairo_curve_to(k, 26, 58, 34, 70, 40, 84);
                cairo_curve_to(k, 54, 50, 74, 24, 104, 8);
            },
            width > 10 ? with_alpha(pal::DANGER_RED_DARK, 0.5) : pal::DANGER_RED, width);
}

void slider_track(cairo_t* cr, int w, int h) {
    // The radius is half the bar's height, 9 for a bar 18 high, which makes the ends full half
    // circles.
    shape(
        cr, [&](cairo_t* k) { rounded_rect_path(k, 4, 6, w - 8, h - 12, (h - 12) / 2.0); },
        pal::WALL_TEAL_DEEP, 0, 4);
    // Eleven marks bound ten equal steps, hence the inclusive end. At w = 640 they stand 60.8
    // apart, from x = 16 to x = 624.
    for (int i = 0; i <= 10; ++i) {
        const double x = 16 + i * (w - 32) / 10.0;
        stroke(
            cr,
            [&](cairo_t* k) {
                cairo_move_to(k, x, 10);
                cairo_line_to(k, x, h - 10);
            },
            with_alpha(pal::PAPER_LINE, 0.55), 2);
    }
}

void slider_knob(cairo_t* cr, int w, int h) {
    shape(
        cr,
        [&](cairo_t* k) {
            // The knob is a pointer: straight sides down to 0.7 of the height, then a point at the
            // bottom centre.
            cairo_move_to(k, w / 2.0, h - 6);
            cairo_line_to(k, 6, h * 0.7);
            cairo_line_to(k, 6, 10);
            cairo_line_to(k, w - 6, 10);
            cairo_line_to(k, w - 6, h * 0.7);
            cairo_close_path(k);
        },
        pal::DANGER_RED, 6, 4);
    // The grip lines lie at y = 30, 42 and 54 on the 100 pixel knob, above the shoulders at 70
    // where the sides start to narrow.
    for (double y : {h * 0.3, h * 0.42, h * 0.54})
        stroke(
            cr,
            [&](cairo_t* k) {
                cairo_move_to(k, 16, y);
                cairo_line_to(k, w - 16, y);
            },
            pal::DANGER_RED_DARK, 3);
}

void details_folder(cairo_t* cr, int w, int h) {
    folder_with_sheet(cr, w, h, 10, 30, 101);
    // Two staples and a red rule under the title's place; the list is the engine's text.
    for (double x : {60.0, w - 60.0})
        stroke(
            cr,
            [&](cairo_t* k) {
                cairo_move_to(k, x - 16, 54);
                cairo_line_to(k, x + 16, 50);
            },
            pal::METAL_DARK, 5);
    stroke(
        cr,
        [&](cairo_t* k) {
            cairo_move_to(k, 70, 140);
            cairo_line_to(k, w - 70, 138);
        },
        with_alpha(pal::DANGER_RED, 0.6), 3);
    // A thumbprint in dried blood near the foot, where someone held the page.
    for (int i = 0; i < 7; ++i)
        stroke(
            cr, [&](cairo_t* k) { ellipse_path(k, w - 130, h - 150, 10 + i * 5, 14 + i * 6); },
            with_alpha(pal::BLOOD, 0.32), 2.5);
    print_text(cr, "D.D.D.", 80, h - 70, 28, with_alpha(pal::STAMP_BLUE, 0.55), Font::PaperBold, Align::Left);
}

// The pause folder's cover, worn from a long time on the desk.
void pause_folder(cairo_t* cr, int w, int h) {
    shadow_under(
        cr, [&](cairo_t* k) { rounded_rect_path(k, 20, 22, w - 20, h - 20, 18); },
        with_alpha(pal::NEAR_BLACK, 0.45), 10 + 18, 10 + 18, w - 10 - 18, h - 10 - 18);
    shape(
        cr, [&](cairo_t* k) { rounded_rect_path(k, 10, 10, w - 20, h - 20, 18); }, pal::FOLDER_MANILA, 20, 6);
    stroke(
        cr,
        [&](cairo_t* k) {
            cairo_move_to(k, 34, 30);
            cairo_line_to(k, 34, h - 30);
        },
        shadow_of(pal::FOLDER_MANILA), 5);
    // Scuffs and a stain on the cover.
    Rng rng(111);
    // The generator's seed is fixed, so the scuffs repeat on each drawing. An extra draw, or one
    // moved, changes the scuffs that come after it.
    for (int i = 0; i < 9; ++i) {
        // Starts stay below w - 200 because a scuff runs up to 140 further right: from 1120 it
        // ends by 1260, inside the cover's edge at 1310.
        const double x = rng.uniform(80, w - 200), y = rng.uniform(60, h - 60);
        stroke(
            cr,
            [&](cairo_t* k) {
                cairo_move_to(k, x, y);
                cairo_line_to(k, x + rng.uniform(40, 140), y + rng.uniform(-8, 8));
            },
            with_alpha(shadow_of(pal::FOLDER_MANILA), 0.5), 3);
    }
    stroke(
        cr, [&](cairo_t* k) { cairo_arc(k, 260, h - 220, 70, 0.4, 5.5); }, with_alpha(pal::DESK_WOOD, 0.25),
        9);
    // Placed from the picture's centre in fixed pixels, here ending at (1140, 100). A resized
    // folder would keep that distance from the centre, not from the corner.
    print_text(cr, "D.D.D.", w / 2.0 + 480, h / 2.0 - 360, 40, with_alpha(pal::STAMP_BLUE, 0.7),
               Font::PaperBold, Align::Right);
}

void pause_tab(cairo_t* cr, int w, int h) {
    // Taking 10 off the height puts the tab's feet at y = 84 in the 90 pixel picture, so they end
    // inside it instead of being cut by its edge.
    folder_tab(cr, w, h - 10, ButtonLook::Normal, pal::FOLDER_MANILA);
}

void pause_sheet(cairo_t* cr, int w, int h) {
    shape_no_outline(
        cr, [&](cairo_t* k) { cut_rect_path(k, 14, 16, w - 20, h - 20, 121, 3); },
        with_alpha(pal::NEAR_BLACK, 0.35));
    shape(
        cr, [&](cairo_t* k) { cut_rect_path(k, 5, 5, w - 20, h - 20, 121, 3); }, pal::PAPER, 12, 3);
    // A ruled form: the title rule, the margin line, and the column between the controls.
    stroke(
        cr,
        [&](cairo_t* k) {
            cairo_move_to(k, 60, 120);
            cairo_line_to(k, w - 60, 120);
        },
        pal::INK_FADED, 3);
    stroke(
        cr,
        [&](cairo_t* k) {
            cairo_move_to(k, 70, 140);
            cairo_line_to(k, 70, h - 40);
        },
        with_alpha(pal::DANGER_RED, 0.35), 2);
    stroke(
        cr,
        [&](cairo_t* k) {
            cairo_move_to(k, w * 0.5 + 20, 150);
            cairo_line_to(k, w * 0.5 + 20, h - 60);
        },
        with_alpha(pal::PAPER_LINE, 0.5), 2);
    // Twelve rows on the 830 pixel sheet, from y = 180 to y = 752; the next, at 804, would pass
    // the limit of 790.
    for (double ly = 180; ly < h - 40; ly += 52)
        stroke(
            cr,
            [&](cairo_t* k) {
                cairo_move_to(k, 80, ly);
                cairo_line_to(k, w - 60, ly);
            },
            with_alpha(pal::PAPER_LINE, 0.22), 2);
}

// A strip of dark card, cut by hand, for a light caption with its dark outline.
void ink_button(cairo_t* cr, int w, int h, ButtonLook look) {
    // The face, its inner line and the red mark all move down by this, while the shadow stays put.
    // The gap between card and shadow shrinks, which reads as a press.
    const double sink = look == ButtonLook::Pressed ? 4 : 0;
    const Color face = look_color(mix(pal::WALL_TEAL_DARK, pal::NEAR_BLACK, 0.35), look);
    shape_no_outline(
        cr, [&](cairo_t* k) { cut_rect_path(k, 14, 16, w - 22, h - 24, 131, 3); },
        with_alpha(pal::NEAR_BLACK, 0.5));
    shape(
        cr, [&](cairo_t* k) { cut_rect_path(k, 8, 8 + sink, w - 22, h - 24, 131, 3); }, face,
        look == ButtonLook::Pressed ? 0 : 6, 4);
    stroke(
        cr, [&](cairo_t* k) { cut_rect_path(k, 18, 16 + sink, w - 42, h - 40, 132, 2); },
        with_alpha(pal::PAPER_LINE, 0.25), 2);
    // Pressed keeps the mark too, so it does not blink off during a click.
    if (look == ButtonLook::Hover || look == ButtonLook::Pressed) {
        // The red mark of the one being chosen, a slash of paint at its left.
        shape_no_outline(
            cr,
            [&](cairo_t* k) {
                cairo_move_to(k, 20, 14 + sink);
                cairo_line_to(k, 34, 14 + sink);
                cairo_line_to(k, 30, h - 20 + sink);
                cairo_line_to(k, 16, h - 20 + sink);
                cairo_close_path(k);
            },
            pal::DANGER_RED);
    }
    grain(cr, 0.4, 133);
}

// An index card clipped to the pause sheet, for a teal caption.
void card_button(cairo_t* cr, int w, int h, ButtonLook look) {
    const double sink = look == ButtonLook::Pressed ? 3 : 0;
    shape_no_outline(
        cr, [&](cairo_t* k) { cut_rect_path(k, 12, 12, w - 18, h - 18, 141, 2); },
        with_alpha(pal::NEAR_BLACK, 0.3));
    shape(
        cr, [&](cairo_t* k) { cut_rect_path(k, 6, 6 + sink, w - 18, h - 18, 141, 2); },
        look_color(Color::hex(0xece3c4), look), look == ButtonLook::Pressed ? 0 : 5, 3);
    stroke(
        cr,
        [&](cairo_t* k) {
            cairo_move_to(k, 14, 20 + sink);
            cairo_line_to(k, w - 18, 20 + sink);
        },
        with_alpha(pal::DANGER_RED, 0.5), 2);
    // Only the hover look gets this patch, and sink is 0 there. It starts at 0.3 of the height, 27
    // on a 90 pixel card, clear of the red rule at 20.
    if (look == ButtonLook::Hover)
        shape_no_outline(
            cr, [&](cairo_t* k) { cairo_rectangle(k, 20, h * 0.3, w - 46, h * 0.5); },
            with_alpha(pal::GOLD_LIGHT, 0.5));
    grain(cr, 0.35, 142);
}

// A pencil underline; under the pointer a stroke of yellow marker behind the words.
void link_button(cairo_t* cr, int w, int h, ButtonLook look) {
    // There is no card here: the normal and disabled looks are the underline alone. The marker
    // comes first so that the pencil line stays visible over it.
    if (look == ButtonLook::Hover || look == ButtonLook::Pressed)
        shape_no_outline(
            cr,
            [&](cairo_t* k) {
                cairo_move_to(k, 6, h * 0.22);
                cairo_line_to(k, w - 4, h * 0.18);
                cairo_line_to(k, w - 10, h * 0.82);
                cairo_line_to(k, 2, h * 0.86);
                cairo_close_path(k);
            },
            with_alpha(pal::GOLD_LIGHT, look == ButtonLook::Pressed ? 0.75 : 0.55));
    stroke(
        cr,
        [&](cairo_t* k) {
            cairo_move_to(k, 10, h - 8);
            cairo_curve_to(k, w * 0.3, h - 12, w * 0.6, h - 5, w - 12, h - 10);
        },
        with_alpha(pal::INK_FADED, look == ButtonLook::Disabled ? 0.3 : 0.8), 3);
}

}  // namespace

void add_screen_papers(Table& t) {
    add(t, sp::MENU_FOLDER, menu_folder);
    // folder_tab needs a colour as well, so a lambda supplies it to fit the button painter's
    // signature; the card frames below get their seeds the same way.
    add_button(t, sp::FOLDER_TAB,
               [](cairo_t* cr, int w, int h, ButtonLook l) { folder_tab(cr, w, h, l, pal::FOLDER_MANILA); });
    add(t, sp::STICKY_NOTE, sticky_note);
    add(t, sp::OPTIONS_BOX, [](cairo_t* cr, int w, int h) { card_frame(cr, w, h, 102); });
    add(t, sp::OPTIONS_ROW, [](cairo_t* cr, int w, int h) { card_frame(cr, w, h, 103); });
    add_button(t, sp::CHECK_BOX, check_box);
    add(t, sp::CHECK_TICK, check_tick);
    add(t, sp::SLIDER_TRACK, slider_track);
    add(t, sp::SLIDER_KNOB, slider_knob);
    add(t, sp::DETAILS_FOLDER, details_folder);
    // pause_folder and pause_sheet do not call grain() themselves; theirs is asked for here
    // through the finish. Adding a call in those painters would ask for it twice.
    add(t, sp::PAUSE_FOLDER, pause_folder, {.grain = 0.55, .grain_seed = 113});
    // Added as a plain picture although it shares the button tab's drawing, so it has a single
    // look.
    add(t, sp::PAUSE_TAB, pause_tab);
    add(t, sp::PAUSE_SHEET, pause_sheet, {.grain = 0.5, .grain_seed = 122});
    // One painter serves three sizes, as its shapes are worked out from w and h. The seeds are
    // shared as well.
    for (const sp::Picture& p : {sp::INK_BUTTON, sp::INK_BUTTON_WIDE, sp::INK_BUTTON_SMALL})
        add_button(t, p, ink_button);
    add_button(t, sp::CARD_BUTTON, card_button);
    add_button(t, sp::LINK_BUTTON, link_button);
}

}  // namespace game::art::detail
