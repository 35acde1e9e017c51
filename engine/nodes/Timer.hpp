// Timer: counts down wait_time and emits timeout; repeats unless one_shot. Frozen while paused
// (unless its process mode says otherwise), like every pausable node.
#pragma once

#include "engine/core/Node.hpp"
#include "engine/core/Signal.hpp"

namespace engine {

class Timer : public Node {
public:
    explicit Timer(std::string name = "Timer", double wait = 1.0, bool one_shot_ = false)
        : Node(std::move(name)), wait_time(wait), one_shot(one_shot_) {}

    double wait_time = 1.0;
    bool one_shot = false;
    bool autostart = false;

    void start(double wait = -1.0) {
        if (wait > 0) wait_time = wait;
        time_left_ = wait_time;
        running_ = true;
    }
    void stop() {
        running_ = false;
        time_left_ = 0;
    }
    bool is_stopped() const { return !running_; }
    double time_left() const { return running_ ? time_left_ : 0.0; }

    Signal<> timeout;

    void ready() override {
        if (autostart) start();
    }
    void internal_process(double dt) override {
        if (!running_) return;
        time_left_ -= dt;
        if (time_left_ > 1e-9) return;
        if (one_shot)
            running_ = false;
        else
            time_left_ += wait_time;
        timeout.emit();
    }

private:
    double time_left_ = 0;
    bool running_ = false;
};

}  // namespace engine
