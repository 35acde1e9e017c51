// Mia Stone and her fiancé Dr. W. Afton of F03-01 dress as a pair: the same wine red and cream, so
// they read as a couple, while head, hair and skin tell them apart at a glance.
#pragma once

#include "game/art/Figure.hpp"
#include "game/art/Palette.hpp"

namespace game {

inline art::FigureDescription engaged_couple_look() {
    art::FigureDescription f;
    f.clothes = {art::ClothesStyle::Cardigan, art::Color::hex(0x7a2f3a), art::Color::hex(0xdcd1b0), false};
    f.eyes.right.iris = f.eyes.left.iris = art::palette::IRIS_GREEN;
    return f;
}

}  // namespace game
