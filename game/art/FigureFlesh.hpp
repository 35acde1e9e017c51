// The flesh the doppelganger parts are made of: wet eyes in swollen lids, holes with raised sore
// rims, worms, old blood. Each helper draws in the coordinates it is given and takes the
// resident's skin, so a wound reads as the resident's own skin gone wrong.
#pragma once

#include <cairo.h>

#include <cstdint>

#include "engine/core/Math.hpp"
#include "game/art/Palette.hpp"

namespace game::art::detail {

// An eye that should not be there: a wet ball in a socket of swollen lids, veined, its white gone
// yellow. `gaze` is where the pupil looks (-1..1); `dead` fixes a small pupil straight ahead and
// pulls the lids back so the whole white stares.
struct WetEye {
    engine::Vec2 at;
    double rx = 25, ry = 19;
    Color iris = palette::IRIS_BROWN;
    engine::Vec2 gaze{0, 0};
    bool dead = false;
    uint32_t seed = 1;
};
void wet_eye(cairo_t* cr, const WetEye& eye, Color skin);

// A hole in the skin: a raised, irritated rim, a dark shaft whose far wall catches the light.
void skin_hole(cairo_t* cr, engine::Vec2 at, double r, Color skin);
// Only the rim's near half, laid over whatever comes out of the hole so it comes from inside.
void skin_hole_lip(cairo_t* cr, engine::Vec2 at, double r, Color skin);

// A pale segmented worm from `base` along a curve to `tip`, bending through c1 and c2, thick at
// the base. Its mouth is the dark ring at the tip.
void worm(cairo_t* cr, engine::Vec2 base, engine::Vec2 c1, engine::Vec2 c2, engine::Vec2 tip, double thick);

// A run of old blood from `from` down by `length`, pooled at the start and beaded at the end.
void blood_run(cairo_t* cr, engine::Vec2 from, double length, double width, double sway);
// An irregular stain of old blood, wet in its middle.
void blood_stain(cairo_t* cr, engine::Vec2 at, double rx, double ry, uint32_t seed);

// A tube of flesh along a curve from `a` to `d` bending through b and c, half as wide as
// `half_from` at a and `half_to` at d: a neck, a stalk, a limb. `folds` creases cross it, crowded
// where it bends most.
void flesh_tube(cairo_t* cr, engine::Vec2 a, engine::Vec2 b, engine::Vec2 c, engine::Vec2 d, double half_from,
                double half_to, Color skin, int folds);

// A fold of skin arched over an eye at c: from half to each side, `drop` under its top `lift`.
void lid_crease(cairo_t* cr, engine::Vec2 c, double half, double drop, double lift, Color color,
                double width);
// Something dark running down from `from` in a thin wavering line.
void trickle(cairo_t* cr, engine::Vec2 from, double length, Color color, double width);

// Skin gone sore: a blush of inflamed flesh, no outline.
void inflamed(cairo_t* cr, engine::Vec2 at, double rx, double ry, Color skin, double strength);

}  // namespace game::art::detail
