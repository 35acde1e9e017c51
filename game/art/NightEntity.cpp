// The entity that lives in the building: a mass of grey flesh and eyes that swells into the corridor
// behind the window once a resident has been fed to it, and its face, which fills the view at the
// strike. Its frames are one drawing at growing sizes, eyes opening as it wakes.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "game/art/NightPictureNames.hpp"
#include "game/art/PictureKit.hpp"

namespace game::art::detail {

namespace {

namespace names = pictures;
namespace pal = palette;

constexpr Color FLESH{0.33, 0.29, 0.32}, FLESH_LIT{0.42, 0.37, 0.39}, FLESH_DEEP{0.17, 0.13, 0.16};
constexpr Color VEIN{0.36, 0.08, 0.1}, SCLERA{0.84, 0.8, 0.62}, IRIS{0.72, 0.06, 0.04};
constexpr Color THROAT{0.09, 0.02, 0.03}, GUM{0.45, 0.1, 0.12}, TOOTH{0.8, 0.76, 0.6};

// One eye of the mass: `open` 0 (a closed slit) to 1, looking towards `look` (-1 left .. 1 right).
void mass_eye(cairo_t* cr, double cx, double cy, double r, double open, double look) {
    if (open < 0.08) {
        // A sleeping eye is a swollen lid, not a hole.
        shape(
            cr, [&](cairo_t* k) { ellipse_path(k, cx, cy, r * 1.15, r * 0.6); }, FLESH_LIT, 0, 3);
        stroke(
            cr,
            [&](cairo_t* k) {
                cairo_move_to(k, cx - r, cy);
                cairo_curve_to(k, cx - r * 0.3, cy + r * 0.25, cx + r * 0.3, cy + r * 0.25, cx + r, cy);
            },
            pal::OUTLINE, 3);
        return;
    }
    shape(
        cr, [&](cairo_t* k) { ellipse_path(k, cx, cy, r * 1.25, r * 0.95); }, FLESH_DEEP, 0, 3);
    const double ry = r * 0.75 * open;
    shape_no_outline(
        cr, [&](cairo_t* k) { ellipse_path(k, cx, cy, r, ry); }, SCLERA);
    cairo_save(cr);
    ellipse_path(cr, cx, cy, r, ry);
    cairo_clip(cr);
    // Red threads run in from the corners.
    for (int i = 0; i < 6; ++i) {
        const double a = i * 1.05 + 0.3;
        stroke(
            cr,
            [&](cairo_t* k) {
                cairo_move_to(k, cx + std::cos(a) * r, cy + std::sin(a) * ry);
                cairo_line_to(k, cx + std::cos(a) * r * 0.45, cy + std::sin(a + 0.4) * ry * 0.45);
            },
            with_alpha(pal::BLOOD, 0.8), std::max(1.0, r * 0.05));
    }
    const double ix = cx + look * r * 0.4;
    set_color(cr, IRIS);
    ellipse_path(cr, ix, cy, r * 0.42, r * 0.42);
    cairo_fill(cr);
    set_color(cr, THROAT);
    ellipse_path(cr, ix, cy, r * 0.1, r * 0.34);  // a goat's slit
    cairo_fill(cr);
    cairo_restore(cr);
    stroke(
        cr, [&](cairo_t* k) { ellipse_path(k, cx, cy, r, ry); }, pal::OUTLINE, 3);
}

// A row of jagged teeth along the mouth's edge from (x0, y) to (x1, y), pointing `dir` (+1 down).
void teeth(cairo_t* cr, double x0, double x1, double y, double size, int count, double dir, uint32_t seed) {
    Rng rng(seed);
    const double step = (x1 - x0) / count;
    for (int i = 0; i < count; ++i) {
        const double x = x0 + step * i, len = size * rng.uniform(0.6, 1.3);
        shape(
            cr,
            [&](cairo_t* k) {
                cairo_move_to(k, x, y);
                cairo_line_to(k, x + step * 0.5 + rng.uniform(-2, 2), y + dir * len);
                cairo_line_to(k, x + step, y);
                cairo_close_path(k);
            },
            TOOTH, 0, 2);
    }
}

// The mass in the corridor at growth `g` (0.45 small .. 1 full), its eyes open by `open`, breathing
// by `breath` (a little swell).
void entity(cairo_t* cr, int w, int h, double g, double open, double breath) {
    const double cx = w / 2.0, base = h * 0.98;
    const double s = g * (1.0 + 0.025 * breath);
    const double rx = w * 0.46 * s, ry = h * 0.5 * s, cy = base - ry;
    // Lumps that make its outline: one body of overlapping swellings, no seams inside.
    Rng rng(7);
    struct Lump {
        double x, y, r;
    };
    std::vector<Lump> lumps = {{0, 0, 1.0}};
    for (int i = 0; i < 11; ++i) {
        const double a = -std::numbers::pi * (0.05 + 0.9 * i / 10.0);
        lumps.push_back({std::cos(a) * 0.72, std::sin(a) * 0.62, rng.uniform(0.28, 0.42)});
    }
    blob(
        cr,
        [&](cairo_t* k) {
            for (const auto& l : lumps)
                ellipse_path(k, cx + l.x * rx, cy + l.y * ry, rx * l.r * 0.95, ry * l.r);
        },
        FLESH, 18);
    // Veins crawling over it, darker at the bottom where it presses against the floor.
    cairo_save(cr);
    for (const auto& l : lumps) ellipse_path(cr, cx + l.x * rx, cy + l.y * ry, rx * l.r * 0.95, ry * l.r);
    cairo_clip(cr);
    set_color(cr, with_alpha(FLESH_DEEP, 0.55));
    cairo_rectangle(cr, 0, cy + ry * 0.55, w, h);
    cairo_fill(cr);
    for (int i = 0; i < 14; ++i) {
        double x = cx + rng.uniform(-rx, rx), y = cy + rng.uniform(-ry * 0.8, ry * 0.9);
        stroke(
            cr,
            [&](cairo_t* k) {
                cairo_move_to(k, x, y);
                for (int j = 0; j < 5; ++j) {
                    x += rng.uniform(-40, 40) * s;
                    y += rng.uniform(15, 45) * s;
                    cairo_line_to(k, x, y);
                }
            },
            with_alpha(VEIN, 0.7), 4 * s);
    }
    // A sheen where the tube catches it.
    set_color(cr, with_alpha(FLESH_LIT, 0.5));
    ellipse_path(cr, cx - rx * 0.35, cy - ry * 0.55, rx * 0.3, ry * 0.12);
    cairo_fill(cr);
    cairo_restore(cr);

    // The mouth: a gash down its middle, teeth on both lips.
    const double mw = rx * 0.55, mt = cy + ry * 0.15, mh = ry * 0.28 * (0.4 + 0.6 * open);
    shape(
        cr,
        [&](cairo_t* k) {
            cairo_move_to(k, cx - mw, mt);
            cairo_curve_to(k, cx - mw * 0.5, mt - mh * 0.6, cx + mw * 0.5, mt - mh * 0.6, cx + mw, mt);
            cairo_curve_to(k, cx + mw * 0.5, mt + mh, cx - mw * 0.5, mt + mh, cx - mw, mt);
            cairo_close_path(k);
        },
        THROAT, 0, 5);
    stroke(
        cr,
        [&](cairo_t* k) {
            cairo_move_to(k, cx - mw * 0.9, mt - mh * 0.05);
            cairo_curve_to(k, cx - mw * 0.4, mt - mh * 0.5, cx + mw * 0.4, mt - mh * 0.5, cx + mw * 0.9,
                           mt - mh * 0.05);
        },
        GUM, 8 * s);
    teeth(cr, cx - mw * 0.8, cx + mw * 0.8, mt - mh * 0.35, 40 * s, 13, 1, 3);
    teeth(cr, cx - mw * 0.7, cx + mw * 0.7, mt + mh * 0.6, 34 * s, 11, -1, 5);
    // Drool from the lower lip.
    for (int i = 0; i < 3; ++i) {
        const double x = cx - mw * 0.4 + i * mw * 0.4;
        stroke(
            cr,
            [&](cairo_t* k) {
                cairo_move_to(k, x, mt + mh * 0.7);
                cairo_line_to(k, x + 4, mt + mh * 0.7 + (60 + i * 25) * s * open);
            },
            with_alpha(SCLERA, 0.45), 5 * s);
    }

    // Eyes all over it, the big ones first to wake.
    struct Eye {
        double x, y, r, wake, look;
    };
    const Eye eyes[] = {
        {-0.34, -0.42, 0.16, 0.0, 0.4}, {0.3, -0.5, 0.13, 0.1, -0.6},  {0.02, -0.7, 0.1, 0.25, 0.0},
        {-0.62, -0.1, 0.09, 0.35, 0.8}, {0.6, -0.12, 0.1, 0.4, -0.9},  {-0.15, -0.2, 0.06, 0.55, 0.5},
        {0.2, -0.25, 0.07, 0.6, -0.2},  {-0.5, -0.62, 0.07, 0.7, 0.9}, {0.52, -0.72, 0.06, 0.75, -0.4},
        {0.75, -0.4, 0.05, 0.85, -1.0}, {-0.78, -0.38, 0.05, 0.9, 1.0}};
    for (const Eye& e : eyes) {
        const double o = std::clamp((open - e.wake) / 0.3, 0.0, 1.0);
        mass_eye(cr, cx + e.x * rx, cy + e.y * ry, e.r * rx, o, e.look * (0.6 + 0.4 * breath));
    }
    grain(cr, 0.5, 41);
}

// The face at the strike: a grey mask split by a mouth too wide for it, two eyes that do not match.
void face(cairo_t* cr, int w, int h) {
    const double cx = w / 2.0, cy = h / 2.0;
    blob(
        cr,
        [&](cairo_t* k) {
            ellipse_path(k, cx, cy, w * 0.46, h * 0.47);
            ellipse_path(k, cx - w * 0.3, cy - h * 0.28, w * 0.2, h * 0.18);
            ellipse_path(k, cx + w * 0.32, cy - h * 0.24, w * 0.17, h * 0.2);
        },
        FLESH, 24, 6);
    cairo_save(cr);
    ellipse_path(cr, cx, cy, w * 0.46, h * 0.47);
    cairo_clip(cr);
    Rng rng(13);
    for (int i = 0; i < 12; ++i) {
        double x = rng.uniform(0, w), y = rng.uniform(0, h * 0.5);
        stroke(
            cr,
            [&](cairo_t* k) {
                cairo_move_to(k, x, y);
                for (int j = 0; j < 4; ++j)
                    cairo_line_to(k, x += rng.uniform(-30, 30), y += rng.uniform(10, 40));
            },
            with_alpha(VEIN, 0.75), 4);
    }
    cairo_restore(cr);
    // Eyes: the left one huge and staring, the right one small, sunk and weeping blood.
    mass_eye(cr, cx - w * 0.2, cy - h * 0.2, w * 0.13, 1.0, 0.1);
    mass_eye(cr, cx + w * 0.22, cy - h * 0.16, w * 0.07, 0.8, -0.3);
    stroke(
        cr,
        [&](cairo_t* k) {
            cairo_move_to(k, cx + w * 0.22, cy - h * 0.11);
            cairo_curve_to(k, cx + w * 0.24, cy, cx + w * 0.2, cy + h * 0.05, cx + w * 0.23, cy + h * 0.1);
        },
        pal::BLOOD, 7);
    // The mouth, open to the throat, teeth all round.
    const double mw = w * 0.38, mt = cy + h * 0.02, mb = cy + h * 0.4;
    auto mouth = [&](cairo_t* k) {
        cairo_move_to(k, cx - mw, mt + h * 0.05);
        cairo_curve_to(k, cx - mw * 0.5, mt - h * 0.04, cx + mw * 0.5, mt - h * 0.04, cx + mw, mt + h * 0.05);
        cairo_curve_to(k, cx + mw * 0.8, mb, cx - mw * 0.8, mb, cx - mw, mt + h * 0.05);
        cairo_close_path(k);
    };
    shape(cr, mouth, GUM, 0, 6);
    shape_no_outline(
        cr, [&](cairo_t* k) { ellipse_path(k, cx, (mt + mb) / 2 + h * 0.02, mw * 0.62, (mb - mt) * 0.36); },
        THROAT);
    teeth(cr, cx - mw * 0.9, cx + mw * 0.9, mt + h * 0.03, h * 0.1, 14, 1, 17);
    teeth(cr, cx - mw * 0.7, cx + mw * 0.7, mb - h * 0.06, h * 0.08, 11, -1, 19);
    grain(cr, 0.55, 43);
}

}  // namespace

void add_night_entity_pictures(Table& t) {
    for (int i = 1; i <= names::NIGHT_ENTITY_EVOLUTION_FRAMES; ++i) {
        const double k = (i - 1) / double(names::NIGHT_ENTITY_EVOLUTION_FRAMES - 1);
        add(t, names::frame(names::NIGHT_ENTITY, i), 1100, 1000,
            [k](cairo_t* cr, int w, int h) { entity(cr, w, h, 0.45 + 0.55 * k, k, 0); });
    }
    for (int i = 1; i <= names::NIGHT_ENTITY_MAX_FRAMES; ++i) {
        const double breath = i == 1 ? 0.0 : 1.0;
        add(t, names::frame(names::NIGHT_ENTITY, names::NIGHT_ENTITY_EVOLUTION_FRAMES + i), 1100, 1000,
            [breath](cairo_t* cr, int w, int h) { entity(cr, w, h, 1.0, 1.0, breath); });
    }
    add(t, names::NIGHT_ENTITY_FACE, 700, 700, face);
}

}  // namespace game::art::detail
