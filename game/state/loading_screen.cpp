#include "game/state/loading_screen.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/SceneTree.hpp"
#include "engine/nodes/Label.hpp"
#include "engine/nodes/Sprite.hpp"
#include "engine/nodes/Timer.hpp"
#include "game/content.hpp"
#include "game/sound/SoundNames.hpp"
#include "game/state/Global.hpp"

namespace game {

namespace {

// The music a scene plays from its first frame, or nothing. A track takes longer than a frame to
// make, so it is made while this screen shows and the scene does not wait for it.
std::string_view music_of(int scene) {
    switch (scene) {
        case scene_number::MENU:
            return sound_names::MUSIC_MENU;
        case scene_number::OFFICE:
            return sound_names::MUSIC_OFFICE;
        case scene_number::NIGHT_OFFICE:
            return sound_names::MUSIC_NIGHT_OFFICE;
        case scene_number::RESULTS:
            return sound_names::MUSIC_RESULTS;
        case scene_number::RECORD:
            return sound_names::MUSIC_RECORDS;
        default:
            return {};
    }
}

}  // namespace

// Scene description: the dark lobby after hours, one tired bulb over the word.
LoadingScreen::LoadingScreen() : engine::Node2D("Loading_screen") {
    add<engine::ColorRect>("Background", engine::Vec2{engine::VIEW_WIDTH, engine::VIEW_HEIGHT},
                           engine::Color{0.03, 0.03, 0.04, 1.0});
    auto& glow = add<engine::ColorRect>("Glow", engine::Vec2{700, 420}, engine::Color{0.55, 0.5, 0.3, 0.07});
    glow.position = {610, 330};
    auto& cord = add<engine::ColorRect>("Cord", engine::Vec2{4, 330}, engine::Color{0.12, 0.12, 0.12, 1.0});
    cord.position = {958, 0};
    auto& bulb = add<engine::ColorRect>("Bulb", engine::Vec2{28, 36}, engine::Color{0.86, 0.8, 0.52, 1.0});
    bulb.position = {946, 330};

    auto& text = add<engine::Label>("Text", LOADING_TEXT[0]);
    text.position = {560, 600};
    text.size = {800, 80};
    text.style.size = 48;
    text.style.color = {0.78, 0.74, 0.6, 1.0};
    text.style.align = engine::HAlign::Center;
    text.style.box_width = 800;
    text_ = &text;

    auto& timer = add<engine::Timer>("Timer", SAFETY_TIME, /*one_shot=*/true);
    timer.timeout.connect(*this, [this] { _on_timer_timeout(); });
    timer_ = &timer;
}

void LoadingScreen::ready() {
    Global& g = Global::of(*this);
    if (!loaded_) {
        g.load_settings();
        loaded_ = true;
    }
    if (g.language >= 0 && g.language < static_cast<int>(LOADING_TEXT.size()))
        text_->set_text(LOADING_TEXT[static_cast<size_t>(g.language)]);
    if (const std::string_view music = music_of(g.scene); !music.empty())
        tree()->sounds().make_ahead(std::string(music));
    // Likewise the pictures it shows from its first frame, on the picture workers; those only
    // the scene before showed are let go of.
    const std::vector<std::string> opening = opening_pictures(g.scene, g.language);
    tree()->textures().keep_only(opening);
    for (const std::string& name : opening) tree()->textures().make_ahead(name);
    timer_->start();
}

void LoadingScreen::process(double) {
    if (waiting_for_pictures_ && !tree()->textures().making_ahead()) _on_timer_timeout();
}

void LoadingScreen::_on_timer_timeout() {
    // On a slow machine this screen stays until the next scene's pictures are made, so no frame
    // of that scene waits on them.
    waiting_for_pictures_ = tree()->textures().making_ahead();
    if (waiting_for_pictures_) return;
    Global& g = Global::of(*this);
    if (g.save_file_exist && g.is_first_load) {
        g.scene = scene_number::WARNING;
        g.is_first_load = false;
    }
    if (g.scene < 0 || g.scene >= static_cast<int>(SCENES.size())) return;
    const std::string name = SCENES[static_cast<size_t>(g.scene)];
    if (!tree()->scenes().has(name)) {
        engine::log_info("Scene " + std::to_string(g.scene) + " (" + name + ") is not in the game yet");
        return;
    }
    tree()->change_scene(name);
}

}  // namespace game
