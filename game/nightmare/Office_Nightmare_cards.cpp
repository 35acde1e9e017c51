// The night office's side of the card-game clown: the text pacing and the cleaning when he is at the
// window, the desk cleared for the match, and his kill.
#include "engine/core/SceneTree.hpp"
#include "engine/nodes/AudioPlayer.hpp"
#include "engine/nodes/Button.hpp"
#include "game/nightmare/Office_Nightmare.hpp"

namespace game {

namespace {

constexpr int SOUND_BITE = 49, SOUND_GLASS_BREAK = 56;
constexpr double KILL_BLACKOUT = 2.0;

}  // namespace

Clownba* Office_Nightmare::clownba() const { return dynamic_cast<Clownba*>(current_visitor()); }

void Office_Nightmare::_after_last_line() {
    if (cards_->keeps_speech_box()) return;
    OfficeCore::_after_last_line();
    cards_->after_speech();
}

void Office_Nightmare::_stop_tutorial() {
    // With the desk cleared for the card game, the briefing's flag belongs to the clown's rules.
    if (current_char == CLOWNBA) {
        cards_->end_rules();
        return;
    }
    OfficeCore::_stop_tutorial();
}

void Office_Nightmare::_finish_cleaning(Visitor* removed) {
    // The agency does not take the card-game clown: he is impaled instead and comes back.
    if (removed && removed == clownba()) {
        is_3312_active = false;
        cards_->impale();
        return;
    }
    OfficeCore::_finish_cleaning(removed);
}

void Office_Nightmare::show_skip(bool visible) { get<engine::Node2D>("Camera/Text/Skip").visible = visible; }

void Office_Nightmare::clear_desk_for_cards() {
    _ui_disabled(true);
    // Only the papers that are open are put away: a close by the player's own control would do more
    // (the secrets paper's close moves it and saves the records).
    _on_exit_pressed();
    for (int f = 0; f < 3; ++f)
        if (get<engine::Node2D>(std::string("Camera/Folder_") + "ABC"[f]).visible)
            folders()._on_exit_pressed(f);
    if (get<engine::Node2D>("Camera/Morvasco").visible) _on_exit_morvasco_pressed();
    if (get<engine::Node2D>("Camera/Today_list").visible) _on_today_exit_pressed();
    for (const char* path :
         {"Background/Work_Area/Today_list/Today_List_Sprite", "Camera/Morvasco",
          "Background/Work_Area/Morvasco/Morvasco_Button", "Background/Danger/Button_Danger",
          "Background/Danger/Case_Close", "Background/Danger/Case_Open",
          "Background/Work_Area/Today_list/Today_List_Button", "Background/Work_Area/Checklists/Paper",
          "Background/Folder_A", "Background/Folder_B", "Background/Folder_C",
          "Background/Work_Area/Door_Access/Unlock", "Background/Work_Area/Door_Access/Lock",
          "Background/Work_Area/Phone_Body", "Background/Work_Area/Door_Access"})
        get<engine::Node2D>(path).visible = false;
    phone().call_button().visible = false;
}

void Office_Nightmare::kill_by_clown() {
    if (clown_kill_started_) return;
    clown_kill_started_ = true;
    _play_sfx(SOUND_GLASS_BREAK);
    get<engine::AudioPlayer>("Background_SFX").stop();
    get<engine::Node2D>("Camera/Game_Over").visible = true;
    get<engine::Node2D>("Camera/Game_Over/Black").visible = true;
    _play_sfx(SOUND_BITE);
    tree()->after(*this, KILL_BLACKOUT, [this] {
        G().scene = _results_scene();
        tree()->change_scene(LOADING_DIR);
    });
}

}  // namespace game
