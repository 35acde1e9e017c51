// Global's side of the advertisement and review services.
#include "engine/core/Log.hpp"
#include "game/state/AdService.hpp"
#include "game/state/Global.hpp"
#include "game/state/ReviewService.hpp"

namespace game {

void Global::Show_Intertitial() {}

void Global::Show_IntertitialReward(std::function<void()> callback) { (void)callback; }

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
