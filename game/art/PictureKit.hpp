// Small helpers for the drawing files of the office table.
#pragma once

#include <cairo.h>

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/art/Canvas.hpp"
#include "game/art/Draw.hpp"
#include "game/art/OfficeArt.hpp"
#include "game/art/PictureNames.hpp"

namespace game::art::detail {

using Table = std::vector<std::pair<std::string, PictureMaker>>;
using Painter = std::function<void(cairo_t*, int w, int h)>;

// What a picture's painter would draw over all of it last: darkened edges, then grain, as
// vignette() and grain() at its end. Laid on as the canvas finishes the picture, in the one pass
// over its pixels that turns them into the engine's form.
struct Finish {
    double vignette = 0;  // its strength; none at 0
    double grain = 0;     // likewise
    uint32_t grain_seed = 1;
};

// A picture of a fixed size drawn by one function.
inline std::shared_ptr<const engine::Image> paint(int w, int h, const Painter& painter,
                                                  const Finish& finish = {}) {
    Canvas canvas(w, h);
    painter(canvas.cr(), w, h);
    if (finish.vignette <= 0 && finish.grain <= 0) return canvas.image();
    const RowTouch darken = finish.vignette > 0 ? vignette_rows(w, h, finish.vignette) : RowTouch{};
    const RowTouch speckle = finish.grain > 0 ? grain_rows(finish.grain, finish.grain_seed) : RowTouch{};
    return canvas.image([&](uint32_t* row, int y, int width) {
        if (darken) darken(row, y, width);
        if (speckle) speckle(row, y, width);
    });
}

inline void add(Table& table, std::string_view name, int w, int h, Painter painter, Finish finish = {}) {
    table.emplace_back(std::string(name),
                       PictureMaker([w, h, painter, finish] { return paint(w, h, painter, finish); },
                                    {static_cast<double>(w), static_cast<double>(h)}));
}

enum class ButtonLook { Normal, Hover, Pressed, Disabled };
using ButtonPainter = std::function<void(cairo_t*, int w, int h, ButtonLook)>;

// The four looks of a button under NAME, NAME_hover, NAME_pressed and NAME_disabled.
inline void add_button(Table& table, std::string_view name, int w, int h, ButtonPainter painter) {
    const std::pair<std::string_view, ButtonLook> looks[] = {{"", ButtonLook::Normal},
                                                             {pictures::HOVER, ButtonLook::Hover},
                                                             {pictures::PRESSED, ButtonLook::Pressed},
                                                             {pictures::DISABLED, ButtonLook::Disabled}};
    for (const auto& [suffix, look] : looks)
        add(table, pictures::look(name, suffix), w, h,
            [painter, look](cairo_t* cr, int ww, int hh) { painter(cr, ww, hh, look); });
}

// The colour of a control in one of its looks: lighter under the pointer, darker pressed, grey
// and flat when it cannot be used.
inline Color look_color(Color c, ButtonLook look) {
    switch (look) {
        case ButtonLook::Hover:
            return mix(c, palette::TUBE_LIGHT, 0.22);
        case ButtonLook::Pressed:
            return shadow_of(c);
        case ButtonLook::Disabled:
            return mix(c, palette::METAL_DARK, 0.65);
        case ButtonLook::Normal:
            break;
    }
    return c;
}

// A plain rounded button face with its look; labels are drawn by the engine on top.
inline void button_face(cairo_t* cr, int w, int h, ButtonLook look, Color c, double radius = 18) {
    const double sink = look == ButtonLook::Pressed ? 4 : 0;
    shape(
        cr, [&](cairo_t* k) { rounded_rect_path(k, 6, 10, w - 12, h - 16, radius); }, palette::NEAR_BLACK, 0,
        0);
    shape(
        cr, [&](cairo_t* k) { rounded_rect_path(k, 6, 4 + sink, w - 12, h - 16, radius); },
        look_color(c, look), look == ButtonLook::Pressed ? 0 : 7);
}

// Chester's badge: a gold shield with a star, centred at (cx, cy), r about half its height.
void draw_badge(cairo_t* cr, double cx, double cy, double r);
// The two-coloured ribbon a won badge of w x h hangs from, in its upper half.
void badge_ribbon(cairo_t* cr, int w, int h, Color left, Color right);

// A sheet of paper with its grain, slightly uneven so it looks handled.
inline void paper_sheet(cairo_t* cr, double x, double y, double w, double h, Color c = palette::PAPER) {
    shadow_under(
        cr, [&](cairo_t* k) { rounded_rect_path(k, x + 8, y + 10, w, h, 6); },
        with_alpha(palette::NEAR_BLACK, 0.35), x + 4, y + 3, x + w - 3, y + h - 2);
    shape(
        cr,
        [&](cairo_t* k) {
            cairo_move_to(k, x + 4, y);
            cairo_line_to(k, x + w, y + 3);
            cairo_line_to(k, x + w - 3, y + h);
            cairo_line_to(k, x, y + h - 2);
            cairo_close_path(k);
        },
        c, 10);
}

}  // namespace game::art::detail
