// Looks that related residents of the third floor share, so a father and his son or a married
// couple come from one description and differ only where their records do.
#pragma once

#include "game/art/Figure.hpp"
#include "game/art/Palette.hpp"

namespace game {

// Steven and Mclooy Rudboys, son and father: the same ruddy skin, the family's big nose, grey
// eyes and straight brows.
inline art::FigureDescription rudboys_look() {
    art::FigureDescription f;
    f.skin = art::Color::hex(0xd4a488);
    f.nose = {art::NoseShape::Big, 1.3};
    f.eyes.right.iris = f.eyes.left.iris = art::palette::IRIS_GREY;
    f.eyebrows = {art::BrowShape::Straight, 1.2, 2, std::nullopt};
    return f;
}

// Alf and Rafttellyn Cappuccin, husband and wife: both with the big nose their folders name, and
// clothes of the same wine red and cream.
inline art::FigureDescription cappuccin_look() {
    art::FigureDescription f;
    f.nose = {art::NoseShape::Big, 1.2};
    f.eyes.right.iris = f.eyes.left.iris = art::palette::IRIS_BROWN;
    f.clothes.main = art::Color::hex(0x6e2435);
    f.clothes.accent = art::Color::hex(0xe6dcc3);
    return f;
}

}  // namespace game
