// The main menu's behaviour: the opening, the first click, the camera, the main buttons and the
// game-mode folder. The options folder is its own node (OptionsFolder).
#include "game/screens/Menu.hpp"

#include <algorithm>

#include "engine/core/SceneTree.hpp"
#include "game/screens/OptionsFolder.hpp"
#include "game/state/AdService.hpp"
#include "game/state/Global.hpp"

namespace game::screens {

namespace {

// Node names under the stage, not the visible texts, so a lookup works in every language. They
// must match the names given in build_scene().
const char* MAIN_BUTTONS[] = {"Play", "Record", "Options", "Quit"};
const char* MODE_TABS[] = {"Arcade", "Game_mode_02", "Game_mode_03", "Game_mode_04", "Game_mode_05"};
// Paths below the game-mode folder. Next_modes is absent because its panel has no buttons.
const char* MODE_BUTTONS[] = {"Arcade_mode/Play", "Nightmare_mode/Play", "Arcade_mode/Menu",
                              "Nightmare_mode/Menu"};

}  // namespace

// The order of the opening is the one the rest of the game relies on.
void Menu::ready() {
    Global& g = Global::of(*this);
    g.reset_values();
    g.init_review_service();
    g.ad_service().initialize();
    if (auto overlay = tree()->scenes().create("Scenes/ConnectionTest")) add_child(std::move(overlay));
    g.load_record();
    g.load_achievements();
    _fixed_camera();
    click_flag = true;
    camera_->position = CAMERA_POS;
    options_->set_sliders_from_levels();
    _set_language();
    _set_sound_music_level();
    music_->play();
}

void Menu::process(double) {
    // The music level is read again each frame, so a change is heard at once. The effects' level
    // changes only through _set_sound_music_level().
    music_->set_volume_db(Global::of(*this).music_level);
    _camera_movement();
    if (click_flag && tree()->input().is_action_pressed("mouse_click")) first_click();
}

// A button still held from the screen before counts as the first click.
void Menu::first_click() {
    // Cleared before anything else: process() tests the flag each frame, and a button held down
    // would otherwise start the opening again and again.
    click_flag = false;
    _play_sfx(ACCEPT);
    Global::of(*this).RequestReview();
    auto fade = tree()->create_tween(*this);
    fade->set_parallel(true);
    fade->tween_property(*click_, "modulate:a", 0.0, TIME_ON_TWEEN);
    for (const char* name : MAIN_BUTTONS) {
        auto& b = stage_->get<engine::Button>(name);
        // The buttons answer from this moment, while their fade from transparent has only begun.
        b.disabled = false;
        fade->tween_property(b, "modulate:a", 1.0, TIME_ON_TWEEN);
    }
    // In a parallel tween, chain() makes the callback wait for all the fades, so the prompt is
    // hidden only once it has faded out.
    fade->chain().tween_callback([this] { click_->visible = false; });
}

void Menu::_camera_movement() {
    if (Global::of(*this).fixed_camera) return;
    const Vec2 p = tree()->pointer_view_position();
    // The pointer's place is used as the camera's target and held within a small range: a pointer
    // at (0, 0) gives (780, 480), and one at (1920, 1080) gives (1150, 590).
    camera_->position = {std::clamp(p.x, CAMERA_MIN_X, CAMERA_MAX_X),
                         std::clamp(p.y, CAMERA_MIN_Y, CAMERA_MAX_Y)};
}

void Menu::_fixed_camera() {
    if (Global::of(*this).fixed_camera) {
        // Only the stage is scaled. The folders hang from the camera and keep their full size. The
        // offset comes to (151.2, 54), which cancels the wall's scaled corner at (-151.2, -54).
        stage_->scale = FIXED_CAMERA_SCALE;
        // The wall's top-left corner (-180, -60) lands on the view's.
        stage_->position = {180 * FIXED_CAMERA_SCALE.x, 60 * FIXED_CAMERA_SCALE.y};
        // _camera_movement() returns early in this mode, so a camera left off centre by the
        // pointer has to be put back here.
        camera_->position = CAMERA_POS;
    } else {
        stage_->scale = {1, 1};
        stage_->position = {0, 0};
    }
}

void Menu::_set_sound_music_level() {
    const Global& g = Global::of(*this);
    sfx_.set_volume_db(g.sound_level);
    music_->set_volume_db(g.music_level);
}

void Menu::_disable_menu(bool value) {
    for (const char* name : MAIN_BUTTONS) stage_->get<engine::Button>(name).disabled = value;
}

void Menu::_on_main_button_mouse_entered(engine::Button& button) {
    // A disabled button makes no sound but still gets its hover outline.
    if (!button.disabled) _play_sfx(SELECT);
    set_outline(button, look::OUTLINE_HOVER);
}

void Menu::_on_main_button_mouse_exited(engine::Button& button) { set_outline(button, look::OUTLINE_REST); }

void Menu::_on_play_pressed() {
    _play_sfx(ACCEPT);
    _play_sfx(PICK_UP_FOLDER);
    // The main buttons stay off for as long as the folder is open; _on_menu_arcade_pressed() turns
    // them on again.
    _disable_menu(true);
    auto slide = tree()->create_tween(*this);
    slide->tween_property(*game_mode_, "position", GAME_MODES_FOLDER_FINAL_POS, TIME_ON_TWEEN);
    // The callback runs after the 1.0 s slide and then waits another 0.1 s, so the folder's
    // controls answer 1.1 s after the press, the same as CONTROLS_DELAY.
    slide->tween_callback([this] { _game_mode_open(); });
    Global::of(*this).Show_Intertitial();
}

void Menu::_game_mode_open() {
    tree()->after(*this, GAME_MODE_OPEN_DELAY, [this] { set_game_mode_buttons_disabled(false); });
}

void Menu::_on_record_pressed() {
    _play_sfx(ACCEPT);
    exit_.leave_after(*this, LEAVE_DELAY, [this] { open_scene(*this, RECORD_SCENE); });
}

void Menu::_on_options_pressed() { options_->open(); }

void Menu::_on_quit_pressed() {
    _play_sfx(ACCEPT);
    exit_.leave_after(*this, LEAVE_DELAY, [this] { tree()->quit(); });
}

void Menu::set_game_mode_buttons_disabled(bool value) {
    for (const char* name : MODE_TABS) game_mode_->get<engine::Button>(name).disabled = value;
    for (const char* name : MODE_BUTTONS) game_mode_->get<engine::Button>(name).disabled = value;
}

// Tabs 3, 4 and 5 share the coming-soon panel.
void Menu::choose_mode_tab(int tab) {
    _play_sfx(PICK_UP_FOLDER);
    const char* panel = tab == 0 ? "Arcade_mode" : tab == 1 ? "Nightmare_mode" : "Next_modes";
    // The name is wrapped in a std::string because comparing two const char* would compare
    // addresses, not letters.
    for (const char* name : {"Arcade_mode", "Nightmare_mode", "Next_modes"})
        game_mode_->get(name).visible = std::string(name) == panel;
    // The chosen tab loses its divider and the other four show theirs: tab 1 hides Divider_02.
    for (int i = 0; i < 5; ++i) game_mode_->get("Divider_0" + std::to_string(i + 1)).visible = i != tab;
}

void Menu::_on_play_arcade_pressed() {
    _play_sfx(ACCEPT);
    exit_.leave_after(*this, LEAVE_DELAY, [this] { open_scene(*this, TUTORIAL_SCENE); });
}

// Only the advertisement's reward leads on; the press itself does nothing more. The reward may
// come after the menu has gone, and then starts nothing.
void Menu::_on_nightmare_play_pressed() {
    Global::of(*this).Show_IntertitialReward([menu = weak_as<Menu>()] {
        if (Menu* m = menu.get()) m->nightmare_start();
    });
}

void Menu::nightmare_start() {
    _play_sfx(ACCEPT);
    exit_.leave_after(*this, LEAVE_DELAY, [this] { open_scene(*this, NIGHTMARE_MODE); });
}

void Menu::_on_menu_aracde_mouse_entered() {
    auto& a = game_mode_->get<engine::Button>("Arcade_mode/Menu");
    auto& n = game_mode_->get<engine::Button>("Nightmare_mode/Menu");
    // Both panels' Menu buttons share these handlers and are treated as a pair, so there is no
    // need to ask which panel is showing.
    if (!a.disabled || !n.disabled) _play_sfx(SELECT);
    set_outline(a, look::OUTLINE_HOVER);
    set_outline(n, look::OUTLINE_HOVER);
}

void Menu::_on_menu_aracde_mouse_exited() {
    set_outline(game_mode_->get<engine::Button>("Arcade_mode/Menu"), look::OUTLINE_REST);
    set_outline(game_mode_->get<engine::Button>("Nightmare_mode/Menu"), look::OUTLINE_REST);
}

void Menu::_on_menu_arcade_pressed() {
    _play_sfx(ACCEPT);
    // Turned off before the slide starts, so no tab or Play button can be pressed on a folder that
    // is leaving.
    set_game_mode_buttons_disabled(true);
    _play_sfx(PICK_UP_FOLDER);
    auto slide = tree()->create_tween(*this);
    slide->tween_property(*game_mode_, "position", GAME_MODES_FOLDER_INITIAL_POS, TIME_ON_TWEEN);
    // This timer runs beside the slide, not after it. At 1.1 s against 1.0 s, the main buttons
    // wake just after the folder is back in place.
    tree()->after(*this, CONTROLS_DELAY, [this] { _disable_menu(false); });
}

}  // namespace game::screens
