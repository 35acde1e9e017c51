// The night office's values of what differs between offices.
#pragma once

#include "game/nightmare/NightCalls.hpp"
#include "game/office/OfficeConfig.hpp"

namespace game {

inline constexpr OfficeConfig NIGHT_OFFICE{
    .node_name = "Office_Nightmare",
    .residents = {4, 7},
    .not_today_attempts = {1, 3},
    .specials = {0, 2},
    .doppelgangers = {4, 6},
    .results_scene = scene_number::NIGHT_RESULTS,
    .music_offset_db = 8,
    .sound_count = 57,
    .doppelgangers_of_those_out = true,
    .call_replies = night_call_reply,
};

}  // namespace game
