// Tweens: timed changes of node properties in sequence or in parallel, with intervals and callbacks.
// A tween belongs to a node and dies with it. A property step reads its start value when it first
// runs (not when it is made) and ends exactly on its target value.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Node.hpp"
#include "engine/core/Signal.hpp"

namespace engine {

enum class Ease { Linear, In, Out, InOut };

class Tween final {
public:
    explicit Tween(Node& owner);
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    // Each call appends a step after the previous one, unless parallel() was called just before
    // or set_parallel(true) is in force; then it runs alongside the previous step.
    Tween& tween_property(Node& target, std::string property, PropertyValue to, double seconds,
                          Ease ease = Ease::Linear);
    // Same, with an explicit start value instead of the value found when the step starts.
    Tween& tween_property_from(Node& target, std::string property, PropertyValue from, PropertyValue to,
                               double seconds, Ease ease = Ease::Linear);
    Tween& tween_interval(double seconds);
    Tween& tween_callback(std::function<void()> fn);
    Tween& parallel();
    Tween& set_parallel(bool on = true);
    Tween& chain();
    // Runs while the tree is paused (the pause panel's own tweens).
    Tween& set_process_always(bool on = true);
    Tween& set_loops(int loops);  // 0 = forever

    void kill();
    bool is_running() const { return running_; }
    bool is_valid() const { return !killed_ && !owner_.expired(); }
    double elapsed() const { return elapsed_; }

    Signal<> finished;

    // Advances by dt; returns false once the tween has finished or been killed (the tree drops it).
    bool step(double dt);
    bool processes_while_paused() const { return process_always_; }
    const std::weak_ptr<const bool>& owner_token() const { return owner_; }
    bool owner_can_process() const { return owner_ptr_ && !owner_.expired() && owner_ptr_->can_process(); }

private:
    struct Tweener {
        enum class Kind { Property, Interval, Callback } kind = Kind::Interval;
        WeakRef<Node> target;
        std::string property;
        PropertyValue from, to;
        bool has_from = false;
        bool started = false;
        double duration = 0;
        double time = 0;
        Ease ease = Ease::Linear;
        std::function<void()> callback;
        bool done = false;
    };
    using Step = std::vector<Tweener>;

    void append(Tweener t);
    // Runs one step by dt; returns the time left over when the step ends (negative when it did not).
    double run_step(Step& step, double dt);

    std::weak_ptr<const bool> owner_;
    Node* owner_ptr_ = nullptr;
    std::vector<Step> steps_;
    size_t current_ = 0;
    bool next_parallel_ = false;
    bool all_parallel_ = false;
    bool process_always_ = false;
    bool running_ = true;
    bool killed_ = false;
    int loops_ = 1;
    int loops_done_ = 0;
    double elapsed_ = 0;
};

}  // namespace engine
