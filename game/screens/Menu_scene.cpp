// The main menu's scene description: the night desk under its tube, the title and the main buttons
// on a pinned note, the click prompt, and the two folders that slide in with the camera.
#include "game/art/ScreenArtNodes.hpp"
#include "game/screens/Menu.hpp"
#include "game/screens/OptionsFolder.hpp"

namespace game::screens {

namespace sp = art::screen_pictures;

// The whole tree is built here, so the node pointers are set before ready() uses them. Most texts
// are left empty until ready() calls _set_language().
Menu::Menu() : engine::Node2D("Menu") { build_scene(); }

void Menu::build_scene() {
    stage_ = &add<engine::Node2D>("Stage");
    build_background(*stage_);

    auto& title =
        add_label(*stage_, "Title", {120, 90}, {820, 170}, 132, look::PAPER, engine::HAlign::Center);
    // The title is the same in every language, so it is set here and _set_language() leaves it
    // alone.
    title.text = "DOORWATCH";
    title.style.outline_color = look::OUTLINE;
    title.style.outline_size = 10;
    title.style.wrap = false;
    art::add_screen_picture(*stage_, "Title_Rule", sp::MENU_TITLE_RULE, {220, 252});

    art::add_screen_picture(*stage_, "Note", sp::MENU_NOTE, {225, 315});
    // Names and handlers are paired by index; reorder both lists together.
    const char* names[] = {"Play", "Record", "Options", "Quit"};
    void (Menu::*handlers[])() = {&Menu::_on_play_pressed, &Menu::_on_record_pressed,
                                  &Menu::_on_options_pressed, &Menu::_on_quit_pressed};
    for (int i = 0; i < 4; ++i) {
        // The rows start at 400, 520, 640 and 760; with a height of 105, that leaves 15 between
        // buttons.
        auto& b = add_text_button(*stage_, names[i], {300, 400.0 + i * 120}, {460, 105}, 64);
        art::set_button_pictures(b, sp::INK_BUTTON);
        // Disabled and fully transparent until first_click() enables the buttons and fades them
        // in.
        b.disabled = true;
        b.modulate.a = 0;
        // The handler's pointer is copied into the closure because the array is gone once
        // build_scene() returns. Capturing b by reference is different: it refers to the button in
        // the tree, not to a loop variable.
        b.pressed.connect(*this, [this, h = handlers[i]] { (this->*h)(); });
        b.mouse_entered.connect(*this, [this, &b] { _on_main_button_mouse_entered(b); });
        b.mouse_exited.connect(*this, [this, &b] { _on_main_button_mouse_exited(b); });
    }

    click_ = &add_label(*stage_, "Click", {560, 1040}, {800, 80}, 52, look::PAPER, engine::HAlign::Center);
    click_->style.outline_color = look::OUTLINE;
    click_->style.outline_size = 6;
    click_->style.wrap = false;

    camera_ = &add<engine::Camera2D>("Camera");
    camera_->position = CAMERA_POS;
    // Both folders are children of the camera, so they keep their place in the view while it sways
    // over the wall.
    build_game_mode_folder(*camera_);
    options_ = &camera_->add<OptionsFolder>(*this);

    // Added in the order of the Sfx enum, whose values _play_sfx() passes on as plain numbers; a
    // new sound belongs at the end of both.
    sfx_.add(*this, "Select", sound_names::SELECT);
    sfx_.add(*this, "Accept", sound_names::ACCEPT);
    sfx_.add(*this, "Pick_Up_Folder", sound_names::PICK_UP_FOLDER);
    sfx_.add(*this, "Check_Write", sound_names::CHECK_WRITE);
    music_ = &add<engine::AudioPlayer>("Music", std::string(sound_names::MUSIC_MENU));
    music_->loop = true;
}

// The wall is wider and taller than the view so the camera can sway over it: the night lobby, the
// security window with someone waiting behind the glass, and the desk along the bottom.
void Menu::build_background(engine::Node2D& stage) {
    // _fixed_camera() repeats this corner as 180 and 60 in its offset; change them together.
    art::add_screen_picture(stage, "Background", sp::MENU_BACK, {-180, -60});
}

void Menu::build_game_mode_folder(engine::Node2D& camera) {
    game_mode_ = &camera.add<engine::Node2D>("Game_mode");
    // The position is relative to the camera. Opening moves the folder 850 to the left, and
    // closing brings it back here.
    game_mode_->position = GAME_MODES_FOLDER_INITIAL_POS;
    auto& folder = *game_mode_;

    art::add_screen_picture(folder, "Body", sp::MENU_FOLDER, folder_look::BODY_POS - Vec2{15, 15});
    const char* tabs[] = {"Arcade", "Game_mode_02", "Game_mode_03", "Game_mode_04", "Game_mode_05"};
    const char* tab_marks[] = {"I", "II", "III", "IV", "V"};
    for (int i = 0; i < 5; ++i) {
        // Divider numbers start at 1 while tabs count from 0: tab 0 has Divider_01.
        // choose_mode_tab() builds the same names.
        const std::string divider = "Divider_0" + std::to_string(i + 1);
        auto& tab = add_folder_tab(folder, tabs[i], divider, tab_marks[i], i);
        art::dress_folder_tab(folder, tab, divider);
        tab.pressed.connect(*this, [this, i] { choose_mode_tab(i); });
    }

    struct PanelSpec {
        const char* name;
        bool buttons;
        Color title;
    };
    // These names are also the paths used by choose_mode_tab() and _set_language(), so a renamed
    // panel must be renamed there too.
    const PanelSpec panels[] = {{"Arcade_mode", true, look::INK},
                                {"Nightmare_mode", true, look::DANGER_RED},
                                {"Next_modes", false, look::INK}};
    for (const PanelSpec& p : panels) {
        auto& panel = folder.add<engine::Node2D>(p.name);
        panel.position = folder_look::BODY_POS;
        auto& t = add_label(panel, "Title", {70, 60}, {710, 160}, 56, p.title, engine::HAlign::Center);
        t.style.wrap = false;
        // Wide enough, at this size, for the longest hard-broken line of every language.
        auto& ctx = add_label(panel, "Context", {60, p.buttons ? 230.0 : 300.0}, {740, 480}, 28, look::INK);
        ctx.style.role = engine::FontRole::Paper;
        ctx.style.line_spacing = 1.15;
        // The coming-soon panel ends here with a title and a text; the only way back from it is
        // through another tab's Menu button.
        if (!p.buttons) continue;
        auto& play = add_text_button(panel, "Play", {80, 740}, {320, 110}, 56);
        auto& back = add_text_button(panel, "Menu", {450, 740}, {320, 110}, 56);
        art::set_button_pictures(play, sp::INK_BUTTON);
        art::set_button_pictures(back, sp::INK_BUTTON);
        // Both stay off until the folder has slid in and set_game_mode_buttons_disabled(false)
        // runs.
        play.disabled = back.disabled = true;
        // Worked out now and captured as a value, since p refers to a local array that the handler
        // outlives.
        const bool arcade = std::string(p.name) == "Arcade_mode";
        play.pressed.connect(
            *this, [this, arcade] { arcade ? _on_play_arcade_pressed() : _on_nightmare_play_pressed(); });
        play.mouse_entered.connect(*this, [this, &play] {
            if (!play.disabled) _play_sfx(SELECT);
            set_outline(play, look::OUTLINE_HOVER);
        });
        play.mouse_exited.connect(*this, [&play] { set_outline(play, look::OUTLINE_REST); });
        back.pressed.connect(*this, [this] { _on_menu_arcade_pressed(); });
        back.mouse_entered.connect(*this, [this] { _on_menu_aracde_mouse_entered(); });
        back.mouse_exited.connect(*this, [this] { _on_menu_aracde_mouse_exited(); });
    }
    // The same state choose_mode_tab(0) would leave, with Arcade_mode showing and its divider
    // hidden, but without the folder sound.
    folder.get("Nightmare_mode").visible = false;
    folder.get("Next_modes").visible = false;
    folder.get("Divider_01").visible = false;
}

}  // namespace game::screens
