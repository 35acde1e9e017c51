// What a leaving day visitor writes into the shift: counts, results entries and the home lists.
#include "game/state/Global.hpp"
#include "tests/residents/VisitorFixture.hpp"

namespace residents_test {
namespace {

using Lines = std::vector<std::string>;

// Sends a day visitor through one of two exits and then reads what the shift has recorded: the
// kill, capture and entry counters, the two results strings and the home and today lists. A
// removal calls delete_free and runs one frame, while an entry unlocks the door and lets the
// visitor's delay run out. All of this lives in global state, so the door is locked again after
// each entry.
class DayVisitorRecord : public VisitorFixture {};

TEST_F(DayVisitorRecord, LeaveRecordBooksTheExitThatReallyHappened) {
    struct Case {
        const char* name;
        std::vector<int> draws;
        bool doppel, removed, cleaning_flag;
        int language;
        int killed, captured, entered;
        std::string killed_info, doppels_info;
        bool at_home_after;
    };
    const Case cases[] = {
        {"removed genuine", {1, 1, 0, 1}, false, true, true, 0, 1, 0, 0, "*Albertsky Peachman", "", false},
        {"removed doppelganger", {1, 1, 0, 1, 0, 0}, true, true, true, 0, 0, 1, 0, "", "", false},
        {"let-in genuine", {1, 1, 0, 1}, false, false, false, 0, 0, 0, 0, "", "", true},
        {"let-in doppelganger",
         {1, 1, 0, 1, 1, 2},
         true,
         false,
         false,
         1,
         0,
         0,
         1,
         "",
         "*Albertsky: Sin logo D.D.D.",
         true},
        {"let-in forged first name",
         {1, 1, 0, 1, 1, 1, 1, 0},
         true,
         false,
         false,
         2,
         0,
         0,
         1,
         "",
         "*Albertsky: 假文件",
         true},
        // The office's cleaning flag is up while a visitor walks through the door: still let in.
        {"let in during a cleaning", {1, 1, 0, 1}, false, false, true, 0, 0, 0, 0, "", "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The expected counts and strings belong to one case alone, so the shift state is reset
        // before the case sets its language and list.
        global().reset_values();
        global().language = c.language;
        start_shift({"Albertosky_Peachman", "Mia_Stone"});
        auto& v = arrive(albertosky(), c.draws, c.doppel);
        if (c.removed) {
            global().is_3312_active = c.cleaning_flag;
            v.delete_free();
            frame();
        } else {
            // The flag may be up on this path too. The last case has it true and still expects no
            // kill and the resident at home, so the exit taken decides the record, not the flag
            // alone.
            global().is_3312_active = c.cleaning_flag;
            global().is_door_locked = false;
            // The extra 0.1 carries the clock past the delay, so the departure has run before the
            // checks.
            step(game::DayVisitor::NEXT_VISITOR_DELAY + 0.1);
            global().is_door_locked = true;
        }
        ASSERT_EQ(office->visitor(), nullptr);
        const auto& g = global();
        EXPECT_EQ(g.chars_killed_level, c.killed);
        EXPECT_EQ(g.doppel_captured_level, c.captured);
        EXPECT_EQ(g.doppel_entered_level, c.entered);
        EXPECT_EQ(g.neighbors_killed_info, c.killed_info);
        EXPECT_EQ(g.doppels_info, c.doppels_info);
        EXPECT_EQ(game::list_has(*g.char_at_home_list, "Albertosky_Peachman"), c.at_home_after);
        // Being let in takes the resident off today's list, and a removal leaves him on it.
        EXPECT_EQ(game::list_has(*g.today_list, "Albertosky_Peachman"), !c.at_home_after);
        clear_question_flags();
    }
}

TEST_F(DayVisitorRecord, AResidentAlreadyAtHomeIsNotAddedTwiceAndEachDoppelgangerHasItsEntry) {
    start_shift({"Mia_Stone"});
    for (const std::vector<int>& draws : {std::vector<int>{1, 1, 0, 1}, std::vector<int>{1, 1, 0, 1, 0, 0},
                                          std::vector<int>{1, 1, 0, 1, 1, 3}}) {
        // A genuine arrival takes four draws, so a longer list holds disguise draws and means a
        // doppelganger: false, true, true here.
        arrive(albertosky(), draws, draws.size() > 4);
        global().is_door_locked = false;
        step(game::DayVisitor::NEXT_VISITOR_DELAY + 0.1);
        global().is_door_locked = true;
    }
    const auto& g = global();
    EXPECT_EQ(std::count(g.char_at_home_list->begin(), g.char_at_home_list->end(), "Albertosky_Peachman"), 1);
    EXPECT_EQ(*g.today_list, (Lines{"Mia_Stone"}));
    // Nothing is reset between the three arrivals, so the two doppelgangers add up to 2 and their
    // entries are joined, each opened by its asterisk.
    EXPECT_EQ(g.doppel_entered_level, 2);
    EXPECT_EQ(g.doppels_info, "*Albertsky: Brain*Albertsky: No date on ID");
}

}  // namespace
}  // namespace residents_test
