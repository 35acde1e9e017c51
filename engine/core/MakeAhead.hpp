// Things that take longer than a frame to make (a picture, a piece of music), made ahead on worker
// threads and handed back by name to the thread that asked. Only the asking thread calls these
// functions; the workers run nothing but the makers they are given, so a maker must touch no
// mutable state it shares with the rest of the program.
#pragma once

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace engine {

template <class T>
class MakeAhead final {
public:
    using Made = std::shared_ptr<const T>;
    using Maker = std::function<Made()>;

    // Up to `workers` threads, started as work comes; one keeps the order things were asked in.
    // `idle` runs on a worker each time it finds nothing more to make: a maker that keeps
    // per-thread scratch for the work of one batch lets go of it there.
    explicit MakeAhead(unsigned workers, std::function<void()> idle = {})
        : max_workers_(std::max(1u, workers)), idle_(std::move(idle)) {}
    MakeAhead(const MakeAhead&) = delete;
    MakeAhead& operator=(const MakeAhead&) = delete;
    ~MakeAhead() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
            jobs_.clear();
        }
        wake_.notify_all();
        for (std::thread& w : workers_) w.join();
    }

    // Asked for and not taken yet.
    bool asked(const std::string& name) const { return pending_.count(name) > 0; }
    // Asked for and made: taking it now does not wait.
    bool made(const std::string& name) const {
        auto it = pending_.find(name);
        return it != pending_.end() && ready(it->second);
    }

    // Starts making `name` with `make`, unless it is already on its way.
    void start(const std::string& name, Maker make) {
        sweep();
        if (pending_.count(name)) {
            unwanted_.erase(name);  // dropped while being made, and wanted again
            return;
        }
        Job job{name, std::move(make), {}};
        pending_.emplace(name, job.made.get_future());
        {
            std::lock_guard lock(mutex_);
            jobs_.push_back(std::move(job));
            if (workers_.size() < max_workers_ && workers_.size() < jobs_.size() + busy_workers_)
                workers_.emplace_back([this] { work(); });
        }
        wake_.notify_one();
    }

    // What was made for `name`, waiting for it if a worker is making it; one no worker has started
    // is made here rather than waiting behind the others (and `made_here` says so). Nothing when
    // it was never asked for.
    std::optional<Made> take(const std::string& name, bool* made_here = nullptr) {
        auto it = pending_.find(name);
        if (it == pending_.end()) return std::nullopt;
        std::optional<Job> queued = take_queued(name);
        std::future<Made> made = std::move(it->second);
        pending_.erase(it);
        unwanted_.erase(name);
        if (made_here) *made_here = queued.has_value();
        if (queued) return queued->make();
        return made.get();
    }

    // Calls off one not started and drops one made; one being made is left to finish (waiting for
    // it would hold up the frame) and can still be taken, or is dropped once made when something
    // else is started or dropped.
    void drop(const std::string& name) {
        sweep();
        auto it = pending_.find(name);
        if (it == pending_.end()) return;
        if (take_queued(name) || ready(it->second))
            pending_.erase(it);
        else
            unwanted_.insert(name);
    }

    // Everything asked for and not taken yet, made or not.
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const auto& [name, made] : pending_) out.push_back(name);
        return out;
    }

    // True while something asked for is not made yet.
    bool busy() const {
        return std::any_of(pending_.begin(), pending_.end(),
                           [this](const auto& p) { return !ready(p.second) && !unwanted_.count(p.first); });
    }

private:
    struct Job {
        std::string name;
        Maker make;
        std::promise<Made> made;
    };

    static bool ready(const std::future<Made>& made) {
        return made.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    }

    // Lets go of what was dropped while being made and is made now.
    void sweep() {
        std::erase_if(unwanted_, [this](const std::string& name) {
            auto it = pending_.find(name);
            if (it != pending_.end() && !ready(it->second)) return false;
            if (it != pending_.end()) pending_.erase(it);
            return true;
        });
    }

    std::optional<Job> take_queued(const std::string& name) {
        std::lock_guard lock(mutex_);
        auto job = std::find_if(jobs_.begin(), jobs_.end(), [&](const Job& j) { return j.name == name; });
        if (job == jobs_.end()) return std::nullopt;
        std::optional<Job> out(std::move(*job));
        jobs_.erase(job);
        return out;
    }

    void work() {
        std::unique_lock lock(mutex_);
        while (true) {
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            if (stopping_) return;
            Job job = std::move(jobs_.front());
            jobs_.pop_front();
            ++busy_workers_;
            lock.unlock();
            try {
                job.made.set_value(job.make());
            } catch (...) {
                job.made.set_exception(std::current_exception());  // thrown again where it is taken
            }
            lock.lock();
            --busy_workers_;
            if (idle_ && jobs_.empty() && !stopping_) {
                lock.unlock();
                idle_();
                lock.lock();
            }
        }
    }

    const unsigned max_workers_;
    const std::function<void()> idle_;
    std::map<std::string, std::future<Made>> pending_;  // the asking thread's alone
    std::set<std::string> unwanted_;                    // dropped while being made; likewise
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> jobs_;
    size_t busy_workers_ = 0;
    bool stopping_ = false;
    std::vector<std::thread> workers_;
};

}  // namespace engine
