// The runner's checks of a finished shift: a shift whose counters, outcomes, queue and rank agree
// passes; each kind of contradiction is reported.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tools/sim/Report.hpp"

namespace {

// Two residents (one came although not on today's list), two doppelgangers and a skipped clown;
// one doppelganger let in.
sim::ShiftRecord consistent_shift() {
    sim::ShiftRecord s;
    s.index = 1;
    // The queue and the visitors name the same people in the same order, so a case that adds
    // someone has to add to both.
    s.queue = {"Mia_Stone", "Roman_Dadurudu_Doppel", "Clown", "Alf_Cappuccin_Today", "Mia_Stone_Doppel"};
    s.visitors = {{"Mia_Stone", false, "entered"},
                  {"Roman_Dadurudu_Doppel", true, "captured"},
                  {"Clown", false, "skipped"},
                  {"Alf_Cappuccin_Today", false, "entered"},
                  {"Mia_Stone_Doppel", true, "let_in"}};
    // In order: doppelgangers on the level 2, captured 1, let in 1, residents on the level 2,
    // removed 0. The skipped clown counts in neither group.
    s.counters = {2, 1, 1, 2, 0};
    s.ended = true;
    // Derived from the counters, so it must be set after them.
    s.rank = sim::expected_rank(s.counters);
    return s;
}

TEST(ShiftCheck, AConsistentShiftHasNoFault) {
    sim::ShiftRecord s = consistent_shift();
    // The literal pins the rank itself; comparing with expected_rank alone would accept any answer
    // it gave.
    EXPECT_EQ(s.rank, "B");  // half the doppelgangers let in
    sim::check_shift(s);
    // The message is evaluated only when the expectation fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(s.faults.empty()) << s.faults.front();
}

TEST(ShiftCheck, EachContradictionIsReported) {
    // The fault is a fragment of the expected message, not the whole text.
    struct Case {
        const char* what;
        std::function<void(sim::ShiftRecord&)> spoil;
        const char* fault;
    };
    const Case cases[] = {
        {"a doppelganger not counted on the level", [](auto& s) { s.counters.doppels_on_level = 1; },
         "doppels_on_level 1 but 2"},
        {"a resident not counted on the level", [](auto& s) { s.counters.chars_on_level = 3; },
         "chars_on_level 3 but 2"},
        {"more doppelgangers dealt with than came",
         [](auto& s) {
             // Two let in and one captured make three dealt with, against two on the level.
             s.counters.doppel_entered_level = 2;
             s.counters.doppel_captured_level = 1;
         },
         "more doppelgangers let in and captured than on the level"},
        {"a let-in doppelganger the counter missed", [](auto& s) { s.counters.doppel_entered_level = 0; },
         "doppel_entered_level does not match"},
        {"a capture the counter missed", [](auto& s) { s.visitors[1].outcome = "let_in"; },
         "doppel_captured_level does not match"},
        {"a doppelganger that walked away", [](auto& s) { s.visitors[4].outcome = "left"; },
         "Mia_Stone_Doppel: a doppelganger left"},
        {"a resident counted as a doppelganger", [](auto& s) { s.visitors[0].outcome = "let_in"; },
         "Mia_Stone: a resident let_in"},
        {"a visitor whose truth is not its code", [](auto& s) { s.visitors[0].doppelganger = true; },
         "doppelganger flag does not match"},
        {"a departure that moved two counters", [](auto& s) { s.visitors[3].outcome = "ambiguous"; },
         "moved several counters"},
        {"a visitor still at the window", [](auto& s) { s.visitors[3].outcome = "at_window"; },
         "still at the window"},
        {"a rank the counters do not give", [](auto& s) { s.rank = "S"; }, "rank S but the counters give B"},
        {"a removal the counter missed", [](auto& s) { s.visitors[3].outcome = "killed"; },
         "chars_killed_level does not match"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case spoils a fresh record, so one contradiction cannot leak into the next.
        sim::ShiftRecord s = consistent_shift();
        c.spoil(s);
        sim::check_shift(s);
        bool found = false;
        // One change can contradict several counters: turning the captured visitor into a let-in
        // one leaves no captures against a counter of 1 and two let in against 1. The expected
        // message may therefore stand anywhere in the list.
        for (const auto& f : s.faults) found = found || f.find(c.fault) != std::string::npos;
        // A failing case may have reported nothing at all, so the list is tested for emptiness
        // before its first entry is printed.
        EXPECT_TRUE(found) << (s.faults.empty() ? std::string("no fault") : s.faults.front());
    }
}

// A night: a secret visitor, two residents (one removed), a doppelganger let in at the end, the
// card-game clown skipped; the night raised its game over and ended by the hands.
sim::ShiftRecord consistent_night() {
    sim::ShiftRecord s;
    s.index = 1;
    s.night = true;
    s.queue = {"Peach_Visitor", "Mia_Stone", "Francis_Mosses", "Mia_Stone_Doppel", "Clownba"};
    s.visitors = {{"Peach_Visitor", false, "left"},
                  {"Mia_Stone", false, "killed"},
                  {"Francis_Mosses", false, "entered"},
                  {"Mia_Stone_Doppel", true, "let_in"},
                  {"Clownba", false, "skipped"}};
    // One doppelganger, none captured, one let in, three residents and one removed. The secret
    // visitor who left counts among the three with Mia_Stone and Francis_Mosses; the skipped clown
    // does not.
    s.counters = {1, 0, 1, 3, 1};
    s.ended = true;
    // The ending has to agree with the outcomes above: the hands belong to a night in which a
    // doppelganger was let in.
    s.ending = sim::END_LET_IN;
    s.game_over_raised = true;
    return s;
}

TEST(NightCheck, EachWayANightContradictsItselfIsReported) {
    sim::ShiftRecord ok = consistent_night();
    sim::check_shift(ok);
    EXPECT_TRUE(ok.faults.empty()) << ok.faults.front();
    struct Case {
        const char* what;
        std::function<void(sim::ShiftRecord&)> spoil;
        const char* fault;  // nullptr: still consistent
    };
    // The first two cases hold the removal rule from both sides: one removal is too few for the
    // entity's ending, and two are a fault under a different ending.
    const Case cases[] = {
        {"the entity's end with one resident removed", [](auto& s) { s.ending = sim::END_ENTITY; },
         "ended by entity with 1"},
        {"a second removal that did not end it",
         [](auto& s) {
             // Outcome and counter change together, so the counters still agree and the
             // contradiction left is the ending.
             s.visitors[2].outcome = "killed";
             s.counters.chars_killed_level = 2;
         },
         "with 2 residents removed"},
        {"the hands with no doppelganger let in",
         [](auto& s) {
             // The doppelganger moves from let in to captured in the outcome and in both counters,
             // leaving only the hands' ending without a cause.
             s.visitors[3].outcome = "captured";
             s.counters.doppel_entered_level = 0;
             s.counters.doppel_captured_level = 1;
         },
         "but none was"},
        {"the shutter after a doppelganger got in", [](auto& s) { s.ending = sim::END_QUEUE_EMPTY; },
         "ran to its end with a doppelganger let in"},
        {"a visitor after the game over",
         [](auto& s) {
             // Inserting before the last entry puts the resident after the let-in doppelganger and
             // ahead of the clown. The resident counter rises from 3 to 4 to match, so the order
             // of arrival is what the check must notice.
             s.queue.insert(s.queue.end() - 1, "Alf_Cappuccin");
             s.visitors.insert(s.visitors.end() - 1, {"Alf_Cappuccin", false, "entered"});
             s.counters.chars_on_level = 4;
         },
         "Alf_Cappuccin came after a doppelganger was let in"},
        {"the card-game clown's kill with him at the window",
         [](auto& s) {
             // A visitor still at the window is a fault in the shift cases above, but this ending
             // allows it for the clown. The doppelganger is captured so that no let-in contradicts
             // the ending.
             s.ending = sim::END_CARD_GAME;
             s.visitors[3].outcome = "captured";
             s.counters.doppel_entered_level = 0;
             s.counters.doppel_captured_level = 1;
             s.visitors[4].outcome = "at_window";
         },
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sim::ShiftRecord s = consistent_night();
        c.spoil(s);
        sim::check_shift(s);
        // A case without a fault must pass the check, and it leaves the loop here because find()
        // cannot take a null pointer.
        if (!c.fault) {
            EXPECT_TRUE(s.faults.empty()) << s.faults.front();
            continue;
        }
        bool found = false;
        for (const auto& f : s.faults) found = found || f.find(c.fault) != std::string::npos;
        EXPECT_TRUE(found) << (s.faults.empty() ? std::string("no fault") : s.faults.front());
    }
}

TEST(ShiftReport, OneJsonLineWithTheGameTextsEscaped) {
    sim::ShiftRecord s = consistent_shift();
    // The text holds a quote and a line break, the two characters that would break a report of one
    // JSON record per line.
    s.faults = {"a \"quoted\"\nline"};
    const std::string line = sim::to_json(s, 9, "perfect", 2);
    EXPECT_EQ(line.find('\n'), std::string::npos);
    // The line break must appear as a backslash followed by n, and each quote with a backslash
    // before it.
    EXPECT_NE(line.find("\"faults\":[\"a \\\"quoted\\\"\\nline\"]"), std::string::npos) << line;
    EXPECT_NE(line.find("{\"code\":\"Mia_Stone_Doppel\",\"doppelganger\":true,\"outcome\":\"let_in\"}"),
              std::string::npos);
}

// A night's line carries its card match beside its ending: the rounds each side took, or null when
// no card was dealt.
TEST(ShiftReport, ANightLineCarriesItsCardMatch) {
    // The night starts with no card score, which must be written as null and not left out.
    sim::ShiftRecord s = consistent_night();
    EXPECT_NE(sim::to_json(s, 9, "perfect", 0).find("\"ghost_visits\":0,\"card_score\":null,"),
              std::string::npos);
    s.card_score = sim::CardScore{1, 2};
    const std::string line = sim::to_json(s, 9, "perfect", 0);
    EXPECT_NE(line.find("\"card_score\":{\"player\":1,\"clown\":2},"), std::string::npos) << line;
    // A day shift has no card_score key at all, not even a null one.
    EXPECT_EQ(sim::to_json(consistent_shift(), 9, "perfect", 0).find("card_score"), std::string::npos);
}

}  // namespace
