// A web transport for tests that hangs the way a dead network does: it passes through a name
// lookup, a connection and a body, and hangs in one of them until the test lets it go (or the
// request is abandoned, when `stop_when_abandoned`).
#pragma once

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>

#include "engine/platform/web/ThreadedHttpClient.hpp"

namespace testing_support {

class HangingTransport {
public:
    struct State {
        std::mutex mutex;
        std::condition_variable changed;
        bool released = false;
        int inside = 0;
        int most_inside = 0;
        int entered = 0;
        int saw_abandoned = 0;
        std::string last_phase;
    };

    HangingTransport(std::string hang_in, bool stop_when_abandoned)
        : hang_in_(std::move(hang_in)), stop_when_abandoned_(stop_when_abandoned) {}

    engine::HttpTransport transport() {
        return [state = state_, hang_in = hang_in_, stop = stop_when_abandoned_](
                   const std::string&, const engine::HttpOptions&, const std::atomic<bool>& abandoned) {
            std::unique_lock lock(state->mutex);
            ++state->entered;
            state->most_inside = std::max(state->most_inside, ++state->inside);
            for (const char* phase : {"lookup", "connect", "body"}) {
                state->last_phase = phase;
                if (phase != hang_in) continue;
                while (!state->released && !(stop && abandoned))
                    state->changed.wait_for(lock, std::chrono::milliseconds(2));
                if (abandoned) ++state->saw_abandoned;
                break;
            }
            --state->inside;
            state->changed.notify_all();
            return engine::HttpResponse{engine::HttpResult::Success, 200, "late"};
        };
    }
    // Lets every hung request go and waits until none is left inside.
    void release_all() {
        std::unique_lock lock(state_->mutex);
        state_->released = true;
        state_->changed.notify_all();
        state_->changed.wait(lock, [&] { return state_->inside == 0; });
    }
    template <class F>
    bool wait_for(F condition) {
        std::unique_lock lock(state_->mutex);
        // The workers change the state without a signal; look again every few milliseconds.
        const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!condition(*state_)) {
            if (std::chrono::steady_clock::now() > give_up) return false;
            state_->changed.wait_for(lock, std::chrono::milliseconds(2));
        }
        return true;
    }
    State& state() { return *state_; }

private:
    std::shared_ptr<State> state_ = std::make_shared<State>();
    std::string hang_in_;
    bool stop_when_abandoned_;
};

}  // namespace testing_support
