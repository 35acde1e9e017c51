// The advertisement service as the ads controller uses it: load an interstitial or a rewarded
// interstitial, show it, destroy it. Every answer comes back on the main thread, later or at once;
// a back end may also never answer. Three back ends: `local` (the desktop), `none`, and the tests'
// scripted fake.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace game {

// One loaded advertisement. Its id may be written to the log.
class Ad {
public:
    virtual ~Ad() = default;
    virtual std::string id() const = 0;
};

// What the platform reports while a rewarded advertisement is on screen.
struct FullScreenCallbacks {
    std::function<void()> on_ad_clicked;
    std::function<void()> on_ad_dismissed_full_screen_content;
    std::function<void(const std::string&)> on_ad_failed_to_show_full_screen_content;
    std::function<void()> on_ad_impression;
    std::function<void()> on_ad_showed_full_screen_content;
};

class AdService {
public:
    enum class Kind { Interstitial, Rewarded };
    using Loaded = std::function<void(std::shared_ptr<Ad>)>;
    using Failed = std::function<void(const std::string& message)>;

    virtual ~AdService() = default;
    // Starts the service (the main menu, each time it opens, before any load).
    virtual void initialize() = 0;
    // Asks for one advertisement of a unit; exactly one of the two callbacks later, or none at all.
    virtual void load(Kind kind, const std::string& unit_id, Loaded on_loaded, Failed on_failed) = 0;
    // Shows an interstitial over the game.
    virtual void show(const std::shared_ptr<Ad>& ad) = 0;
    // Shows a rewarded interstitial; `on_reward` when the reward is earned, `callbacks` as it goes.
    virtual void show_rewarded(const std::shared_ptr<Ad>& ad, std::function<void()> on_reward,
                               FullScreenCallbacks callbacks) = 0;
    // Frees an advertisement's resources; it is never used again.
    virtual void destroy(const std::shared_ptr<Ad>& ad) = 0;
    // Whether the countdown panel is worth showing (a real service that can fill).
    virtual bool shows_countdown() const { return false; }
};

// `none`: loads never answer.
std::unique_ptr<AdService> make_no_ad_service();
// `local`, the desktop default: interstitials fail at once with "no fill"; rewarded loads succeed
// at once, and showing one pays the reward at once and then reports the dismissal.
std::unique_ptr<AdService> make_local_ad_service();
// By name ("none", anything else `local`).
std::unique_ptr<AdService> make_ad_service(const std::string& backend);

}  // namespace game
