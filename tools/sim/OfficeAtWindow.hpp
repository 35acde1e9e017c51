// The day office with its first visitor standing at the window: the frame the benchmarks measure
// and the look tests compare.
#pragma once

#include "game/office/Office.hpp"
#include "tools/sim/HeadlessGame.hpp"

namespace sim {

// Opens the office, skips the briefing, and steps until the first resident or doppelganger has
// stood still at the window for a second. Returns the office, or null if none came.
game::Office* office_with_visitor(HeadlessGame& game);

game::Office* office_of(HeadlessGame& game);

}  // namespace sim
