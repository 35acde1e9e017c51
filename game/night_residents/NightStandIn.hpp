// A night stand-in: the night template with generic lines and a generic variant table (every kind
// of flaw once), on the member's night record and a figure drawn from the record's appearance,
// until the member's own unit replaces it.
#pragma once

#include <string>

#include "game/night_residents/NightUnit.hpp"

namespace game {

// `script` is the member's scene name ("Xezbet"), as in the night roster.
NightUnit make_night_stand_in(const std::string& script);

}  // namespace game
