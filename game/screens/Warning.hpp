// The warning screen before the main menu: flashing lights, and the story is fiction. It fades in,
// stays, fades out and leads to the menu; a click anywhere leads on half a second later.
#pragma once

#include "engine/core/Node2D.hpp"
#include "engine/nodes/Label.hpp"
#include "engine/nodes/Timer.hpp"
#include "game/screens/ScreenKit.hpp"
#include "game/state/loading_screen.hpp"

namespace game::screens {

class Warning final : public engine::Node2D {
public:
    static constexpr double TWEEN_TIME = 1.0;
    static constexpr int MENU_SCENE = scene_number::MENU;
    static constexpr double LEAVE_DELAY = 0.5;
    // How long the warning stays fully shown.
    static constexpr double SHOWN_TIME = 4.0;

    Warning();
    void ready() override;
    void process(double dt) override;

    void _first_tween();
    void _tween_finish();
    void _on_timer_timeout();
    bool click_flag = true;

private:
    void build_scene();
    void go_to_menu();

    engine::Label* warning_ = nullptr;
    engine::Label* text_ = nullptr;
    engine::Timer* timer_ = nullptr;
    engine::AudioPlayer* accept_ = nullptr;
    SceneExit exit_;
};

}  // namespace game::screens
