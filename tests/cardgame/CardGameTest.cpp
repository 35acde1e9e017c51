// The clown's card game as plain rules: what may be laid, what the clown chooses, who takes a round
// and how a match is scored, with every draw scripted.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Random.hpp"
#include "game/cardgame/CardGame.hpp"

namespace game::cardgame {
namespace {

constexpr int A = ACE, J = JACK, K = KING, Q = QUEEN, CL = CLOWN_CARD, E = EMPTY_SLOT;

// A game whose player holds `hand` (values by slot, E for empty) over `top`.
CardGame with_hand(engine::Random& random, std::vector<int> hand, int top, std::vector<int> clown = {}) {
    CardGame game(random);
    game.cards_left = 0;
    for (size_t i = 0; i < hand.size(); ++i) {
        game.slots[i].value = hand[i];
        if (hand[i] != E) game.cards_left += 1;
    }
    game.top_card_value = top;
    game.clown_cards = std::move(clown);
    return game;
}

std::vector<int> playable_slots(const CardGame& game) {
    std::vector<int> out;
    for (int i = 0; i < HAND_LIMIT; ++i)
        if (game.slot_playable(i)) out.push_back(i);
    return out;
}

TEST(CardGameRules, LegalMovesOfAHandOverTheTopCard) {
    struct Case {
        std::vector<int> hand;
        int top;
        std::vector<int> playable;
    };
    const Case cases[] = {
        {{3, 5, 7, E, E, E}, 8, {}},             // nothing covers an 8
        {{3, 8, 7, 10, E, E}, 8, {1, 3}},        // equal or higher
        {{2, 3, A, J, K, Q}, 10, {2, 3, 4, 5}},  // the wildcards always may
        {{2, CL, 4, E, E, E}, 9, {1}},           // so may the clown card
        {{2, 3, 4, E, E, E}, J, {0, 1, 2}},      // any card beats a wildcard, the 2 included
        {{2, 9, E, E, E, E}, CL, {0, 1}},        // and the clown card
        {{E, E, E, E, E, E}, J, {}},             // an empty slot never counts
        {{E, 6, E, E, 2, E}, 2, {1, 4}},         // the lowest top lets every number card follow
    };
    engine::ScriptedRandom random;
    for (const Case& c : cases) {
        const CardGame game = with_hand(random, c.hand, c.top);
        EXPECT_EQ(playable_slots(game), c.playable) << "top " << c.top;
        EXPECT_EQ(game.can_play_card(), !c.playable.empty()) << "top " << c.top;
    }
}

TEST(CardGameClown, PicksHisCardByHisPreferences) {
    struct Case {
        const char* what;
        std::vector<int> clown;
        int top;
        int player_cards;
        bool player_can_play;
        ClownAction action;
        int laid;  // the value at the chosen position (0: no card laid)
    };
    const Case cases[] = {
        {"player on one card, number top: his highest covering number card",
         {K, 9, 7, 3},
         5,
         1,
         true,
         ClownAction::Lay,
         9},
        {"player on one card, wildcard top: his first card", {K, 9, 7, 3}, Q, 1, true, ClownAction::Lay, K},
        {"player on one card, nothing but wildcards cover: his first card",
         {Q, K, 3},
         9,
         1,
         true,
         ClownAction::Lay,
         Q},
        {"player on two cards: his lowest covering card", {K, 9, 7, 3}, 5, 2, true, ClownAction::Lay, 7},
        {"lowest cover may be a wildcard", {K, A, 3, 2}, 8, 3, true, ClownAction::Lay, A},
        {"wildcard top: his lowest card", {K, 9, 7, 3}, J, 4, true, ClownAction::Lay, 3},
        {"clown card first while the player has room", {CL, 9, 7}, 5, 5, true, ClownAction::LayClownCard, CL},
        {"clown card first even on one player card", {CL, 9, 7}, 5, 1, true, ClownAction::LayClownCard, CL},
        {"player full: the clown card waits", {CL, 9, 7}, 5, 6, true, ClownAction::Lay, 7},
        {"player full: the clown card as his lowest cover", {CL, 4, 3}, 5, 6, true, ClownAction::Lay, CL},
        {"player full: the clown card as his only card", {CL}, 5, 6, true, ClownAction::LayClownCard, CL},
        {"stuck with room: he draws", {4, 3, 2}, 9, 3, true, ClownAction::Draw, 0},
        {"stuck and full while the player can lay: he passes",
         {8, 7, 6, 5, 4, 3},
         9,
         3,
         true,
         ClownAction::Pass,
         0},
        {"stuck and full while the player is stuck too: the deadlock breaker",
         {8, 7, 6, 5, 4, 3},
         9,
         6,
         false,
         ClownAction::DeadlockJack,
         0},
    };
    for (const Case& c : cases) {
        const ClownMove move = decide_clown_move(c.clown, c.top, c.player_cards, c.player_can_play);
        EXPECT_EQ(move.action, c.action) << c.what;
        if (c.laid != 0) {
            ASSERT_GE(move.position, 0) << c.what;
            EXPECT_EQ(c.clown[static_cast<size_t>(move.position)], c.laid) << c.what;
        }
    }
}

TEST(CardGameClown, SearchesScoreTheFirstOfEqualCards) {
    // Two 9s cover a 5 alike: the first one counts. On a wildcard every card misses.
    EXPECT_EQ(check_max_card({9, 9, 6}, 5), 0);
    EXPECT_EQ(check_best_card({9, 6, 6}, 5), 1);
    EXPECT_EQ(check_max_card({CL, Q, 2}, K), 0);
    EXPECT_EQ(check_best_card({4, 3}, 9), 0);
}

TEST(CardGameClown, DeadlockBreakerTurnsHisFirstCardIntoAJackAndHeLaysItNext) {
    engine::ScriptedRandom random{2};  // the suit of the J he lays
    CardGame game = with_hand(random, {3, 4, 5, 6, 7, 8}, 9, {8, 7, 6, 5, 4, 3});
    game.clown_turn = true;

    ClownPlay first = game.clown_move();
    EXPECT_EQ(first.move.action, ClownAction::DeadlockJack);
    EXPECT_EQ(game.clown_cards, (std::vector<int>{J, 7, 6, 5, 4, 3}));
    EXPECT_TRUE(game.clown_turn);

    ClownPlay second = game.clown_move();
    EXPECT_EQ(second.move.action, ClownAction::Lay);
    EXPECT_EQ(second.card, J);
    EXPECT_EQ(game.top_card_value, J);
    EXPECT_EQ(game.top_card_palo, 2);
    EXPECT_FALSE(game.clown_turn);
}

TEST(CardGameClown, HisClownCardMakesThePlayerDrawOnlyWithRoomAndNotWhenShedOnAWildcard) {
    struct Case {
        const char* what;
        std::vector<int> player;
        std::vector<int> clown;
        int top;
        bool player_draws;
    };
    const Case cases[] = {
        {"room in the player's hand", {3, 4, E, E, E, E}, {CL, 9}, 5, true},
        {"his only card while the player is full", {3, 4, 5, 6, 7, 2}, {CL}, 5, false},
        {"his lowest cover while the player is full", {3, 4, 5, 6, 7, 2}, {CL, 4}, 5, false},
    };
    for (const Case& c : cases) {
        engine::ScriptedRandom random{1, 9, 0};  // the clown card's suit, then the player's draw
        CardGame game = with_hand(random, c.player, c.top, c.clown);
        const int before = game.cards_left;
        const ClownPlay play = game.clown_move();
        EXPECT_EQ(play.card, CL) << c.what;
        EXPECT_TRUE(play.laughs) << c.what;
        EXPECT_EQ(game.top_card_value, CL) << c.what;
        EXPECT_EQ(game.cards_left, before + (c.player_draws ? 1 : 0)) << c.what;
        EXPECT_EQ(play.player_drew_slot >= 0, c.player_draws) << c.what;
    }
    // On a wildcard top with a full player his lowest card goes: the clown card, silently.
    engine::ScriptedRandom random{1};
    CardGame game = with_hand(random, {3, 4, 5, 6, 7, 2}, K, {CL, CL});
    const ClownPlay play = game.clown_move();
    EXPECT_EQ(play.move.action, ClownAction::Lay);
    EXPECT_FALSE(play.laughs);
    EXPECT_EQ(game.cards_left, 6);
}

TEST(CardGameDealing, DealsFourEachAndFillsTheFirstEmptySlotUpToSix) {
    // Four player cards (value, suit), the top (6 to 10, suit), the clown's four values.
    engine::ScriptedRandom random{5, 0, Q, 1, 2, 2, CL, 3, 8, 1, 2, 14, 3, 9};
    CardGame game(random);
    game.deal_first();
    EXPECT_EQ(game.slots[0].value, 5);
    EXPECT_EQ(game.slots[1].value, Q);
    EXPECT_EQ(game.slots[1].palo, 1);
    EXPECT_EQ(game.slots[3].value, CL);
    EXPECT_EQ(game.slots[4].value, E);
    EXPECT_EQ(game.cards_left, 4);
    EXPECT_EQ(game.top_card_value, 8);
    EXPECT_EQ(game.clown_cards, (std::vector<int>{14, 9, 3, 2}));
    EXPECT_FALSE(game.clown_turn);

    // A played slot is the first to be filled again; then 5, then 6; at six nothing is drawn.
    game.play_slot(1);
    random.push(7);
    random.push(0);
    EXPECT_EQ(game.add_card(), 1);
    for (int expected : {4, 5}) {
        random.push(2);
        random.push(0);
        EXPECT_EQ(game.add_card(), expected);
    }
    EXPECT_EQ(game.cards_left, 6);
    EXPECT_EQ(game.add_card(), -1);
    EXPECT_EQ(random.remaining(), 0u);

    // A later deal empties slots 5 and 6 and deals 1 to 4 anew; the clown may open it.
    game.deal_next(true);
    EXPECT_EQ(game.cards_left, 4);
    EXPECT_EQ(game.slots[4].value, E);
    EXPECT_EQ(game.slots[5].value, E);
    EXPECT_EQ(game.clown_cards.size(), 4u);
    EXPECT_TRUE(game.clown_turn);
}

TEST(CardGameReferee, SaysWhoMovesOrWhoTookTheRound) {
    struct Case {
        const char* what;
        bool clown_turn;
        int top;
        int player_cards;
        int clown_cards;
        bool clown_draws_first;
        Next next;
    };
    const Case cases[] = {
        {"after the player's play", true, 7, 3, 4, false, Next::ClownMoves},
        {"the player laid his last card", true, 7, 0, 4, false, Next::PlayerTakesRound},
        {"the player laid the clown card", true, CL, 2, 4, true, Next::ClownMoves},
        {"the player's last card was the clown card", true, CL, 0, 4, true, Next::PlayerTakesRound},
        {"the clown card against a full clown hand", true, CL, 2, 6, false, Next::ClownMoves},
        {"after the clown's play", false, 7, 3, 2, false, Next::PlayerMoves},
        {"the clown laid his last card", false, CL, 3, 0, false, Next::ClownTakesRound},
    };
    for (const Case& c : cases) {
        engine::ScriptedRandom random;
        std::vector<int> hand(static_cast<size_t>(c.player_cards), 5);
        CardGame game =
            with_hand(random, hand, c.top, std::vector<int>(static_cast<size_t>(c.clown_cards), 9));
        game.clown_turn = c.clown_turn;
        const Verdict v = game.test_game_state();
        EXPECT_EQ(v.clown_draws_first, c.clown_draws_first) << c.what;
        EXPECT_EQ(v.next, c.next) << c.what;
        if (v.next == Next::PlayerMoves) {
            EXPECT_FALSE(game.clown_turn) << c.what;
        }
    }
}

TEST(CardGameScore, BestOfThreeWithTheClownOpeningTheSecondRound) {
    struct Case {
        std::vector<Side> rounds;
        std::vector<const char*> labels;
        MatchState end;
    };
    const Case cases[] = {
        {{Side::Player, Side::Clown, Side::Player}, {"1-0", "1-1", "2-1"}, MatchState::PlayerWon},
        {{Side::Clown, Side::Clown}, {"0-1", "0-2"}, MatchState::ClownWon},
        {{Side::Player, Side::Player}, {"1-0", "2-0"}, MatchState::PlayerWon},
        {{Side::Clown, Side::Player, Side::Clown}, {"0-1", "1-1", "1-2"}, MatchState::ClownWon},
    };
    for (const Case& c : cases) {
        engine::ScriptedRandom random;
        CardGame game(random);
        RoundScore s;
        for (size_t r = 0; r < c.rounds.size(); ++r) {
            s = game.score_round(c.rounds[r]);
            EXPECT_EQ(game.score_label(), c.labels[r]);
            EXPECT_EQ(s.player_took_last, c.rounds[r] == Side::Player);
            if (r + 1 < c.rounds.size()) {
                EXPECT_EQ(s.state, MatchState::Playing);
                EXPECT_EQ(s.clown_opens_next, r == 0) << "round " << r + 2;
            }
        }
        EXPECT_EQ(s.state, c.end);
    }
}

// A whole round by the rules alone: the player lays the slot given for each of their turns (-1:
// draw), the clown answers by his procedure.
TEST(CardGameReferee, AScriptedRoundPlaysOutToThePlayersWin) {
    engine::ScriptedRandom random;
    CardGame game = with_hand(random, {9, CL, E, E, E, E}, 8, {7, 6, 5, 4});
    // The player lays the clown card: the clown (four cards) draws a 2, then, the player being down
    // to one card, lays his highest on the clown card (suit 0).
    game.play_slot(1);
    Verdict v = game.test_game_state();
    ASSERT_TRUE(v.clown_draws_first);
    random.push(2);
    game.clown_draw();
    ASSERT_EQ(v.next, Next::ClownMoves);
    random.push(0);
    ClownPlay play = game.clown_move();
    EXPECT_EQ(play.card, 7);
    EXPECT_EQ(game.clown_cards, (std::vector<int>{6, 5, 4, 2}));
    EXPECT_EQ(game.test_game_state().next, Next::PlayerMoves);
    // The player lays the 9, their last card.
    game.play_slot(0);
    EXPECT_EQ(game.test_game_state().next, Next::PlayerTakesRound);
    EXPECT_EQ(game.score_round(Side::Player).state, MatchState::Playing);
    EXPECT_EQ(game.score_label(), "1-0");
}

}  // namespace
}  // namespace game::cardgame
