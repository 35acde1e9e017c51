// What the building's phones answer: one set of lines per number and case, in the three languages.
#pragma once

#include "game/Language.hpp"

namespace game {

class Visitor;

// Lines of a call in the three languages.
using CallLines = Lines3;

// An office's replies: the lines that answer `number` in `call_case`, or null when nobody answers.
// `at_window` is the visitor at the window (or null); only the few replies that remark on the visitor
// read it. Each office gives its phone one of these (OfficeConfig::call_replies).
using CallReplies = const CallLines* (*)(int number, int call_case, const Visitor* at_window);

// The day residents' replies. The wife on 1152 case 1 and on 4258 case 3 says that her husband left
// his hat at home when he stands at the window, genuine and without it.
const CallLines* day_call_reply(int number, int call_case, const Visitor* at_window);

// The day's answer of `number` in `call_case` (case 1 of 3312 is the agency sending a cleaning). For
// 1152 case 1 and 4258 case 3, `hat_at_home` picks the wife's longer answer about her husband's
// hat. Null when nobody answers (case 0 of a flat) or for a number and case with no answer.
const CallLines* call_lines(int number, int call_case, bool hat_at_home = false);

}  // namespace game
