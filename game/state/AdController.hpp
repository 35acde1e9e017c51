// The ads controller (scene "Scenes/AdC"): loads one advertisement, counts down for five seconds,
// shows it if it has loaded and reports back. Global attaches it under itself, so it outlives a
// change of scene. Once freed (or queued to be freed) nothing of it runs any more: its timeline is
// dropped and a late answer of the advertisement service does nothing.
#pragma once

#include <functional>
#include <memory>

#include "engine/core/Node.hpp"
#include "game/state/AdService.hpp"

namespace engine {
class Label;
class CanvasLayer;
}  // namespace engine

namespace game {

class AdController final : public engine::Node {
public:
    static constexpr double AD_WAIT = 5.0;  // seconds from the request to the show

    AdController();

    std::shared_ptr<Ad> _interstitial_ad;
    std::shared_ptr<Ad> _rewarded_interstitial_ad;
    std::function<void()> onFinished;  // once, when an interstitial's turn is over
    std::function<void()> onClosing;   // once, when a rewarded one ends without the reward
    engine::Label* adLoadingLabel = nullptr;

    // Interstitial: loads one and counts "Loading Ad In 4" .. "0"; at 5 s shows it if loaded, then
    // calls `returnFunc`.
    void Load_show_intertitial(std::function<void()> returnFunc);
    // Rewarded interstitial: at 5 s shows it if loaded, with `returnFunc` as its reward listener;
    // `onClose` when it ends without a reward (load failed, not loaded in time, dismissed, failed
    // to show).
    void show_RewardIntertitial(std::function<void()> returnFunc, std::function<void()> onClose);
    void _on_show_pressed();
    void _on_load_pressed();
    void show_intertitial();
    void onLoadIntertitialReward();

    void ready() override;

private:
    bool ended() const { return !is_inside_tree() || is_queued_for_deletion(); }
    AdService& service() const;
    std::string unit_for(AdService::Kind kind) const;
    // A callback of this controller that does nothing once the controller is gone or going.
    std::function<void()> guarded(std::function<void(AdController&)> fn);
    void close_once();
    FullScreenCallbacks full_screen_callbacks();

    engine::CanvasLayer* layer_ = nullptr;
    std::function<void()> reward_;
};

}  // namespace game
