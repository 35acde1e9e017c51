// What the building's phones answer at night: the night resident at home in the dialled flat, or the
// D.D.D. on 3312 as by day.
#pragma once

#include "game/office/phone_calls_lines.hpp"

namespace game {

// The night's replies (OfficeConfig::call_replies of the night office). Every flat reply has two
// lines: the speaker's name, then who is out, that both are in, or that no visitor is expected.
// Xezbet on 1152 case 3 and Anazareth on 6996 case 1 add that the absent flat-mate forgot her
// earrings when that flat-mate stands at the window, genuine and without them.
const CallLines* night_call_reply(int number, int call_case, const Visitor* at_window);

}  // namespace game
