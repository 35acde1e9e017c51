/*
 * Runs web requests on detached threads and hands each answer back through a shared job that the
 * frame polls. start() makes the job and sets a deadline, the worker stores its answer under the
 * job's lock, and poll() takes it or gives up once the deadline has passed. A client holds one job
 * at a time, while the count of live workers is shared by all clients.
 */
#include "engine/platform/web/ThreadedHttpClient.hpp"

#include <chrono>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>

namespace engine {
namespace {

std::atomic<int> live_workers{0};

// What one request's worker and the frame share. The worker only ever locks to store its answer.
struct Job {
    std::mutex mutex;
    std::optional<HttpResponse> answer;
    std::atomic<bool> abandoned{false};
};

HttpResponse failure(HttpResult result) {
    HttpResponse r;
    r.result = result;
    return r;
}

class ThreadedHttpClient final : public HttpClient {
public:
    ThreadedHttpClient(HttpTransport transport, SteadyClock clock)
        : transport_(std::make_shared<HttpTransport>(std::move(transport))), clock_(std::move(clock)) {}
    ~ThreadedHttpClient() override { cancel(); }

    bool start(const std::string& url, const HttpOptions& options) override {
        if (job_ || !is_safe_web_url(url)) return false;
        job_ = std::make_shared<Job>();
        deadline_ = clock_() + options.timeout_seconds;
        if (live_workers.load() >= MAX_LIVE_WORKERS) return true;  // times out at the deadline
        // Counted before the thread exists, so a quick worker cannot subtract itself first.
        ++live_workers;
        try {
            // The worker holds its own references to the job and the transport and never touches
            // the client, which may be gone before it ends.
            std::thread([job = job_, transport = transport_, url, options] {
                HttpResponse answer = (*transport)(url, options, job->abandoned);
                {
                    std::lock_guard lock(job->mutex);
                    job->answer = std::move(answer);
                }
                --live_workers;
            }).detach();
        } catch (const std::system_error&) {
            --live_workers;
            // No worker exists to share the job, so no lock is needed; the next poll() delivers
            // the failure.
            job_->answer = failure(HttpResult::RequestFailed);
        }
        return true;
    }

    std::optional<HttpResponse> poll() override {
        if (!job_) return std::nullopt;
        {
            // A lock held by the worker counts as no answer yet, so the frame does not wait for
            // it.
            std::unique_lock lock(job_->mutex, std::try_to_lock);
            if (lock.owns_lock() && job_->answer) {
                HttpResponse answer = std::move(*job_->answer);
                // Released first, because dropping the job may destroy the mutex.
                lock.unlock();
                job_.reset();
                return answer;
            }
        }
        if (clock_() < deadline_) return std::nullopt;
        cancel();
        return failure(HttpResult::Timeout);
    }

    bool busy() const override { return job_ != nullptr; }

    void cancel() override {
        if (!job_) return;
        job_->abandoned = true;
        job_.reset();
    }

private:
    std::shared_ptr<HttpTransport> transport_;
    SteadyClock clock_;
    std::shared_ptr<Job> job_;
    double deadline_ = 0;
};

}  // namespace

double steady_seconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

int live_http_workers() { return live_workers.load(); }

std::unique_ptr<HttpClient> make_threaded_http_client(HttpTransport transport, SteadyClock clock) {
    return std::make_unique<ThreadedHttpClient>(std::move(transport), std::move(clock));
}

}  // namespace engine
