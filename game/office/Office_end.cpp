// The end of the shift: the shutter comes down, or, if a doppelganger got in, the player is taken.
#include "engine/core/SceneTree.hpp"
#include "engine/core/Tween.hpp"
#include "game/office/OfficeCore.hpp"

namespace game {

// Picks the ending by whether any doppelganger got in. Both branches finish in _to_game_over,
// which leads to the results scene.
void OfficeCore::_game_over() {
    // A desk cleared for the night's card game stays cleared (disabling it would show its papers).
    if (n("Background/Work_Area/Door_Access").visible) _ui_disabled(true);
    if (G().doppel_entered_level > 0) {
        auto& layer = n("Camera/Game_Over");
        layer.visible = true;
        // Must be set before _to_game_over runs, since that method reads it to tell the two
        // endings apart.
        death_layer_shown_ = true;
        _play_sfx(OfficeSound::DeathVoice);
        auto& left = n<engine::Node2D>("Camera/Game_Over/Left_Hand");
        auto& right = n<engine::Node2D>("Camera/Game_Over/Right_Hand");
        auto tween = tree()->create_tween(*this);
        tween->tween_property(left, "position", LEFT_HAND_FINAL_POS, TWEEN_TIME);
        // parallel() makes the right hand move along with the left one, so _scale_hands follows
        // once both have arrived.
        tween->parallel().tween_property(right, "position", RIGHT_HAND_FINAL_POS, TWEEN_TIME);
        tween->tween_callback([this] { _scale_hands(); });
    } else {
        _play_sfx(OfficeSound::Shutter);
        auto& shutter = *nodes_.shutter;
        tree()
            ->create_tween(shutter)
            ->tween_property(shutter, "position", SECURE_WINDOW_FINAL_POS_Y, TWEEN_FAST_TIME)
            .tween_callback([this] { _to_game_over(); });
    }
}

// Holds the hands still for TWEEN_FAST_TIME, then grows both within a tenth of a second. The nodes
// are looked up inside the delayed call, so no reference to a local has to outlive this method.
void OfficeCore::_scale_hands() {
    tree()->after(*this, TWEEN_FAST_TIME, [this] {
        auto& left = n<engine::Node2D>("Camera/Game_Over/Left_Hand");
        auto& right = n<engine::Node2D>("Camera/Game_Over/Right_Hand");
        auto tween = tree()->create_tween(*this);
        tween->tween_property(left, "scale", SCALE_HANDS, 0.1);
        tween->parallel().tween_property(right, "scale", SCALE_HANDS, 0.1);
        tween->tween_callback([this] { _to_game_over(); });
    });
}

// Waits 1.0 second after the shutter ending. After the hands, the black screen and the bite add
// 2.0, so the results come after 3.0 seconds.
void OfficeCore::_to_game_over() {
    double wait = 1.0;
    if (death_layer_shown_) {
        n<engine::AudioPlayer>("Background_SFX").stop();
        n("Camera/Game_Over/Black").visible = true;
        _play_sfx(OfficeSound::Bite);
        wait += 2.0;
    }
    tree()->after(*this, wait, [this] { _open_results_scene(); });
}

void OfficeCore::_open_results_scene() {
    // Later calls return here, so the scene change is started once.
    if (scene_change_started_) return;
    scene_change_started_ = true;
    // Stored before the change, because change_scene is handed just the loading scene and not the
    // final target.
    G().scene = _results_scene();
    tree()->change_scene(LOADING_DIR);
}

}  // namespace game
