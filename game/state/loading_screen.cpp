#include "game/state/loading_screen.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/SceneTree.hpp"
#include "engine/nodes/Label.hpp"
#include "engine/nodes/Sprite.hpp"
#include "engine/nodes/Timer.hpp"
#include "game/state/Global.hpp"

namespace game {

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
    timer_->start();
}

void LoadingScreen::_on_timer_timeout() {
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
