// The pictures only the night office has: the eyes that watch from the corridor, the cover the
// trypophobia option lays over the corridor, and the blood marks on the folder pages.
#include <cmath>

#include "game/art/NightPictureNames.hpp"
#include "game/art/PictureKit.hpp"

namespace game::art::detail {

namespace {

namespace names = pictures;

constexpr Color SCLERA{0.86, 0.82, 0.7}, IRIS{0.62, 0.05, 0.04}, LID{0.09, 0.06, 0.07};
constexpr Color BLOOD{0.45, 0.02, 0.03}, BLOOD_DARK{0.3, 0.01, 0.02}, COVER{0.05, 0.04, 0.06};

// One frame of a watching eye: `look` from -1 (left) to 1 (right), `open` from 0 to 1.
void eye(cairo_t* cr, int w, int h, double look, double open) {
    const double cx = w / 2.0, cy = h / 2.0, rx = w * 0.42, ry = h * 0.36 * open;
    set_color(cr, LID);
    ellipse_path(cr, cx, cy, rx + 8, h * 0.4);
    cairo_fill(cr);
    if (open <= 0.05) return;
    shape(
        cr, [&](cairo_t* c) { ellipse_path(c, cx, cy, rx, ry); }, SCLERA, 4, 3);
    cairo_save(cr);
    ellipse_path(cr, cx, cy, rx, ry);
    cairo_clip(cr);
    set_color(cr, IRIS);
    ellipse_path(cr, cx + look * rx * 0.45, cy, h * 0.22, h * 0.22);
    cairo_fill(cr);
    set_color(cr, LID);
    ellipse_path(cr, cx + look * rx * 0.45, cy, h * 0.07, h * 0.16);
    cairo_fill(cr);
    cairo_restore(cr);
}

// A splash of blood: a round body with drops thrown around it, seeded so each mark differs.
void blood(cairo_t* cr, int w, int h, int seed) {
    const double cx = w / 2.0, cy = h / 2.0;
    blob(
        cr, [&](cairo_t* c) { ellipse_path(c, cx, cy, w * 0.26, h * 0.22); }, BLOOD, 0, 0);
    for (int i = 0; i < 9; ++i) {
        const double a = (i * 2.4 + seed * 0.9), d = 0.3 + 0.15 * ((i * 7 + seed) % 4);
        const double r = 5 + ((i + seed) % 3) * 4;
        set_color(cr, i % 2 ? BLOOD : BLOOD_DARK);
        ellipse_path(cr, cx + std::cos(a) * w * d, cy + std::sin(a) * h * d, r, r);
        cairo_fill(cr);
    }
}

// The evil badge: the agency's star gone black and cracked, a red eye open in its middle.
void evil_badge(cairo_t* cr, double cx, double cy, double r) {
    draw_badge(cr, cx, cy, r);
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
    set_color(cr, LID, 0.78);
    cairo_paint(cr);
    cairo_restore(cr);
    for (int i = 0; i < 5; ++i) {
        const double a = i * 1.3 + 0.4;
        stroke(
            cr,
            [&](cairo_t* k) {
                cairo_move_to(k, cx + std::cos(a) * r * 0.2, cy + std::sin(a) * r * 0.2);
                cairo_line_to(k, cx + std::cos(a + 0.2) * r * 0.55, cy + std::sin(a + 0.2) * r * 0.55);
                cairo_line_to(k, cx + std::cos(a - 0.1) * r * 0.85, cy + std::sin(a - 0.1) * r * 0.85);
            },
            BLOOD, r * 0.04);
    }
    cairo_save(cr);
    cairo_translate(cr, cx - r * 0.4, cy - r * 0.22);
    const int ew = static_cast<int>(r * 0.8), eh = static_cast<int>(r * 0.5);
    eye(cr, ew, eh, 0.0, 1.0);
    cairo_restore(cr);
}

}  // namespace

void add_night_film_pictures(Table& t);
void add_night_entity_pictures(Table& t);

void add_night_office_pictures(Table& t) {
    add_night_film_pictures(t);
    add_night_entity_pictures(t);
    // "Moving": the eye looks left, ahead, right, ahead and blinks.
    const double looks[] = {-1, -0.5, 0, 0.5, 1, 0.5, 0, 0};
    const double opens[] = {1, 1, 1, 1, 1, 1, 0.4, 0};
    for (int i = 0; i < names::NIGHT_EYE_FRAMES; ++i) {
        const double look = looks[i], open = opens[i];
        add(t, names::frame(names::NIGHT_EYE, i + 1), 160, 100,
            [look, open](cairo_t* cr, int w, int h) { eye(cr, w, h, look, open); });
    }
    add(t, names::NIGHT_TRIPO_COVER, 2200, 1250, [](cairo_t* cr, int w, int h) {
        set_color(cr, COVER);
        cairo_rectangle(cr, 0, 0, w, h);
        cairo_fill(cr);
    });
    for (int i = 1; i <= 4; ++i)
        add(t, names::frame(names::NIGHT_BLOOD, i), 160, 140,
            [i](cairo_t* cr, int w, int h) { blood(cr, w, h, i); });
    add(t, names::NIGHT_BADGE_WALL, 170, 210, [](cairo_t* cr, int w, int h) {
        shape(
            cr, [&](cairo_t* k) { rounded_rect_path(k, 6, 6, w - 12, h - 12, 8); }, LID, 8);
        shape(
            cr, [&](cairo_t* k) { rounded_rect_path(k, 22, 22, w - 44, h - 44, 4); }, BLOOD_DARK, 0, 3);
        evil_badge(cr, w / 2.0, h / 2.0, 58);
    });
    add(t, names::NIGHT_BADGE, 420, 520, [](cairo_t* cr, int w, int h) {
        // It hangs from a black and blood-red ribbon.
        badge_ribbon(cr, w, h, LID, BLOOD_DARK);
        evil_badge(cr, w / 2.0, h * 0.6, 170);
    });
}

}  // namespace game::art::detail
