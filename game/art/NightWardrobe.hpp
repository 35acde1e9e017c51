// The night's tenants: monsters in tenants' clothes. Skins no living person has, eyes that glow,
// and the plain clothes of someone who lives upstairs, so each night resident reads at once as a
// monster and as the tenant of its flat. Every night figure is dressed from here.
#pragma once

#include "game/art/Figure.hpp"

namespace game::art::night {

// The skins of the night, each far from every day resident's.
enum class Skin { Ash, Bruise, Bile, Ember, Corpse };
engine::Color skin(Skin s);

// Glowing irises the night uses, and the dark lips and hair that go with them.
inline constexpr engine::Color EYE_RED{0.82, 0.08, 0.05};
inline constexpr engine::Color EYE_AMBER{0.93, 0.62, 0.08};
inline constexpr engine::Color EYE_BILE{0.62, 0.85, 0.12};
inline constexpr engine::Color LIPS_DARK{0.32, 0.08, 0.12};
inline constexpr engine::Color HAIR_NIGHT{0.08, 0.07, 0.09};

// The tenant's clothes: faded, a little too neat, in the night's dark colours.
struct Tenant {
    ClothesStyle clothes = ClothesStyle::Cardigan;
    engine::Color main{0.16, 0.12, 0.14};
    engine::Color accent{0.42, 0.09, 0.08};
    bool tie = false;
};

// Dresses a figure for the night: the skin, both irises, dark lips and hair, and the clothes.
void dress(FigureDescription& f, Skin s, engine::Color iris, const Tenant& tenant);

// The same figure with other eyes, both irises one colour: a doppelganger's look. `size` 0 keeps
// the figure's.
FigureDescription other_eyes(const FigureDescription& f, EyeShape shape, engine::Color iris, double size = 0);

}  // namespace game::art::night
