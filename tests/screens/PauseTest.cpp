#include <gtest/gtest.h>

#include "engine/core/Camera.hpp"
#include "engine/nodes/Button.hpp"
#include "engine/nodes/Label.hpp"
#include "engine/nodes/Sprite.hpp"
#include "game/screens/Pause.hpp"
#include "tests/screens/CountingAds.hpp"
#include "tests/support/GameFixture.hpp"

using namespace game;

namespace {

// An office that only records what the panel asks of it.
struct PauseOffice final : engine::Node2D, PauseHost {
    // Builds the smallest tree used here: the panel is a child of the camera, which is a child of
    // the office. The tree owns the panel; the pause pointer is just a shortcut to it and lives no
    // longer than the office.
    PauseOffice() : engine::Node2D("Office") {
        auto& cam = add<engine::Camera2D>("Camera");
        cam.position = {960, 540};
        pause = &cam.add<Pause>();
    }
    // The flag tells the two uses apart in the log: false when the panel opens, true when it gives
    // the screen back.
    void pause_button_action(bool value) override { calls.push_back(value ? "restore" : "hide"); }
    void _set_sound_music_level() override { calls.push_back("levels"); }
    void fixed_camera() override { calls.push_back("camera"); }
    void small_text() override { calls.push_back("small"); }
    // Grows only while the tree processes this node, so an unchanged value means the office is
    // frozen.
    void process(double dt) override { running += dt; }
    Pause* pause;
    std::vector<std::string> calls;
    double running = 0;
};

}  // namespace

class PauseTest : public testing_support::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        global().set_ad_service(std::make_unique<testing_support::CountingAds>(&interstitials));
        // The raw pointer is taken before ownership moves to the tree, and it is valid as long as
        // the office remains the current scene.
        auto owned = std::make_unique<PauseOffice>();
        office = owned.get();
        tree->change_scene_to(std::move(owned));
        frame();
        office->pause->set_language();
    }
    PauseOffice* office = nullptr;
    // The advertisement service is given this counter's address, so the tests read its count here.
    int interstitials = 0;
};

// The two steps bracket the delay: at 0.7 s the controls are still off, at 0.8 s they are on. The
// panel's own animation has to run while the tree is paused, or it would never finish.
TEST_F(PauseTest, OpeningPausesAtOnceAndTheControlsWaitThreeQuarterSeconds) {
    office->pause->on_pause_button_pressed();
    EXPECT_TRUE(tree->paused);
    EXPECT_EQ(office->calls, (std::vector<std::string>{"hide"}));
    step(0.7);
    EXPECT_FALSE(office->pause->controls_enabled());
    const double ran = office->running;
    step(0.1);
    EXPECT_TRUE(office->pause->controls_enabled());
    // Exact equality is right for a double here, because not a single addition may have taken
    // place.
    EXPECT_EQ(office->running, ran) << "the office is frozen behind the panel";
    EXPECT_EQ(office->pause->get<engine::Node2D>("Menu").position, Pause::PAUSE_FOLDER_FINAL_POS);
}

// The press restores the office's button and counts one interstitial straight away, but the pause
// is lifted only between 0.55 s and 0.65 s later. By then the folder is back at its initial
// position and rotation, ready for the next opening.
TEST_F(PauseTest, ContinueKeepsTheGamePausedUntilTheFolderHasFolded) {
    office->pause->on_pause_button_pressed();
    step(0.8);
    office->pause->_on_continue_pressed();
    EXPECT_EQ(office->calls.back(), "restore");
    EXPECT_EQ(interstitials, 1);
    EXPECT_FALSE(office->pause->controls_enabled());
    step(0.55);
    EXPECT_TRUE(tree->paused);
    step(0.1);
    EXPECT_FALSE(tree->paused);
    auto& folder = office->pause->get<engine::Node2D>("Menu");
    EXPECT_EQ(folder.position, Pause::PAUSE_FOLDER_INITIAL_POS);
    EXPECT_EQ(folder.rotation_degrees, Pause::PAUSE_FOLDER_INITIAL_ROT);
    EXPECT_TRUE(office->pause->get<engine::Node2D>("Menu/Label").visible);
}

TEST_F(PauseTest, MenuLeavesWithTheOfficeStillFrozenAndQuitAsksForNoAdvertisement) {
    office->pause->on_pause_button_pressed();
    step(0.8);
    const double ran = office->running;
    office->pause->_on_menu_pressed();
    EXPECT_EQ(interstitials, 1);
    // Still inside the half second before the change of scene, with the office not processed at
    // all.
    step(0.45);
    EXPECT_EQ(office->running, ran) << "nothing can walk in while the menu is on its way";
    step(0.1);
    EXPECT_EQ(global().scene, Pause::MENU_SCENE);
    // The pause ends together with the departure; a tree left paused would carry that state into
    // the next scene.
    EXPECT_FALSE(tree->paused);
}

