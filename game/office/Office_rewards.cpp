// The clown's flyer, Chester's quiz box, the badge and the achievement toast.
#include "engine/core/SceneTree.hpp"
#include "engine/core/Tween.hpp"
#include "engine/nodes/Particles.hpp"
#include "engine/platform/Platform.hpp"
#include "game/office/OfficeCore.hpp"
#include "game/screens/Pause.hpp"
#include "game/screens/Trophie.hpp"

namespace game {

// The flyer is recorded and saved as soon as it is handed over, without waiting for the player to
// open it. The achievement is granted while its entry is still 0, so the toast doesn't come back
// with a later flyer.
void OfficeCore::show_morvasco() {
    _play_sfx(OfficeSound::Paper);
    n("Background/Work_Area/Morvasco").visible = true;
    auto& g = G();
    g.morvasco = true;
    g.save_record();
    if (g.achievements["MORVASCO"] == 0) {
        g.achievements["MORVASCO"] = 1;
        _show_unlock_achievement("MORVASCO");
    }
}

// Opens the flyer as slot 7 of the papers list, with the same blocking steps as the ID card.
void OfficeCore::_on_morvasco_button_pressed() {
    _set_last_mouse_position();
    _play_sfx(OfficeSound::Paper);
    papers_list_update(7, 0);
    auto& view = n<engine::Node2D>("Camera/Morvasco");
    view.position = G().fixed_camera ? MORVASC_OPEN_POS_FIXED : MORVASC_OPEN_POS;
    view.visible = true;
    _set_case_danger_button_status();
    _ui_disabled(true);
    n("Background/Work_Area/Morvasco/Morvasco_Sprite").visible = false;
    _set_ui_phone_disabled(true);
}

void OfficeCore::_on_exit_morvasco_pressed() {
    _set_mouse_new_position();
    papers_list_update(7, 1);
    _play_sfx(OfficeSound::Paper);
    n("Camera/Morvasco").visible = false;
    if (_nothing_on_camera()) _ui_disabled(false);
    // The desk flyer not yet being at its final place marks the first close. That close runs the
    // first-close step and moves the flyer 0.05 seconds later; after that the positions match and
    // this part is skipped.
    if (n<engine::Node2D>("Background/Work_Area/Morvasco").position != MORVASCO_FINAL_POS) {
        _on_paper_7_first_close();
        tree()->after(*this, 0.05, [this] {
            n<engine::Node2D>("Background/Work_Area/Morvasco").position = MORVASCO_FINAL_POS;
        });
    }
    if (current_char == "Clown") {
        // Cleared at once, so that closing the flyer again doesn't send the visitor away a second
        // time.
        current_char.clear();
        tree()->after(*this, 0.5, [this] {
            // The visitor is looked up when the half second is over, not before, since it may be
            // gone by then.
            if (Visitor* clown = current_visitor()) clown->delete_visitor();
        });
    }
}

void OfficeCore::_on_url_pressed() {
    // Only the build's own http(s) address ever leaves the game, through the platform's browser call.
    const std::string url = _paper_7_url();
    if (engine::is_safe_web_url(url)) tree()->platform().open_url(url);
    // The pause panel opens even if the address was refused.
    n<Pause>("Camera/Pause").on_pause_button_pressed();
}

// Keyboard focus goes with the box: taken when it appears, given back when it goes, so typing
// doesn't land in a hidden field.
void OfficeCore::text_box(bool value) {
    n("Camera/Question").visible = value;
    auto& field = n<engine::LineEdit>("Camera/Question/TextEdit");
    if (value)
        field.grab_focus();
    else
        field.release_focus();
}

// Hands the typed answer to the current visitor, together with the number of the text it belongs
// to.
void OfficeCore::_on_submit_pressed() {
    if (!n("Camera/Question").visible) return;
    // Closing the box first makes a second submit stop at the check above, so an answer is judged
    // once.
    text_box(false);
    auto& field = n<engine::LineEdit>("Camera/Question/TextEdit");
    // One line only: a pasted line break never reaches the judge.
    std::string answer;
    // Line breaks are dropped, not replaced by spaces: "a", a break and "b" become "ab".
    for (char c : field.text)
        if (c != '\n' && c != '\r') answer += c;
    // Emptied for the next question. The answer was copied before this, so it isn't lost.
    field.text.clear();
    if (Visitor* chester = current_visitor())
        chester->test_answer(answer, chester->get_current_text_number());
}

void OfficeCore::reset_var_answer(bool value) { is_answer_text = value; }
void OfficeCore::reset_var_is_chester_question(bool value) { is_chester_question = value; }
void OfficeCore::reset_var_is_all_question_ok(bool value) { is_all_question_ok = value; }

// Shows the badge over a blocked desk, which stays blocked until the player takes the badge in
// _on_button_gold_pressed. The badge is kept before the animation begins, so it doesn't depend on
// the animation finishing.
void OfficeCore::win_badge() {
    _ui_disabled(true);
    n("Camera/Badge").visible = true;
    _keep_badge();
    auto& badge = n<engine::Node2D>("Camera/Badge/Badge");
    tree()->create_tween(badge)->tween_property(badge, "scale", engine::Vec2{1, 1}, 0.25);
    _emit_gold();
}

void OfficeCore::_emit_gold() {
    _play_sfx(OfficeSound::Badge);
    _play_sfx(OfficeSound::MagicDust);
    n<engine::Particles>("Camera/Badge/Gold").restart();
    _unlock_badge_achievement();
}

void OfficeCore::_keep_badge() {
    auto& g = G();
    g.badge = true;
    // Saved at once, so leaving the shift through the pause panel keeps it.
    g.save_record();
}

// The effects play at each win, but the toast comes just while the entry is still 0.
void OfficeCore::_unlock_badge_achievement() {
    auto& g = G();
    if (g.achievements["CHESTER_QUIZ"] == 0) {
        g.achievements["CHESTER_QUIZ"] = 1;
        _show_unlock_achievement("CHESTER_QUIZ");
    }
}

// Ends what win_badge began: the badge moves from the camera to the office, the desk is freed and
// the visitor, if still there, goes on to the next question.
void OfficeCore::_on_button_gold_pressed() {
    _play_sfx(OfficeSound::BadgeTaken);
    n("Camera/Badge").visible = false;
    n("Background/Badge").visible = true;
    chester_good_bye = false;
    _ui_disabled(false);
    if (Visitor* chester = current_visitor()) chester->next_question();
}

// The caller must have set the achievement's entry already, because the save comes first and
// writes what is there at that moment.
void OfficeCore::_show_unlock_achievement(const std::string& key) {
    G().save_achievements();
    // The trophy queues its toasts: each one runs its whole four seconds.
    screens::Trophie::show(*camera_, key, [this] { _play_sfx(OfficeSound::MagicDust); });
}

}  // namespace game
