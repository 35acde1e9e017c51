#include "game/state/CheckNConnection.hpp"

#include "engine/nodes/HttpRequest.hpp"
#include "engine/nodes/Timer.hpp"
#include "game/state/Global.hpp"

namespace game {

CheckNConnection::CheckNConnection() : engine::Node("CheckNConnection") {
    process_mode = engine::ProcessMode::Always;
    check_timer = &add<engine::Timer>("check_timer", POLL_PERIOD, /*one_shot=*/false);
    check_timer->autostart = true;
    http = &add<engine::HttpRequest>("HTTPRequest");
    http->options.timeout_seconds = TIME_LIMIT;
    http->options.body_limit = BODY_LIMIT;
    check_timer->timeout.connect(*this, [this] { _check_connection(); });
    http->request_completed.connect(*this,
                                    [this](engine::HttpResult r, long code) { on_request_result(r, code); });
}

void CheckNConnection::ready() {
    if (!poll_url.empty()) return;
    if (auto* g = tree()->autoload<Global>("Global"))
        poll_url = g->service_settings.poll_url;
    else
        poll_url = ServiceSettings::from_environment().poll_url;
}

void CheckNConnection::_check_connection() {
    if (http->busy()) return;  // the last poll is still out; the next tick tries again
    http->request(poll_url);
}

std::string failure_message(engine::HttpResult result) {
    using R = engine::HttpResult;
    switch (result) {
        case R::ChunkedBodySizeMismatch:
            return "RESULT_CHUNKED_BODY_SIZE_MISMATCH";
        case R::CantConnect:
            return "RESULT_CANT_CONNECT";
        case R::CantResolve:
            return "RESULT_CANT_RESOLVE";
        case R::ConnectionError:
            return "RESULT_CONNECTION_ERROR";
        case R::NoResponse:
            return "RESULT_NO_RESPONSE";
        case R::BodySizeLimitExceeded:
            return "RESULT_BODY_SIZE_LIMIT_EXCEEDED";
        case R::RequestFailed:
            return "RESULT_REQUEST_FAILED";
        case R::DownloadFileCantOpen:
            return "RESULT_DOWNLOAD_FILE_CANT_OPEN";
        case R::DownloadFileWriteError:
            return "RESULT_DOWNLOAD_FILE_WRITE_ERROR";
        case R::RedirectLimitReached:
            return "RESULT_REDIRECT_LIMIT_REACHED";
        // A request that ran out of time found no network too; without it a hung network would
        // never raise the warning.
        case R::Timeout:
            return "RESULT_TIMEOUT";
        default:
            return {};
    }
}

void CheckNConnection::on_request_result(engine::HttpResult result, long) {
    if (result == engine::HttpResult::Success) {
        connection_success.emit();
    } else if (result == engine::HttpResult::TlsHandshakeError) {
        error_ssl_handshake.emit();
    } else if (const std::string message = failure_message(result); !message.empty()) {
        error_connection_failed.emit(static_cast<int>(result), message);
    }
}

void CheckNConnection::stop_check() {
    if (!check_timer->is_stopped()) check_timer->stop();
}

void CheckNConnection::start_check() {
    if (check_timer->is_stopped()) check_timer->start();
}

}  // namespace game
