/*
 * Reads the office's nodes and public state to tell what a player can see and use, and turns each
 * move into at most one click or drag queued on Hands. Longer jobs, such as the checklist or the
 * cleaning call, store no progress: each call looks at the office afresh and picks the next step.
 * A false result means that nothing was queued.
 */
#include "tools/sim/Desk.hpp"

#include <algorithm>

#include "engine/core/Control.hpp"
#include "engine/nodes/Button.hpp"
#include "game/office/dial.hpp"
#include "game/screens/Pause.hpp"
#include "game/state/Global.hpp"
#include "tools/sim/Controls.hpp"

namespace sim {

namespace {
constexpr int DDD_DIGITS[4] = {3, 3, 1, 2};
// A pull goes this many degrees past the digit's stop, over this many frames.
constexpr double DIAL_OVERSHOOT = 8;
constexpr int DIAL_PULL_FRAMES = 16;
// A visitor who has not moved for this many frames has stopped at the window.
constexpr int STANDING_FRAMES = 6;
}  // namespace

bool Desk::shown(const std::string& path) const {
    engine::Node* n = node(path);
    return n && n->is_visible_in_tree();
}

bool Desk::usable(const std::string& path) const {
    engine::Node* n = node(path);
    if (!n || !n->is_visible_in_tree() || !n->can_process()) return false;
    if (auto* b = dynamic_cast<engine::Button*>(n); b && b->disabled) return false;
    if (auto* c = dynamic_cast<engine::Control*>(n); c && c->mouse_filter == engine::MouseFilter::Ignore)
        return false;
    if (auto* z = dynamic_cast<engine::PointerZone*>(n)) return z->takes_pointer();
    return true;
}

bool Desk::click(const std::string& path) {
    if (!usable(path)) return false;
    hands_.click(*node(path));
    return true;
}

game::Visitor* Desk::visitor() const { return office_.current_visitor(); }

bool Desk::visitor_at_window() const {
    game::Visitor* v = visitor();
    // The count is fixed when the Desk is built: 5 keeps this false for as long as that Desk is
    // used, 6 lets it be true.
    return v && office_.is_neighbor_on() && !v->is_queued_for_deletion() && still_frames_ >= STANDING_FRAMES;
}

bool Desk::briefing() const { return game::Global::of(office_).start_tutorial; }

bool Desk::door_locked() const { return game::Global::of(office_).is_door_locked; }

bool Desk::phone_up() const { return office_.phone().is_phone_UI_active; }

// Both ends are compared exactly, so a shutter still sliding between them is not at rest, and the
// alarm and call button steps wait for it.
bool Desk::shutter_at_rest() const {
    auto* s = dynamic_cast<engine::Node2D*>(node(paths::SHUTTER));
    return s && (s->position == game::OfficeCore::SECURE_WINDOW_INITIAL_POS_Y ||
                 s->position == game::OfficeCore::SECURE_WINDOW_FINAL_POS_Y);
}

bool Desk::mark_shown(bool cross, int row) const {
    return shown(cross ? paths::cross_mark(row) : paths::check_mark(row));
}

bool Desk::skip() { return click(paths::SKIP); }

bool Desk::resume() {
    auto* folder = dynamic_cast<engine::Node2D*>(node(paths::PAUSE_FOLDER));
    if (!folder || folder->position != game::Pause::PAUSE_FOLDER_FINAL_POS) return false;
    return click(paths::PAUSE_CONTINUE);
}

bool Desk::close_top_paper() {
    const int top = top_paper();
    if (top < 0 || top > 7) return false;
    return click(paths::paper_exit(top));
}

bool Desk::hang_up() { return phone_up() && click(paths::HANG_UP); }

// One click a call, in a fixed order: open, restore, uncover, mark, complete. crosses needs at
// least four entries. With {true, false, false, true} and no marks shown yet, four calls mark rows
// 1 to 4, and once those marks show a fifth presses complete.
bool Desk::fill_checklist(const std::vector<bool>& crosses) {
    if (!checklist_shown()) return click(paths::CHECKLIST_DESK);
    if (checklist_minimized()) return click(paths::CHECKLIST_MINIMIZE);
    if (top_paper() != 3 && close_top_paper()) return true;
    for (int row = 1; row <= 4; ++row) {
        const bool cross = crosses[static_cast<size_t>(row - 1)];
        if (!mark_shown(cross, row)) return click(cross ? paths::cross_row(row) : paths::check_row(row));
    }
    return click(paths::CHECKLIST_COMPLETE);
}

bool Desk::unlock() { return door_locked() && click(paths::UNLOCK); }

bool Desk::lock() { return !door_locked() && click(paths::LOCK); }

bool Desk::clear_desk() {
    if (top_paper() != -1) return close_top_paper();
    return false;
}

bool Desk::dial_digit(int digit) {
    const std::string hole = paths::dial_hole(digit);
    if (!usable(hole)) return false;
    // Pull the hole round the dial, clockwise, a little past its stop, as a finger does.
    const game::Dial& dial = office_.dial();
    const double to = game::Dial::stop_angle(digit) + DIAL_OVERSHOOT;
    std::vector<engine::Vec2> path;
    // Counts from 1 because the press already holds the hole at its start; the last point is the
    // full angle. For a stop at 120 degrees, to is 128 and each frame adds 8.
    for (int i = 1; i <= DIAL_PULL_FRAMES; ++i)
        path.push_back(dial.hole_view_position(digit, to * i / DIAL_PULL_FRAMES));
    hands_.drag_path(*node(hole), path);
    return true;
}

bool Desk::call_cleaning(bool skip_wait) {
    if (cleaning()) return skip_wait && skip();
    if (!alarm_on()) {
        if (phone_up()) return hang_up();
        if (clear_desk()) return true;
        // The closed glass case covers the danger button, so the case is clicked first unless
        // button_pressed says that was done.
        auto* glass = dynamic_cast<engine::Button*>(node(paths::CASE));
        if (glass && !glass->button_pressed) return click(paths::CASE);
        return shutter_at_rest() && click(paths::DANGER);
    }
    if (!phone_up()) return shutter_at_rest() && click(paths::CALL_BUTTON);
    auto& phone = office_.phone();
    auto& dial = office_.dial();
    if (phone.tutorial_phone || dial.is_rotating || dial.did_click) return false;
    const auto& number = dial.call_number;
    // The length is tested first, which keeps the comparison within the four digits. {3, 3} is on
    // track and 1 comes next; {3, 1} is not, so the phone is hung up.
    const bool on_track = number.size() <= 4 && std::equal(number.begin(), number.end(), DDD_DIGITS);
    if (!on_track || number.size() == 4) return hang_up();  // a wrong number, or 3312 not answered: again
    return dial_digit(DDD_DIGITS[number.size()]);
}

bool Desk::settle_by_door() {
    if (cleaning()) return false;
    // The danger button that raised the alarm is pressed again here, once the phone is down;
    // papers and the lock wait until the alarm is off.
    if (alarm_on()) {
        if (phone_up()) return hang_up();
        return shutter_at_rest() && click(paths::DANGER);
    }
    if (phone_up()) return hang_up();
    if (clear_desk()) return true;
    return unlock();
}

}  // namespace sim
