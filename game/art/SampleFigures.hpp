// One figure per day resident, drawn from what the resident's folder says about their looks.
#pragma once

#include <string_view>
#include <vector>

#include "game/art/Figure.hpp"

namespace game::art {

// The figure of a day resident by list key ("Roman_Dadurudu"); null for any other key.
// Its name is the resident's photo name ("Roman" for Char_Roman_Small_Photo).
const FigureDescription* sample_figure(std::string_view resident_key);

// All twenty, in the order of the residents' list.
const std::vector<FigureDescription>& sample_figures();
const std::vector<std::string_view>& sample_resident_keys();

}  // namespace game::art
