/*
 * Checks the tutorial film's timing and its path from the countdown to the office. The pause
 * calculation is tested alone as a static function; the rest runs the real scene in the game
 * fixture and advances it by stepping time. Options and language are set in global() before the
 * film is opened.
 */
#include <gtest/gtest.h>

#include "engine/nodes/AnimatedSprite.hpp"
#include "engine/nodes/Label.hpp"
#include "game/screens/Tutorial.hpp"
#include "game/screens/Tutorial_lines.hpp"
#include "tests/support/GameFixture.hpp"

using namespace game;

// The office diagram lengthens the pause by an amount that depends on the language: 9.5 - 7.45 =
// 2.05 s for language 0, but 8.66 - 6.4 = 2.26 s for language 2.
TEST(TutorialPacing, PausesFollowTheLanguageAndTheOfficeDiagram) {
    struct Case {
        int language;
        double typing;
        bool office;
        double pause;
    };
    const Case cases[] = {
        {0, 3.0, true, 9.5},  {0, 3.0, false, 7.45}, {1, 3.0, false, 7.3},
        {2, 1.2, false, 6.4}, {2, 1.2, true, 8.66},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(Tutorial::pause_after(c.language, c.typing, c.office), c.pause, 1e-9) << c.language;
}

class TutorialTest : public testing_support::GameFixture {
protected:
    void open_film() {
        tree->change_scene("Scenes/Tutorial");
        frame();
        film = dynamic_cast<Tutorial*>(tree->current_scene());
        ASSERT_NE(film, nullptr);
    }
    // Takes hidden parents into account, so a true answer for Countdown/Number_5 also means
    // Countdown itself is showing.
    bool shown(const char* node) { return film->get<engine::Node2D>(node).is_visible_in_tree(); }
    Tutorial* film = nullptr;
};

TEST_F(TutorialTest, TheCountdownLeadsToTheLogoAndTheFirstLine) {
    open_film();
    EXPECT_TRUE(shown("Countdown/Number_5"));
    // After four loops the countdown is gone but no text shows yet; the logo and first line need
    // one loop more.
    step(Tutorial::COUNT_LOOP_TIME * 4 + 0.05);
    EXPECT_FALSE(shown("Countdown"));
    EXPECT_FALSE(shown("White_Background"));
    EXPECT_FALSE(shown("Text"));
    step(Tutorial::COUNT_LOOP_TIME);
    EXPECT_TRUE(shown("DDD/DDD_logo_English"));
    EXPECT_FALSE(shown("DDD/DDD_logo_Spanish"));
    EXPECT_TRUE(shown("Text"));
    EXPECT_EQ(film->n_text, 0);
    EXPECT_EQ(film->text, tutorial_lines::TEXT_LINES[0].en);
}

TEST_F(TutorialTest, TheEyesStepHidesTheEyesWithTheTrypophobiaOptionButKeepsItsTime) {
    global().tripo = true;
    open_film();
    step(Tutorial::COUNT_LOOP_TIME * 5 + 0.05);
    // Calling the timeout handler directly skips the typing and pause of the first line, moving
    // n_text from 0 to 1.
    film->_on_timer_between_text_timeout();  // line 1 is done: the eyes
    EXPECT_EQ(film->n_text, 1);
    EXPECT_FALSE(shown("Trypo"));
    // Stops 0.1 s short of the step's end; the next 0.15 s crosses it by 0.05 s, so hiding the
    // eyes must not shorten the step.
    step(Tutorial::TRIPO_TIME - 0.1);
    EXPECT_EQ(film->n_text, 1);
    step(0.15);
    EXPECT_EQ(film->n_text, 2);
    EXPECT_TRUE(film->get<engine::AudioPlayer>("Music").playing()) << "the music starts with line 2";
}

TEST_F(TutorialTest, WithTheFlashingLightsOptionTheGrainNeverRuns) {
    global().epilepsy = true;
    open_film();
    step(2);
    EXPECT_FALSE(film->get<engine::AnimatedSprite>("Noise").is_playing());
    EXPECT_EQ(film->get<engine::Node2D>("Mark").position, (engine::Vec2{0, 0}));
}

TEST_F(TutorialTest, SkipDuringTheCountdownOpensTheOfficeHalfASecondLater) {
    open_film();
    step(1.2);
    film->_on_skip_pressed();
    step(0.45);
    EXPECT_EQ(tree->current_scene(), film);
    step(0.1);
    EXPECT_EQ(global().scene, Tutorial::OFFICE_SCENE);
    EXPECT_NE(tree->current_scene(), film);
}

TEST_F(TutorialTest, TheWholeFilmRunsToTheOfficeInChinese) {
    global().language = 2;
    open_film();
    int lines = 0;
    // The limit of 24000 frames ends the loop if the film never leaves; normally the scene change
    // ends it.
    for (int i = 0; i < 400 * 60 && tree->current_scene() == film; ++i) {
        const int before = film->n_text;
        frame();
        // The scene is compared first, so n_text is not read through film once another scene has
        // replaced it.
        if (tree->current_scene() == film && film->n_text != before) ++lines;
    }
    EXPECT_EQ(global().scene, Tutorial::OFFICE_SCENE);
    EXPECT_GE(lines, 21);
}
