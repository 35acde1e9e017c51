// The automatic player's view of the office: what is shown and usable, read from the scene's nodes
// and the office's public state, and the moves a player makes there, each one click or drag at a
// time (a policy calls one move per decision and looks again once the hands are free).
#pragma once

#include <string>
#include <vector>

#include "engine/core/SceneTree.hpp"
#include "game/office/OfficeCore.hpp"
#include "tools/sim/Hands.hpp"

namespace sim {

class Desk final {
public:
    // `visitor_still_frames`: for how many frames the visitor under `Characters` has not moved.
    Desk(engine::SceneTree& tree, game::OfficeCore& office, Hands& hands, int visitor_still_frames)
        : tree_(tree), office_(office), hands_(hands), still_frames_(visitor_still_frames) {}

    game::OfficeCore& office() const { return office_; }
    Hands& hands() const { return hands_; }
    engine::Node* node(const std::string& path) const { return office_.find(path); }
    bool shown(const std::string& path) const;
    // Shown and taking the pointer: a button that is enabled and not transparent, a live zone.
    bool usable(const std::string& path) const;
    // Queues a click on the control when it is usable.
    bool click(const std::string& path);

    // --- what the player sees ---
    // Whoever stands first under `Characters` (the agent during the briefing and the cleaning).
    game::Visitor* visitor() const;
    // A resident or doppelganger stands at the window: it is there and has stopped walking.
    bool visitor_at_window() const;
    bool dialogue_shown() const { return shown(DIALOGUE); }
    bool briefing() const;
    // The game is paused (the pause panel is open, for example after the flyer's link).
    bool paused() const { return tree_.paused; }
    bool alarm_on() const { return office_.is_alarm_on(); }
    bool door_locked() const;
    bool cleaning() const { return office_.is_3312_active; }
    bool phone_up() const;
    bool shutter_at_rest() const;
    // The paper on top of the office's stack of open papers (-1: none).
    int top_paper() const { return office_.papers_open_list.back(); }
    bool checklist_shown() const { return shown(CHECKLIST); }
    bool checklist_minimized() const { return office_.checklist_minimize_flag; }
    bool mark_shown(bool cross, int row) const;

    // --- moves: each queues at most one click or drag and says whether it did ---
    bool skip();
    // Presses Continue on the pause panel once it has come to rest.
    bool resume();
    bool close_top_paper();
    bool hang_up();
    // Opens (or restores) the checklist, sets each row as asked (true cross, false tick) and presses
    // the complete button. Returns false once nothing is left to do for that checklist.
    bool fill_checklist(const std::vector<bool>& crosses);
    bool unlock();
    bool lock();
    // One step of raising the alarm and calling the D.D.D. on 3312; `skip_wait` presses Skip once
    // the agency answers.
    bool call_cleaning(bool skip_wait);
    // One step of letting the visitor in from whatever state the desk is in.
    bool settle_by_door();
    // Dials one digit: grabs its hole and pulls the dial round past its stop.
    bool dial_digit(int digit);

private:
    static constexpr const char* DIALOGUE = "Camera/Text";
    static constexpr const char* CHECKLIST = "Camera/Checklist";
    bool clear_desk();

    engine::SceneTree& tree_;
    game::OfficeCore& office_;
    Hands& hands_;
    int still_frames_;
};

}  // namespace sim
