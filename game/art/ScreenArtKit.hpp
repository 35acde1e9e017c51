// What the screens' drawing files share: the table they fill and the paper and ink habits of the
// screens (on top of the office's PictureKit).
#pragma once

#include "game/art/PictureKit.hpp"
#include "game/art/ScreenPictures.hpp"

namespace game::art::detail {

inline void add(Table& table, const screen_pictures::Picture& p, Painter painter, Finish finish = {}) {
    add(table, p.name, p.w, p.h, std::move(painter), finish);
}
inline void add_button(Table& table, const screen_pictures::Picture& p, ButtonPainter painter) {
    add_button(table, p.name, p.w, p.h, std::move(painter));
}

// A wobbly closed outline through the corners of a rectangle, the way scissors cut it: each edge
// bows a little, by amounts fixed by the seed.
void cut_rect_path(cairo_t* cr, double x, double y, double w, double h, uint32_t seed, double wobble = 4);
// A fluorescent tube with its halo, centred at (cx, cy).
void screen_tube(cairo_t* cr, double cx, double cy, double len, double glow = 0.35);
// Strips of tape holding a paper's corner.
void tape(cairo_t* cr, double cx, double cy, double len, double angle);
// A red drawing pin with its shadow.
void pin(cairo_t* cr, double cx, double cy, double r = 16);
// Scribbled ink lines standing for handwriting (no letters), inside the rectangle.
void scribbles(cairo_t* cr, double x, double y, double w, double h, int lines, Color ink, uint32_t seed);

void add_screen_backdrops(Table& table);
void add_screen_papers(Table& table);
void add_record_pictures(Table& table);
void add_film_pictures(Table& table);

}  // namespace game::art::detail
