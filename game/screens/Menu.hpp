// The main menu (scene 2): the title and its click prompt, then Play (the game-mode folder),
// Record, Options (the options folder) and Quit. Every opening starts from scratch: the shift state
// is reset and the records and achievements are read again from disk.
#pragma once

#include "engine/core/Camera.hpp"
#include "engine/core/Node2D.hpp"
#include "engine/nodes/Button.hpp"
#include "engine/nodes/Label.hpp"
#include "game/screens/ScreenKit.hpp"
#include "game/state/loading_screen.hpp"

namespace game::screens {

class OptionsFolder;

class Menu final : public engine::Node2D {
public:
    static constexpr Vec2 CAMERA_POS{960, 540};
    static constexpr double CAMERA_MIN_X = 780, CAMERA_MAX_X = 1150;
    static constexpr double CAMERA_MIN_Y = 480, CAMERA_MAX_Y = 590;
    static constexpr double TIME_ON_TWEEN = 1.0;
    static constexpr int TUTORIAL_SCENE = scene_number::TUTORIAL;
    static constexpr int NIGHTMARE_MODE = 9;
    static constexpr int RECORD_SCENE = scene_number::RECORD;
    static constexpr Vec2 GAME_MODES_FOLDER_INITIAL_POS{0, -50};
    static constexpr Vec2 GAME_MODES_FOLDER_FINAL_POS{-850, -50};
    // With the fixed camera the whole menu is drawn smaller, so its wide wall fits the view.
    static constexpr Vec2 FIXED_CAMERA_SCALE{0.84, 0.9};
    static constexpr double LEAVE_DELAY = 0.5;
    // Folder controls answer from this long after the press that opens (or closes) a folder.
    static constexpr double CONTROLS_DELAY = 1.1;
    static constexpr double GAME_MODE_OPEN_DELAY = 0.1;

    enum Sfx { SELECT = 0, ACCEPT = 1, PICK_UP_FOLDER = 2, CHECK_WRITE = 3 };

    Menu();
    void ready() override;
    void process(double dt) override;

    // Offered to the options folder.
    void _disable_menu(bool value);
    void _set_language();
    void _set_sound_music_level();
    void _fixed_camera();
    void _play_sfx(int n) { sfx_.play(n); }

    // Pointer and press handlers of the main buttons.
    void _on_play_pressed();
    void _on_record_pressed();
    void _on_options_pressed();
    void _on_quit_pressed();
    void _on_main_button_mouse_entered(engine::Button& button);
    void _on_main_button_mouse_exited(engine::Button& button);

    // The game-mode folder.
    void _game_mode_open();
    void _on_arcade_pressed() { choose_mode_tab(0); }
    void _on_game_mode_02_pressed() { choose_mode_tab(1); }
    void _on_game_mode_03_pressed() { choose_mode_tab(2); }
    void _on_game_mode_04_pressed() { choose_mode_tab(3); }
    void _on_game_mode_05_pressed() { choose_mode_tab(4); }
    void _on_play_arcade_pressed();
    void _on_nightmare_play_pressed();
    void _on_menu_aracde_mouse_entered();
    void _on_menu_aracde_mouse_exited();
    void _on_menu_arcade_pressed();
    void _camera_movement();

    bool click_flag = true;
    SceneExit& scene_exit() { return exit_; }

private:
    void build_scene();
    void build_background(engine::Node2D& stage);
    void build_game_mode_folder(engine::Node2D& camera);
    void choose_mode_tab(int tab);
    void set_game_mode_buttons_disabled(bool value);
    void nightmare_start();
    void first_click();

    engine::Node2D* stage_ = nullptr;
    engine::Camera2D* camera_ = nullptr;
    engine::Node2D* game_mode_ = nullptr;
    OptionsFolder* options_ = nullptr;
    engine::Label* click_ = nullptr;
    engine::AudioPlayer* music_ = nullptr;
    SfxTable sfx_;
    SceneExit exit_;
};

}  // namespace game::screens
