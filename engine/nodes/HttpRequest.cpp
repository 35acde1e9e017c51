/*
 * Starts a request on a client made on first use and kept for later ones, then polls it each frame
 * until a result arrives.
 */
#include "engine/nodes/HttpRequest.hpp"

#include "engine/core/SceneTree.hpp"

namespace engine {

HttpRequest::StartError HttpRequest::request(const std::string& url) {
    if (!is_safe_web_url(url)) return StartError::InvalidUrl;
    if (!client_ && tree()) client_ = tree()->platform().make_http_client();
    if (!client_) return StartError::NoClient;
    if (client_->busy()) return StartError::Busy;
    return client_->start(url, options) ? StartError::Ok : StartError::InvalidUrl;
}

void HttpRequest::cancel_request() {
    if (client_) client_->cancel();
}

void HttpRequest::internal_process(double dt) {
    // Polling stops once busy() is false, so a client must stay busy until its result is taken.
    if (!client_ || !client_->busy()) return;
    if (auto r = client_->poll()) request_completed.emit(r->result, r->status);
}

}  // namespace engine
