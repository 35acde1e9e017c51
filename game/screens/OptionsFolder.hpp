// The options folder of the main menu: language, sound and music volumes, window size,
// accessibility and credits, one tab each. Every control changes its Global field at once; Ok
// saves every setting and closes the folder, and is the only way to close it.
#pragma once

#include <string>

#include "engine/core/Node2D.hpp"
#include "engine/nodes/Button.hpp"
#include "game/Language.hpp"
#include "game/screens/ScreenKit.hpp"

namespace game::screens {

class Menu;

class OptionsFolder final : public engine::Node2D {
public:
    static constexpr Vec2 OPTIONS_FOLDER_INITIAL_POS{0, 0};
    static constexpr Vec2 OPTIONS_FOLDER_FINAL_POS{-850, 0};
    // The volume sliders: 0 is silence, 50 is 0 dB, the defaults sit at 45 (sound) and 20 (music).
    static constexpr double VOLUME_SLIDER_MIN = 0, VOLUME_SLIDER_MAX = 100, VOLUME_SLIDER_STEP = 1;

    explicit OptionsFolder(Menu& menu);

    // The menu's Options button and the folder's Ok.
    void open();
    void _on_ok_pressed();
    // At the menu's opening: each slider takes its level (and writes it back through its scale).
    void set_sliders_from_levels();
    // Every text of the folder in the given language, and the current language's button in red.
    void set_language(int language);

    void _disable_options(bool value);
    void _check_buttons_state();
    void _set_checks_off();
    void _set_language_options(bool value);
    void _set_sounds_options(bool value);
    void _set_size_options(bool value);
    void _set_accessibility_options(bool value);
    void _set_credits_options(bool value);
    static double _lineal_value_slider(double v);
    static double _lineal_inverse_slider_value(double d);

    void _on_language_pressed();
    void _on_sound_music_pressed();
    void _on_size_pressed();
    void _on_accessibility_pressed();
    void _on_credits_pressed();
    void _on_english_pressed() { choose_language(ENGLISH_VALUE); }
    void _on_spanish_pressed() { choose_language(SPANISH_VALUE); }
    void _on_s_chinese_pressed() { choose_language(CHINESE_VALUE); }
    void _on_circle_slider_01_value_changed(double v);
    void _on_circle_slider_01_drag_ended();
    void _on_circle_slider_02_value_changed(double v);
    void _on_check_button_01_pressed() { choose_window_size(0); }
    void _on_check_button_02_pressed() { choose_window_size(1); }
    void _on_check_button_03_pressed() { choose_window_size(2); }
    void _on_check_button_04_pressed() { choose_window_size(3); }
    void _on_check_button_05_pressed();
    void _on_check_button_06_pressed();
    void _on_check_button_07_pressed();
    void _on_check_button_08_pressed();
    void _on_check_button_09_pressed();
    void _on_check_button_10_pressed();
    void _on_next_pressed();
    void _on_next_2_pressed();

private:
    enum class Page { Language, Sound, Size, Accessibility, Credits };

    void build_scene();
    void build_language_page();
    void build_sound_page();
    void build_size_page();
    void build_accessibility_page();
    void build_credits_page();
    void show_page(Page page);
    void choose_language(int language);
    void choose_window_size(int window_size);
    void refresh_language_outlines();
    void set_language_buttons_disabled(bool value);
    void flip(bool& field, const char* mark);
    engine::Button& button(const std::string& name) const { return get<engine::Button>(name); }
    void show(std::initializer_list<const char*> names, bool value);

    Menu& menu_;
    Page page_ = Page::Language;
};

}  // namespace game::screens
