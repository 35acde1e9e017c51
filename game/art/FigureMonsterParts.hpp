// The doppelganger parts by family, each drawn in its part's space. draw_monster_part hands a part
// to the family that knows its kind.
#pragma once

#include <cairo.h>

#include <string>

#include "game/art/FigureLayout.hpp"

namespace game::art::detail {

// Where a moving eye looks in each frame of its "Moving" animation.
engine::Vec2 eye_look_of(const std::string& frame);
// How far a talking frame opens a mouth: 0 for the still picture, 1..3 for Talk1..Talk3.
int mouth_open_of(const std::string& frame);

// What every doppelganger part is drawn from: the part, the look it copies, that look's head,
// its scale, the part's own size and where it sits.
struct MonsterDraw {
    const PartSpec& part;
    const FigureDescription& f;
    HeadGeometry g;
    double s;
    double size;
    engine::Vec2 at;
};
inline MonsterDraw monster_draw(const PartSpec& p) {
    const HeadGeometry g = head_geometry(*p.look);
    return {p, *p.look, g, g.s, p.extra ? p.extra->size : 1.0, p.anchor};
}

// Eyes that should not be there: monster eyes, extra eyes, the cyclops eye, crowds of eyes.
bool draw_eye_growth(cairo_t* cr, const MonsterDraw& d, const std::string& frame);
// Wounds of the skin: holes, worms, blood, the open skull, the bare skull, seams, veins.
bool draw_wound(cairo_t* cr, const MonsterDraw& d, const std::string& frame);

// A trunk hanging from between the eyes, tusks beside it; `frame` picks the genuine one or a fake.
void draw_trunk(cairo_t* cr, const MonsterDraw& d, const std::string& frame);

// A mouth as a wound: swollen sore lips round a dark pit full of long uneven teeth. half_width
// and the opening are in the caller's units; `torn` splits the corners into the cheeks.
void wound_mouth(cairo_t* cr, double cx, double cy, double half_width, double open, Color skin, bool torn,
                 double line);

}  // namespace game::art::detail
