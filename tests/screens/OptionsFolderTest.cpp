// The options folder: the volume scale, the sliders, the window sizes, the language and Ok.
#include "engine/nodes/AudioPlayer.hpp"
#include "engine/nodes/Label.hpp"
#include "game/screens/VolumeMapping.hpp"
#include "game/state/Global.hpp"
#include "tests/screens/MenuFixture.hpp"

namespace {

using screens_test::MenuFixture;
using testing_support::FRAME;

// From 1 upwards the scale is a straight line, level = 0.4 * value - 20: 33 gives 13.2 - 20 =
// -6.8, and 50 gives 0. Value 0 stands apart at -80, where the line would give -20. The inverse
// undoes both parts, for example (-12 + 20) / 0.4 = 20.
TEST(VolumeSliderScale, SliderValuesAndLevelsMapBothWays) {
    struct Case {
        double v, db;
    };
    const Case cases[] = {{0, -80}, {1, -19.6}, {20, -12}, {33, -6.8}, {45, -2}, {50, 0}, {100, 20}};
    for (const Case& c : cases) {
        // Compared with a tolerance because steps of 0.4 have no exact binary form.
        EXPECT_NEAR(game::_lineal_value_slider(c.v), c.db, 1e-9) << "v = " << c.v;
        EXPECT_NEAR(game::_lineal_inverse_slider_value(c.db), c.v, 1e-9) << "d = " << c.db;
    }
}

class OptionsFolderTest : public MenuFixture {
protected:
    // The order matters: the Options button is disabled until the first click, and open_options()
    // then waits out the folder's slide so that its controls answer.
    void open_menu_and_options() {
        open_menu();
        first_click();
        open_options();
    }
    static constexpr const char* F = "Camera/Options_Folder/";
    std::string in_folder(const std::string& name) const { return F + name; }
};

// Opening the menu rewrites the stored levels, not just the sliders. By the inverse scale -6.9 is
// 32.75, which the slider holds as 33, and 33 is written back as -6.8. The -80 of the music maps
// to 0 and back without change.
TEST_F(OptionsFolderTest, OpeningTheMenuPutsEachLevelOnItsSliderAndBackThroughTheScale) {
    global().sound_level = -6.9;  // between two steps: the slider holds -6.8
    global().music_level = -80;
    open_menu();
    EXPECT_DOUBLE_EQ(node<engine::Slider>(in_folder("Circle_Slider_01")).value(), 33);
    EXPECT_NEAR(global().sound_level, -6.8, 1e-9);
    EXPECT_DOUBLE_EQ(node<engine::Slider>(in_folder("Circle_Slider_02")).value(), 0);
    EXPECT_DOUBLE_EQ(global().music_level, -80);
}

TEST_F(OptionsFolderTest, TheSoundSliderSetsTheLevelAtOnceButTheEffectsOnlyOnRelease) {
    open_menu_and_options();
    click_on(in_folder("Sound_Music"));
    auto& slider = node<engine::Slider>(in_folder("Circle_Slider_01"));
    // The middle of the slider's left edge in view coordinates. The offsets below add fractions of
    // the slider's own length to it, which relies on the slider being drawn at its natural scale.
    const engine::Vec2 left =
        tree->view_transform().apply(slider.global_transform().apply({0, slider.size.y / 2}));
    const double full = slider.size.x;
    move(left + engine::Vec2{full * 0.45, 0});
    press(left + engine::Vec2{full * 0.45, 0});
    // Dragging with the button still down, from 45 % to 20 % of the length. Value 20 is -12 dB and
    // reaches global() at once, while the Select player still has -2 dB, the level that belongs to
    // 45.
    move(left + engine::Vec2{full * 0.2, 0});
    EXPECT_NEAR(global().sound_level, -12, 1e-9);
    EXPECT_DOUBLE_EQ(node<engine::AudioPlayer>("Select").volume_db(), -2) << "effects wait for the release";
    // The end of the drag passes the level on to the sound effects, both Select and Accept.
    release(left + engine::Vec2{full * 0.2, 0});
    EXPECT_DOUBLE_EQ(node<engine::AudioPlayer>("Select").volume_db(), -12);
    EXPECT_DOUBLE_EQ(node<engine::AudioPlayer>("Accept").volume_db(), -12);
}

// Positions are relative to the window's own screen, half of the space left over: (2560 - 1920) /
// 2 = 320 and (1440 - 1080) / 2 = 180. An odd remainder is rounded down, so on the 1365 wide
// screen 42.5 becomes 42.
TEST_F(OptionsFolderTest, SizeButtonsApplyTheWindowAtOnceCentredOnItsScreen) {
    struct Case {
        engine::Vec2 screen;
        const char* button;
        int window_size;
        engine::WindowMode mode;
        engine::Vec2 size, position;
    };
    // Each button differs from the one before: the current size's button is not offered.
    const Case cases[] = {
        {{2560, 1440}, "Check_Button_03", 2, engine::WindowMode::Windowed, {1920, 1080}, {320, 180}},
        {{1280, 720}, "Check_Button_02", 1, engine::WindowMode::Windowed, {1280, 720}, {0, 0}},
        {{2560, 1440}, "Check_Button_01", 0, engine::WindowMode::Windowed, {960, 540}, {800, 450}},
        {{1365, 768}, "Check_Button_02", 1, engine::WindowMode::Windowed, {1280, 720}, {42, 24}},
        {{1920, 1080}, "Check_Button_04", 3, engine::WindowMode::Fullscreen, {1920, 1080}, {0, 0}},
    };
    // Setting and real window both start as fullscreen, which marks and disables Check_Button_04.
    // That leaves Check_Button_03, the first case, free to be pressed.
    global().window_size = 3;
    platform.headless_display().set_window_mode(engine::WindowMode::Fullscreen);  // as the setting says
    open_menu_and_options();
    click_on(in_folder("Size"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        auto& display = platform.headless_display();
        // The window is put on the second screen, whose size changes from case to case, while the
        // first stays 1920 by 1080. Centring by the first screen would give other numbers.
        display.set_screens({{{0, 0}, {1920, 1080}}, {{1920, 0}, c.screen}});
        display.set_current_screen(1);
        // A position that no case expects, so a button that fails to move the window cannot pass,
        // even where (0, 0) is expected.
        display.set_window_position({5, 5});
        click_on(in_folder(c.button));
        EXPECT_EQ(global().window_size, c.window_size);
        EXPECT_EQ(display.window_mode(), c.mode);
        EXPECT_EQ(display.current_screen(), 1);
        if (c.mode == engine::WindowMode::Windowed) {
            EXPECT_EQ(display.window_size(), c.size);
            EXPECT_EQ(display.window_position(), c.position);
        }
        EXPECT_TRUE(button(in_folder(c.button)).disabled) << "the current size is marked and not offered";
        // The marks are numbered from 1 and the setting from 0: window_size 2 belongs to Check_03.
        EXPECT_TRUE(node(in_folder("Check_0" + std::to_string(c.window_size + 1))).visible);
    }
}

// The marks show the window as it is: a first start (or --windowed) opens a window although the
// setting says fullscreen, and a window of another size matches none of the boxes.
TEST_F(OptionsFolderTest, TheSizeMarksFollowTheRealWindowNotTheSetting) {
    struct Case {
        engine::WindowMode mode;
        engine::Vec2 size;
        int marked;  // -1: none
    };
    const Case cases[] = {{engine::WindowMode::Windowed, {1280, 720}, 1},
                          {engine::WindowMode::Windowed, {1000, 600}, -1},
                          {engine::WindowMode::Fullscreen, {1920, 1080}, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.marked);
        // The setting stays at 3 in each case, so the two windowed cases contradict it and a mark
        // taken from the setting would fail.
        global().window_size = 3;
        auto& display = platform.headless_display();
        display.set_window_mode(c.mode);
        display.set_window_size(c.size);
        open_menu_and_options();
        click_on(in_folder("Size"));
        // With marked at -1 the comparison is false for each i, so the four boxes must be unmarked
        // and all of them offered.
        for (int i = 0; i < 4; ++i) {
            const std::string n = "0" + std::to_string(i + 1);
            EXPECT_EQ(node(in_folder("Check_" + n)).visible, i == c.marked) << n;
            EXPECT_EQ(button(in_folder("Check_Button_" + n)).disabled, i == c.marked) << n;
        }
    }
}

TEST_F(OptionsFolderTest, ChoosingALanguageRelabelsTheWholeMenuAndOkSavesEverySetting) {
    open_menu_and_options();
    // Needs no tab first, since a newly started folder opens on the language page.
    click_on(in_folder("Spanish"));
    EXPECT_EQ(global().language, 1);
    EXPECT_EQ(button("Stage/Play").text, "Jugar");
    EXPECT_EQ(button("Camera/Game_mode/Arcade_mode/Menu").text, "Menú");
    EXPECT_EQ(node<engine::Label>(in_folder("Label_Fullscreen")).text, "Pantalla completa");
    EXPECT_EQ(button(in_folder("Spanish")).text_style.outline_color, engine::Color(1, 0, 0, 1));
    EXPECT_EQ(button(in_folder("English")).text_style.outline_color, engine::Color(0, 0, 0, 1));

    click_on(in_folder("Accessibility"));
    // One press on 09 turns its setting on; two presses on 10 bring that one back to off, mark
    // included.
    click_on(in_folder("Check_Button_09"));
    click_on(in_folder("Check_Button_10"));
    click_on(in_folder("Check_Button_10"));
    EXPECT_TRUE(global().tripo);
    EXPECT_TRUE(node(in_folder("Check_09")).visible);
    EXPECT_FALSE(global().epilepsy);
    EXPECT_FALSE(node(in_folder("Check_10")).visible);
    EXPECT_FALSE(node(in_folder("Check_Button_07")).visible) << "the fixed-camera row is not offered";

    click_on(in_folder("Ok"));
    EXPECT_TRUE(button(in_folder("Ok")).disabled);
    EXPECT_TRUE(button(in_folder("Credits")).disabled);
    // Both values are changed in memory only, so finding 1 and true again after load_settings()
    // proves that Ok had already written them, before the folder finished closing.
    global().language = 0;
    global().tripo = false;
    global().load_settings();
    EXPECT_EQ(global().language, 1);
    EXPECT_TRUE(global().tripo);

    step(1.1 - 2 * FRAME);
    EXPECT_TRUE(button("Stage/Options").disabled);
    step(FRAME);
    EXPECT_FALSE(button("Stage/Options").disabled);
}

TEST_F(OptionsFolderTest, ReopensOnTheLastPageAndTheCreditsAlwaysStartOnTheirFirstPage) {
    open_menu_and_options();
    EXPECT_TRUE(node(in_folder("English")).visible) << "the first opening shows the language page";
    click_on(in_folder("Credits"));
    click_on(in_folder("Next"));
    EXPECT_TRUE(node(in_folder("Label_Credits2")).visible);
    EXPECT_FALSE(node(in_folder("Label_Credits")).visible);
    EXPECT_NE(node<engine::Label>(in_folder("Label_Credits")).text.find("the Doorwatch team"),
              std::string::npos);
    // Closes the folder while the second credits page is showing. The 1.2 s covers the 1.1 s after
    // which the Options button works again.
    click_on(in_folder("Ok"));
    step(1.2);
    open_options();
    EXPECT_TRUE(node(in_folder("Label_Credits2")).visible) << "the page shown when it closed";
    EXPECT_FALSE(button(in_folder("Next2")).disabled);
    // Pressing the tab goes back to the first page, unlike reopening the folder, which kept the
    // second.
    click_on(in_folder("Credits"));
    EXPECT_TRUE(node(in_folder("Label_Credits")).visible);
    EXPECT_FALSE(node(in_folder("Label_Credits2")).visible);
}

}  // namespace
