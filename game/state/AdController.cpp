#include "game/state/AdController.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/SceneTree.hpp"
#include "engine/nodes/Label.hpp"
#include "engine/nodes/Sprite.hpp"
#include "game/state/Global.hpp"

namespace game {
namespace {

constexpr int AD_LAYER = 100;  // above every scene and its overlays

}  // namespace

AdController::AdController() : engine::Node("AdC") {
    // The countdown panel: a dim box low on the screen, like a notice taped to the glass.
    layer_ = &add<engine::CanvasLayer>("AdLayer", AD_LAYER);
    auto& panel =
        layer_->add<engine::ColorRect>("Panel", engine::Vec2{520, 90}, engine::Color{0.05, 0.05, 0.06, 0.85});
    panel.position = {700, 940};
    auto& label = panel.add<engine::Label>("AdLoadingLabel", "");
    label.size = {520, 90};
    label.style.size = 40;
    label.style.color = {0.85, 0.82, 0.7, 1.0};
    label.style.align = engine::HAlign::Center;
    label.style.valign = engine::VAlign::Center;
    label.style.box_width = 520;
    label.style.box_height = 90;
    adLoadingLabel = &label;
}

void AdController::ready() {
    // The panel only makes sense where a real service may show an advertisement after it.
    layer_->visible = service().shows_countdown();
}

AdService& AdController::service() const { return Global::of(*this).ad_service(); }

std::string AdController::unit_for(AdService::Kind kind) const {
    const Global& g = Global::of(*this);
    const std::string os = g.os_name();
    if (os != "Android" && os != "iOS") return {};
    return kind == AdService::Kind::Interstitial ? g.service_settings.interstitial_unit
                                                 : g.service_settings.rewarded_unit;
}

std::function<void()> AdController::guarded(std::function<void(AdController&)> fn) {
    return [self = weak_as<AdController>(), fn = std::move(fn)] {
        AdController* c = self.get();
        if (c && !c->ended()) fn(*c);
    };
}

void AdController::close_once() {
    if (!onClosing) return;
    auto f = std::move(onClosing);
    onClosing = nullptr;
    f();
}

void AdController::_on_show_pressed() { Load_show_intertitial(nullptr); }

void AdController::Load_show_intertitial(std::function<void()> returnFunc) {
    onFinished = std::move(returnFunc);
    _on_load_pressed();
    show_intertitial();
}

void AdController::_on_load_pressed() {
    if (_interstitial_ad) {
        service().destroy(_interstitial_ad);
        _interstitial_ad.reset();
    }
    auto self = weak_as<AdController>();
    service().load(
        AdService::Kind::Interstitial, unit_for(AdService::Kind::Interstitial),
        [self](std::shared_ptr<Ad> ad) {
            AdController* c = self.get();
            if (!c || c->ended()) return;
            engine::log_info("interstitial ad loaded" + ad->id());
            c->_interstitial_ad = std::move(ad);
        },
        [self](const std::string& message) {
            AdController* c = self.get();
            if (!c || c->ended()) return;
            engine::log_info(message);
        });
}

void AdController::show_intertitial() {
    for (int second = 1; second <= 5; ++second) {
        const int shown = 5 - second;
        tree()->after(*this, second, guarded([shown](AdController& c) {
            c.adLoadingLabel->set_text("Loading Ad In " + std::to_string(shown));
            engine::log_info("str" + std::to_string(shown));
            if (shown != 0) return;
            engine::log_info("Show ad");
            if (c._interstitial_ad) c.service().show(c._interstitial_ad);
            if (c.onFinished) {
                auto f = std::move(c.onFinished);
                c.onFinished = nullptr;
                f();
            }
        }),
                      /*process_always=*/true);
    }
}

void AdController::show_RewardIntertitial(std::function<void()> returnFunc, std::function<void()> onClose) {
    onClosing = std::move(onClose);
    reward_ = std::move(returnFunc);
    tree()->after(*this, AD_WAIT, guarded([](AdController& c) {
        engine::log_info("Show ad");
        if (c._rewarded_interstitial_ad) {
            c.service().show_rewarded(c._rewarded_interstitial_ad, c.guarded([](AdController& r) {
                engine::log_info("SUPRISE");
                // The reward ends this controller's turn; a dismissal that follows calls nothing.
                r.onClosing = nullptr;
                if (r.reward_) {
                    auto f = std::move(r.reward_);
                    r.reward_ = nullptr;
                    f();
                }
            }),
                                      c.full_screen_callbacks());
        } else {
            c.close_once();
        }
    }),
                  /*process_always=*/true);
    onLoadIntertitialReward();
}

FullScreenCallbacks AdController::full_screen_callbacks() {
    FullScreenCallbacks cb;
    cb.on_ad_clicked = [] { engine::log_info("on_ad_clicked"); };
    cb.on_ad_dismissed_full_screen_content = guarded([](AdController& c) {
        engine::log_info("on_ad_dismissed_full_screen_content");
        c.close_once();
    });
    auto failed = guarded([](AdController& c) {
        engine::log_info("on_ad_failed_to_show_full_screen_content");
        c.close_once();
    });
    cb.on_ad_failed_to_show_full_screen_content = [failed](const std::string&) { failed(); };
    cb.on_ad_impression = [] { engine::log_info("on_ad_impression"); };
    cb.on_ad_showed_full_screen_content = [] { engine::log_info("on_ad_showed_full_screen_content"); };
    return cb;
}

void AdController::onLoadIntertitialReward() {
    if (_rewarded_interstitial_ad) {
        service().destroy(_rewarded_interstitial_ad);
        _rewarded_interstitial_ad.reset();
    }
    auto self = weak_as<AdController>();
    service().load(
        AdService::Kind::Rewarded, unit_for(AdService::Kind::Rewarded),
        [self](std::shared_ptr<Ad> ad) {
            AdController* c = self.get();
            if (!c || c->ended()) return;
            engine::log_info("rewarded interstitial ad loaded" + ad->id());
            c->_rewarded_interstitial_ad = std::move(ad);
        },
        [self](const std::string& message) {
            AdController* c = self.get();
            if (!c || c->ended()) return;
            engine::log_info(message);
            c->close_once();
        });
}

}  // namespace game
