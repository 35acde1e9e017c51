// The main menu's scene description: the night desk under its tube, the title and the main buttons
// on a pinned note, the click prompt, and the two folders that slide in with the camera.
#include "game/screens/Menu.hpp"
#include "game/screens/OptionsFolder.hpp"

namespace game::screens {

Menu::Menu() : engine::Node2D("Menu") { build_scene(); }

void Menu::build_scene() {
    stage_ = &add<engine::Node2D>("Stage");
    build_background(*stage_);

    auto& title = add_label(*stage_, "Title", {120, 90}, {820, 170}, 132, look::PAPER, engine::HAlign::Center);
    title.text = "DOORWATCH";
    title.style.outline_color = look::OUTLINE;
    title.style.outline_size = 10;
    title.style.wrap = false;
    auto& rule = stage_->add<engine::ColorRect>("Title_Rule", Vec2{600, 10}, look::DANGER_RED);
    rule.position = {230, 262};

    add_paper(*stage_, "Note", {240, 330}, {580, 560}, look::PAPER_SHADE, 6);
    add_paper(*stage_, "Note_Pin", {515, 345}, {30, 30}, look::DANGER_RED);
    const char* names[] = {"Play", "Record", "Options", "Quit"};
    void (Menu::*handlers[])() = {&Menu::_on_play_pressed, &Menu::_on_record_pressed, &Menu::_on_options_pressed,
                                  &Menu::_on_quit_pressed};
    for (int i = 0; i < 4; ++i) {
        auto& b = add_text_button(*stage_, names[i], {300, 400.0 + i * 120}, {460, 105}, 64);
        b.disabled = true;
        b.modulate.a = 0;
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
    build_game_mode_folder(*camera_);
    options_ = &camera_->add<OptionsFolder>(*this);

    sfx_.add(*this, "Select", sound_names::SELECT);
    sfx_.add(*this, "Accept", sound_names::ACCEPT);
    sfx_.add(*this, "Pick_Up_Folder", sound_names::PICK_UP_FOLDER);
    sfx_.add(*this, "Check_Write", sound_names::CHECK_WRITE);
    music_ = &add<engine::AudioPlayer>("Music", sound_names::MENU_MUSIC);
    music_->loop = true;
}

// The wall is wider and taller than the view so the camera can sway over it.
void Menu::build_background(engine::Node2D& stage) {
    auto& wall = stage.add<engine::ColorRect>("Background", Vec2{2290, 1200}, look::WALL_TEAL);
    wall.position = {-180, -60};
    auto& upper = stage.add<engine::ColorRect>("Wall_Shadow", Vec2{2290, 170}, look::WALL_TEAL_DARK);
    upper.position = {-180, -60};
    auto& wainscot = stage.add<engine::ColorRect>("Wainscot", Vec2{2290, 380}, look::WALL_OLIVE);
    wainscot.position = {-180, 760};
    auto& trim = stage.add<engine::ColorRect>("Wainscot_Trim", Vec2{2290, 14}, look::OUTLINE);
    trim.position = {-180, 752};

    // The tube's light falls off in three flat steps, like layers of cut tissue.
    for (int i = 0; i < 3; ++i) {
        auto& glow = stage.add<engine::ColorRect>("Tube_Glow_" + std::to_string(i + 1),
                                                  Vec2{1300.0 - i * 300, 900.0 - i * 250}, Color{0.9, 0.94, 0.77, 0.035});
        glow.position = {460.0 + i * 150, 60};
    }
    add_paper(stage, "Tube", {840, 36}, {540, 26}, look::TUBE_LIGHT);

    // The security window, shutter half down, and someone waiting behind the glass.
    add_paper(stage, "Window_Frame", {1020, 210}, {640, 460}, look::WALL_OLIVE_DARK, 8);
    auto& glass = stage.add<engine::ColorRect>("Window_Glass", Vec2{580, 400}, look::WALL_TEAL_DEEP);
    glass.position = {1050, 240};
    auto& shoulders = stage.add<engine::ColorRect>("Visitor_Shoulders", Vec2{300, 150}, Color::hex(0x0d1716));
    shoulders.position = {1190, 490};
    auto& head = stage.add<engine::ColorRect>("Visitor_Head", Vec2{130, 160}, Color::hex(0x0d1716));
    head.position = {1275, 340};
    for (int i = 0; i < 2; ++i) {
        auto& eye = stage.add<engine::ColorRect>(i == 0 ? "Visitor_Eye_Left" : "Visitor_Eye_Right", Vec2{18, 10},
                                                 look::TUBE_LIGHT);
        eye.position = {1300.0 + i * 62, 402};
    }
    for (int i = 0; i < 5; ++i) {
        auto& slat = stage.add<engine::ColorRect>("Shutter_" + std::to_string(i + 1), Vec2{580, 30},
                                                  i % 2 ? look::PAPER_LINE : look::PAPER_SHADE);
        slat.position = {1050, 240.0 + i * 30};
    }

    add_paper(stage, "Desk", {-180, 1000}, {2290, 150}, Color::hex(0x4a311d), 6);
    add_paper(stage, "Desk_Top", {-180, 985}, {2290, 30}, Color::hex(0x6b4a2e), 6);
    add_paper(stage, "Desk_Paper", {1180, 945}, {260, 70}, look::PAPER, 4);
    add_paper(stage, "Alarm_Button", {1560, 935}, {90, 60}, look::DANGER_RED, 5);
}

void Menu::build_game_mode_folder(engine::Node2D& camera) {
    game_mode_ = &camera.add<engine::Node2D>("Game_mode");
    game_mode_->position = GAME_MODES_FOLDER_INITIAL_POS;
    auto& folder = *game_mode_;

    add_folder_body(folder);
    const char* tabs[] = {"Arcade", "Game_mode_02", "Game_mode_03", "Game_mode_04", "Game_mode_05"};
    const char* tab_marks[] = {"I", "II", "III", "IV", "V"};
    for (int i = 0; i < 5; ++i) {
        auto& tab = add_folder_tab(folder, tabs[i], "Divider_0" + std::to_string(i + 1), tab_marks[i], i);
        tab.pressed.connect(*this, [this, i] { choose_mode_tab(i); });
    }

    struct PanelSpec {
        const char* name;
        bool buttons;
        Color title;
    };
    const PanelSpec panels[] = {{"Arcade_mode", true, look::INK},
                                {"Nightmare_mode", true, look::DANGER_RED},
                                {"Next_modes", false, look::INK}};
    for (const PanelSpec& p : panels) {
        auto& panel = folder.add<engine::Node2D>(p.name);
        panel.position = folder_look::BODY_POS;
        auto& t = add_label(panel, "Title", {70, 60}, {710, 160}, 56, p.title, engine::HAlign::Center);
        t.style.wrap = false;
        auto& ctx = add_label(panel, "Context", {80, p.buttons ? 230.0 : 300.0}, {700, 480}, 30, look::INK);
        ctx.style.role = engine::FontRole::Paper;
        ctx.style.line_spacing = 1.15;
        if (!p.buttons) continue;
        auto& play = add_text_button(panel, "Play", {80, 740}, {320, 110}, 56);
        auto& back = add_text_button(panel, "Menu", {450, 740}, {320, 110}, 56);
        play.disabled = back.disabled = true;
        const bool arcade = std::string(p.name) == "Arcade_mode";
        play.pressed.connect(*this, [this, arcade] { arcade ? _on_play_arcade_pressed() : _on_nightmare_play_pressed(); });
        play.mouse_entered.connect(*this, [this, &play] {
            if (!play.disabled) _play_sfx(SELECT);
            set_outline(play, look::OUTLINE_HOVER);
        });
        play.mouse_exited.connect(*this, [&play] { set_outline(play, look::OUTLINE_REST); });
        back.pressed.connect(*this, [this] { _on_menu_arcade_pressed(); });
        back.mouse_entered.connect(*this, [this] { _on_menu_aracde_mouse_entered(); });
        back.mouse_exited.connect(*this, [this] { _on_menu_aracde_mouse_exited(); });
    }
    folder.get("Nightmare_mode").visible = false;
    folder.get("Next_modes").visible = false;
    folder.get("Divider_01").visible = false;
}

}  // namespace game::screens
