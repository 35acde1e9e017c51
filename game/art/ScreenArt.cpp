/*
 * Draws small shared props (uneven paper outlines, lamps, tape, pins, handwriting) with cairo and
 * answers requests for whole pictures by name. The pictures come from one table, filled by four
 * add functions and sorted on first use. Drawing, size queries and the name list read that same
 * table, so the first of them to run builds it. The separate list in all_names is put together
 * from the picture constants and does not touch the table.
 */
#include "game/art/ScreenArt.hpp"

#include <algorithm>
#include <cmath>

#include "game/art/Canvas.hpp"
#include "game/art/ScreenArtKit.hpp"

namespace game::art {

namespace detail {

namespace pal = palette;

// Shifts the corners and edge middles by up to wobble each way. The seed alone decides the shifts,
// so calls with equal arguments trace the same outline and a fill and its stroke line up.
void cut_rect_path(cairo_t* cr, double x, double y, double w, double h, uint32_t seed, double wobble) {
    Rng rng(seed);
    const double c[4][2] = {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
    double jx[4], jy[4];
    for (int i = 0; i < 4; ++i) {
        jx[i] = rng.uniform(-wobble, wobble);
        jy[i] = rng.uniform(-wobble, wobble);
    }
    cairo_new_sub_path(cr);
    cairo_move_to(cr, c[0][0] + jx[0], c[0][1] + jy[0]);
    for (int i = 0; i < 4; ++i) {
        // The wrap to 0 ends the fourth edge on the first corner's shifted point, so the outline
        // closes without a gap.
        const int n = (i + 1) % 4;
        const double mx = (c[i][0] + c[n][0]) / 2 + rng.uniform(-wobble, wobble);
        const double my = (c[i][1] + c[n][1]) / 2 + rng.uniform(-wobble, wobble);
        // Both control points sit on the shifted middle, which pulls the curve without being
        // reached: with unmoved corners, a middle shifted by 4 bends the edge by 3.
        cairo_curve_to(cr, mx, my, mx, my, c[n][0] + jx[n], c[n][1] + jy[n]);
    }
    cairo_close_path(cr);
}

// The glow sets only the halo's opacity; the tube stays equally bright. The halo goes first so
// that housing and tube cover it. With len 600 the halo's radius is 660 and the housing is 648
// wide.
void screen_tube(cairo_t* cr, double cx, double cy, double len, double glow) {
    const double r = len * 1.1;
    radial_fade(cr, cx - r, cy - r, 2 * r, 2 * r, cx, cy, 10, cx, cy, r, with_alpha(pal::TUBE_GLOW, glow),
                with_alpha(pal::TUBE_GLOW, 0));
    shape(
        cr, [&](cairo_t* k) { rounded_rect_path(k, cx - len / 2 - 24, cy - 24, len + 48, 32, 6); },
        pal::METAL_DARK, 4);
    shape(
        cr, [&](cairo_t* k) { rounded_rect_path(k, cx - len / 2, cy - 2, len, 20, 10); }, pal::TUBE_LIGHT, 0,
        3);
}

void tape(cairo_t* cr, double cx, double cy, double len, double angle) {
    // Turning about the strip's centre changes the drawing axes, so they are saved here and
    // restored at the end, or later shapes would be turned too.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    shape_no_outline(
        cr, [&](cairo_t* k) { cut_rect_path(k, -len / 2, -18, len, 36, 5, 2); },
        with_alpha(pal::PAPER_SHADE, 0.72));
    stroke(
        cr, [&](cairo_t* k) { cut_rect_path(k, -len / 2, -18, len, 36, 5, 2); },
        with_alpha(pal::PAPER_LINE, 0.6), 2);
    cairo_restore(cr);
}

// Every offset grows with r, shadow to the lower right and highlight to the upper left; the order
// puts the shadow beneath the head and the highlight on it.
void pin(cairo_t* cr, double cx, double cy, double r) {
    shape_no_outline(
        cr, [&](cairo_t* k) { ellipse_path(k, cx + r * 0.5, cy + r * 0.7, r, r * 0.8); },
        with_alpha(pal::NEAR_BLACK, 0.4));
    shape(
        cr, [&](cairo_t* k) { ellipse_path(k, cx, cy, r, r); }, pal::DANGER_RED, r * 0.35, 3);
    shape_no_outline(
        cr, [&](cairo_t* k) { ellipse_path(k, cx - r * 0.35, cy - r * 0.35, r * 0.28, r * 0.22); },
        with_alpha(pal::OFF_WHITE, 0.55));
}

void scribbles(cairo_t* cr, double x, double y, double w, double h, int lines, Color ink, uint32_t seed) {
    Rng rng(seed);
    // A count of zero would divide by zero without the max; the loop then draws nothing. For h 100
    // and 4 lines the step is 25, with baselines at 12.5, 37.5, 62.5 and 87.5.
    const double step = h / std::max(1, lines);
    for (int i = 0; i < lines; ++i) {
        const double ly = y + step * (i + 0.5);
        const double len = w * rng.uniform(0.55, 1.0);
        stroke(
            cr,
            [&](cairo_t* k) {
                cairo_move_to(k, x, ly);
                // Loops and humps of handwriting, too small to be letters.
                for (double t = 0; t < len; t += 14) {
                    const double amp = rng.uniform(3, step * 0.22);
                    cairo_curve_to(k, x + t + 4, ly - amp, x + t + 9, ly + amp * 0.6, x + t + 14,
                                   ly + rng.uniform(-2, 2));
                }
            },
            ink, 3);
    }
}

}  // namespace detail

namespace {

// Sorted by name, so a lookup is a binary search; every name is unique (the tests hold it so).
const detail::Table& table() {
    static const detail::Table t = [] {
        detail::Table list;
        detail::add_screen_backdrops(list);
        detail::add_screen_papers(list);
        detail::add_record_pictures(list);
        detail::add_film_pictures(list);
        std::sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        return list;
    }();
    return t;
}

const detail::PictureMaker* find_screen_picture(const std::string& name) {
    const auto& t = table();
    auto it = std::lower_bound(t.begin(), t.end(), name,
                               [](const auto& entry, const std::string& n) { return entry.first < n; });
    // The search stops at the first name not below the one asked for, which may be a different
    // name or the end, hence both tests.
    return it == t.end() || it->first != name ? nullptr : &it->second;
}

}  // namespace

std::shared_ptr<const engine::Image> screen_picture(const std::string& name) {
    const detail::PictureMaker* maker = find_screen_picture(name);
    // Nothing is kept here: each call runs the maker again.
    return maker ? (*maker)() : nullptr;
}

std::optional<engine::Vec2> screen_picture_size(const std::string& name) {
    const detail::PictureMaker* maker = find_screen_picture(name);
    // An entry whose width is not positive reports no size, although its picture can still be
    // asked for.
    if (!maker || maker->size.x <= 0) return std::nullopt;
    return maker->size;
}

const std::vector<std::string>& screen_picture_names() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const auto& entry : table()) out.push_back(entry.first);
        return out;
    }();
    return names;
}

