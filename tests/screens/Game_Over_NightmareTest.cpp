// The night results screen: the verdict of the night and what it earns, its reveal without a rank,
// and its ways out without an advertisement.
#include <gtest/gtest.h>

#include "engine/nodes/Label.hpp"
#include "game/screens/Game_Over_Nightmare.hpp"
#include "game/state/Global.hpp"
#include "tests/screens/CountingAds.hpp"
#include "tests/support/GameFixture.hpp"

using namespace game;

namespace {

// The night's counterpart of the day's results fixture. Counters go into Global before
// open_results, and screen then belongs to the latest visit only.
class Game_Over_NightmareTest : public testing_support::GameFixture {
protected:
    void open_results() {
        // The counting service is installed although the night should ask for nothing: a count of
        // zero means something only if a request would have been recorded.
        global().set_ad_service(std::make_unique<testing_support::CountingAds>(&interstitials));
        tree->change_scene("Scenes/Game_Over_Nightmare");
        frame();
        screen = dynamic_cast<Game_Over_Nightmare*>(tree->current_scene());
        ASSERT_NE(screen, nullptr);
    }
    // No record and no achievement yet, as on a first night.
    void fresh_records() {
        Global& g = global();
        // The loop variable is a reference, so the zeros are written into the map itself and not
        // into copies of its entries.
        for (auto& flag : g.achievements) flag.second = 0;
        for (auto& flag : g.achievements_2) flag.second = 0;
        g.days_killed_record = g.days_successfully_complete_record = 0;
        g.S_rank_record = g.A_rank_record = g.B_rank_record = g.C_rank_record = g.D_rank_record =
            g.E_rank_record = g.F_rank_record = 0;
    }
    // The node named Rank carries the verdict here, in the language set before the screen was
    // opened.
    std::string verdict() const { return screen->get<engine::Label>("Rank").text; }
    bool shown(const char* node) const { return screen->get<engine::Node2D>(node).visible; }

    int interstitials = 0;
    Game_Over_Nightmare* screen = nullptr;
};

TEST_F(Game_Over_NightmareTest, TheNightsCountersGiveItsVerdictAndWhatItEarns) {
    struct Case {
        int language;
        int let_in, killed;
        bool by_clown;
        int survived_before;
        const char* verdict;
        bool lost;
        bool forty_days;
    };
    // A night is lost when a doppelganger is let in, when two or more residents are killed or when
    // the clown wins; one resident killed is still survived. Languages 0, 1 and 2 are English,
    // Spanish and Chinese.
    const Case cases[] = {
        {0, 0, 0, false, 0, "Nightmare defeated!", false, false},
        {1, 0, 1, false, 0, "¡Pesadilla derrotada!", false, false},  // one resident removed: still survived
        {2, 0, 2, false, 0, "噩梦获胜", true, false},                // the entity's strike
        {0, 0, 3, false, 0, "Nightmare wins", true, false},          // more than two is lost as well
        {1, 1, 0, false, 0, "La pesadilla gana", true, false},
        {0, 0, 0, true, 0, "Nightmare wins", true, false},  // the card-game clown won
        {2, 0, 0, false, 39, "噩梦被击败！", false, true},
        {0, 1, 0, false, 45, "Nightmare wins", true, false},  // a lost night never gives 40_DAYS
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.verdict + std::string(" after ") + std::to_string(c.survived_before));
        // Opening the results adds to the records and achievements, so they return to zero before
        // each case. survived_before has to be written after this, or it would be wiped.
        fresh_records();
        Global& g = global();
        g.language = c.language;
        g.doppel_entered_level = c.let_in;
        g.chars_killed_level = c.killed;
        g.killed_by_clown = c.by_clown;
        g.days_successfully_complete_record = c.survived_before;
        // The rank's inputs are there, and must not be read.
        g.doppels_on_level = 4;
        g.chars_on_level = 5;
        open_results();

        EXPECT_EQ(verdict(), c.verdict);
        EXPECT_EQ(shown("Blood"), c.lost);
        EXPECT_EQ(g.days_killed_record, c.lost ? 1 : 0);
        // Exactly one of the two day counters moves. From 39 a survived night gives 40 and with it
        // 40_DAYS; from 45 a lost one leaves 45 and adds 1 to days_killed_record.
        EXPECT_EQ(g.days_successfully_complete_record, c.survived_before + (c.lost ? 0 : 1));
        EXPECT_EQ(g.achievements["BE_KILLED"], c.lost ? 1 : 0);
        EXPECT_EQ(g.achievements["ALIVE"], c.lost ? 0 : 1);
        EXPECT_EQ(g.achievements_2["NIGHTMARE"], c.lost ? 0 : 1);
        EXPECT_EQ(g.achievements["40_DAYS"], c.forty_days ? 1 : 0);
        // This depends on the kill alone, not on the verdict: the second case earns it on a
        // survived night.
        EXPECT_EQ(g.achievements["KILL_NEIGHBOR"], c.killed > 0 ? 1 : 0);
        EXPECT_EQ(g.achievements["NO_FOLDER"], c.lost ? 0 : 1) << "no folder opened: needs a survived night";
        // A night has no rank.
        EXPECT_EQ(g.achievements["S_RANK"] + g.achievements["F_RANK"], 0);
        // Rank counts do not go below zero, so a sum of 0 means that none of the seven moved, even
        // with the rank's inputs filled in.
        EXPECT_EQ(g.S_rank_record + g.A_rank_record + g.B_rank_record + g.C_rank_record + g.D_rank_record +
                      g.E_rank_record + g.F_rank_record,
                  0);
        EXPECT_FALSE(g.killed_by_clown) << "the night is cleared after saving";
    }
    // The counter belongs to the fixture and is not reset in the loop, so this covers the visits
    // of all cases together.
    EXPECT_EQ(interstitials, 0) << "the night's results ask for no advertisement";
}

