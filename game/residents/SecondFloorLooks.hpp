// Looks that related residents of the second floor share, so a couple or a mother and her
// daughter come from one description and differ only where their records do.
#pragma once

#include "game/art/Figure.hpp"
#include "game/art/Palette.hpp"

namespace game {

// Arnold and Gloria Schmicht: round faces, short hair, the same warm skin and matching plum
// and cream clothes.
inline art::FigureDescription schmicht_look() {
    art::FigureDescription f;
    f.head = art::HeadShape::Round;
    f.skin = art::palette::SKIN_ROSY;
    f.hair = art::HairStyle::Short;
    f.nose = {art::NoseShape::Round, 1.0};
    return f;
}

// Nacha and Anastacha Mikaelys: round faces, the same pale freckled family skin and dark red hair.
inline art::FigureDescription mikaelys_look() {
    art::FigureDescription f;
    f.head = art::HeadShape::Round;
    f.skin = art::palette::SKIN_PALE;
    f.hair_color = art::palette::HAIR_GINGER;
    return f;
}

}  // namespace game
