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
}

}  // namespace game::art::detail
