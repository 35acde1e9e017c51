// The resident the office brings to the window while that resident's own scene is not registered:
// it offers only the calls the office makes, so a shift can be played from start to end.
#pragma once

#include <string>

#include "engine/core/Node2D.hpp"
#include "game/office/VisitorOps.hpp"

namespace game {

class Office;

// A resident at the window: walks up, hands over its papers, answers the checklist's questions,
// walks in through the unlocked door and books its outcome.
class StandInResident final : public Visitor {
public:
    explicit StandInResident(int slot);
    void ready() override;
    void process(double dt) override;
    void make_doppelganger() override;
    void change_current_text(int code) override;
    void delete_free() override;
    void play_random_sfx() override;

private:
    void _first_words();
    void _walk_in();
    void _record_update();
    int slot_;
    std::string key_;
    bool arrived_ = false, speak_flag_ = true, leaving_ = false, recorded_ = false;
    std::string number_id_, id_exp_date_, apartment_en_, apartment_es_, reason_, photo_;
};

}  // namespace game
