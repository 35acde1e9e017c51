// Stand-ins the office uses while the real scene of that name is not registered: the D.D.D. agent
// and a plain resident at the window. Each offers only the calls the
// office makes, so a shift can be played from start to end with them.
#pragma once

#include <string>

#include "engine/core/Node2D.hpp"
#include "game/office/VisitorOps.hpp"

namespace game {

class Office;

// The D.D.D. agent: briefs the player (code 1) and reports a finished cleaning (code 0).
class StandInAgent final : public Visitor {
public:
    StandInAgent();
    void change_current_text(int code) override;
    void play_random_sfx() override;
    void delete_visitor(bool skip_ad = false) override;
    void ready() override;
};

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
    std::string number_id_, id_exp_date_, apartment_en_, apartment_es_, reason_;
};

}  // namespace game
