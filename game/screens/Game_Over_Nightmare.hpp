// Game_Over_Nightmare (scene 8): the night results screen. The results sheet without a rank: it says
// whether the nightmare won or was defeated, asks for no advertisement, and Play again goes straight
// into another night.
#pragma once

#include "game/screens/ResultsSheet.hpp"

namespace game {

class Game_Over_Nightmare final : public ResultsSheet {
public:
    Game_Over_Nightmare();

    static constexpr int OFFICE_SCENE = scene_number::NIGHT_OFFICE;
    // The entity strikes at the second resident removed in a night.
    static constexpr int RESIDENTS_KILLED_BY_THE_STRIKE = 2;

protected:
    bool _shift_lost() const override;
    void _grade_shift(bool lost) override;
};

}  // namespace game
