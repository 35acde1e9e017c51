// Lines several residents share word for word.
#pragma once

#include "game/residents/ResidentUnit.hpp"

namespace game {

// Off today's list: the same sentence the office gives a resident who had to leave for work.
inline Lines3 work_emergency_excuse() {
    return {{"I'm not on today's list because I had to leave due to an emergency at work."},
            {"No estoy en la lista de hoy porque tuve que salir por una emergencia en el trabajo."},
            {"我不在今天的名单上，因为工作上有急事，我不得不出去。"}};
}

}  // namespace game
