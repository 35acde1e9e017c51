// The nightmare film's pictures, in the instruction film's look: ink figures on warm white stock,
// one red. The doorman whose face turns from happy to sad, the Z of his bad nights, the doctor and
// the psychology department's contact card (its words are labels drawn on top).
#include <cmath>

#include "game/art/NightPictureNames.hpp"
#include "game/art/PictureKit.hpp"

namespace game::art::detail {

namespace {

namespace names = pictures;

constexpr Color INK = Color::hex(0x1d1c1a), WHITE = Color::hex(0xe8e2cf), GREY = Color::hex(0x77736a),
                RED = Color::hex(0x9e1b16), SKIN = Color::hex(0xd8cdb4);

// A standing figure with an empty head circle at (140, 120); `coat` white for the doctor.
void body(cairo_t* cr, Color suit, bool coat) {
    shape(
        cr, [](cairo_t* c) { rounded_rect_path(c, 60, 220, 160, 230, 30); }, suit, 6);
    shape(
        cr, [](cairo_t* c) { rounded_rect_path(c, 70, 440, 60, 130, 14); }, INK, 4);
    shape(
        cr, [](cairo_t* c) { rounded_rect_path(c, 150, 440, 60, 130, 14); }, INK, 4);
    shape(
        cr, [](cairo_t* c) { rounded_rect_path(c, 22, 230, 44, 180, 18); }, suit, 4);
    shape(
        cr, [](cairo_t* c) { rounded_rect_path(c, 214, 230, 44, 180, 18); }, suit, 4);
    if (coat) {
        // The stethoscope and the red cross on the pocket.
        stroke(
            cr, [](cairo_t* c) { cairo_arc(c, 140, 250, 40, 0.2, M_PI - 0.2); }, INK, 5);
        set_color(cr, RED);
        cairo_rectangle(cr, 176, 300, 30, 10);
        cairo_rectangle(cr, 186, 290, 10, 30);
        cairo_fill(cr);
    }
    shape(
        cr, [](cairo_t* c) { ellipse_path(c, 140, 120, 92, 100); }, SKIN, 6);
}

void face(cairo_t* cr, int w, int h, bool happy, int frame) {
    const double cx = w / 2.0, cy = h / 2.0;
    const double blink = frame == 2 ? 0.25 : 1.0;
    for (double x : {cx - 32, cx + 32}) {
        set_color(cr, INK);
        ellipse_path(cr, x, cy - 20, 10, 12 * blink);
        cairo_fill(cr);
    }
    // The mouth: a smile, or a frown with a tear.
    stroke(
        cr,
        [&](cairo_t* c) {
            if (happy)
                cairo_arc(c, cx, cy + 10, 36, 0.3, M_PI - 0.3);
            else
                cairo_arc_negative(c, cx, cy + 50, 32, -0.5, -M_PI + 0.5);
        },
        INK, 7);
    if (!happy) {
        set_color(cr, GREY);
        ellipse_path(cr, cx + 34, cy + 4 + frame * 6, 6, 10);
        cairo_fill(cr);
    }
}

void z_sign(cairo_t* cr, int w, int h, int frame) {
    // Three Zs rising; each frame lifts them a little.
    for (int i = 0; i < 3; ++i) {
        const double s = 30 + i * 16, x = 30 + i * 55, y = h - 50 - i * 60 - frame * 8;
        stroke(
            cr,
            [&](cairo_t* c) {
                cairo_move_to(c, x, y - s);
                cairo_line_to(c, x + s, y - s);
                cairo_line_to(c, x, y);
                cairo_line_to(c, x + s, y);
            },
            INK, 8);
    }
    (void)w;
}

void contact_card(cairo_t* cr, int w, int h) {
    shape(
        cr, [&](cairo_t* c) { rounded_rect_path(c, 10, 10, w - 20, h - 20, 30); }, WHITE, 8);
    stroke(
        cr, [&](cairo_t* c) { rounded_rect_path(c, 34, 34, w - 68, h - 68, 20); }, INK, 4);
    // The department's mark: a head in profile with a crescent moon in it.
    shape(
        cr, [](cairo_t* c) { ellipse_path(c, 220, 320, 130, 150); }, GREY, 6);
    set_color(cr, WHITE);
    cairo_arc(cr, 220, 300, 56, 0, 2 * M_PI);
    cairo_fill(cr);
    set_color(cr, GREY);
    cairo_arc(cr, 244, 284, 50, 0, 2 * M_PI);
    cairo_fill(cr);
    // A red rule between the department's name and its words (both labels drawn on top).
    set_color(cr, RED);
    cairo_rectangle(cr, 400, 300, w - 470, 8);
    cairo_fill(cr);
}

}  // namespace

void add_night_film_pictures(Table& t) {
    add(t, names::NIGHT_FILM_HUMAN, 280, 580, [](cairo_t* cr, int, int) { body(cr, GREY, false); });
    add(t, names::NIGHT_FILM_DOCTOR, 280, 580, [](cairo_t* cr, int w, int h) {
        body(cr, WHITE, true);
        face(cr, w, 240, true, 1);
        (void)h;
    });
    for (int i = 1; i <= names::NIGHT_FILM_FACE_FRAMES; ++i) {
        add(t, names::frame(names::NIGHT_FILM_FACE_HAPPY, i), 160, 160,
            [i](cairo_t* cr, int w, int h) { face(cr, w, h, true, i); });
        add(t, names::frame(names::NIGHT_FILM_FACE_SAD, i), 160, 160,
            [i](cairo_t* cr, int w, int h) { face(cr, w, h, false, i); });
    }
    for (int i = 1; i <= names::NIGHT_FILM_Z_FRAMES; ++i)
        add(t, names::frame(names::NIGHT_FILM_Z, i), 220, 220,
            [i](cairo_t* cr, int w, int h) { z_sign(cr, w, h, i); });
    add(t, names::NIGHT_FILM_CONTACT, 1100, 640, contact_card);
}

}  // namespace game::art::detail
