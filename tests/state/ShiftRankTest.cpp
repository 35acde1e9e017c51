// The rank of a shift: a table over counts and over the points' bounds, and one saved counter a rank.
#include <gtest/gtest.h>

#include <set>

#include "game/state/Global.hpp"
#include "game/state/ShiftRank.hpp"

namespace {

using game::Rank;

// Each row gives entered, on_level, killed and residents. The expected letters fit
// entered/on_level + killed/residents: {1, 2, 1, 2} is 0.5 + 0.5 = 1, a D, while {2, 3, 0, 9} is
// 0.667 and still a B. A zero divisor expects S: {0, 0, 5, 9} does not count its 5/9.
TEST(ShiftRank, CountsGiveTheirRank) {
    struct Case {
        long long entered, on_level, killed, residents;
        const char* rank;
    };
    const Case cases[] = {
        {0, 3, 0, 9, "S"}, {1, 3, 0, 9, "A"}, {2, 3, 0, 9, "B"}, {1, 2, 1, 2, "D"}, {3, 3, 0, 9, "D"},
        {1, 3, 9, 9, "D"}, {3, 3, 9, 9, "F"}, {2, 2, 0, 0, "S"}, {0, 0, 5, 9, "S"}, {1, 1, 1, 3, "D"},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(game::rank_letter(game::shift_rank({c.entered, c.on_level, c.killed, c.residents})),
                     c.rank)
            << c.entered << "/" << c.on_level << " + " << c.killed << "/" << c.residents;
}

// Pairs sit on both sides of a bound, as 0.3399 and 0.34, to show that the bound belongs to the
// worse rank. S is left only for 0, since 0.0001 is already an A.
TEST(ShiftRank, PointsFollowTheDecimalBounds) {
    struct Bound {
        double points;
        Rank rank;
    };
    for (const Bound b : {Bound{0, Rank::S}, Bound{0.0001, Rank::A}, Bound{0.3399, Rank::A},
                          Bound{0.34, Rank::B}, Bound{0.67, Rank::C}, Bound{0.9999, Rank::C},
                          Bound{1, Rank::D}, Bound{1.34, Rank::E}, Bound{1.67, Rank::F}, Bound{2, Rank::F}})
        EXPECT_EQ(game::rank_for_points(b.points), b.rank) << b.points;
}

TEST(ShiftRank, EveryRankHasItsOwnLetterAndSavedCounter) {
    game::Global g;
    std::set<std::string> letters;
    // A set of addresses drops duplicates, so two ranks sharing one counter would leave fewer than
    // seven.
    std::set<int*> counters;
    for (Rank r : {Rank::S, Rank::A, Rank::B, Rank::C, Rank::D, Rank::E, Rank::F}) {
        letters.insert(game::rank_letter(r));
        counters.insert(&game::rank_record(g, r));
    }
    EXPECT_EQ(letters, (std::set<std::string>{"S", "A", "B", "C", "D", "E", "F"}));
    EXPECT_EQ(counters.size(), 7u);
    EXPECT_EQ(&game::rank_record(g, Rank::F), &g.F_rank_record);
}

}  // namespace
