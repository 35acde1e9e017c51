/*
 * Runs the pause panel: a folder that turns and slides in over the frozen office, with three
 * buttons, two volume sliders and a set of check boxes. The constructor builds the nodes, and
 * ready then places sliders and marks from Global and leaves the controls disabled. Opening
 * freezes the tree at once and enables the controls after a delay; Continue disables them at once
 * and unfreezes the tree when the folder is back. Controls write straight to Global, and the host
 * two levels up is told when it has to act on a change. Continue, Menu and Quit each save the
 * settings.
 */
#include "game/screens/Pause.hpp"

#include "engine/core/SceneTree.hpp"
#include "engine/nodes/Button.hpp"
#include "engine/nodes/Label.hpp"
#include "engine/platform/Platform.hpp"
#include "game/Language.hpp"
#include "game/art/ScreenArtNodes.hpp"
#include "game/screens/VolumeMapping.hpp"
#include "game/state/Global.hpp"

namespace game {
namespace {

using screens::Texts;

const Texts CONTINUE{"Continue", "Continuar", "继续"};
const Texts MENU{"Menu", "Menú", "主菜单"};
const Texts QUIT{"Quit", "Salir", "退出游戏"};
const Texts WORD{"Pause", "Pausa", "暂停"};
const Texts TITLE{"Pause Menu", "Menú de Pausa", "暂停菜单"};
const Texts SOUND{"Sound", "Sonido", "声音"};
const Texts MUSIC{"Music", "Música", "音乐"};
// Broken by hand into short lines because the caption's label is just 260 wide.
const Texts SOUND_TEXT{"Text for\nimportant \nsounds", "Texto para\nsonidos \nimportantes", "重要音效的文字"};
const Texts COLOUR_TEXT{"Text for\nimportant \ncolors", "Texto para\ncolores \nimportantes",
                        "显示重要颜色的文本"};
const Texts DIALOG_TEXT{"Small dialog text", "Diálogo pequeño", "小对话文字"};

constexpr engine::Vec2 FOLDER_SIZE{1300, 900};

}  // namespace

Pause::Pause() : engine::Node2D("Pause") { build(); }

Global& Pause::global() const { return Global::of(*this); }

// The host is the panel's grandparent, with the node called cam between them. The result is null
// when either level is missing or the grandparent is not a PauseHost, so callers test it before
// use.
PauseHost* Pause::host() const {
    Node* cam = parent();
    return cam && cam->parent() ? dynamic_cast<PauseHost*>(cam->parent()) : nullptr;
}

void Pause::build() {
    using namespace engine;
    using namespace screens;
    // The panel works while the office is frozen behind it.
    process_mode = ProcessMode::Always;
    z_index = 200;

    menu_folder_ = &add<Node2D>("Menu");
    menu_folder_->position = PAUSE_FOLDER_INITIAL_POS;
    menu_folder_->rotation_degrees = PAUSE_FOLDER_INITIAL_ROT;
    namespace sp = art::screen_pictures;
    // The folder's origin is its centre, so parts are placed from minus half the size: half is
    // {650, 450} and the cover starts at (-660, -460). The folder therefore turns about its middle
    // and not about a corner.
    const Vec2 half = FOLDER_SIZE / 2.0;
    art::add_screen_picture(*menu_folder_, "Tab", sp::PAUSE_TAB, {-half.x + 50, -half.y - 70});
    art::add_screen_picture(*menu_folder_, "Cover", sp::PAUSE_FOLDER, Vec2{-10, -10} - half);
    // On the tab, where the folded folder peeks into the top-left corner of the view; turned so it
    // reads upright while the folder lies turned over.
    word_label_ = &add_label(*menu_folder_, "Label", {-400, -442}, {200, 70}, 40, look::INK, HAlign::Center);
    word_label_->style.valign = VAlign::Center;
    word_label_->rotation_degrees = 180;
    word_label_->style.role = FontRole::Hand;

    content_ = &menu_folder_->add<Node2D>("Folder_Content");
    art::add_screen_picture(*content_, "Sheet", sp::PAUSE_SHEET, Vec2{-half.x + 35, -half.y + 35});
    title_ = &add_label(*content_, "Title", {-400, -400}, {800, 90}, 64, look::INK, HAlign::Center);
    title_->style.role = FontRole::Paper;

    // Adds a button to the sheet at a given height. The three calls are 130 apart, which leaves 40
    // between buttons 90 high.
    auto button = [&](const char* name, double y) -> Button& {
        auto& b = add_text_button(*content_, name, {-560, y}, {420, 90}, 54, look::WALL_TEAL);
        b.text_style.outline_size = 2;
        art::set_button_pictures(b, sp::CARD_BUTTON);
        return b;
    };
    continue_ = &button("Continue", -250);
    menu_ = &button("Menu", -120);
    quit_ = &button("Quit", 10);

    label_sound_ = &add_label(*content_, "Label_Sound", {-60, -270}, {400, 60}, 40, look::INK);
    label_music_ = &add_label(*content_, "Label_Music", {-60, -130}, {400, 60}, 40, look::INK);
    auto slider = [&](const char* name, double y) -> Slider& {
        auto& s = content_->add<Slider>(name);
        s.position = {-60, y};
        s.size = {520, 50};
        s.min_value = 0;
        s.max_value = 100;
        s.step = 1;
        s.track_color = look::PAPER_LINE;
        s.grabber_color = look::WALL_TEAL;
        s.texture_track = std::string(sp::SLIDER_TRACK.name);
        s.texture_grabber = std::string(sp::SLIDER_KNOB.name);
        return s;
    };
    slider_sound_ = &slider("Circle_Slider_01", -210);
    slider_music_ = &slider("Circle_Slider_02", -70);

    // Check buttons 05, 06 and 08 carry captions; 01-04 (window size) and 07 (fixed camera) none.
    // All of them sit whole on the sheet, above its bottom edge.
    const Vec2 check_pos[8] = {{-560, 160}, {-430, 160}, {-300, 160}, {-170, 160},
                               {-60, 40},   {-60, 160},  {-40, 280},  {-60, 280}};
    // Mark Check_01 is the captions box's (button 05's) mark: it is drawn there, not on the first
    // window-size box. The mark of button 05's own slot is never shown.
    for (int i = 0; i < 8; ++i) {
        // Names and handler numbers count from 1, the arrays from 0: Check_Button_06 is
        // check_buttons_[5] and reports 6 when pressed.
        const std::string n = "0" + std::to_string(i + 1);
        auto& b = content_->add<Button>("Check_Button_" + n);
        b.position = check_pos[i];
        b.size = {80, 80};
        b.fill = look::PAPER_SHADE;
        art::set_button_pictures(b, sp::CHECK_BOX);
        check_buttons_[static_cast<size_t>(i)] = &b;
        auto& mark = content_->add<Label>("Check_" + n, "X");
        // Mark 0 borrows slot 4, so it lands at {-60, 40} + {8, -6} = {-52, 34}, on button 05. The
        // other marks use their own slot.
        mark.position = check_pos[i == 0 ? 4 : i] + Vec2{8, -6};
        mark.size = {70, 90};
        mark.style.size = 72;
        mark.style.color = look::DANGER_RED;
        mark.style.role = FontRole::Hand;
        mark.visible = false;
        check_marks_[static_cast<size_t>(i)] = &mark;
        // The index is captured by value, so each button keeps its own number after the loop has
        // ended.
        b.pressed.connect(*this, [this, i] { _on_check_button_pressed(i + 1); });
    }
    // Buttons 01-04 choose the window size: label them with their sizes, which never change
    // with the language.
    const char* sizes[4] = {"960", "1280", "1920", "[ ]"};
    for (int i = 0; i < 4; ++i) {
        check_buttons_[static_cast<size_t>(i)]->text = sizes[i];
        check_buttons_[static_cast<size_t>(i)]->text_style.size = 24;
    }
    check_buttons_[6]->visible = false;  // the fixed camera stays as the office has it
    label_sound_text_ = &add_label(*content_, "Label_Sound_Text", {40, 30}, {260, 110}, 26, look::INK);
    label_sound_text2_ = &add_label(*content_, "Label_Sound_Text2", {40, 150}, {260, 110}, 26, look::INK);
    label_dialog_text_ = &add_label(*content_, "Label_Dialog_Text", {40, 300}, {400, 80}, 26, look::INK);

    // The order of these calls gives the numbers used by _play_sfx: None takes 0, then Accept is
    // 1, Select 2, Check_Write 3 and Pick_Up_Folder 4. Inserting a sound in the middle would shift
    // the later ones.
    sfx_.add(*this, "None", "");
    sfx_.add(*this, "Accept", sound_names::ACCEPT);
    sfx_.add(*this, "Select", sound_names::SELECT);
    sfx_.add(*this, "Check_Write", sound_names::CHECK_WRITE);
    sfx_.add(*this, "Pick_Up_Folder", sound_names::PICK_UP_FOLDER);

    continue_->pressed.connect(*this, [this] { _on_continue_pressed(); });
    menu_->pressed.connect(*this, [this] { _on_menu_pressed(); });
    quit_->pressed.connect(*this, [this] { _on_quit_pressed(); });
    for (Button* b : {continue_, menu_, quit_}) {
        b->mouse_entered.connect(*this, [this, b] {
            // While the panel is closed or moving, its buttons are disabled and must not react to
            // the mouse passing over them.
            if (b->disabled) return;
            _play_sfx(2);
            set_outline(*b, look::OUTLINE_HOVER);
        });
        b->mouse_exited.connect(*this, [b] { set_outline(*b, look::OUTLINE_REST); });
    }
    slider_sound_->value_changed.connect(*this, [this](double v) { _on_circle_slider_01_value_changed(v); });
    slider_music_->value_changed.connect(*this, [this](double v) { _on_circle_slider_02_value_changed(v); });
    slider_sound_->drag_ended.connect(*this, [this](bool c) { _on_circle_slider_01_drag_ended(c); });
    slider_music_->drag_ended.connect(*this, [this](bool c) { _on_circle_slider_02_drag_ended(c); });
}

void Pause::ready() {
    Global& g = global();
    // Placing a slider counts as a change of its value, so each level is written back.
    slider_sound_->set_value(_lineal_inverse_slider_value(g.sound_level), false);
    // The handler is called by hand with the value the slider now holds, so Global ends up with
    // the level that the slider really shows.
    _on_circle_slider_01_value_changed(slider_sound_->value());
    slider_music_->set_value(_lineal_inverse_slider_value(g.music_level), false);
    _on_circle_slider_02_value_changed(slider_music_->value());
    _check_buttons_state();
    // The panel starts folded away; on_pause_button_pressed enables the controls later.
    _disabled_buttons(true);
}

void Pause::set_language() {
    const int lang = global().language;
    // An unknown language number leaves the present texts as they are, so Texts::in is not asked
    // for a language it may not have.
    if (!known_language(lang)) return;
    continue_->text = CONTINUE.in(lang);
    menu_->text = MENU.in(lang);
    quit_->text = QUIT.in(lang);
    word_label_->text = WORD.in(lang);
    title_->text = TITLE.in(lang);
    label_sound_->text = SOUND.in(lang);
    label_music_->text = MUSIC.in(lang);
    label_sound_text_->text = SOUND_TEXT.in(lang);
    label_sound_text2_->text = COLOUR_TEXT.in(lang);
    label_dialog_text_->text = DIALOG_TEXT.in(lang);
}

// Affects just the panel's own effects; the host's sounds are handled by its
// _set_sound_music_level.
void Pause::set_sounds_pause() { sfx_.set_volume_db(global().sound_level); }

void Pause::_play_sfx(int n) {
    // Number 0, the empty None entry, and anything outside 1 to 4 are silently ignored.
    if (n >= 1 && n <= 4) sfx_.play(n);
}

void Pause::_disabled_buttons(bool value) {
    // Indices 4, 5 and 7 are buttons 05, 06 and 08, the ones with captions.
    for (engine::Button* b :
         {continue_, menu_, quit_, check_buttons_[4], check_buttons_[5], check_buttons_[7]})
        b->disabled = value;
    slider_sound_->editable = !value;
    slider_music_->editable = !value;
}

// Continue stands for the whole panel, because _disabled_buttons switches it together with the
// other controls. Disabling it anywhere else would make this answer wrong.
bool Pause::controls_enabled() const { return !continue_->disabled; }

void Pause::_check_buttons_state() {
    const Global& g = global();
    // The index differs from the button here: accessibility_option belongs to button 05, but its
    // mark is number 0, which build drew on that button. Marks 5 and 7 match buttons 06 and 08.
    check_marks_[0]->visible = g.accessibility_option;
    check_marks_[5]->visible = g.accessibility_option_2;
    check_marks_[7]->visible = g.small_textbox;
}

void Pause::_pause_animation(bool opening) {
    auto tw = tree()->create_tween(*this);
    // The tree is paused for the whole animation in both directions, so a tween that stopped with
    // it would never move the folder.
    tw->set_process_always();
    // Without this the folder would turn first and slide afterwards, taking twice TWEEN_TIME and
    // outlasting the timer in _on_continue_pressed.
    tw->set_parallel();
    tw->tween_property(*menu_folder_, "rotation_degrees",
                       opening ? PAUSE_FOLDER_FINAL_ROT : PAUSE_FOLDER_INITIAL_ROT, TWEEN_TIME);
    tw->tween_property(*menu_folder_, "position", opening ? PAUSE_FOLDER_FINAL_POS : PAUSE_FOLDER_INITIAL_POS,
                       TWEEN_TIME);
    // Only opening changes the pause. When closing, the tree stays paused until the timer in
    // _on_continue_pressed ends it.
    if (opening) tree()->paused = true;
}

void Pause::on_pause_button_pressed() {
    _play_sfx(4);
    if (PauseHost* h = host()) h->pause_button_action(false);
    word_label_->visible = false;
    _pause_animation(true);
    tree()->after(
        *this, TWEEN_TIME_UNPAUSED,
        [this] {
            // Marks are read again at each opening, so a setting changed elsewhere since the last
            // pause shows correctly.
            _disabled_buttons(false);
            _check_buttons_state();
        },
        true);
}

void Pause::_on_continue_pressed() {
    _play_sfx(4);
    Global& g = global();
    g.save_settings();
    // Disabling the controls right away keeps a second press from starting the closing again while
    // the folder is still moving.
    _disabled_buttons(true);
    // Undoes the shift to {-100, -100} that the button 07 handler makes when it turns the fixed
    // camera off.
    if (!g.fixed_camera) position = {0, 0};
    if (PauseHost* h = host()) h->pause_button_action(true);
    _pause_animation(false);
    g.Show_Intertitial();
    // The tree is still paused while this timer runs, and its callback is what ends the pause, so
    // the timer has to keep counting during a pause.
    tree()->after(
        *this, TWEEN_TIME,
        [this] {
            word_label_->visible = true;
            // Position and angle are set outright, so the folder rests exactly at its start
            // whatever the tween's last step left.
            menu_folder_->position = PAUSE_FOLDER_INITIAL_POS;
            menu_folder_->rotation_degrees = PAUSE_FOLDER_INITIAL_ROT;
            tree()->paused = false;
        },
        true);
}

void Pause::_on_menu_pressed() {
    // Menu and Quit share exit_, so once one exit is under way, further presses of either do
    // nothing.
    if (exit_.taken()) return;
    _play_sfx(1);
    Global& g = global();
    // Saved before the half-second wait, so the settings are stored by the time the scene is
    // replaced.
    g.save_settings();
    // The office stays frozen behind the folder until the scene changes, so nothing can walk in.
    exit_.leave_after(*this, 0.5, [this] {
        tree()->paused = false;  // the scene changes at the end of this frame, before the office runs
        screens::open_scene(*this, MENU_SCENE);
    });
    g.Show_Intertitial();
}

void Pause::_on_quit_pressed() {
    if (exit_.taken()) return;
    _play_sfx(1);
    global().save_settings();
    // Unlike the way to the menu, nothing is unpaused here, since the tree itself is ending.
    exit_.leave_after(*this, 0.5, [this] { tree()->quit(); });
}

void Pause::_on_circle_slider_01_value_changed(double value) {
    global().sound_level = _lineal_value_slider(value);
}
void Pause::_on_circle_slider_02_value_changed(double value) {
    global().music_level = _lineal_value_slider(value);
}

void Pause::_on_circle_slider_01_drag_ended(bool) {
    // The level is already in Global. The host applies it to its own sounds and set_sounds_pause
    // to the panel's, and only then does Accept play, so it is heard at the new volume.
    if (PauseHost* h = host()) h->_set_sound_music_level();
    set_sounds_pause();
    _play_sfx(1);
}

void Pause::_on_circle_slider_02_drag_ended(bool) {
    // The panel plays no music of its own, so telling the host is enough.
    if (PauseHost* h = host()) h->_set_sound_music_level();
}

void Pause::_on_check_button_pressed(int number) {
    _play_sfx(3);
    Global& g = global();
    switch (number) {
        case 5:
            g.accessibility_option = !g.accessibility_option;
            break;
        case 6:
            g.accessibility_option_2 = !g.accessibility_option_2;
            break;
        // Refreshes the marks itself and returns, because the host must also be told that the text
        // size changed. Cases 5 and 6 have nobody to tell and use the shared refresh at the end.
        case 8:
            g.small_textbox = !g.small_textbox;
            _check_buttons_state();
            if (PauseHost* h = host()) h->small_text();
            return;
        case 7:
            g.fixed_camera = !g.fixed_camera;
            // Set directly because _check_buttons_state does not handle this mark.
            check_marks_[6]->visible = g.fixed_camera;
            if (PauseHost* h = host()) h->fixed_camera();
            if (!g.fixed_camera) position = {-100, -100};
            return;
        case 1:
        case 2:
        case 3:
        case 4:
            // Buttons count from 1 and window sizes from 0: button 3 asks for size 2.
            _window_size(number - 1);
            break;
        default:
            break;
    }
    _check_buttons_state();
}

void Pause::_window_size(int option) {
    Global& g = global();
    g.window_size = option;
    // The screen and its size are read before the new window size is applied, so they describe the
    // display as it was before the change.
    engine::Display& d = tree()->platform().display();
    current_screen = d.current_screen();
    screen_size = d.screen_size();
    g.apply_window_size();
}

}  // namespace game
