/*
 * Lets a genuine resident answer one question in its own way: when the case applies, the lines are
 * appended, the question is marked answered and true stops the template from adding its answer.
 */
#include "game/residents/ResidentLines.hpp"

#include "game/residents/DayVisitor.hpp"
#include "game/state/Global.hpp"

namespace game {

std::function<bool(DayVisitor&, int code)> own_spanish_entry_answer(std::vector<std::string> lines) {
    // The closure owns the lines, since it outlives this call.
    return [lines = std::move(lines)](DayVisitor& v, int code) {
        Global& g = Global::of(v);
        // Once answered, false lets the template give its repeat answer.
        if (code != 3 || v.is_doppelganger || g.language != SPANISH_VALUE || v.dont_show_entry_request ||
            g.is_entry_request_wrong_answer)
            return false;
        v.append(lines);
        g.is_entry_request_wrong_answer = true;
        return true;
    };
}

bool hatless_answer(DayVisitor& v, int code, int wife_slot, const Lines3& call_wife, const Lines3& trust_me) {
    Global& g = Global::of(v);
    if (v.is_doppelganger || code != 2 || v.hat_visible() || g.is_appearance_wrong_answer) return false;
    // The at-home list, not today's: she may be home although not on the list.
    const bool wife_home =
        list_has(*g.char_at_home_list, Global::CHAR_LIST.at(static_cast<size_t>(wife_slot)));
    v.append(v.lines(wife_home ? call_wife : trust_me));
    g.is_appearance_wrong_answer = true;
    return true;
}

}  // namespace game
