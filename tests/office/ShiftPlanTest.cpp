// The shift plan: scripted draws give exactly the queue they should, and every seeded shift keeps the
// queue rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "game/office/ShiftPlan.hpp"
#include "game/state/Global.hpp"

namespace {

using game::KeyList;
using game::NotTodayRow;
using game::ShiftPlan;

// Five residents: A and B share a flat, C lives alone, D shares with E.
const KeyList RESIDENTS = {"A", "B", "C", "D", "E"};
const KeyList SPECIALS = {"Clown", "Chester"};
// Each row holds two positions in RESIDENTS: who may come unlisted, and the flatmate who must be
// at home for that, or -1 for none. {0, 1} is A with B, {2, -1} is C alone.
constexpr NotTodayRow ROWS[] = {{0, 1}, {2, -1}, {3, 4}};
const game::ShiftRoster ROSTER{RESIDENTS, ROWS, SPECIALS};

// Keeps the day rules except for four counts. Each pair is a lowest and a highest count, both
// included: the cases draw 2 and 3 residents.
game::OfficeConfig small_rules() {
    game::OfficeConfig rules = game::DAY_OFFICE;
    rules.residents = {2, 3};
    rules.not_today_attempts = {0, 2};
    rules.specials = {0, 2};
    rules.doppelgangers = {1, 2};
    return rules;
}

struct Case {
    const char* name;
    // In the order plan_shift takes them: the counts of residents, specials and doppelgangers, the
    // resident picks, the number of attempts, a row for each attempt, the special picks, two draws
    // for each doppelganger, and one shuffle draw for each queue entry.
    std::initializer_list<int> draws;
    KeyList not_today_left_before;
    KeyList residents, not_today, specials, doppelgangers, queue, at_home, not_today_left;
};

TEST(ShiftPlan, ScriptedDrawsGiveTheirQueue) {
    // In the first case the list draws 0, 0, 1 give A, a repeat that is dropped, and B. Row 1 is
    // C, counted in the full table although A's row is used up. Doppelganger draws 1, 4 take E
    // from all residents; a leading 0, as in the second case, picks among those who are out.
    // Shuffle draws take entries out of a shrinking pool, where 3 is C_Today, then the front one
    // each time.
    const Case cases[] = {
        {"a repeated draw is drawn again; a not-today visitor leaves home",
         {2, 0, 1, /*list*/ 0, 0, 1, /*attempts*/ 1, /*row*/ 1, /*doppel*/ 1, 4, /*shuffle*/ 3, 0, 0, 0},
         {"A", "C", "D"},
         {"A", "B"},
         {"C_Today"},
         {},
         {"E_Doppel"},
         {"C_Today", "A", "B", "E_Doppel"},
         {"D", "E"},
         {"D"}},
        {"a flatmate out of the building stops the visit; a doppelganger takes the face of someone out",
         {2, 0, 1, /*list*/ 1, 4, /*attempts*/ 1, /*row*/ 2, /*doppel*/ 0, 1, /*shuffle*/ 0, 0, 0},
         {"A", "C", "D"},
         {"B", "E"},
         {},
         {},
         {"E_Doppel"},
         {"B", "E", "E_Doppel"},
         {"A", "C", "D"},
         {"A", "C", "D"}},
        {"specials are distinct; no not-today draw once none is left",
         {3, 2, 1, /*list*/ 0, 1, 2, /*attempts*/ 2, /*specials*/ 1, 1, 0, /*doppel*/ 0, 0,
          /*shuffle*/ 5, 0, 0, 0, 0, 0},
         {},
         {"A", "B", "C"},
         {},
         {"Chester", "Clown"},
         {"A_Doppel"},
         {"A_Doppel", "A", "B", "C", "Chester", "Clown"},
         {"D", "E"},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::ScriptedRandom draws(c.draws);
        const ShiftPlan plan =
            game::plan_shift(draws, small_rules(), ROSTER, RESIDENTS, c.not_today_left_before);
        EXPECT_EQ(draws.remaining(), 0u) << "every scripted draw is taken, no more";
        EXPECT_EQ(plan.residents, c.residents);
        EXPECT_EQ(plan.not_today, c.not_today);
        EXPECT_EQ(plan.specials, c.specials);
        EXPECT_EQ(plan.doppelgangers, c.doppelgangers);
        EXPECT_EQ(plan.queue, c.queue);
        EXPECT_EQ(plan.at_home, c.at_home);
        EXPECT_EQ(plan.not_today_left, c.not_today_left);
    }
}

// Cuts by length without looking at the ending, so "C_Today" gives "C". A code with another ending
// yields a wrong key, which the list lookups below then report.
std::string strip(const std::string& code, const std::string& suffix) {
    return code.substr(0, code.size() - suffix.size());
}

// Three shifts of one run for each seed, each from the state the last one left.
TEST(ShiftPlan, EverySeededShiftKeepsTheQueueRules) {
    const game::ShiftRoster roster = game::day_shift_roster();
    for (uint64_t seed = 1; seed <= 300; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        // One generator serves all three shifts of a seed, so a failure in the third is reproduced
        // only by running the first two before it.
        engine::Random draws(seed);
        KeyList at_home = game::Global::CHAR_LIST, not_today_left = game::Global::CHAR_NOT_TODAY_DEFAULT;
        for (int shift = 0; shift < 3; ++shift) {
            const ShiftPlan p = game::plan_shift(draws, game::DAY_OFFICE, roster, at_home, not_today_left);
            KeyList all = p.residents;
            for (const KeyList* part : {&p.not_today, &p.specials, &p.doppelgangers})
                all.insert(all.end(), part->begin(), part->end());
            ASSERT_TRUE(std::is_permutation(all.begin(), all.end(), p.queue.begin(), p.queue.end()));

            const std::set<std::string> listed(p.residents.begin(), p.residents.end());
            EXPECT_EQ(listed.size(), p.residents.size()) << "today's list has no resident twice";
            EXPECT_GE(p.residents.size(), 4u);
            EXPECT_LE(p.residents.size(), 7u);
            EXPECT_LE(p.not_today.size(), 3u);
            EXPECT_LE(p.specials.size(), 2u);
            EXPECT_GE(p.doppelgangers.size(), 3u);
            EXPECT_LE(p.doppelgangers.size(), 5u);

            // Rebuilds who should be out: the listed residents, then the unlisted visitors without
            // their suffix, in that order. Specials and doppelgangers never count as out.
            KeyList out = p.residents;
            for (const auto& code : p.not_today) {
                const std::string key = strip(code, "_Today");
                EXPECT_FALSE(listed.count(key)) << key << " comes not on the list but is on it";
                // at_home and not_today_left still hold the state before this shift. Carried over
                // any earlier, they would already lack this visitor and the check would fail.
                EXPECT_TRUE(game::list_has(at_home, key) && game::list_has(not_today_left, key)) << key;
                out.push_back(key);
            }
            EXPECT_EQ(p.out_home, out);
            for (const auto& code : p.doppelgangers)
                EXPECT_TRUE(game::list_has(game::Global::CHAR_LIST, strip(code, "_Doppel"))) << code;
            for (const auto& key : p.out_home) {
                EXPECT_FALSE(game::list_has(p.at_home, key)) << key << " is out and at home";
                EXPECT_FALSE(game::list_has(p.not_today_left, key)) << key << " can come twice unlisted";
            }
            at_home = p.at_home;
            not_today_left = p.not_today_left;
        }
    }
}

}  // namespace
