// An advertisement service that only counts what the screens ask of it.
#pragma once

#include "game/state/AdService.hpp"

namespace testing_support {

class CountingAds final : public game::AdService {
public:
    int* interstitials;
    explicit CountingAds(int* counter) : interstitials(counter) {}
    void initialize() override {}
    void load(Kind kind, const std::string&, Loaded, Failed) override {
        if (kind == Kind::Interstitial) ++*interstitials;
    }
    void show(const std::shared_ptr<game::Ad>&) override {}
    void show_rewarded(const std::shared_ptr<game::Ad>&, std::function<void()>,
                       game::FullScreenCallbacks) override {}
    void destroy(const std::shared_ptr<game::Ad>&) override {}
};

}  // namespace testing_support
