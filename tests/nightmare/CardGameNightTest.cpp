// The card-game clown in the night office: his question and the Yes/No panel, the agency's visit and
// his return, the desk cleared once for the match, the rules and their Skip, and whole matches won and
// lost through the player's controls, with exact time steps and scripted deals.
#include <gtest/gtest.h>

#include "engine/nodes/Button.hpp"
#include "engine/nodes/Label.hpp"
#include "game/nightmare/Office_Nightmare.hpp"
#include "game/screens/Pause.hpp"
#include "game/visitors/Clownba.hpp"
#include "tests/office/OfficeFixture.hpp"

namespace office_test {
namespace {

using game::CardPhase;
using game::Clownba;
using game::Office_Nightmare;

constexpr int A = 11, J = 12, K = 13, Q = 14;

class CardGameNightTest : public OfficeFixture {
protected:
    // A night whose only visitor is the card-game clown; the briefing is skipped and he has come.
    Office_Nightmare& to_clown() {
        std::vector<int> d = {3, 3, 4, 0, 4, 11, 0, 12, 15, 1, 0, 0, 0, 0, 0};
        script_draws({});
        script->insert(script->end(), d.begin(), d.end());
        tree->change_scene("Scenes/Office_Nightmare");
        frame();
        auto& o = night();
        step(4.1);
        o.chars_level_list = {"Clownba"};
        o._on_skip_pressed();
        script->clear();
        step(1.5 + Office_Nightmare::BETWEEN_CHARS_TIME + Clownba::TIME_ON_TWEEN + 0.6);
        return o;
    }
    Office_Nightmare& night() { return *dynamic_cast<Office_Nightmare*>(tree->current_scene()); }
    Clownba& clown() { return *night().clownba(); }
    CardPhase phase() { return night().card_table().phase(); }
    bool shows(const std::string& path) { return night().get(path).is_visible_in_tree(); }
    std::string said() { return night().get<engine::Label>("Camera/Text/Label").text; }
    engine::Button& control(const std::string& path) { return night().get<engine::Button>(path); }

    // Steps until `done` holds, at most `seconds`.
    template <class F>
    bool step_until(F done, double seconds) {
        for (double t = 0; t < seconds; t += testing_support::FRAME) {
            if (done()) return true;
            frame();
        }
        return done();
    }
    void to_panel() {
        ASSERT_TRUE(step_until([&] { return shows("Camera/Clownba_Question"); }, 6));
    }

    // The next deal: the player's four cards (suit 0), the first top card, the clown's four.
    void script_deal(std::vector<int> player, int top, std::vector<int> clown) {
        script->clear();
        for (int v : player) script->insert(script->end(), {v, 0});
        script->insert(script->end(), {top, 0});
        script->insert(script->end(), clown.begin(), clown.end());
    }

