// The night stand-ins' figures, drawn with the figure kit from what their folder records say about
// their looks and dressed from the night wardrobe; a member's own unit draws its own. Each is named
// by its photo name ("Xezbet"), so its photos are Char_Xezbet_Small_Photo and so on.
#pragma once

#include <vector>

#include "game/art/Figure.hpp"

namespace game {

const std::vector<art::FigureDescription>& night_figures();

}  // namespace game