namespace screen_pictures {

// Names follow the order written here, unsorted. A picture added only to the table does not show
// up, so its constant must be listed here as well.
std::vector<std::string> all_names() {
    std::vector<std::string> out;
    for (const Picture& p :
         {LANGUAGE_BACK,   WARNING_BACK,       WARNING_RULE,         MENU_BACK,         MENU_NOTE,
          MENU_TITLE_RULE, RESULTS_BACK,       RESULTS_SHEET,        BLOOD_SMEAR,       MENU_FOLDER,
          STICKY_NOTE,     OPTIONS_BOX,        OPTIONS_ROW,          CHECK_TICK,        SLIDER_TRACK,
          SLIDER_KNOB,     DETAILS_FOLDER,     PAUSE_FOLDER,         PAUSE_TAB,         PAUSE_SHEET,
          FILM_LEADER,     FILM_LOGO,          FILM_HUMAN,           FILM_DOPPELGANGER, FILM_BUILDING,
          FILM_ARROW,      FILM_BLOOD,         FILM_OFFICE,          FILM_HENRY,        RECORD_PAGE_1,
          RECORD_PAGE_2,   RECORD_TILE_LOCKED, RECORD_TILE_UNLOCKED, RECORD_HOVER_CARD})
        out.emplace_back(p.name);
    for (const Picture& p : FILM_HIGHLIGHTS) out.emplace_back(p.name);
    // Frames count from 1, and the last number is included.
    for (int i = 1; i <= FILM_EYE_KINDS; ++i) out.push_back(pictures::frame(FILM_EYE.name, i));
    // Eight controls with four looks each give 32 names, grouped by control.
    for (const Picture& p : {FOLDER_TAB, CHECK_BOX, INK_BUTTON, INK_BUTTON_WIDE, INK_BUTTON_SMALL,
                             CARD_BUTTON, LINK_BUTTON, RECORD_CLOSE})
        for (std::string_view look :
             {std::string_view(""), pictures::HOVER, pictures::PRESSED, pictures::DISABLED})
            out.push_back(pictures::look(p.name, look));
    return out;
}

}  // namespace screen_pictures

}  // namespace game::art
