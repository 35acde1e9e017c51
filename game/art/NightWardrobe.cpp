/*
 * Gives a figure description its night look: dress overwrites the skin, irises, lips, hair and
 * clothes in place, while other_eyes returns an altered copy and leaves its argument as it was.
 */
#include "game/art/NightWardrobe.hpp"

namespace game::art::night {

engine::Color skin(Skin s) {
    switch (s) {
        case Skin::Ash:
            return {0.62, 0.6, 0.64};
        case Skin::Bruise:
            return {0.55, 0.45, 0.6};
        case Skin::Bile:
            return {0.6, 0.66, 0.42};
        case Skin::Ember:
            return {0.66, 0.3, 0.26};
        case Skin::Corpse:
            return {0.72, 0.74, 0.7};
    }
    // Reached only by a value outside the enum, which then gets the Ash colour.
    return {0.62, 0.6, 0.64};
}

void dress(FigureDescription& f, Skin s, engine::Color iris, const Tenant& tenant) {
    f.skin = skin(s);
    f.eyes.right.iris = f.eyes.left.iris = iris;
    f.mouth.lip_color = LIPS_DARK;
    f.hair_color = HAIR_NIGHT;
    f.clothes = {tenant.clothes, tenant.main, tenant.accent, tenant.tie};
}

FigureDescription other_eyes(const FigureDescription& f, EyeShape shape, engine::Color iris, double size) {
    FigureDescription g = f;
    g.eyes.shape = shape;
    // Zero or a negative size keeps the copied one.
    if (size > 0) g.eyes.size = size;
    g.eyes.right.iris = g.eyes.left.iris = iris;
    return g;
}

}  // namespace game::art::night
