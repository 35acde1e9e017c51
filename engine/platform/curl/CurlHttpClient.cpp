#include "engine/platform/curl/CurlHttpClient.hpp"

#include <curl/curl.h>

#include <mutex>

namespace engine {
namespace {

struct CurlGlobal {
    CurlGlobal() { curl_global_init(CURL_GLOBAL_DEFAULT); }
    ~CurlGlobal() { curl_global_cleanup(); }
};

void ensure_global() {
    static std::once_flag once;
    static std::unique_ptr<CurlGlobal> global;
    std::call_once(once, [] { global = std::make_unique<CurlGlobal>(); });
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

class CurlHttpClient final : public HttpClient {
public:
    CurlHttpClient() {
        ensure_global();
        multi_ = curl_multi_init();
    }
    ~CurlHttpClient() override {
        cancel();
        if (multi_) curl_multi_cleanup(multi_);
    }

    bool start(const std::string& url, const HttpOptions& options) override {
        if (easy_ || !multi_ || !is_safe_web_url(url)) return false;
        easy_ = curl_easy_init();
        if (!easy_) return false;
        body_.clear();
        over_limit_ = false;
        limit_ = options.body_limit;
        curl_easy_setopt(easy_, CURLOPT_URL, url.c_str());
        // Only web addresses: a redirect may not lead to a file or another protocol.
        curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy_, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy_, CURLOPT_MAXREDIRS, static_cast<long>(options.max_redirects));
        curl_easy_setopt(easy_, CURLOPT_TIMEOUT_MS, static_cast<long>(options.timeout_seconds * 1000));
        curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy_, CURLOPT_USERAGENT, "doorwatch");
        curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &CurlHttpClient::on_data);
        curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
        curl_multi_add_handle(multi_, easy_);
        return true;
    }

    std::optional<HttpResponse> poll() override {
        if (!easy_) return std::nullopt;
        int running = 0;
        curl_multi_perform(multi_, &running);
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi_, &left)) {
            if (msg->msg != CURLMSG_DONE || msg->easy_handle != easy_) continue;
            HttpResponse r;
            r.result = map_error(msg->data.result, over_limit_);
            curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &r.status);
            r.body = std::move(body_);
            finish();
            return r;
        }
        return std::nullopt;
    }

    bool busy() const override { return easy_ != nullptr; }
    void cancel() override { finish(); }

private:
    static size_t on_data(char* data, size_t size, size_t count, void* self_ptr) {
        auto* self = static_cast<CurlHttpClient*>(self_ptr);
        const size_t n = size * count;
        if (self->body_.size() + n > self->limit_) {
            self->over_limit_ = true;
            return 0;  // stops the transfer
        }
        self->body_.append(data, n);
        return n;
    }
    void finish() {
        if (!easy_) return;
        curl_multi_remove_handle(multi_, easy_);
        curl_easy_cleanup(easy_);
        easy_ = nullptr;
    }

    CURLM* multi_ = nullptr;
    CURL* easy_ = nullptr;
    std::string body_;
    size_t limit_ = 0;
    bool over_limit_ = false;
};

}  // namespace

std::unique_ptr<HttpClient> make_curl_http_client() { return std::make_unique<CurlHttpClient>(); }

}  // namespace engine
