// The ads controller over the scripted back end: the interstitial's five-second countdown, the
// rewarded outcomes, and the 25-second expiry of a rewarded request.
#include <gtest/gtest.h>

#include "engine/nodes/Label.hpp"
#include "game/state/AdController.hpp"
#include "tests/state/ScriptedAds.hpp"
#include "tests/support/GameFixture.hpp"

using game::AdController;
using game::AdService;
using state_test::ScriptedAds;
using testing_support::FRAME;

// Installs a scripted ad service in the global state, so a test decides when an ad loads, fails,
// pays or closes, and moves time on with step().
class AdControllerTest : public testing_support::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        auto owned = std::make_unique<ScriptedAds>();
        // The raw pointer has to be taken before the move, since ownership then passes to the
        // global state and the tests keep just this view of the service.
        ads = owned.get();
        global().set_ad_service(std::move(owned));
        tree->change_scene_to(std::make_unique<engine::Node2D>("Scene"));
        frame();
    }
    // Looked up afresh on each call, so null is how a test sees that the controller's turn has
    // ended.
    AdController* controller() { return global().scene_instance.get(); }
    ScriptedAds* ads = nullptr;
};

TEST_F(AdControllerTest, TheInterstitialCountsDownFromFourAndShowsAtFiveSecondsOnlyWhenLoaded) {
    for (bool loaded : {true, false}) {
        SCOPED_TRACE(loaded);
        // Both passes share one service, so the count is reset here. The list of loads keeps
        // growing instead, which is why its last entry is the one checked.
        ads->shown = 0;
        global().Show_Intertitial();
        // This pointer may be used up to the last label check but not after the final step, which
        // frees the controller.
        AdController* c = controller();
        ASSERT_NE(c, nullptr);
        ASSERT_EQ(ads->loads.back().kind, AdService::Kind::Interstitial);
        if (loaded)
            ads->fill(AdService::Kind::Interstitial);
        else
            ads->fail(AdService::Kind::Interstitial);
        // The extra frame carries the clock just past the first tick, and the later steps keep
        // that lead: the label is read just after 1 s (4 left) and 4 s (1 left), and the ad is due
        // just after 5 s.
        step(1.0 + FRAME);
        EXPECT_EQ(c->adLoadingLabel->text, "Loading Ad In 4");
        step(3.0);
        EXPECT_EQ(c->adLoadingLabel->text, "Loading Ad In 1");
        EXPECT_EQ(ads->shown, 0);
        step(1.0);
        EXPECT_EQ(ads->shown, loaded ? 1 : 0);
        EXPECT_EQ(controller(), nullptr) << "the controller is freed once its turn is over";
        frame();
    }
}

// Each outcome of a rewarded request: whether the reward is paid, and that the controller goes.
TEST_F(AdControllerTest, RewardedOutcomesPayOnlyAnEarnedRewardAndEndTheController) {
    enum class Outcome { Reward, RewardThenDismiss, Dismissed, FailedToShow, LoadFailed, NotLoadedInTime };
    struct Case {
        Outcome outcome;
        int paid;
    };
    for (const Case c :
         {Case{Outcome::Reward, 1}, Case{Outcome::RewardThenDismiss, 1}, Case{Outcome::Dismissed, 0},
          Case{Outcome::FailedToShow, 0}, Case{Outcome::LoadFailed, 0}, Case{Outcome::NotLoadedInTime, 0}}) {
        SCOPED_TRACE(static_cast<int>(c.outcome));
        int paid = 0;
        global().Show_IntertitialReward([&] { ++paid; });
        ASSERT_NE(controller(), nullptr);
        // NotLoadedInTime takes neither branch: the request is left unanswered, so the wait below
        // has to end the turn by itself.
        if (c.outcome == Outcome::LoadFailed) {
            ads->fail(AdService::Kind::Rewarded);
            EXPECT_EQ(controller(), nullptr) << "a failed load ends the turn at once";
        } else if (c.outcome != Outcome::NotLoadedInTime) {
            ads->fill(AdService::Kind::Rewarded);
        }
        // Loaded ads are on screen after this step, which is what the callbacks below rely on.
        // After a failed load the controller is already gone, and the time must pass without
        // effect.
        step(AdController::AD_WAIT + FRAME);
        switch (c.outcome) {
            case Outcome::Reward:
                ads->reward();
                break;
            // The dismissal that follows a reward must not pay a second time, hence the exact
            // count of 1.
            case Outcome::RewardThenDismiss:
                ads->reward();
                ads->callbacks.on_ad_dismissed_full_screen_content();
                break;
            case Outcome::Dismissed:
                ads->callbacks.on_ad_dismissed_full_screen_content();
                break;
            case Outcome::FailedToShow:
                ads->callbacks.on_ad_failed_to_show_full_screen_content("gone");
                break;
            // With no ad on screen in the two remaining outcomes, there is no event to send.
            default:
                break;
        }
        EXPECT_EQ(paid, c.paid);
        EXPECT_EQ(controller(), nullptr);
        step(25.0);  // let the request's expiry pass before the next case
    }
}

// 25 s after a rewarded request the controller is freed whatever happened, and a reward that
// arrives after that pays nothing.
TEST_F(AdControllerTest, ARewardedRequestExpiresAfterTwentyFiveSeconds) {
    int paid = 0;
    global().Show_IntertitialReward([&] { ++paid; });
    ads->fill(AdService::Kind::Rewarded);
    step(AdController::AD_WAIT + FRAME);
    ASSERT_EQ(ads->shown_rewarded, 1);
    // Time since the request is now AD_WAIT + FRAME + 25 - AD_WAIT - 2 * FRAME, one frame short of
    // 25 s. The next step ends one frame past it, so the expiry is pinned to within two frames.
    step(25.0 - AdController::AD_WAIT - 2 * FRAME);
    EXPECT_NE(controller(), nullptr) << "still on screen at 25 s less a frame";
    step(2 * FRAME);
    EXPECT_EQ(controller(), nullptr);
    frame();
    // The reward arrives with the controller already freed, so this also checks that the late
    // callback copes with its absence.
    ads->reward();
    EXPECT_EQ(paid, 0);
}
