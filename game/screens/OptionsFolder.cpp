// The options folder's behaviour: opening and Ok, the tabs and their pages, and each setting.
#include "game/screens/OptionsFolder.hpp"

#include "engine/core/SceneTree.hpp"
#include "game/screens/Menu.hpp"
#include "game/screens/VolumeMapping.hpp"
#include "game/state/Global.hpp"

namespace game::screens {

namespace {

// refresh_language_outlines compares an entry's index with the language number in Global, so the
// order here must follow the language values.
const char* LANGUAGE_BUTTONS[] = {"English", "Spanish", "S_Chinese"};
// The index is the window size number: entry 2, Check_Button_03, belongs to choose_window_size(2).
// _check_buttons_state also builds the mark's name from it as index + 1.
const char* SIZE_BUTTONS[] = {"Check_Button_01", "Check_Button_02", "Check_Button_03", "Check_Button_04"};
const char* ACCESSIBILITY_BUTTONS[] = {"Check_Button_05", "Check_Button_06", "Check_Button_08",
                                       "Check_Button_09", "Check_Button_10"};
// Runs parallel to ACCESSIBILITY_BUTTONS and to the on[] array in show_page. Both jump from 06 to
// 08, so the index is not the number in the name; a row added to one list needs its partner in the
// others.
const char* ACCESSIBILITY_MARKS[] = {"Check_05", "Check_06", "Check_08", "Check_09", "Check_10"};

}  // namespace

// The game:: prefix is needed: inside the class the bare name would find this member first, and
// the function would call itself without end.
double OptionsFolder::_lineal_value_slider(double v) { return game::_lineal_value_slider(v); }
double OptionsFolder::_lineal_inverse_slider_value(double d) { return game::_lineal_inverse_slider_value(d); }

void OptionsFolder::show(std::initializer_list<const char*> names, bool value) {
    for (const char* n : names) get(n).visible = value;
}

// Opens on the page shown when it last closed.
void OptionsFolder::open() {
    menu_._play_sfx(Menu::ACCEPT);
    menu_._disable_menu(true);
    menu_._play_sfx(Menu::PICK_UP_FOLDER);
    auto slide = tree()->create_tween(*this);
    slide->tween_property(*this, "position", OPTIONS_FOLDER_FINAL_POS, Menu::TIME_ON_TWEEN);
    Global::of(*this).Show_Intertitial();
    // The timer starts together with the slide, not after it. Until it fires both the menu and the
    // folder are disabled, so a click during the move reaches neither.
    tree()->after(*this, Menu::CONTROLS_DELAY, [this] {
        set_language_buttons_disabled(false);
        _disable_options(false);
    });
}

void OptionsFolder::_on_ok_pressed() {
    menu_._play_sfx(Menu::ACCEPT);
    // Nothing has to be gathered from the controls first: their handlers have already written each
    // change to Global.
    Global::of(*this).save_settings();
    set_language_buttons_disabled(true);
    button("Next").disabled = true;
    button("Next2").disabled = true;
    _disable_options(true);
    menu_._play_sfx(Menu::PICK_UP_FOLDER);
    auto slide = tree()->create_tween(*this);
    slide->tween_property(*this, "position", OPTIONS_FOLDER_INITIAL_POS, Menu::TIME_ON_TWEEN);
    // The menu wakes up only after the delay, while the folder's own controls were switched off at
    // once above, so the two are not usable together.
    tree()->after(*this, Menu::CONTROLS_DELAY, [this] { menu_._disable_menu(false); });
}

// Check_Button_07 is never offered, so it is left alone.
void OptionsFolder::_disable_options(bool value) {
    // Sliders have an editable flag where buttons have a disabled one, hence the inverted value.
    // The three language buttons are not covered by this method; open and _on_ok_pressed switch
    // them through set_language_buttons_disabled.
    for (const char* s : {"Circle_Slider_01", "Circle_Slider_02"}) get<engine::Slider>(s).editable = !value;
    for (const char* b : SIZE_BUTTONS) button(b).disabled = value;
    for (const char* b : ACCESSIBILITY_BUTTONS) button(b).disabled = value;
    for (const char* b :
         {"Ok", "Language", "Sound_Music", "Size", "Accessibility", "Credits", "Next", "Next2"})
        button(b).disabled = value;
}

void OptionsFolder::set_language_buttons_disabled(bool value) {
    for (const char* b : LANGUAGE_BUTTONS) button(b).disabled = value;
}

// The marks show the window as it really is, which is not always the setting: a first start
// opens a window before any setting is applied, and --windowed keeps it as it opened.
void OptionsFolder::_check_buttons_state() {
    const int current = Global::of(*this).shown_window_size();
    for (int i = 0; i < 4; ++i) {
        // The size in use is ticked and its button disabled, so it cannot be chosen again. With
        // current = 2, Check_Button_03 is disabled and Check_03 shows, while the other three are
        // enabled and unticked. A value outside 0 to 3 ticks nothing and enables all four.
        button(SIZE_BUTTONS[i]).disabled = i == current;
        get("Check_0" + std::to_string(i + 1)).visible = i == current;
    }
}

void OptionsFolder::_set_checks_off() {
    // The page setters do not touch the marks, so show_page clears them here before it ticks those
    // of the new page. Check_07 can be left out because it is built hidden and no handler of the
    // folder shows it.
    for (const char* m : {"Check_01", "Check_02", "Check_03", "Check_04", "Check_05", "Check_06", "Check_08",
                          "Check_09", "Check_10"})
        get(m).visible = false;
}

void OptionsFolder::_set_language_options(bool value) {
    // A page and its divider are opposites: the divider is visible just while the page is not. The
    // other page setters follow the same rule.
    show({"Postick_01", "Postick_04", "English", "Spanish", "S_Chinese"}, value);
    set_language_buttons_disabled(!value);
    get("Divider_01").visible = !value;
}

void OptionsFolder::_set_sounds_options(bool value) {
    show({"Postick_02", "Slider_01", "Slider_02", "Circle_Slider_01", "Circle_Slider_02", "Label_Sound",
          "Label_Music"},
         value);
    // Hiding the sliders is paired with making them read-only, so a hidden slider cannot change a
    // level.
    for (const char* s : {"Circle_Slider_01", "Circle_Slider_02"}) get<engine::Slider>(s).editable = value;
    get("Divider_02").visible = !value;
}

void OptionsFolder::_set_size_options(bool value) {
    // The disabled state of these buttons is left alone, unlike on the accessibility page, because
    // it depends on the size in use and belongs to _check_buttons_state.
    show({"Checkboxes", "Check_Button_01", "Check_Button_02", "Check_Button_03", "Check_Button_04",
          "Label_960X540", "Label_1280X720", "Label_1920X1080", "Label_Fullscreen"},
         value);
    get("Divider_03").visible = !value;
}

void OptionsFolder::_set_accessibility_options(bool value) {
    // The fixed-camera row (Checkbox_Accessibility3) is not offered, so its frame stays hidden.
    show({"Checkbox_Accessibility", "Checkbox_Accessibility2", "Checkbox_Accessibility4",
          "Checkbox_Accessibility5", "Checkbox_Accessibility6", "Label_Sound_Text", "Label_Color_Text",
          "Label_Small_Text", "Label_Tripo_Text", "Label_epilepsy"},
         value);
    for (const char* b : ACCESSIBILITY_BUTTONS) {
        button(b).visible = value;
        button(b).disabled = !value;
    }
    get("Divider_05").visible = !value;
}

// The credits always open on their first page.
void OptionsFolder::_set_credits_options(bool value) {
    show({"Postick_03", "Label_Credits", "Next"}, value);
    // The second page is hidden whether the tab is being opened or left, which undoes an earlier
    // press of Next.
    show({"Label_Credits2", "Next2"}, false);
    get("Divider_04").visible = !value;
}

// Switches pages by running all five page setters, with true for the chosen page and false for the
// rest. No record of the previous page is needed to hide it.
void OptionsFolder::show_page(Page page) {
    menu_._play_sfx(Menu::PICK_UP_FOLDER);
    _set_checks_off();
    if (page == Page::Size) _check_buttons_state();
    if (page == Page::Accessibility) {
        const Global& g = Global::of(*this);
        // Same order as ACCESSIBILITY_MARKS: on[2] is small_textbox and drives Check_08.
        const bool on[] = {g.accessibility_option, g.accessibility_option_2, g.small_textbox, g.tripo,
                           g.epilepsy};
        for (int i = 0; i < 5; ++i) get(ACCESSIBILITY_MARKS[i]).visible = on[i];
    }
    page_ = page;
    _set_language_options(page == Page::Language);
    _set_sounds_options(page == Page::Sound);
    _set_size_options(page == Page::Size);
    _set_accessibility_options(page == Page::Accessibility);
    _set_credits_options(page == Page::Credits);
}

void OptionsFolder::_on_language_pressed() { show_page(Page::Language); }
void OptionsFolder::_on_sound_music_pressed() { show_page(Page::Sound); }
void OptionsFolder::_on_size_pressed() { show_page(Page::Size); }
void OptionsFolder::_on_accessibility_pressed() { show_page(Page::Accessibility); }
void OptionsFolder::_on_credits_pressed() { show_page(Page::Credits); }

void OptionsFolder::choose_language(int language) {
    menu_._play_sfx(Menu::ACCEPT);
    // The choice goes into Global before the menu is told, since the call below passes no
    // language, and set_language ends by reading the number back from Global.
    Global::of(*this).language = language;
    menu_._set_language();
}

void OptionsFolder::refresh_language_outlines() {
    const int current = Global::of(*this).language;
    for (int i = 0; i < 3; ++i)
        set_outline(button(LANGUAGE_BUTTONS[i]), i == current ? look::OUTLINE_LANGUAGE : look::OUTLINE_REST);
}

void OptionsFolder::set_sliders_from_levels() {
    const Global& g = Global::of(*this);
    // Both positions are worked out before either slider moves, because placing a slider writes
    // its level back to Global.
    const double sound = _lineal_inverse_slider_value(g.sound_level);
    const double music = _lineal_inverse_slider_value(g.music_level);
    get<engine::Slider>("Circle_Slider_01").set_value(sound);
    get<engine::Slider>("Circle_Slider_02").set_value(music);
}

void OptionsFolder::_on_circle_slider_01_value_changed(double v) {
    Global::of(*this).sound_level = _lineal_value_slider(v);
}

// The effects take the new level only when the slider is let go; Accept plays as a sample of it.
void OptionsFolder::_on_circle_slider_01_drag_ended() {
    // The new level is already in Global from the value_changed handler. It has to be applied
    // before Accept plays, or the sample would be heard at the old volume.
    menu_._set_sound_music_level();
    menu_._play_sfx(Menu::ACCEPT);
}

// The menu's music follows every frame, so no release handling is needed here.
void OptionsFolder::_on_circle_slider_02_value_changed(double v) {
    Global::of(*this).music_level = _lineal_value_slider(v);
}

void OptionsFolder::choose_window_size(int window_size) {
    menu_._play_sfx(Menu::CHECK_WRITE);
    Global& g = Global::of(*this);
    g.window_size = window_size;
    g.apply_window_size();
    // Comes last because it asks Global which size the window now shows, and does not rely on the
    // number just requested.
    _check_buttons_state();
}

// Takes the Global field by reference, so the toggle changes the setting itself and the mark
// copies the result: false becomes true and the mark appears. Nothing is written to disk until Ok.
void OptionsFolder::flip(bool& field, const char* mark) {
    menu_._play_sfx(Menu::CHECK_WRITE);
    field = !field;
    get(mark).visible = field;
}

void OptionsFolder::_on_check_button_05_pressed() {
    flip(Global::of(*this).accessibility_option, "Check_05");
}
void OptionsFolder::_on_check_button_06_pressed() {
    flip(Global::of(*this).accessibility_option_2, "Check_06");
}
void OptionsFolder::_on_check_button_08_pressed() { flip(Global::of(*this).small_textbox, "Check_08"); }
void OptionsFolder::_on_check_button_09_pressed() { flip(Global::of(*this).tripo, "Check_09"); }
void OptionsFolder::_on_check_button_10_pressed() { flip(Global::of(*this).epilepsy, "Check_10"); }

// The fixed-camera row is never offered; its button stays hidden, but the handler still works.
void OptionsFolder::_on_check_button_07_pressed() {
    // Does not go through flip, because this setting has to be passed on to the menu and its mark
    // stays hidden.
    Global& g = Global::of(*this);
    g.fixed_camera = !g.fixed_camera;
    menu_._fixed_camera();
}

void OptionsFolder::_on_next_pressed() {
    menu_._play_sfx(Menu::PICK_UP_FOLDER);
    show({"Next", "Label_Credits"}, false);
    show({"Next2", "Label_Credits2"}, true);
}

void OptionsFolder::_on_next_2_pressed() {
    menu_._play_sfx(Menu::PICK_UP_FOLDER);
    show({"Next2", "Label_Credits2"}, false);
    show({"Next", "Label_Credits"}, true);
}

}  // namespace game::screens
