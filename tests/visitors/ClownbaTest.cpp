// The card-game clown's hand of cards follows the office's card_check calls from the middle outward.
#include <gtest/gtest.h>

#include <string>

#include "game/visitors/Clownba.hpp"
#include "tests/support/GameFixture.hpp"

namespace {

class ClownbaTest : public testing_support::GameFixture {};

// Which of Card01..Card06 show, as a string of six 0/1.
std::string hand(game::Clownba& clown) {
    std::string out;
    for (int i = 1; i <= 6; ++i) out += clown.get("Body/Cards/Card0" + std::to_string(i)).visible ? '1' : '0';
    return out;
}

TEST_F(ClownbaTest, CardCheckHidesAndShowsFromTheMiddleOutAndStopsAtTheEnds) {
    game::Clownba clown;
    EXPECT_EQ(hand(clown), "111100");  // the first deal's four
    const std::pair<int, const char*> steps[] = {
        {-1, "111000"}, {-1, "011000"}, {-3, "001000"}, {-1, "000000"}, {-1, "000000"},  // none left
        {0, "001000"},  {1, "011000"},  {1, "111000"},  {1, "111100"},  {1, "111110"},
        {1, "111111"},  {1, "111111"},  // all six: nothing more
    };
    for (const auto& [n, expected] : steps) {
        clown.card_check(n);
        EXPECT_EQ(hand(clown), expected) << "card_check(" << n << ")";
    }
}

}  // namespace
