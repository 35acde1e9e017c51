// The runner's players at the clown's card table, over whole matches played by the rules alone.
#include <gtest/gtest.h>

#include "engine/core/Random.hpp"
#include "game/cardgame/Match.hpp"
#include "tools/sim/CardPlayers.hpp"

namespace sim {
namespace {

namespace cg = game::cardgame;

// Matches won of `matches`, each seeded apart; every choice is checked to be a legal one.
int matches_won(CardStyle style, int matches) {
    int won = 0;
    for (int seed = 1; seed <= matches; ++seed) {
        engine::Random draws(static_cast<uint64_t>(seed));
        std::mt19937_64 rng(static_cast<uint64_t>(seed));
        cg::CardGame game(draws);
        const auto choose = [&](const cg::CardGame& g) {
            const int slot = choose_card(g, style, rng);
            EXPECT_EQ(slot >= 0, g.can_play_card());
            if (slot >= 0) {
                EXPECT_TRUE(g.slot_playable(slot));
            }
            return slot;
        };
        if (cg::play_match(game, choose) == cg::MatchState::PlayerWon) ++won;
    }
    return won;
}

TEST(CardPlayers, PerfectWinsMostMatchesCarelessLosesMostAndRandomSitsBetween) {
    constexpr int MATCHES = 400;
    const int perfect = matches_won(CardStyle::Perfect, MATCHES);
    const int careless = matches_won(CardStyle::Careless, MATCHES);
    const int random = matches_won(CardStyle::Random, MATCHES);
    EXPECT_GT(perfect, MATCHES / 2);
    EXPECT_LT(careless, MATCHES / 2);
    EXPECT_GT(perfect, random);
    EXPECT_GT(random, careless);
}

TEST(CardPlayers, PerfectBlocksAClownDownToHisLastCard) {
    engine::ScriptedRandom draws;
    cg::CardGame game(draws);
    game.slots[0].value = 4;
    game.slots[1].value = 10;
    game.slots[2].value = cg::JACK;
    game.cards_left = 3;
    game.top_card_value = 3;
    game.clown_cards = {8};
    std::mt19937_64 rng(1);
    EXPECT_EQ(choose_card(game, CardStyle::Perfect, rng), 1);   // the 10: his 8 cannot follow
    EXPECT_EQ(choose_card(game, CardStyle::Careless, rng), 2);  // the J: he lays anything on it
}

}  // namespace
}  // namespace sim
