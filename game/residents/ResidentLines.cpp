#include "game/residents/ResidentLines.hpp"

#include "game/residents/DayVisitor.hpp"
#include "game/state/Global.hpp"

namespace game {

std::function<bool(DayVisitor&, int code)> own_spanish_entry_answer(std::vector<std::string> lines) {
    return [lines = std::move(lines)](DayVisitor& v, int code) {
        Global& g = Global::of(v);
        if (code != 3 || v.is_doppelganger || g.language != SPANISH_VALUE || v.dont_show_entry_request ||
            g.is_entry_request_wrong_answer)
            return false;
        v.append(lines);
        g.is_entry_request_wrong_answer = true;
        return true;
    };
}

}  // namespace game
