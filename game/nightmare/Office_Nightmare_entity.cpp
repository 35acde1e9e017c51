// The entity that the night's removed residents feed: it wakes behind the window at the first, and
// strikes at the second (its face rushes at the player, the view goes black, the night is over).
// The card-game clown's kill ends a night in the same dark, sooner.
#include "engine/core/SceneTree.hpp"
#include "engine/core/Tween.hpp"
#include "engine/nodes/AnimatedSprite.hpp"
#include "engine/nodes/Sprite.hpp"
#include "game/art/NightPictureNames.hpp"
#include "game/art/PictureNames.hpp"
#include "game/nightmare/Office_Nightmare.hpp"
#include "game/office/OfficeLayers.hpp"

namespace game {

namespace pics = art::pictures;

namespace {

// The entity stands behind the window in the corridor's own units, its feet on the corridor floor.
constexpr engine::Vec2 ENTITY_PLACE{30, -200};
constexpr double EVOLUTION_FPS = 2.0, MAX_FPS = 1.2;

}  // namespace

void Office_Nightmare::_build_entity_nodes() {
    auto& body = get<engine::Node2D>("Background/Back").add<engine::AnimatedSprite>("Entity");
    body.position = ENTITY_PLACE;
    body.z_index = 1;
    body.visible = false;
    std::vector<std::string> evolution, max;
    for (int i = 1; i <= pics::NIGHT_ENTITY_EVOLUTION_FRAMES; ++i)
        evolution.push_back(pics::frame(pics::NIGHT_ENTITY, i));
    for (int i = 1; i <= pics::NIGHT_ENTITY_MAX_FRAMES; ++i)
        max.push_back(pics::frame(pics::NIGHT_ENTITY, pics::NIGHT_ENTITY_EVOLUTION_FRAMES + i));
    body.add_animation("EVOLUTION", {evolution, EVOLUTION_FPS, false});
    body.add_animation("MAX", {max, MAX_FPS, true});

    auto& layer = get<engine::Node2D>("Camera").add<engine::Node2D>("Entity");
    layer.z_index = LAYER_ENTITY_FACE;
    auto& face = layer.add<engine::Sprite>("Face", std::string(pics::NIGHT_ENTITY_FACE));
    face.scale = ENTITY_FACE_START_SCALE;
    face.visible = false;

    get<engine::AudioPlayer>("Squishy").finished.connect(*this, [this] { _on_squishy_finished(); });
}

void Office_Nightmare::entity() {
    const int killed = G().chars_killed_level;
    auto& body = get<engine::AnimatedSprite>("Background/Back/Entity");
    if (killed == 1 && !body.visible) {
        body.visible = true;
        _play_sfx(OfficeSound::Squishy);
        body.play("EVOLUTION");
        return;
    }
    // The strike runs once a night; a later call (the wait's step after the same removal) does nothing.
    if (killed < 2 || strike_started_) return;
    strike_started_ = true;
    tree()->after(*this, ENTITY_STRIKE_DELAY, [this] {
        _play_sfx(OfficeSound::WindowBreak);
        _play_sfx(OfficeSound::Entity);
        _play_sfx(OfficeSound::EntityVoice);
        auto& face = get<engine::Sprite>("Camera/Entity/Face");
        face.visible = true;
        tree()
            ->create_tween(face)
            ->tween_property(face, "scale", ENTITY_FACE_FINAL_SCALE, TWEEN_FAST_TIME)
            .tween_callback([this] { black_out(); });
    });
}

void Office_Nightmare::_go_dark() {
    dark_ = true;
    get<engine::AudioPlayer>("Background_SFX").stop();
    get("Camera/Game_Over").visible = true;
    get("Camera/Game_Over/Black").visible = true;
    _play_sfx(OfficeSound::Bite);
}

void Office_Nightmare::black_out() {
    _go_dark();
    auto& g = G();
    if (g.achievements_2["ENTITY"] == 0) {
        g.achievements_2["ENTITY"] = 1;
        // Its toast is the one thing seen in the dark.
        get<engine::Node2D>("Camera/Trophie").z_index = LAYER_GAME_OVER + LAYER_GAME_OVER_BLACK + 1;
        _show_unlock_achievement("ENTITY");
    }
    tree()->after(*this, TWEEN_TIME * 2,
                  [this] { tree()->after(*this, TWEEN_TIME, [this] { _open_results_scene(); }); });
}

void Office_Nightmare::kill_by_clown() {
    if (dark_) return;
    _play_sfx(OfficeSound::WindowBreak);
    _go_dark();
    tree()->after(*this, TWEEN_TIME * 2, [this] { _open_results_scene(); });
}

}  // namespace game
