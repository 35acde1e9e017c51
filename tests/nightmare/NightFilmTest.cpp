// The nightmare film: the day film's player with the night's script, its steps, pacing and exit.
#include <gtest/gtest.h>

#include "engine/core/Utf8.hpp"
#include "engine/nodes/AnimatedSprite.hpp"
#include "engine/nodes/AudioPlayer.hpp"
#include "game/nightmare/Tutorial_Nightmare.hpp"
#include "game/state/loading_screen.hpp"
#include "tests/support/GameFixture.hpp"

namespace {

using game::Tutorial;

TEST(NightFilmPacing, PausesFollowTheLanguage) {
    // A 100-character line in English or Spanish types in 3.0 s; the next step comes 7.0 s after it began.
    EXPECT_NEAR(game::night_film_pause(0, 3.0), 7.0, 1e-9);
    EXPECT_NEAR(game::night_film_pause(1, 3.0), 7.0, 1e-9);
    // A 20-character Chinese line types in 1.2 s: 1.8 * 1.2 + 4.0.
    EXPECT_NEAR(game::night_film_pause(2, 1.2), 6.16, 1e-9);
    for (const auto& line : game::NIGHT_FILM_LINES)
        for (int lang = 0; lang < 3; ++lang) EXPECT_GT(engine::utf8_length(line.in(lang)), 0u);
}

class NightFilmTest : public testing_support::GameFixture {
protected:
    void open_film() {
        tree->change_scene("Scenes/Tutorial_Nightmare");
        frame();
        film = dynamic_cast<Tutorial*>(tree->current_scene());
        ASSERT_NE(film, nullptr);
        ASSERT_EQ(film->name(), "Tutorial_Nightmare");
    }
    bool shown(const char* node) { return film->get<engine::Node2D>(node).is_visible_in_tree(); }
    std::string face() { return film->get<engine::AnimatedSprite>("Logos/Human/Face").animation(); }
    // Runs the step after the current one, as the end of its pause does.
    void next() { film->_on_timer_between_text_timeout(); }
    Tutorial* film = nullptr;
};

TEST_F(NightFilmTest, TheStepsShowTheirLinesAndPictures) {
    global().tripo = true;
    global().epilepsy = true;
    open_film();
    step(Tutorial::COUNT_LOOP_TIME * 5 + 0.05);
    EXPECT_EQ(film->n_text, 0);
    EXPECT_EQ(film->text, game::NIGHT_FILM_LINES[0].en);
    EXPECT_FALSE(shown("Contact"));
    next();  // 1: the contact card, whatever the options say
    EXPECT_TRUE(shown("Contact"));
    EXPECT_FALSE(shown("DDD"));
    EXPECT_FALSE(shown("Text"));
    EXPECT_EQ(face(), "Happy");
    step(Tutorial::TRIPO_TIME + 0.05);  // the card's time ends: step 2
    EXPECT_EQ(film->n_text, 2);
    EXPECT_FALSE(shown("Contact"));
    EXPECT_TRUE(film->get<engine::AudioPlayer>("Music").playing());
    EXPECT_EQ(film->text, game::NIGHT_FILM_LINES[1].en);
    step(1);
    EXPECT_EQ(film->get<engine::Node2D>("Logos/Human").position, (engine::Vec2{960, 460}));
    EXPECT_FALSE(shown("Logos/Z"));
    next();  // 3
    EXPECT_EQ(face(), "Sad");
    EXPECT_TRUE(shown("Logos/Z"));
    next();  // 4
    EXPECT_TRUE(shown("Logos/Z"));
    next();  // 5: the doctor takes the doorman's place
    EXPECT_FALSE(shown("Logos/Z"));
    EXPECT_FALSE(shown("Logos/Human"));
    step(1);
    EXPECT_EQ(film->get<engine::Node2D>("Logos/Dr").position, (engine::Vec2{960, 460}));
    next();  // 6
    next();  // 7
    EXPECT_FALSE(shown("Logos/Dr"));
    EXPECT_TRUE(shown("Logos/Henry"));
    next();  // 8
    EXPECT_EQ(film->text, game::NIGHT_FILM_LINES[7].en);
    next();  // 9: the first caption, no text panel
    EXPECT_FALSE(shown("Text"));
    EXPECT_TRUE(shown("Be_like_Henry"));
    next();  // 10
    EXPECT_TRUE(shown("But_Better"));
    EXPECT_EQ(tree->current_scene(), film);
    next();  // 11: the film leaves at once for the night office
    EXPECT_EQ(global().scene, game::scene_number::NIGHT_OFFICE);
}

TEST_F(NightFilmTest, SkipOpensTheNightOfficeHalfASecondLater) {
    open_film();
    step(1.2);
    film->_on_skip_pressed();
    step(0.45);
    EXPECT_EQ(tree->current_scene(), film);
    step(0.1);
    EXPECT_EQ(global().scene, game::scene_number::NIGHT_OFFICE);
    EXPECT_NE(tree->current_scene(), film);
}

TEST_F(NightFilmTest, TheWholeFilmRunsToTheNightOfficeInChinese) {
    global().language = 2;
    open_film();
    int steps = 0;
    for (int i = 0; i < 200 * 60 && tree->current_scene() == film; ++i) {
        const int before = film->n_text;
        frame();
        if (tree->current_scene() == film && film->n_text != before) ++steps;
    }
    EXPECT_EQ(global().scene, game::scene_number::NIGHT_OFFICE);
    EXPECT_EQ(steps, 10);
}

}  // namespace
