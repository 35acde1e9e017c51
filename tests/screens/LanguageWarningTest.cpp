// The language choice and the warning screen: what a press saves and where it leads, the
// warning's timing, and its first-click rule.
#include <filesystem>

#include "engine/nodes/Label.hpp"
#include "tests/screens/ScreenFixture.hpp"

namespace {

using screens_test::ScreenFixture;
using testing_support::FRAME;

class LanguageTest : public ScreenFixture {};

TEST_F(LanguageTest, EachButtonSavesItsLanguageAndLeadsToTheWarningHalfASecondLater) {
    const std::pair<const char*, int> cases[] = {{"English", 0}, {"Spanish", 1}, {"S_Chinese", 2}};
    for (const auto& [button, language] : cases) {
        SCOPED_TRACE(button);
        std::filesystem::remove(data_dir / "data_settings.save");
        global().language = language == 0 ? 2 : 0;
        open("Scenes/Language");
        click_on(button);  // released on the third frame of click()
        step(0.5 - 2 * FRAME);
        EXPECT_EQ(current(), "Language") << "nothing happens before the half second is up";
        EXPECT_FALSE(std::filesystem::exists(data_dir / "data_settings.save"));
        step(FRAME);
        EXPECT_EQ(current(), "Loading_screen");
        EXPECT_EQ(global().language, language);
        EXPECT_EQ(global().scene, 1);
        ASSERT_TRUE(std::filesystem::exists(data_dir / "data_settings.save"));
        global().language = -1;
        global().load_settings();
        EXPECT_EQ(global().language, language) << "the choice is on disk";
    }
}

TEST_F(LanguageTest, TheFirstPressDecidesEvenWhenAnotherFollowsWithinTheHalfSecond) {
    open("Scenes/Language");
    click_on("Spanish");
    step(0.2);
    click_on("English");
    step(0.5);
    EXPECT_EQ(current(), "Loading_screen");
    EXPECT_EQ(global().language, 1);
    EXPECT_EQ(global().scene, 1);
}

class WarningTest : public ScreenFixture {
protected:
    double alpha(const char* label) { return node<engine::Label>(label).modulate.a; }
};

TEST_F(WarningTest, FadesInStaysFadesOutAndOpensTheMenuOnce) {
    global().language = 1;
    open("Scenes/Warning");
    EXPECT_EQ(node<engine::Label>("Warning").text, "ADVERTENCIA");
    EXPECT_DOUBLE_EQ(alpha("Text"), 0.0);
    step(1.0);
    EXPECT_DOUBLE_EQ(alpha("Warning"), 1.0);
    EXPECT_DOUBLE_EQ(alpha("Text"), 1.0);
    step(3.9);  // shown for four seconds
    EXPECT_DOUBLE_EQ(alpha("Text"), 1.0);
    step(0.6);
    EXPECT_NEAR(alpha("Text"), 0.5, 0.02);
    step(0.45);
    EXPECT_EQ(current(), "Warning");
    step(3 * FRAME);
    EXPECT_EQ(current(), "Loading_screen");
    EXPECT_EQ(global().scene, 2);
}

TEST_F(WarningTest, AClickAnywhereLeadsOnHalfASecondLaterEvenDuringTheFadeIn) {
    open("Scenes/Warning");
    step(0.3);
    press({100, 100});  // counted on the frame the button goes down
    step(0.5 - 2 * FRAME);
    EXPECT_EQ(current(), "Warning");
    step(FRAME);
    EXPECT_EQ(current(), "Loading_screen");
    EXPECT_EQ(global().scene, 2);
}

TEST_F(WarningTest, APressAndReleaseInsideOneFrameCounts) {
    open("Scenes/Warning");
    step(0.3);
    tap({100, 100});
    step(0.5);
    EXPECT_EQ(current(), "Loading_screen");
}

TEST_F(WarningTest, AButtonHeldFromTheScreenBeforeCountsAtOnce) {
    tree->push_event(engine::InputEvent::button_event({10, 10}, true));
    frame();
    open("Scenes/Warning");
    step(0.5);
    EXPECT_EQ(current(), "Loading_screen");
}

// A click late in the fade-out: the fade-out's end comes first and opens the menu; the click's
// own way out is dropped with the screen.
TEST_F(WarningTest, TheFadeOutEndingFirstWinsOverALateClick) {
    open("Scenes/Warning");
    step(5.8);
    press({100, 100});
    step(0.2);
    EXPECT_EQ(current(), "Loading_screen");
    EXPECT_EQ(global().scene, 2);
}

// A fresh install from the first loading screen: the language choice, the warning, the menu.
TEST_F(LanguageTest, AFreshStartReachesTheMenuThroughTheLanguageAndTheWarning) {
    open("Scenes/Loading_screen");
    step(0.6);
    ASSERT_EQ(current(), "Language");
    click_on("S_Chinese");
    step(0.5 + 0.6);
    ASSERT_EQ(current(), "Warning");
    EXPECT_EQ(node<engine::Label>("Warning").text, "           警告");
    press({960, 540});
    release({960, 540});
    step(0.5 + 0.6);
    EXPECT_EQ(current(), "Menu");
}

}  // namespace
