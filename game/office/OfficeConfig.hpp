// What differs from one office to another: the day office is DAY_OFFICE; the night office brings its
// own value. Everything else about the office (layout, timings, the desk) is the same for both and
// stays a constant of OfficeCore.
#pragma once

#include "game/office/phone_calls_lines.hpp"
#include "game/state/loading_screen.hpp"

namespace game {

// An inclusive range of one draw of the shift plan.
struct DrawRange {
    int min = 0, max = 0;
};

struct OfficeConfig {
    const char* node_name;                    // name of the scene's root node
    DrawRange residents;                      // residents on today's list
    DrawRange not_today_attempts;             // draws of residents who come although not on today's list
    DrawRange specials;                       // the clown and Chester
    DrawRange doppelgangers;                  // doppelgangers in the queue
    int results_scene;                        // scene number written at the end of every shift
    double music_offset_db;                   // the office music plays this far under the music level
    int sound_count;                          // sounds of the numbered office table (0 .. sound_count - 1)
    bool doppelgangers_of_those_out = false;  // every doppelganger copies a resident who is out
    // Who answers the building's phones, and what they say.
    CallReplies call_replies = day_call_reply;
};

inline constexpr OfficeConfig DAY_OFFICE{
    .node_name = "Office",
    .residents = {4, 7},
    .not_today_attempts = {1, 3},
    .specials = {0, 2},
    .doppelgangers = {3, 5},
    .results_scene = scene_number::RESULTS,
    .music_offset_db = 0,
    .sound_count = 53,
};

}  // namespace game
