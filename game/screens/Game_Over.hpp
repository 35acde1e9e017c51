// Game_Over (scene 5): the day results screen. Ranks the shift from S to F on the results sheet and
// asks for an interstitial advertisement when it opens.
#pragma once

#include "game/screens/ResultsSheet.hpp"

namespace game {

class Game_Over final : public ResultsSheet {
public:
    Game_Over();

    static constexpr int OFFICE_SCENE = scene_number::OFFICE;

protected:
    bool _shift_lost() const override;
    void _grade_shift(bool lost) override;
    void _on_opened() override;
};

}  // namespace game
