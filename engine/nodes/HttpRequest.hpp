// HttpRequest: one web request at a time through the platform's client, polled every frame so a
// slow or hung server never blocks the game.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Node.hpp"
#include "engine/core/Signal.hpp"
#include "engine/platform/Platform.hpp"

namespace engine {

class HttpRequest : public Node {
public:
    explicit HttpRequest(std::string name = "HTTPRequest") : Node(std::move(name)) {}

    HttpOptions options;
    enum class StartError { Ok, Busy, InvalidUrl, NoClient };
    StartError request(const std::string& url);
    bool busy() const { return client_ && client_->busy(); }
    void cancel_request();

    // result, HTTP status (0 when no response)
    Signal<HttpResult, long> request_completed;

    void internal_process(double dt) override;
    // Tests put a fake client in place before the first request.
    void set_client(std::unique_ptr<HttpClient> client) { client_ = std::move(client); }

private:
    std::unique_ptr<HttpClient> client_;
};

}  // namespace engine
