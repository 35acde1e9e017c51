// The advertisement back ends of systems without a phone ad service.
#include <memory>

#include "game/state/AdService.hpp"

namespace game {
namespace {

class NoAdService final : public AdService {
public:
    void initialize() override {}
    void load(Kind, const std::string&, Loaded, Failed) override {}
    void show(const std::shared_ptr<Ad>&) override {}
    void show_rewarded(const std::shared_ptr<Ad>&, std::function<void()>, FullScreenCallbacks) override {}
    void destroy(const std::shared_ptr<Ad>&) override {}
};

class LocalAd final : public Ad {
public:
    std::string id() const override { return "local"; }
};

// The desktop: no interstitial ever fills, and a rewarded one pays at once, so the modes that a
// reward unlocks can be played where no ad network exists.
class LocalAdService final : public AdService {
public:
    void initialize() override {}
    void load(Kind kind, const std::string&, Loaded on_loaded, Failed on_failed) override {
        if (kind == Kind::Interstitial) {
            if (on_failed) on_failed("no fill");
        } else if (on_loaded) {
            on_loaded(std::make_shared<LocalAd>());
        }
    }
    void show(const std::shared_ptr<Ad>&) override {}
    void show_rewarded(const std::shared_ptr<Ad>&, std::function<void()> on_reward,
                       FullScreenCallbacks callbacks) override {
        if (on_reward) on_reward();
        if (callbacks.on_ad_dismissed_full_screen_content) callbacks.on_ad_dismissed_full_screen_content();
    }
    void destroy(const std::shared_ptr<Ad>&) override {}
};

}  // namespace

std::unique_ptr<AdService> make_no_ad_service() { return std::make_unique<NoAdService>(); }
std::unique_ptr<AdService> make_local_ad_service() { return std::make_unique<LocalAdService>(); }
std::unique_ptr<AdService> make_ad_service(const std::string& backend) {
    return backend == "none" ? make_no_ad_service() : make_local_ad_service();
}

}  // namespace game
