// An advertisement service driven by the test: it keeps every load's and show's callbacks so a
// test answers them when and how it likes (loaded, failed, never; reward, dismissal, failure).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/state/AdService.hpp"

namespace state_test {

class ScriptedAds final : public game::AdService {
public:
    struct Ad final : game::Ad {
        std::string id() const override { return " scripted"; }
    };
    struct Load {
        Kind kind;
        Loaded loaded;
        Failed failed;
    };
    void initialize() override {}
    void load(Kind kind, const std::string&, Loaded on_loaded, Failed on_failed) override {
        loads.push_back({kind, std::move(on_loaded), std::move(on_failed)});
    }
    void show(const std::shared_ptr<game::Ad>&) override { ++shown; }
    void show_rewarded(const std::shared_ptr<game::Ad>&, std::function<void()> on_reward,
                       game::FullScreenCallbacks cb) override {
        ++shown_rewarded;
        reward = std::move(on_reward);
        callbacks = std::move(cb);
    }
    void destroy(const std::shared_ptr<game::Ad>&) override { ++destroyed; }

    // Answers the last load of `kind` with an advertisement.
    void fill(Kind kind) {
        for (auto it = loads.rbegin(); it != loads.rend(); ++it)
            if (it->kind == kind) return it->loaded(std::make_shared<Ad>());
    }
    void fail(Kind kind) {
        for (auto it = loads.rbegin(); it != loads.rend(); ++it)
            if (it->kind == kind) return it->failed("no fill");
    }

    std::vector<Load> loads;
    int shown = 0, shown_rewarded = 0, destroyed = 0;
    std::function<void()> reward;
    game::FullScreenCallbacks callbacks;
};

}  // namespace state_test
