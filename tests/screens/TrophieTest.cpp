// The trophy toast: its grow, hold and fade, its resting state, and toasts that queue.
#include "game/screens/Trophie.hpp"
#include "tests/screens/ScreenFixture.hpp"

namespace {

using game::screens::Trophie;
using testing_support::FRAME;

class TrophieTest : public screens_test::ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        auto& host = open("Scenes/Language");  // a scene that stays until pressed hosts it
        trophie = &Trophie::add_to(host, {1500, 300});
        frame();
    }
    void toast(const char* key) {
        Trophie::show(*tree->current_scene(), key, [this] { ++sounds; });
    }
    void expect_resting() {
        EXPECT_FALSE(trophie->visible);
        EXPECT_EQ(trophie->scale, engine::Vec2(0.01, 0.01));
        EXPECT_DOUBLE_EQ(trophie->modulate.a, 1.0);
    }
    Trophie* trophie = nullptr;
    int sounds = 0;
};

TEST_F(TrophieTest, GrowsWithAGoldBurstHoldsThreeSecondsFadesAndRests) {
    expect_resting();
    toast("CATCH_DOPPEL");
    EXPECT_TRUE(trophie->visible);
    EXPECT_EQ(sounds, 1);
    frame();
    EXPECT_GT(trophie->get<engine::Particles>("Gold").live_count(), 0u);
    step(0.25);
    EXPECT_NEAR(trophie->scale.x, 0.155, 0.02);
    step(0.25);
    EXPECT_EQ(trophie->scale, engine::Vec2(0.3, 0.3));
    step(3.0 - 2 * FRAME);
    EXPECT_DOUBLE_EQ(trophie->modulate.a, 1.0);
    step(0.25);
    EXPECT_NEAR(trophie->modulate.a, 0.5, 0.05);
    step(0.25 - 3 * FRAME);
    EXPECT_TRUE(trophie->visible);
    step(5 * FRAME);  // four seconds from the start, within a frame
    expect_resting();
}

// Each toast runs its full four seconds; the second starts when the first has rested.
TEST_F(TrophieTest, ASecondToastWaitsForTheFirstAndRunsInFull) {
    toast("42");
    step(1.0);
    toast("PEACH");
    EXPECT_EQ(sounds, 1);
    EXPECT_EQ(trophie->scale, engine::Vec2(0.3, 0.3)) << "the running toast is not restarted";
    step(3.0 - 2 * FRAME);
    EXPECT_TRUE(trophie->visible);
    EXPECT_EQ(sounds, 1);
    step(3 * FRAME);
    EXPECT_EQ(sounds, 2) << "the second toast starts as the first ends";
    EXPECT_TRUE(trophie->visible);
    EXPECT_LT(trophie->scale.x, 0.05);
    step(3.4);
    EXPECT_DOUBLE_EQ(trophie->modulate.a, 1.0) << "still holding, 3.4 s into its own 4 s";
    step(0.6 + FRAME);
    expect_resting();
    EXPECT_FALSE(trophie->is_toasting());
}

TEST_F(TrophieTest, ShowingOnAHostWithoutATrophyIsAnError) {
    engine::Node bare("Bare");
    EXPECT_THROW(Trophie::show(bare, "42"), engine::NodeError);
}

}  // namespace
