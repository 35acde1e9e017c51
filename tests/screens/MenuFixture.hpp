// The main menu on the headless platform, with advertisement and review services the test
// controls: the advertisement service notes when it is started and holds a rewarded
// advertisement's reward until the test pays it.
#pragma once

#include <functional>
#include <memory>

#include "engine/nodes/Button.hpp"
#include "game/state/AdService.hpp"
#include "game/state/ReviewService.hpp"
#include "tests/screens/ScreenFixture.hpp"

namespace screens_test {

class HeldRewardAds final : public game::AdService {
public:
    struct Ad final : game::Ad {
        std::string id() const override { return "held"; }
    };
    void initialize() override {
        ++initialized;
        if (on_initialize) on_initialize();
    }
    void load(Kind kind, const std::string&, Loaded on_loaded, Failed on_failed) override {
        if (kind == Kind::Rewarded)
            on_loaded(std::make_shared<Ad>());
        else
            on_failed("no fill");
    }
    void show(const std::shared_ptr<game::Ad>&) override {}
    void show_rewarded(const std::shared_ptr<game::Ad>&, std::function<void()> on_reward,
                       game::FullScreenCallbacks) override {
        reward = std::move(on_reward);
    }
    void destroy(const std::shared_ptr<game::Ad>&) override {}

    int initialized = 0;
    std::function<void()> on_initialize;
    std::function<void()> reward;  // set once a rewarded advertisement is on screen
};

class CountingReview final : public game::ReviewService {
public:
    void show() override { ++shown; }
    int shown = 0;
};

class MenuFixture : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        auto ads_owned = std::make_unique<HeldRewardAds>();
        ads = ads_owned.get();
        global().set_ad_service(std::move(ads_owned));
        auto review_owned = std::make_unique<CountingReview>();
        review = review_owned.get();
        global().register_review_service(global().service_settings.review_service_name,
                                         std::move(review_owned));
    }

    void open_menu() { open("Scenes/Menu"); }
    // The first click, on an empty part of the wall.
    void first_click() { click({960, 1040}); }
    engine::Button& button(const std::string& path) { return node<engine::Button>(path); }
    void open_game_modes() {
        click_on("Stage/Play");
        step(1.2);
    }
    void open_options() {
        click_on("Stage/Options");
        step(1.2);
    }

    HeldRewardAds* ads = nullptr;
    CountingReview* review = nullptr;
};

}  // namespace screens_test