TEST_F(PauseTest, QuitStaysPausedAndQuitsAfterHalfASecondWithoutAnAdvertisement) {
    office->pause->on_pause_button_pressed();
    step(0.8);
    office->pause->_on_quit_pressed();
    step(0.45);
    EXPECT_FALSE(tree->quit_requested());
    EXPECT_TRUE(tree->paused);
    step(0.1);
    EXPECT_TRUE(tree->quit_requested());
    EXPECT_EQ(interstitials, 0);
}

// Moving a slider writes the level through the same scale as in the options folder: 0 gives -80,
// and 33 gives 0.4 * 33 - 20 = -6.8. The log holds exactly two entries, so the value changes by
// themselves do not call the office; the ends of the drags do.
TEST_F(PauseTest, SlidersWriteTheLevelsAndTheirDragEndsCallTheOffice) {
    auto& sound = office->pause->get<engine::Slider>("Menu/Folder_Content/Circle_Slider_01");
    sound.set_value(0);
    EXPECT_EQ(global().sound_level, -80.0);
    sound.set_value(33);
    EXPECT_NEAR(global().sound_level, -6.8, 1e-9);
    office->pause->_on_circle_slider_01_drag_ended(true);
    office->pause->_on_circle_slider_02_drag_ended(true);
    EXPECT_EQ(office->calls, (std::vector<std::string>{"levels", "levels"}));
}

// The argument is the number of the check button, which need not match its mark: button 5 shows
// Check_01, while button 8 shows Check_08. The log has the single entry from button 8.
TEST_F(PauseTest, CheckButtonsToggleTheirSettingsAndTheSmallTextOneTellsTheOffice) {
    office->pause->_on_check_button_pressed(5);
    office->pause->_on_check_button_pressed(8);
    EXPECT_TRUE(global().accessibility_option);
    EXPECT_TRUE(global().small_textbox);
    EXPECT_TRUE(office->pause->get<engine::Node2D>("Menu/Folder_Content/Check_01").visible);
    EXPECT_TRUE(office->pause->get<engine::Node2D>("Menu/Folder_Content/Check_08").visible);
    EXPECT_EQ(office->calls, (std::vector<std::string>{"small"}));
}

// Through the pointer, in every language: each accessibility box lies whole on the sheet, takes a
// click at its centre, toggles its setting and shows its mark over itself; no window-size box
// looks ticked by it.
TEST_F(PauseTest, EachAccessibilityBoxAnswersAtItsCentreAndIsMarkedWhereItIs) {
    for (int lang : {0, 1, 2}) {
        SCOPED_TRACE(lang);
        global().language = lang;
        // Cleared in each pass, because a click toggles: a setting left on by the previous
        // language would be switched off.
        global().accessibility_option = global().accessibility_option_2 = global().small_textbox = false;
        office->pause->set_language();
        office->pause->on_pause_button_pressed();
        step(1.4);
        const std::string content = "Menu/Folder_Content/";
        auto view = [&](const engine::Node2D& n, engine::Vec2 local) {
            return tree->view_transform().apply(n.global_transform().apply(local));
        };
        auto& sheet = office->pause->get<engine::Sprite>(content + "Sheet");
        const engine::Vec2 sheet_end = view(sheet, sheet.size_hint);
        struct Box {
            const char* button;
            const char* mark;
            // A reference into global(), so the check after the click reads the new value and not
            // a copy made earlier.
            bool& setting;
        };
        Global& g = global();
        const Box boxes[] = {{"Check_Button_05", "Check_01", g.accessibility_option},
                             {"Check_Button_06", "Check_06", g.accessibility_option_2},
                             {"Check_Button_08", "Check_08", g.small_textbox}};
        for (const Box& b : boxes) {
            SCOPED_TRACE(b.button);
            auto& button = office->pause->get<engine::Button>(content + b.button);
            const engine::Vec2 centre = view(button, button.size * 0.5);
            // The box's lower edge must end more than 10 units above the sheet's lower edge.
            EXPECT_LT(view(button, button.size).y, sheet_end.y - 10) << "cut by the sheet's edge";
            // Stops the test if something else lies at the centre, since the click would then work
            // another control and confuse the later checks.
            ASSERT_EQ(tree->control_at(centre), &button);
            click(centre);
            EXPECT_TRUE(b.setting);
            auto& mark = office->pause->get<engine::Label>(content + b.mark);
            EXPECT_TRUE(mark.visible);
            // The mark is a separate label, so its rectangle is compared with the box's centre to
            // show that the two are drawn in the same place.
            const engine::Vec2 at = view(mark, {0, 0}), end = view(mark, mark.size);
            EXPECT_TRUE(centre.x > at.x && centre.x < end.x && centre.y > at.y && centre.y < end.y)
                << "the mark is drawn away from its box";
        }
        // These are the window-size marks. Check_01 is missing from the list because it serves as
        // the mark of Check_Button_05 here.
        for (const char* mark : {"Check_02", "Check_03", "Check_04"})
            EXPECT_FALSE(office->pause->get<engine::Node2D>(content + mark).visible) << mark;
        // Folds the panel and lifts the pause, which takes under 0.65 s, so the next language
        // starts from a closed panel.
        office->pause->_on_continue_pressed();
        step(1.0);
    }
}
