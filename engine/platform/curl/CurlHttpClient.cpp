#include "engine/platform/curl/CurlHttpClient.hpp"

#include <curl/curl.h>

#include <atomic>
#include <mutex>

#include "engine/platform/web/ThreadedHttpClient.hpp"

namespace engine {
namespace {

// libcurl is set up once and never torn down: a request given up on may still be running on its
// worker when the game ends, and nothing may wait for it.
void ensure_global() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

HttpResult map_error(CURLcode code, bool over_limit) {
    if (over_limit) return HttpResult::BodySizeLimitExceeded;
    switch (code) {
        case CURLE_OK:
            return HttpResult::Success;
        case CURLE_COULDNT_CONNECT:
            return HttpResult::CantConnect;
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_RESOLVE_PROXY:
            return HttpResult::CantResolve;
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CERTPROBLEM:
        case CURLE_SSL_CIPHER:
        case CURLE_SSL_CACERT_BADFILE:
            return HttpResult::TlsHandshakeError;
        case CURLE_GOT_NOTHING:
            return HttpResult::NoResponse;
        case CURLE_OPERATION_TIMEDOUT:
            return HttpResult::Timeout;
        case CURLE_FILESIZE_EXCEEDED:
            return HttpResult::BodySizeLimitExceeded;
        case CURLE_TOO_MANY_REDIRECTS:
            return HttpResult::RedirectLimitReached;
        case CURLE_SEND_ERROR:
        case CURLE_RECV_ERROR:
            return HttpResult::ConnectionError;
        case CURLE_BAD_CONTENT_ENCODING:
            return HttpResult::BodyDecompressFailed;
        default:
            return HttpResult::RequestFailed;
    }
}

// What one transfer collects; lives on the worker's stack.
struct Transfer {
    std::string body;
    size_t limit = 0;
    bool over_limit = false;
    const std::atomic<bool>* abandoned = nullptr;
};

size_t on_data(char* data, size_t size, size_t count, void* transfer_ptr) {
    auto* t = static_cast<Transfer*>(transfer_ptr);
    const size_t n = size * count;
    if (t->body.size() + n > t->limit) {
        t->over_limit = true;
        return 0;  // stops the transfer
    }
    t->body.append(data, n);
    return n;
}

// Called often during a transfer: a request nobody waits for any more stops here.
int on_progress(void* transfer_ptr, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<Transfer*>(transfer_ptr)->abandoned->load() ? 1 : 0;
}

// One whole request, blocking; runs on a worker thread of the threaded client.
HttpResponse perform(const std::string& url, const HttpOptions& options, const std::atomic<bool>& abandoned) {
    HttpResponse r;
    CURL* easy = curl_easy_init();
    if (!easy) return r;
    Transfer t;
    t.limit = options.body_limit;
    t.abandoned = &abandoned;
    const long limit_ms = static_cast<long>(options.timeout_seconds * 1000);
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    // Only web addresses: a redirect may not lead to a file or another protocol.
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, static_cast<long>(options.max_redirects));
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, limit_ms);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, limit_ms);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "doorwatch");
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &on_data);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &t);
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &on_progress);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, &t);
    const CURLcode code = curl_easy_perform(easy);
    r.result = map_error(code, t.over_limit);
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &r.status);
    r.body = std::move(t.body);
    curl_easy_cleanup(easy);
    return r;
}

}  // namespace

std::unique_ptr<HttpClient> make_curl_http_client() {
    ensure_global();  // once, on the main thread, before any worker uses libcurl
    return make_threaded_http_client(&perform);
}

}  // namespace engine
