// Global's side of the advertisement and review services.
#include "engine/core/Log.hpp"
#include "game/state/AdController.hpp"
#include "game/state/AdService.hpp"
#include "game/state/Global.hpp"
#include "game/state/ReviewService.hpp"

namespace game {

namespace {

constexpr double REWARD_EXPIRY = 25.0;  // seconds after a rewarded request, whatever happened

}  // namespace

AdController& Global::attach_ad_controller() {
    free_ad_controller();
    std::unique_ptr<engine::Node> made = tree() ? tree()->scenes().create("Scenes/AdC") : nullptr;
    if (!dynamic_cast<AdController*>(made.get())) made = std::make_unique<AdController>();
    auto& controller = static_cast<AdController&>(add_child(std::move(made)));
    scene_instance = controller.weak_as<AdController>();
    return controller;
}

void Global::free_ad_controller() {
    if (AdController* c = scene_instance.get()) c->queue_free();
    scene_instance.reset();
}

void Global::Show_Intertitial() {
    attach_ad_controller().Load_show_intertitial([this] { free_ad_controller(); });
}

void Global::Show_IntertitialReward(std::function<void()> callback) {
    attach_ad_controller().show_RewardIntertitial(
        [this, callback = std::move(callback)] {
            if (callback) callback();
            free_ad_controller();
        },
        [this] { free_ad_controller(); });
    // Frees whatever controller is held then, also one made by a later request.
    tree()->after(
        *this, REWARD_EXPIRY, [this] { free_ad_controller(); }, /*process_always=*/true);
}

void Global::RequestReview() {
    if (_review_service) _review_service->show();
}

void Global::init_review_service() {
    auto it = review_services_.find(service_settings.review_service_name);
    if (it == review_services_.end() || !it->second) {
        engine::log_error("Review service '" + service_settings.review_service_name + "' not found");
        return;
    }
    _review_service = it->second.get();
    if (review_connected_) return;
    review_connected_ = true;
    _review_service->completed.connect(*this, [this] { _on_review_completed(); });
    _review_service->error.connect(*this, [this](const std::string& err) { _on_review_error(err); });
}

void Global::_on_review_completed() { engine::log_info("Review completed"); }

void Global::_on_review_error(const std::string& err) { engine::log_error("Review failed: " + err); }

}  // namespace game