    // The player's one move with the office's controls: the first card that may be laid, else to the
    // table, the deck while it answers, and back to the cards.
    void play_one_move() {
        if (shows("Camera/Cards")) {
            for (int i = 1; i <= 6; ++i) {
                auto& card = control("Camera/Cards/Card0" + std::to_string(i));
                if (card.visible && !card.disabled) return card.press();
            }
            return control("Camera/Cards/Button").press();
        }
        if (!control("Background/Work_Area/Cards/Deck").disabled)
            control("Background/Work_Area/Cards/Deck").press();
        else if (shows("Background/Work_Area/Cards/Button"))
            control("Background/Work_Area/Cards/Button").press();
    }
    // Plays until the round is scored.
    void play_round() {
        const int rounds = night().card_table().game().game_number;
        for (int i = 0; i < 400 && night().card_table().game().game_number == rounds; ++i) {
            if (phase() == CardPhase::Playing && !night().card_table().game().clown_turn) play_one_move();
            step(0.25);
        }
        ASSERT_GT(night().card_table().game().game_number, rounds);
    }
    // Yes, then Skip as soon as the rules begin, with the first deal scripted.
    void accept_and_skip_rules(std::vector<int> player, int top, std::vector<int> clown) {
        to_panel();
        control("Camera/Clownba_Question/Button").press();
        ASSERT_TRUE(step_until([&] { return phase() == CardPhase::Rules && shows("Camera/Text/Skip"); }, 15));
        script_deal(player, top, clown);
        night()._on_skip_pressed();
    }
    // Waits for the announcement of the next round to be fully shown, then scripts that round's deal.
    void next_deal(std::vector<int> player, int top, std::vector<int> clown) {
        ASSERT_EQ(phase(), CardPhase::BetweenRounds);
        ASSERT_TRUE(step_until(
            [&] { return night().card_table().can_start && night().text_visible_ratio() >= 1.0; }, 10));
        script_deal(player, top, clown);
        ASSERT_TRUE(step_until([&] { return phase() == CardPhase::Playing; }, 10));
    }
};

TEST_F(CardGameNightTest, HeAsksAndYesClearsTheDeskOnceBeforeTheRulesAndTheFirstDeal) {
    auto& o = to_clown();
    EXPECT_EQ(said(), "Do you want to play a game?");
    to_panel();
    control("Camera/Clownba_Question/Button").press();
    EXPECT_FALSE(shows("Camera/Clownba_Question"));
    EXPECT_EQ(phase(), CardPhase::Accepting);
    EXPECT_TRUE(global().start_tutorial);
    // His agreement line ends, the desk is cleared; its pause never runs out into a deal.
    ASSERT_TRUE(step_until([&] { return phase() == CardPhase::Clearing; }, 6));
    EXPECT_FALSE(shows("Camera/Text"));
    step(Office_Nightmare::TIME_BETWEEN_TEXT + Office_Nightmare::TUTORIAL_EXTRA_TIME);
    EXPECT_FALSE(shows("Camera/Cards"));
    for (const char* gone :
         {"Background/Work_Area/Door_Access", "Background/Work_Area/Phone_Body",
          "Background/Work_Area/Phone/Phone_Body", "Background/Work_Area/Phone/Phone_Top",
          "Background/Work_Area/Phone/Call_button", "Background/Work_Area/Checklists/Paper",
          "Background/Folder_A", "Background/Danger/Button_Danger"})
        EXPECT_FALSE(shows(gone)) << gone;
    for (const char* shown :
         {"Background/Work_Area/Rules", "Background/Work_Area/Cards", "Background/Work_Area/Card_pool"})
        EXPECT_TRUE(shows(shown)) << shown;
    // The rules, with Skip; today's list stays away although they are paced as the briefing.
    ASSERT_TRUE(step_until([&] { return phase() == CardPhase::Rules; }, 2));
    EXPECT_TRUE(shows("Camera/Text/Skip"));
    EXPECT_EQ(said(), "Listen closely, I will explain the rules only once.");
    // All ten lines, each held 1.5 s longer; then round 1 is dealt and the player opens.
    ASSERT_TRUE(
        step_until([&] { return said() == "Best of three. Good luck." && o.text_visible_ratio() >= 1; }, 80));
    EXPECT_EQ(phase(), CardPhase::Rules);
    script_deal({5, 6, 7, 8}, 6, {2, 3, 4, 5});
    ASSERT_TRUE(step_until([&] { return phase() == CardPhase::Playing; }, 4));
    EXPECT_FALSE(shows("Camera/Today_list"));
    EXPECT_FALSE(shows("Camera/Text"));
    EXPECT_FALSE(global().start_tutorial);
    EXPECT_TRUE(shows("Camera/Cards"));
    EXPECT_EQ(clown().cards_shown(), 4);
    EXPECT_TRUE(clown().is_table_empty);
    EXPECT_EQ(o.card_table().game().top_card_value, 6);
    EXPECT_TRUE(clown().get("Body/Cards").visible);
}

TEST_F(CardGameNightTest, SkipDuringTheRulesDealsOnceAndDropsTheLinesToCome) {
    to_clown();
    accept_and_skip_rules({5, 6, 7, 8}, 9, {2, 3, 4, 5});
    EXPECT_EQ(phase(), CardPhase::Playing);
    EXPECT_FALSE(shows("Camera/Text/Skip"));
    EXPECT_FALSE(shows("Camera/Text"));
    const std::string last = said();
    // Nothing of the rules' pacing is left to deal again or to show another line.
    step(30);
    EXPECT_EQ(said(), last);
    EXPECT_FALSE(shows("Camera/Text"));
    EXPECT_EQ(night().card_table().game().cards_left, 4);
    EXPECT_EQ(night().card_table().game().top_card_value, 9);
    // On a 9, only the player's 9 may be laid... none: all four disabled until the player draws.
    for (int i = 1; i <= 4; ++i) EXPECT_TRUE(control("Camera/Cards/Card0" + std::to_string(i)).disabled);
}

TEST_F(CardGameNightTest, PausingDuringARoundHidesOnlyTheCardViewsAndContinueBringsThemBack) {
    to_clown();
    accept_and_skip_rules({5, 6, 7, 8}, 6, {2, 3, 4, 5});
    auto& pause = night().get<game::Pause>("Camera/Pause");
    pause.on_pause_button_pressed();
    EXPECT_FALSE(shows("Camera/Cards"));
    EXPECT_FALSE(shows("Background/Work_Area/Cards"));
    step(1);
    pause._on_continue_pressed();
    step(0.6 + testing_support::FRAME);
    EXPECT_TRUE(shows("Camera/Cards"));
    EXPECT_FALSE(shows("Background/Work_Area/Cards"));
    // The desk stays cleared: nothing of it comes back with Continue.
    for (const char* gone :
         {"Background/Danger/Case_Close", "Background/Work_Area/Today_list/Today_List_Button",
          "Background/Work_Area/Phone/Call_button", "Background/Work_Area/Today_list/Today_List_Sprite"})
        EXPECT_FALSE(shows(gone)) << gone;
}

TEST_F(CardGameNightTest, TheAgencyTakesHimNowhereAndHeComesBackToPlay) {
    enum class When { Asking, Panel, Refused };
    for (When when : {When::Asking, When::Panel, When::Refused}) {
        SCOPED_TRACE(static_cast<int>(when));
        global().reset_values();
        auto& o = to_clown();
        if (when != When::Asking) to_panel();
        if (when == When::Refused) {
            control("Camera/Clownba_Question/Button2").press();
            EXPECT_TRUE(clown().eyes_sad->visible);
            step(20);  // he waits as long as the player does
            EXPECT_EQ(phase(), CardPhase::Refused);
            EXPECT_TRUE(clown().arrived());
        }
        // The cleaning ends with the alarm on: he is impaled instead of removed.
        control("Background/Danger/Button_Danger").set_pressed(true, false);
        o._on_button_danger_pressed();
        o.is_3312_active = true;
        o._on_waiting_3312_timeout();
        EXPECT_EQ(phase(), CardPhase::Impaled);
        EXPECT_FALSE(shows("Camera/Clownba_Question"));
        EXPECT_TRUE(shows("Impaled"));
        EXPECT_FALSE(o.is_3312_active);
        EXPECT_FALSE(o.is_alarm_on());
        EXPECT_EQ(clown().position, Clownba::CHAR_AT_SPAWN_POS);
        EXPECT_TRUE(clown().eyes_normal->visible);
        step(1.1);
        EXPECT_EQ(said(), "Cleaning protocol completed.\nBla bla bla ...");
        // The report ends, the figure closes, and he honks his way back to agree at once.
        ASSERT_TRUE(step_until([&] { return !shows("Impaled"); }, 8));
        EXPECT_EQ(phase(), CardPhase::Impaled);
        ASSERT_TRUE(step_until([&] { return clown().position == Clownba::CHAR_AT_CENTER_WINDOW_POS; }, 4.5));
        EXPECT_EQ(phase(), CardPhase::Accepting);
        step(0.1);
        EXPECT_NE(said().find("let's play!"), std::string::npos);
        EXPECT_FALSE(shows("Camera/Clownba_Question"));
        ASSERT_TRUE(step_until([&] { return phase() == CardPhase::Rules; }, 10));
        EXPECT_TRUE(clown().is_table_empty);
    }
}

TEST_F(CardGameNightTest, TwoRoundsWonEndTheNightNormally) {
    to_clown();
    accept_and_skip_rules({A, J, K, Q}, 6, {2, 2, 2, 2});
    play_round();
    EXPECT_EQ(night().get<engine::Label>("Background/Work_Area/Rules/Label").text, "1-0");
    // Round 2 is his to open.
    ASSERT_TRUE(step_until([&] { return said() == "Next round. I start this round."; }, 5));
    next_deal({A, J, K, Q}, 6, {2, 2, 2, 2});
    EXPECT_TRUE(night().card_table().game().clown_turn);
    play_round();
    EXPECT_EQ(night().get<engine::Label>("Background/Work_Area/Rules/Label").text, "2-0");
    EXPECT_EQ(phase(), CardPhase::Won);
    // Farewell, his hand taken away, "See you later.", and he walks off; the empty list ends the night.
    ASSERT_TRUE(step_until([&] { return said() == "See you later."; }, 30));
    EXPECT_EQ(clown().cards_shown(), 0);
    EXPECT_FALSE(clown().almost_last_text);
    const auto* office = tree->current_scene();
    ASSERT_TRUE(step_until([&] { return tree->current_scene() != office; }, 20));
    EXPECT_FALSE(global().killed_by_clown);
}

TEST_F(CardGameNightTest, TwoRoundsLostEndTheNightWithHisKill) {
    to_clown();
    // Nothing of the player's covers a 10: they draw to six and pass; he sheds his wildcards.
    accept_and_skip_rules({2, 2, 2, 2}, 10, {A, J, K, Q});
    play_round();
    EXPECT_EQ(night().get<engine::Label>("Background/Work_Area/Rules/Label").text, "0-1");
    ASSERT_TRUE(step_until([&] { return said() == "Next round. I start this round."; }, 5));
    next_deal({2, 2, 2, 2}, 10, {A, J, K, Q});
    play_round();
    EXPECT_EQ(phase(), CardPhase::Lost);
    ASSERT_TRUE(step_until([&] { return said() == "Game over."; }, 5));
    EXPECT_TRUE(global().killed_by_clown);
    EXPECT_TRUE(clown().get("Body/Arms_Open").visible);
    const auto* office = tree->current_scene();
    step(3.1);
    EXPECT_TRUE(shows("Camera/Game_Over/Black"));
    ASSERT_TRUE(step_until([&] { return tree->current_scene() != office; }, 3));
}

}  // namespace
}  // namespace office_test
