// What a leaving night resident books: the counters, the results entries under its record's first
// name, the home lists, and the office's night hooks.
#include "game/state/Global.hpp"
#include "tests/night_residents/NightFixture.hpp"

namespace night_residents_test {
namespace {

// Sends night residents through the two ways of leaving, removal or an opened door, and checks
// what global state and the office hold afterwards. start_night puts the chosen keys out of the
// home, arrive brings the visitor to the window, and the test then either deletes it with
// is_3312_active set or unlocks the door and waits. Door, flag and counters are shared global
// state, so they are put back before another visitor arrives.
class NightRecordTest : public NightFixture {
protected:
    void start_night(std::vector<std::string> today) {
        auto& g = global();
        g.today_list = game::make_key_list(today);
        g.char_out_home_list = g.today_list;
        // Taking the keys off the home list makes a later return visible: a key found there
        // afterwards was put back by the visitor.
        for (const auto& k : today) game::list_erase(*g.char_at_home_list, k);
    }
};

TEST_F(NightRecordTest, TheLeaveRecordBooksRemovalsAndEntriesThroughTheNightHooks) {
    struct Case {
        const char* name;
        // Doubles as the switch for the kind of visitor: an empty list makes arrive bring the
        // genuine resident.
        std::vector<int> doppel_draws;  // none: genuine
        bool removed;
        int language;
        int killed, captured, entered;
        std::string killed_info, doppels_info;
        Lines hooks;  // the office's night hooks, in order
        bool at_home_after;
    };
    // Removing a genuine resident counts as killed, writes its name and calls set_entity; removing
    // a doppelganger counts as captured and writes no entry. A doppelganger let in counts as
    // entered, writes name and label, and ends with set_game_over. The label follows the language:
    // 0 English, 1 Spanish, 2 Chinese.
    const Case cases[] = {
        {"removed genuine", {}, true, 0, 1, 0, 0, "*Abducius", "", {"restart_ddd_logo", "set_entity"}, false},
        {"removed doppelganger", {3}, true, 0, 0, 1, 0, "", "", {"restart_ddd_logo"}, false},
        {"removed fake logo",
         {6, 0, 0},
         true,
         0,
         0,
         1,
         0,
         "",
         "",
         {"change_ddd_logo(0,0)", "restart_ddd_logo"},
         false},
        {"let-in genuine", {}, false, 0, 0, 0, 0, "", "", {"restart_ddd_logo"}, true},
        {"let-in doppelganger",
         {4},
         false,
         0,
         0,
         0,
         1,
         "",
         "*Abducius: Wrong mouth",
         {"restart_ddd_logo", "set_game_over"},
         false},
        {"let-in doppelganger, Spanish",
         {5},
         false,
         1,
         0,
         0,
         1,
         "",
         "*Abducius: Ojos falsos",
         {"restart_ddd_logo", "set_game_over"},
         false},
        // Booked under the record's name, whatever its papers said.
        {"let-in misspelt name, Chinese",
         {0, 0},
         false,
         2,
         0,
         0,
         1,
         "",
         "*Abducius: 错误的名字",
         {"restart_ddd_logo", "set_game_over"},
         false},
        {"let-in fake logo",
         {6, 1, 1},
         false,
         0,
         0,
         0,
         1,
         "",
         "*Abducius: Fake DDD logo",
         {"change_ddd_logo(1,1)", "restart_ddd_logo", "set_game_over"},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The counters and info strings are compared as whole values, so what an earlier row
        // booked must be gone.
        global().reset_values();
        global().language = c.language;
        office->calls.clear();
        // Angus_Ciprianni is the key Abducius goes by, so it is the one followed through the lists
        // below.
        start_night({"Angus_Ciprianni", "Mia_Stone"});
        std::vector<int> draws = PLAIN_ARRIVAL;
        draws.insert(draws.end(), c.doppel_draws.begin(), c.doppel_draws.end());
        auto& v = arrive(game::Abducius_unit(), draws, !c.doppel_draws.empty());
        if (c.removed) {
            // The flag has to be up before delete_free for this to be a removal; the frame after
            // it lets the visitor leave the office.
            global().is_3312_active = true;
            v.delete_free();
            frame();
        } else {
            global().is_door_locked = false;
            step(game::NightVisitor::NEXT_VISITOR_DELAY + 0.1);
        }
        // With the door left open the next arrival would walk straight through and never stop at
        // the window.
        global().is_door_locked = true;
        global().is_3312_active = false;
        Lines hooks;
        // Paper and dialogue calls are dropped. The logo change is matched by its beginning, since
        // its arguments vary, as in change_ddd_logo(0,0).
        for (const auto& call : office->calls)
            if (call.rfind("change_ddd_logo", 0) == 0 || call == "restart_ddd_logo" || call == "set_entity" ||
                call == "set_game_over")
                hooks.push_back(call);
        EXPECT_EQ(hooks, c.hooks);
        const auto& g = global();
        EXPECT_EQ(g.chars_killed_level, c.killed);
        EXPECT_EQ(g.doppel_captured_level, c.captured);
        EXPECT_EQ(g.doppel_entered_level, c.entered);
        EXPECT_EQ(g.neighbors_killed_info, c.killed_info);
        EXPECT_EQ(g.doppels_info, c.doppels_info);
        // Only a genuine resident let in comes home; a doppelganger never puts the key back.
        EXPECT_EQ(game::list_has(*g.char_at_home_list, "Angus_Ciprianni"), c.at_home_after);
        // The two answers must differ, so the key is on exactly one of the lists.
        EXPECT_NE(game::list_has(*g.char_out_home_list, "Angus_Ciprianni"), c.at_home_after);
        EXPECT_EQ(office->visitor(), nullptr);
    }
}

// Angus_Ciprianni is not on tonight's list here, so letting Abducius in must neither add the key a
// second time nor touch the other list.
TEST_F(NightRecordTest, AGenuineResidentAlreadyAtHomeLeavesBothListsAsTheyWereAndEntriesAddUp) {
    start_night({"Mia_Stone"});
    const auto at_home = *global().char_at_home_list;
    const auto out = *global().char_out_home_list;
    auto& v = arrive(game::Abducius_unit(), PLAIN_ARRIVAL);
    global().is_door_locked = false;
    step(game::NightVisitor::NEXT_VISITOR_DELAY + 0.1);
    (void)v;
    EXPECT_EQ(*global().char_at_home_list, at_home);
    EXPECT_EQ(*global().char_out_home_list, out);

    // Two removals, each opened by its own star with no other separator.
    global().is_door_locked = true;
    for (const game::NightUnit* unit : {&game::Abducius_unit(), &game::Xezbet_unit()}) {
        auto& removed = arrive(*unit, PLAIN_ARRIVAL);
        global().is_3312_active = true;
        removed.delete_free();
        removed.delete_free();  // booked once
        frame();
        global().is_3312_active = false;
    }
    EXPECT_EQ(global().neighbors_killed_info, "*Abducius*Xezbet");
    // Four delete_free calls but two visitors: a count of 4 would mean that the repeated call
    // booked again.
    EXPECT_EQ(global().chars_killed_level, 2);
}

}  // namespace
}  // namespace night_residents_test
