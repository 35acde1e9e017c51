// Pause: the folder inside each office (node `Camera/Pause`) that flies in, pauses the game and
// offers Continue, Menu, Quit, the two volume sliders and the accessibility check buttons. It talks
// back to its office (its grandparent) through PauseHost.
#pragma once

#include <array>

#include "engine/core/Node2D.hpp"
#include "game/screens/ScreenKit.hpp"
#include "game/state/loading_screen.hpp"

namespace engine {
class Button;
class Label;
class Slider;
}  // namespace engine

namespace game {

class Global;

// What the panel asks of its office.
class PauseHost {
public:
    virtual ~PauseHost() = default;
    // false when opening (before the pause), true on Continue (still paused); the office hides or
    // restores its desk buttons by the pause state at the call.
    virtual void pause_button_action(bool value) = 0;
    virtual void _set_sound_music_level() = 0;
    virtual void fixed_camera() = 0;
    virtual void small_text() = 0;
};

class Pause final : public engine::Node2D {
public:
    Pause();

    static constexpr engine::Vec2 PAUSE_FOLDER_INITIAL_POS{-1350, -970};
    static constexpr double PAUSE_FOLDER_INITIAL_ROT = 180.0;
    static constexpr engine::Vec2 PAUSE_FOLDER_FINAL_POS{0, 0};
    static constexpr double PAUSE_FOLDER_FINAL_ROT = 0.0;
    static constexpr double TWEEN_TIME = 0.6;
    static constexpr double TWEEN_TIME_UNPAUSED = 0.75;
    static constexpr int MENU_SCENE = scene_number::MENU;
    static constexpr engine::Vec2 SIZE_960X540{960, 540};
    static constexpr engine::Vec2 SIZE_1280X720{1280, 720};
    static constexpr engine::Vec2 SIZE_1920X1080{1920, 1080};

    int current_screen = 0;
    engine::Vec2 screen_size;

    void ready() override;

    // What the offices call.
    void set_language();
    void set_sounds_pause();
    void on_pause_button_pressed();

    // Handlers wired in the scene.
    void _on_continue_pressed();
    void _on_menu_pressed();
    void _on_quit_pressed();
    void _on_circle_slider_01_value_changed(double value);
    void _on_circle_slider_02_value_changed(double value);
    void _on_circle_slider_01_drag_ended(bool changed);
    void _on_circle_slider_02_drag_ended(bool changed);
    void _on_check_button_pressed(int number);  // 1..8

    void _play_sfx(int n);
    void _disabled_buttons(bool value);
    void _check_buttons_state();

    bool controls_enabled() const;

private:
    void build();
    void _pause_animation(bool opening);
    void _window_size(int option);
    PauseHost* host() const;
    Global& global() const;

    engine::Node2D* menu_folder_ = nullptr;
    engine::Label* word_label_ = nullptr;
    engine::Node2D* content_ = nullptr;
    engine::Button* continue_ = nullptr;
    engine::Button* menu_ = nullptr;
    engine::Button* quit_ = nullptr;
    engine::Label* title_ = nullptr;
    engine::Label* label_sound_ = nullptr;
    engine::Label* label_music_ = nullptr;
    engine::Label* label_sound_text_ = nullptr;
    engine::Label* label_sound_text2_ = nullptr;
    engine::Label* label_dialog_text_ = nullptr;
    engine::Slider* slider_sound_ = nullptr;
    engine::Slider* slider_music_ = nullptr;
    std::array<engine::Button*, 8> check_buttons_{};
    std::array<engine::Node2D*, 8> check_marks_{};
    screens::SfxTable sfx_;  // 0 unused, 1 accept, 2 select, 3 check, 4 folder
    screens::SceneExit exit_;
};

}  // namespace game