TEST_F(Game_Over_NightmareTest, TheNightCountsTowardsTheLifetimeRecordsAndSavesThem) {
    Global& g = global();
    // The totals are set just short of their goals: 97 + 3 captured makes 100 doppelgangers, and
    // 99 lost nights plus this survived one make 100 days.
    g.doppel_captured_record = 97;
    g.days_killed_record = 99;
    g.doppel_captured_level = 3;
    // One resident killed stays within a survived night, which is why NIGHTMARE is expected among
    // the saved achievements below.
    g.chars_killed_level = 1;
    g.doppels_info = "*Drugia: Many hands";
    g.neighbors_killed_info = "*Zoth Ommog";
    open_results();
    EXPECT_EQ(g.achievements["100_DOPPELS"], 1);
    EXPECT_EQ(g.achievements["100_DAYS"], 1);
    EXPECT_EQ(screen->info_text, "* Drugia: Many hands\n\n");
    EXPECT_EQ(screen->info_text_2, "* Zoth Ommog\n\n");
    EXPECT_EQ(screen->get<engine::Label>("Doppel_Label3").text, "Neighbors killed: 1");
    // A second Global filled from disk shows what was really written, whatever g holds in memory.
    // Records and achievements are loaded by separate calls, so both are needed.
    Global saved;
    saved.load_record();
    saved.load_achievements();
    EXPECT_EQ(saved.doppel_captured_record, 100);
    EXPECT_EQ(saved.chars_killed_record, 1);
    EXPECT_EQ(saved.achievements_2["NIGHTMARE"], 1);
}

TEST_F(Game_Over_NightmareTest, TheVerdictIsRevealedWithoutARankCaption) {
    open_results();
    EXPECT_EQ(screen->find("Rank_Label"), nullptr);
    // The verdict appears at 10.5 s, the moment at which the day's screen reveals its rank
    // caption.
    const std::pair<double, const char*> reveals[] = {
        {4.0, "Doppel_Label"}, {6.0, "Neighbor_info"}, {8.0, "Doppel_info"}, {10.5, "Rank"}};
    double now = 0;
    for (const auto& [at, node] : reveals) {
        // Looks 0.05 s before and after each moment: 3.95 and 4.05 for the first, then a step of
        // 1.9 to 5.95 for the second.
        step(at - now - 0.05);
        EXPECT_FALSE(shown(node)) << node << " before " << at;
        step(0.1);
        now = at + 0.05;
        EXPECT_TRUE(shown(node)) << node << " after " << at;
    }
    EXPECT_TRUE(shown("Trophie")) << "a first survived night earns NIGHTMARE and ALIVE";
}

TEST_F(Game_Over_NightmareTest, PlayAgainGoesStraightIntoAnotherNightAndMenuAsksForNothing) {
    open_results();
    screen->_on_play_again_pressed();
    // Just over the half second that passes between the press and the change of scene.
    step(0.55);
    EXPECT_EQ(global().scene, scene_number::NIGHT_OFFICE);

    // Play again has already left the first screen, so the menu button needs a visit of its own;
    // open_results also renews the screen pointer.
    open_results();
    screen->_on_menu_pressed();
    step(0.55);
    EXPECT_EQ(global().scene, scene_number::MENU);
    // The count spans both visits and both ways out, where the day's screen already asks for one
    // advertisement on opening.
    EXPECT_EQ(interstitials, 0);
}

}  // namespace
