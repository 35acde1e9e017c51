// The options folder's scene description: five tabs over one folder, a page per tab, and Ok.
#include "engine/core/SceneTree.hpp"
#include "engine/nodes/Button.hpp"
#include "game/art/ScreenArtNodes.hpp"
#include "game/screens/Menu.hpp"
#include "game/screens/OptionsFolder.hpp"

namespace game::screens {

namespace {

namespace sp = art::screen_pictures;

// Turns a position measured from the folder body's corner into one in the folder's own
// coordinates, so moving BODY_POS shifts everything placed through it.
Vec2 on_body(double x, double y) { return folder_look::BODY_POS + Vec2{x, y}; }
// The credits' text box: the page from below the tabs down to the buttons.
constexpr Vec2 CREDITS_BOX{700, 680};

// A sticky note with a few scribbled lines (no words: the page's labels carry the words).
void add_sticky_note(engine::Node& folder, const std::string& name, Vec2 pos, Vec2 size) {
    auto& note = art::add_screen_picture(folder, name, sp::STICKY_NOTE, pos);
    // The scale is the wanted size divided by the picture's own size, taken separately for width
    // and height. The note fills the given rectangle exactly, and its proportions may change.
    note.scale = {size.x / sp::STICKY_NOTE.w, size.y / sp::STICKY_NOTE.h};
}

// A red pen tick, drawn over its check box.
void add_check_mark(engine::Node& folder, const std::string& name, Vec2 box) {
    // The named node holds the box's position and the visible flag, and the picture hangs below it
    // with its own offset. Code that shows or hides a mark needs just the name, not the shift of
    // {-6, -30}.
    auto& mark = folder.add<engine::Node2D>(name);
    mark.position = box;
    mark.visible = false;
    art::add_screen_picture(mark, "Tick", sp::CHECK_TICK, {-6, -30});
}

// The box starts disabled because the folder is built closed. The caller gets the button back to
// connect its handler.
engine::Button& add_check_box(engine::Node& folder, const std::string& name, Vec2 pos) {
    auto& b = folder.add<engine::Button>(name);
    b.position = pos;
    b.size = {80, 80};
    b.disabled = true;
    art::set_button_pictures(b, sp::CHECK_BOX);
    return b;
}

// A frame of darker card holding rows of choices, stretched over its rectangle.
void add_card_frame(engine::Node& folder, const std::string& name, const sp::Picture& picture, Vec2 pos,
                    Vec2 size) {
    // The card reaches 5 units past the rectangle on every side. For the size page, at (70, 110)
    // and 710 x 600, it is drawn from (65, 105) at 720 x 610.
    auto& frame = art::add_screen_picture(folder, name, picture, pos - Vec2{5, 5});
    frame.scale = {(size.x + 10) / picture.w, (size.y + 10) / picture.h};
}

}  // namespace

// The whole tree is built here, so the nodes can be looked up by name as soon as the constructor
// returns. Labels whose words depend on the language are filled by set_language.
OptionsFolder::OptionsFolder(Menu& menu) : engine::Node2D("Options_Folder"), menu_(menu) {
    position = OPTIONS_FOLDER_INITIAL_POS;
    build_scene();
}

void OptionsFolder::build_scene() {
    art::add_screen_picture(*this, "Body", sp::MENU_FOLDER, folder_look::BODY_POS - Vec2{15, 15});
    // Ties a tab to its divider, its sign and the method that opens its page. The array order sets
    // the tab's place, and the divider numbers do not follow it: Accessibility is fourth with
    // Divider_05, Credits is fifth with Divider_04.
    struct TabSpec {
        const char* name;
        const char* divider;
        const char* mark;
        void (OptionsFolder::*handler)();
    };
    // The tabs carry signs, the same in every language.
    const TabSpec tabs[] = {{"Language", "Divider_01", "Aa", &OptionsFolder::_on_language_pressed},
                            {"Sound_Music", "Divider_02", "♪", &OptionsFolder::_on_sound_music_pressed},
                            {"Size", "Divider_03", "▭", &OptionsFolder::_on_size_pressed},
                            {"Accessibility", "Divider_05", "✓", &OptionsFolder::_on_accessibility_pressed},
                            {"Credits", "Divider_04", "★", &OptionsFolder::_on_credits_pressed}};
    for (int i = 0; i < 5; ++i) {
        auto& tab = add_folder_tab(*this, tabs[i].name, tabs[i].divider, tabs[i].mark, i);
        art::dress_folder_tab(*this, tab, tabs[i].divider);
        // The handler pointer is copied into the lambda because the tabs array is local and is
        // gone by the time a tab is pressed.
        tab.pressed.connect(*this, [this, h = tabs[i].handler] { (this->*h)(); });
    }
    build_language_page();
    build_sound_page();
    build_size_page();
    build_accessibility_page();
    build_credits_page();

    auto& ok = add_text_button(*this, "Ok", on_body(520, 770), {260, 100}, 56);
    ok.text = "Ok";
    art::set_button_pictures(ok, sp::INK_BUTTON_SMALL);
    ok.disabled = true;
    ok.pressed.connect(*this, [this] { _on_ok_pressed(); });
    // The reference captured here is to the button node, which stays in the tree after this method
    // returns, not to a temporary copy.
    ok.mouse_entered.connect(*this, [this, &ok] {
        menu_._play_sfx(Menu::SELECT);
        set_outline(ok, look::OUTLINE_HOVER);
    });
    ok.mouse_exited.connect(*this, [&ok] { set_outline(ok, look::OUTLINE_REST); });

    // The starting state needs every page built, since the setters find their nodes by name.
    // Language is the page shown, matching the initial value of page_. The two disabling calls
    // must stay last: _set_language_options(true) has just enabled the language buttons, and the
    // folder starts closed.
    _set_language_options(true);
    _set_sounds_options(false);
    _set_size_options(false);
    _set_accessibility_options(false);
    _set_credits_options(false);
    _disable_options(true);
    set_language_buttons_disabled(true);
}

void OptionsFolder::build_language_page() {
    add_sticky_note(*this, "Postick_01", on_body(70, 70), {300, 190});
    add_sticky_note(*this, "Postick_04", on_body(480, 100), {280, 170});
    struct Choice {
        const char* name;
        const char* text;
        void (OptionsFolder::*handler)();
    };
    // Each language is written in its own script, so a player can find it whatever language is
    // set. These texts are fixed and set_language does not replace them. The node names must match
    // LANGUAGE_BUTTONS.
    const Choice choices[] = {{"English", "English", &OptionsFolder::_on_english_pressed},
                              {"Spanish", "Español", &OptionsFolder::_on_spanish_pressed},
                              {"S_Chinese", "简体中文", &OptionsFolder::_on_s_chinese_pressed}};
    for (int i = 0; i < 3; ++i) {
        // The buttons land at y = 330, 480 and 630; with a height of 115 that leaves 35 between
        // them.
        auto& b = add_text_button(*this, choices[i].name, on_body(125, 330.0 + i * 150), {600, 115}, 64);
        b.text = choices[i].text;
        art::set_button_pictures(b, sp::INK_BUTTON_WIDE);
        b.pressed.connect(*this, [this, h = choices[i].handler] { (this->*h)(); });
        b.mouse_entered.connect(*this, [this, &b] {
            // Hover events are ignored while the button is disabled, so there is no sound or
            // outline during the folder's slide.
            if (b.disabled) return;
            menu_._play_sfx(Menu::SELECT);
            set_outline(b, look::OUTLINE_HOVER);
        });
        // Leaving a button redraws all three outlines instead of resetting this one, so the
        // current language gets its own outline back and not the resting one.
        b.mouse_exited.connect(*this, [this] { refresh_language_outlines(); });
    }
}

void OptionsFolder::build_sound_page() {
    add_sticky_note(*this, "Postick_02", on_body(500, 60), {260, 170});
    for (int i = 0; i < 2; ++i) {
        const std::string n = "0" + std::to_string(i + 1);
        // The two blocks start from y = 300 and y = 560. In the first, the label sits at 260, the
        // slider at 340 and the track picture at 374.
        const double y = 300.0 + i * 260;
        add_label(*this, i == 0 ? "Label_Sound" : "Label_Music", on_body(100, y - 40), {600, 70}, 48);
        art::add_screen_picture(*this, "Slider_" + n, sp::SLIDER_TRACK, on_body(105, y + 74));
        auto& slider = add<engine::Slider>("Circle_Slider_" + n);
        slider.position = on_body(100, y + 40);
        slider.size = {650, 100};
        slider.min_value = VOLUME_SLIDER_MIN;
        slider.max_value = VOLUME_SLIDER_MAX;
        slider.step = VOLUME_SLIDER_STEP;
        // The slider's own track is fully transparent because the separate Slider_ picture above
        // is the visible track. That picture must be shown and hidden along with the slider, as
        // _set_sounds_options does.
        slider.track_color = {0, 0, 0, 0};
        slider.grabber_color = look::DANGER_RED;
        slider.texture_grabber = std::string(sp::SLIDER_KNOB.name);
        slider.editable = false;
    }
    auto& sound = get<engine::Slider>("Circle_Slider_01");
    sound.value_changed.connect(*this, [this](double v) { _on_circle_slider_01_value_changed(v); });
    // The flag that comes with the signal is dropped, so the level is applied and the sample plays
    // after every drag, whatever the flag says.
    sound.drag_ended.connect(*this, [this](bool) { _on_circle_slider_01_drag_ended(); });
    get<engine::Slider>("Circle_Slider_02").value_changed.connect(*this, [this](double v) {
        _on_circle_slider_02_value_changed(v);
    });
}

void OptionsFolder::build_size_page() {
    add_card_frame(*this, "Checkboxes", sp::OPTIONS_BOX, on_body(70, 110), {710, 600});
    const char* labels[] = {"Label_960X540", "Label_1280X720", "Label_1920X1080", "Label_Fullscreen"};
    // The pixel sizes read the same in every language and are set once here. The fourth is left
    // empty because set_language supplies the word for it.
    const char* fixed[] = {"960 x 540", "1280 x 720", "1920 x 1080", ""};
    // The order gives the window size: the entry at index i ends in choose_window_size(i), so it
    // must stay in step with the labels above.
    void (OptionsFolder::*handlers[])() = {
        &OptionsFolder::_on_check_button_01_pressed, &OptionsFolder::_on_check_button_02_pressed,
        &OptionsFolder::_on_check_button_03_pressed, &OptionsFolder::_on_check_button_04_pressed};
    for (int i = 0; i < 4; ++i) {
        // Node names count from 01 while the index counts from 0: i = 3 makes Check_Button_04 and
        // Check_04 at y = 580. SIZE_BUTTONS and _check_buttons_state rely on these names.
        const std::string n = "0" + std::to_string(i + 1);
        const Vec2 box = on_body(120, 160.0 + i * 140);
        auto& b = add_check_box(*this, "Check_Button_" + n, box);
        b.pressed.connect(*this, [this, h = handlers[i]] { (this->*h)(); });
        add_check_mark(*this, "Check_" + n, box);
        auto& label = add_label(*this, labels[i], box + Vec2{130, 5}, {480, 70}, 46);
        label.text = fixed[i];
        label.style.valign = engine::VAlign::Center;
    }
}

void OptionsFolder::build_accessibility_page() {
    struct Row {
        const char* frame;
        const char* button;
        const char* mark;
        const char* label;
        void (OptionsFolder::*handler)();
    };
    const Row rows[] = {
        {"Checkbox_Accessibility", "Check_Button_05", "Check_05", "Label_Sound_Text",
         &OptionsFolder::_on_check_button_05_pressed},
        {"Checkbox_Accessibility2", "Check_Button_06", "Check_06", "Label_Color_Text",
         &OptionsFolder::_on_check_button_06_pressed},
        {"Checkbox_Accessibility3", "Check_Button_07", "Check_07", "Label_Camera_Text",
         &OptionsFolder::_on_check_button_07_pressed},
        {"Checkbox_Accessibility4", "Check_Button_08", "Check_08", "Label_Small_Text",
         &OptionsFolder::_on_check_button_08_pressed},
        {"Checkbox_Accessibility5", "Check_Button_09", "Check_09", "Label_Tripo_Text",
         &OptionsFolder::_on_check_button_09_pressed},
        {"Checkbox_Accessibility6", "Check_Button_10", "Check_10", "Label_epilepsy",
         &OptionsFolder::_on_check_button_10_pressed},
    };
    // The five rows offered, below the folder's clip; the fixed-camera row keeps its nodes, hidden.
    for (int i = 0, shown = 0; i < 6; ++i) {
        // Index 2 is the Check_Button_07 row; moving a row in the table means changing this number
        // too.
        const bool offered = i != 2;
        // shown grows just for offered rows, so the skipped one leaves no gap: rows 0 and 1 stand
        // at y = 130 and 250, and row 3 follows at 370, down to 610 for the last. The hidden row
        // takes 130, the same place as the first, which does not matter while it is invisible.
        const double y = 130.0 + (offered ? shown++ : 0) * 120;
        add_card_frame(*this, rows[i].frame, sp::OPTIONS_ROW, on_body(60, y), {730, 100});
        // The box is 80 high in a row of 100, so 10 down from the frame's top centres it.
        const Vec2 box = on_body(80, y + 10);
        auto& b = add_check_box(*this, rows[i].button, box);
        b.pressed.connect(*this, [this, h = rows[i].handler] { (this->*h)(); });
        add_check_mark(*this, rows[i].mark, box);
        auto& label = add_label(*this, rows[i].label, box + Vec2{120, -8}, {520, 96}, 36);
        label.style.valign = engine::VAlign::Center;
    }
    get("Check_Button_07").visible = false;
    get("Label_Camera_Text").visible = false;
    get("Checkbox_Accessibility3").visible = false;
}

void OptionsFolder::build_credits_page() {
    // The note sits between the two buttons, clear of the text; the text has the page down to them.
    add_sticky_note(*this, "Postick_03", on_body(310, 790), {190, 130});
    for (const char* name : {"Label_Credits", "Label_Credits2"}) {
        // Both credit pages use the same box, and show keeps one of them visible at a time. It
        // runs from y = 80 to 760 and so ends just above the buttons at 770. The size of 30 lasts
        // only until set_language puts in its own.
        auto& l = add_label(*this, name, on_body(70, 80), CREDITS_BOX, 30);
        l.style.role = engine::FontRole::Paper;
        l.style.line_spacing = 1.15;
    }
    auto& next = add_text_button(*this, "Next", on_body(80, 770), {200, 100}, 64);
    next.text = "→";
    art::set_button_pictures(next, sp::INK_BUTTON_SMALL);
    next.pressed.connect(*this, [this] { _on_next_pressed(); });
    // Next2 lies exactly over Next, so the handlers must hide one whenever they show the other.
    // The arrows need no translation.
    auto& back = add_text_button(*this, "Next2", on_body(80, 770), {200, 100}, 64);
    back.text = "←";
    art::set_button_pictures(back, sp::INK_BUTTON_SMALL);
    back.pressed.connect(*this, [this] { _on_next_2_pressed(); });
}

}  // namespace game::screens
