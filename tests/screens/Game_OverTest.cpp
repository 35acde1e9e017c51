/*
 * Drives the day's results screen from a prepared shift to its ways out. A test fills the shift
 * counters and lifetime records in Global, then open_results enters the scene, which ranks the
 * shift, updates and saves the records, and clears the shift state. Counters must therefore be set
 * before opening, and set again for another visit. Later checks step the clock to follow the timed
 * reveal, the sliding details folder and the delayed scene change. Layout is checked through
 * global transforms and the tree's own hit test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iterator>

#include "engine/nodes/Label.hpp"
#include "engine/nodes/Sprite.hpp"
#include "game/screens/Game_Over.hpp"
#include "game/screens/ResultsDetails.hpp"
#include "tests/screens/CountingAds.hpp"
#include "tests/support/GameFixture.hpp"

using namespace game;

// Each star starts an entry and becomes "* " plus its text and a blank line, the last entry
// included. An empty list gives a single space, not an empty string.
TEST(ResultsDetails, DetailsListsTurnEachEntryIntoItsOwnParagraph) {
    EXPECT_EQ(details_text(""), " ");
    EXPECT_EQ(details_text("*Albertsky: Cyclops*Mia: Fake ID"), "* Albertsky: Cyclops\n\n* Mia: Fake ID\n\n");
}

// open_results points screen at the newly opened scene, so references to nodes have to be taken
// after it and not kept across a second visit.
class Game_OverTest : public testing_support::GameFixture {
protected:
    void open_results() {
        // The service is new on each visit but writes to the same fixture counter, so
        // interstitials adds up over all visits of a test.
        global().set_ad_service(std::make_unique<testing_support::CountingAds>(&interstitials));
        tree->change_scene("Scenes/Game_Over");
        frame();
        // The cast gives null if some other scene is current, which the assertion below reports
        // before any node is looked up.
        screen = dynamic_cast<Game_Over*>(tree->current_scene());
        ASSERT_NE(screen, nullptr);
    }
    bool shown(const char* node) { return screen->get<engine::Node2D>(node).visible; }
    int interstitials = 0;
    Game_Over* screen = nullptr;
};

TEST_F(Game_OverTest, APerfectShiftRanksSAndSavesBeforeClearingTheShift) {
    // All 3 doppelgangers of the shift are captured, none is let in and no resident is killed: the
    // conditions this test sets for rank S.
    Global& g = global();
    g.doppels_on_level = 3;
    g.chars_on_level = 6;
    g.doppel_captured_level = 3;
    open_results();
    EXPECT_EQ(screen->get<engine::Label>("Rank").text, "S");
    EXPECT_EQ(screen->get<engine::Label>("Doppel_Label").text, "Doppels captured: 3");
    EXPECT_EQ(g.S_rank_record, 1);
    EXPECT_EQ(g.days_successfully_complete_record, 1);
    EXPECT_EQ(g.doppel_captured_record, 3);
    for (const char* key : {"S_RANK", "ALIVE", "NO_FOLDER"}) EXPECT_EQ(g.achievements[key], 1) << key;
    EXPECT_EQ(g.achievements["BE_KILLED"], 0);
    EXPECT_FALSE(shown("Blood"));
    EXPECT_EQ(g.doppel_captured_level, 0) << "the shift state is cleared after saving";
    // No entries were recorded, so this is the single space that details_text returns for an empty
    // string.
    EXPECT_EQ(screen->info_text, " ");
    EXPECT_EQ(interstitials, 1);
    // The records reached the disk before reset_values.
    EXPECT_TRUE(std::filesystem::exists(data_dir / Global::RECORD_FILE));
    // Zeroing the value in memory first means that the 1 read back can only have come from the
    // saved file.
    g.S_rank_record = 0;
    g.load_record();
    EXPECT_EQ(g.S_rank_record, 1);
}

TEST_F(Game_OverTest, ADoppelgangerLetInShowsBloodCountsALostDayAndNeverGivesNoFolder) {
    Global& g = global();
    g.doppels_on_level = 2;
    g.chars_on_level = 4;
    g.doppel_entered_level = 1;
    // The count is already beyond 40, so the missing 40_DAYS below shows that the loss blocks it,
    // not a count that is too low. The loss adds to days_killed_record and leaves 45 as it was.
    g.days_successfully_complete_record = 45;
    g.doppels_info = "*Mia: Fake ID";
    open_results();
    EXPECT_TRUE(shown("Blood"));
    EXPECT_EQ(g.days_killed_record, 1);
    EXPECT_EQ(g.days_successfully_complete_record, 45);
    EXPECT_EQ(g.achievements["BE_KILLED"], 1);
    EXPECT_EQ(g.achievements["40_DAYS"], 0) << "a lost shift never gives 40_DAYS";
    EXPECT_EQ(g.achievements["NO_FOLDER"], 0);
    EXPECT_EQ(screen->get<engine::Label>("Rank").text, "B");
    EXPECT_EQ(screen->info_text, "* Mia: Fake ID\n\n");
}

TEST_F(Game_OverTest, TheHundredthShiftAndTheFortiethSurvivedOneUnlockTheirAchievements) {
    Global& g = global();
    // An untouched shift counts as survived: 39 + 1 = 40 reaches the first achievement, and 40 +
    // 60 = 100 shifts in all reaches the second. Before opening, the totals were 39 and 99.
    g.days_successfully_complete_record = 39;
    g.days_killed_record = 60;
    open_results();
    EXPECT_EQ(g.achievements["40_DAYS"], 1);
    EXPECT_EQ(g.achievements["100_DAYS"], 1);
}

TEST_F(Game_OverTest, TheSummaryIsRevealedLineByLineAndTheTrophyOnlyWhenSomethingWasUnlocked) {
    open_results();
    struct Reveal {
        double at;
        std::vector<const char*> nodes;
    };
    // Times from the scene's start (its first frame ran inside open_results).
    const Reveal reveals[] = {{4.0, {"Doppel_Label"}},
                              {6.0, {"Doppel_Label3", "Neighbor_info"}},
                              {8.0, {"Doppel_Label2", "Doppel_info"}},
                              {10.5, {"Rank_Label"}},
                              {12.0, {"Rank"}}};
    double now = 0;
    for (const Reveal& r : reveals) {
        // Stops 0.05 s before the reveal, then crosses it with a step of 0.1. For the first row
        // that is 3.95 then 4.05; the next step is 6.0 - 4.05 - 0.05 = 1.9, landing on 5.95.
        step(r.at - now - 0.05);
        for (const char* n : r.nodes) EXPECT_FALSE(shown(n)) << n << " before " << r.at;
        step(0.1);
        now = r.at + 0.05;
        for (const char* n : r.nodes) EXPECT_TRUE(shown(n)) << n << " after " << r.at;
    }
    EXPECT_TRUE(screen->achieve_unlock);
    EXPECT_TRUE(shown("Trophie"));
    EXPECT_TRUE(logged("achievement unlocked: " + screen->unlocked_keys));
    EXPECT_FALSE(screen->unlocked_keys.empty()) << "the toast's log line names what was earned";

    // A second visit unlocks nothing new: no trophy.
    open_results();
    // 13 s is past the last reveal at 12.0, so a hidden trophy here means nothing was earned and
    // not that its moment is still to come.
    step(13);
    EXPECT_FALSE(screen->achieve_unlock);
    EXPECT_FALSE(shown("Trophie"));
}

TEST_F(Game_OverTest, TheDetailsFolderKeepsItsButtonsDisabledUntilItHasSlidBack) {
    global().neighbors_killed_info = "*Albertsky Peachman";
    open_results();
    step(8);
    auto& doppel_info = screen->get<engine::Button>("Doppel_info");
    auto& ok = screen->get<engine::Button>("Details/Ok");
    // The handler is called directly, so the folder's state is tested without a click having to
    // reach the link.
    screen->_on_neighbor_info_pressed();
    EXPECT_TRUE(doppel_info.disabled);
    EXPECT_TRUE(ok.disabled);
    EXPECT_EQ(screen->get<engine::Label>("Details/Info").text, "* Albertsky Peachman\n\n");
    // By now the slide in has ended: the folder is exactly at its final position and Ok is usable,
    // though it was disabled at the start of the slide.
    step(1.05);
    EXPECT_FALSE(ok.disabled);
    EXPECT_EQ(screen->get<engine::Node2D>("Details").position, Game_Over::FINAL_POS_DETAILS);
    screen->_on_ok_pressed();
    // Halfway through the slide back the link is still disabled; the next 0.55 s brings the total
    // to 1.05 and releases it.
    step(0.5);
    EXPECT_TRUE(doppel_info.disabled);
    step(0.55);
    EXPECT_FALSE(doppel_info.disabled);
}

TEST_F(Game_OverTest, PlayAgainLeavesOnceForTheOfficeAfterHalfASecond) {
    open_results();
    screen->_on_play_again_pressed();
    screen->_on_record_pressed();  // a second way out in the same half second is refused
    // The scene is still this one at 0.45 s and has changed by 0.55 s. The office being the
    // destination shows that the first press won over the record button.
    step(0.45);
    EXPECT_EQ(tree->current_scene(), screen);
    step(0.1);
    EXPECT_EQ(global().scene, Game_Over::OFFICE_SCENE);
    EXPECT_NE(tree->current_scene(), screen);
}

// With a doppelganger let in (the smear shown), in every language: each details link is centred
// on its row and clear of the smear, and every button of the sheet takes a click at its centre
// without touching its neighbour.
TEST_F(Game_OverTest, TheLinksLineUpWithTheirRowsAndEveryButtonIsReachable) {
    for (int lang : {0, 1, 2}) {
        SCOPED_TRACE(lang);
        global().language = lang;
        // Set inside the loop because opening the results clears the shift state; without this the
        // second language would show a won shift and no blood.
        global().doppel_entered_level = 1;
        global().chars_killed_level = 1;
        open_results();
        step(13);
        ASSERT_TRUE(shown("Blood"));
        // Carries two opposite corners into scene coordinates and spans a rectangle between them,
        // which holds for controls that are scaled or moved but not rotated.
        auto box = [&](const std::string& path) {
            auto& n = screen->get<engine::Control>(path);
            const engine::Vec2 a = n.global_transform().apply({0, 0}), b = n.global_transform().apply(n.size);
            return engine::Rect{a.x, a.y, b.x - a.x, b.y - a.y};
        };
        const std::pair<const char*, const char*> links[] = {{"Neighbor_info", "Doppel_Label3"},
                                                             {"Doppel_info", "Doppel_Label2"}};
        auto& smear = screen->get<engine::Sprite>("Blood/Smear");
        const engine::Transform2D to_scene = smear.global_transform();
        // y grows downwards, so the smear's top is the smallest y of its two upper corners. Taking
        // both allows for a tilted sprite, and the large start value yields to the first corner.
        double smear_top = 1e9;
        for (engine::Vec2 corner : {engine::Vec2{0, 0}, engine::Vec2{smear.size_hint.x, 0}})
            smear_top = std::min(smear_top, to_scene.apply(corner).y);
        for (const auto& [link, row] : links) {
            const engine::Rect l = box(link), r = box(row);
            EXPECT_NEAR(l.y + l.h / 2, r.y + r.h / 2, 1.0) << link;
            EXPECT_LT(l.y + l.h, smear_top) << link << " lies under the smear";
            // The hit test has to return this very link; another control lying over its centre
            // would be returned in its place.
            EXPECT_EQ(tree->control_at({l.x + l.w / 2, l.y + l.h / 2}), &screen->get<engine::Control>(link));
        }
        const char* buttons[] = {"Play_Again", "Record", "Menu2", "Quit"};
        for (size_t i = 0; i < std::size(buttons); ++i) {
            const engine::Rect b = box(buttons[i]);
            EXPECT_EQ(tree->control_at({b.x + b.w / 2, b.y + b.h / 2}),
                      &screen->get<engine::Control>(buttons[i]));
            // The buttons are listed from left to right, so each one's left edge may touch but not
            // pass the right edge of the one before. The first has no predecessor.
            if (i > 0) {
                EXPECT_LE(box(buttons[i - 1]).x + box(buttons[i - 1]).w, b.x) << buttons[i];
            }
        }
    }
}
