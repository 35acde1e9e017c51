// The day office: the office core with the day's configuration and the core's own steps.
#pragma once

#include "game/office/OfficeCore.hpp"

namespace game {

class Office final : public OfficeCore {
public:
    Office() : OfficeCore(DAY_OFFICE) {}

    // The scene the day shift ends in: the results screen.
    static constexpr int GAME_OVER_SCENE = DAY_OFFICE.results_scene;
};

}  // namespace game
