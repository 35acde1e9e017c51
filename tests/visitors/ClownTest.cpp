// The clown: he walks to the window, has the flyer put on the desk, waits for as long as it is
// left unread, and walks off when the office sends him away.
#include <gtest/gtest.h>

#include "engine/nodes/AudioPlayer.hpp"
#include "game/visitors/Clown.hpp"
#include "tests/support/GameFixture.hpp"
#include "tests/visitors/StandInOffice.hpp"

namespace {

class ClownTest : public testing_support::SpecialVisitorTest<game::Clown> {
protected:
    void SetUp() override {
        SpecialVisitorTest::SetUp();
        place("Scenes/Clown", game::Clown::CHAR_AT_SPAWN_POS);
        clown = visitor;
    }
    game::Clown* clown = nullptr;
};

TEST_F(ClownTest, HeWalksInSilentlyAndWaitsWithTheFlyerOnTheDesk) {
    EXPECT_EQ(clown->name_char, "Clown");
    EXPECT_NEAR(clown->get<engine::AudioPlayer>("Footsteps").volume_db(), -12.0, 1e-9);
    step(game::Clown::TIME_ON_TWEEN - 0.05);
    EXPECT_EQ(office->morvasco_calls, 0);
    step(0.1);
    EXPECT_EQ(office->morvasco_calls, 1);
    EXPECT_EQ(clown->position, game::Clown::CHAR_AT_CENTER_WINDOW_POS);
    EXPECT_TRUE(clown->get<engine::Node2D>("Head/Mask").visible);
    step(60);  // the flyer is never read: he stays, and nobody else comes
    EXPECT_TRUE(office->waits_started.empty());
    EXPECT_EQ(office->get("Characters").child_count(), 1u);
}

TEST_F(ClownTest, SentAwayHeLeavesOnceAndTheNextWaitStartsThreeSecondsLater) {
    step(2);
    const double sent = tree->time();
    clown->delete_visitor();
    clown->delete_visitor();
    EXPECT_EQ(office->gone_calls, 1);
    step(2.9);
    EXPECT_TRUE(office->waits_started.empty());
    step(0.2);
    ASSERT_EQ(office->waits_started.size(), 1u);
    EXPECT_NEAR(office->waits_started[0] - sent, 3.0, 0.02);
    step(0.1);
    EXPECT_EQ(office->get("Characters").child_count(), 0u);
}

TEST_F(ClownTest, AtNightHeWearsTheHoodAndRopeInsteadOfTheMask) {
    clown->nightmare_mode();
    EXPECT_FALSE(clown->get<engine::Node2D>("Head/Mask").visible);
    EXPECT_TRUE(clown->get<engine::Node2D>("Head/Tunica").visible);
    EXPECT_TRUE(clown->get<engine::Node2D>("Body/Rope").visible);
}

}  // namespace
