// CheckNConnection: polls a well-known web address every 3 seconds for the whole run, paused or
// not, and announces each outcome. Lives as an autoload beside Global. A poll that falls due while
// the last one is still under way is skipped; every request gives up after 2.5 s.
#pragma once

#include <string>

#include "engine/core/Node.hpp"
#include "engine/core/SceneTree.hpp"
#include "engine/core/Signal.hpp"
#include "engine/platform/Platform.hpp"

namespace engine {
class HttpRequest;
class Timer;
}  // namespace engine

namespace game {

class CheckNConnection final : public engine::Node {
public:
    static constexpr double POLL_PERIOD = 3.0;
    static constexpr double TIME_LIMIT = 2.5;
    // Enough for the front page of a big site, small enough that a runaway answer costs nothing.
    static constexpr size_t BODY_LIMIT = 512 * 1024;

    CheckNConnection();

    static CheckNConnection& of(const engine::Node& any) {
        return any.tree()->root().get<CheckNConnection>("CheckNConnection");
    }

    // Where the poll goes; taken from Global's service settings when the poll starts.
    std::string poll_url;

    engine::Signal<> connection_success;
    engine::Signal<int, const std::string&> error_connection_failed;  // code, message
    engine::Signal<> error_ssl_handshake;

    void ready() override;
    void _check_connection();
    void on_request_result(engine::HttpResult result, long response_code);
    void stop_check();
    void start_check();

    engine::Timer* check_timer = nullptr;
    engine::HttpRequest* http = nullptr;
};

// The name of a failing result kind as the log reports it ("RESULT_CANT_CONNECT"); empty for a kind
// that announces nothing.
std::string failure_message(engine::HttpResult result);

}  // namespace game
