/*
 * Plays a list of steps over time, each step being a group of tweeners that run side by side. The
 * builder calls fill the list through append(), then step() feeds elapsed time to run_step() and
 * hands whatever a finished step did not use to the next one, so a sequence does not lose part of
 * a frame at each join. A callback can kill the tween or free its owner, so both are checked again
 * after it runs. The finished signal fires only when the last loop runs out, not on kill() or when
 * the owner goes.
 */
#include "engine/core/Tween.hpp"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

double eased(Ease e, double t) {
    switch (e) {
        case Ease::Linear:
            return t;
        case Ease::In:
            return t * t;
        case Ease::Out:
            return 1 - (1 - t) * (1 - t);
        case Ease::InOut:
            // The two halves meet at 0.5: t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
            return t < 0.5 ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2) / 2;
    }
    return t;
}

}  // namespace

Tween::Tween(Node& owner) : owner_(owner.alive_token()), owner_ptr_(&owner) {}

// Adding A, then parallel() and B, then C gives the steps {A, B} and {C}, since the one-shot flag
// is cleared by each append. With no step yet there is nothing to join, so a first step is made.
void Tween::append(Tweener t) {
    if ((next_parallel_ || all_parallel_) && !steps_.empty())
        steps_.back().push_back(std::move(t));
    else
        steps_.push_back({std::move(t)});
    next_parallel_ = false;
}

Tween& Tween::tween_property(Node& target, std::string property, PropertyValue to, double seconds,
                             Ease ease) {
    Tweener t;
    t.kind = Tweener::Kind::Property;
    t.target = target.weak();
    t.property = std::move(property);
    t.to = to;
    t.duration = std::max(0.0, seconds);
    t.ease = ease;
    append(std::move(t));
    return *this;
}

Tween& Tween::tween_property_from(Node& target, std::string property, PropertyValue from, PropertyValue to,
                                  double seconds, Ease ease) {
    tween_property(target, std::move(property), to, seconds, ease);
    // Whether append() joined a step or opened one, the new tweener is the last of the last step.
    Tweener& t = steps_.back().back();
    t.from = from;
    t.has_from = true;
    return *this;
}

Tween& Tween::tween_interval(double seconds) {
    Tweener t;
    t.kind = Tweener::Kind::Interval;
    t.duration = std::max(0.0, seconds);
    append(std::move(t));
    return *this;
}

Tween& Tween::tween_callback(std::function<void()> fn) {
    Tweener t;
    t.kind = Tweener::Kind::Callback;
    t.callback = std::move(fn);
    append(std::move(t));
    return *this;
}

Tween& Tween::parallel() {
    next_parallel_ = true;
    return *this;
}

Tween& Tween::set_parallel(bool on) {
    all_parallel_ = on;
    return *this;
}

Tween& Tween::chain() {
    next_parallel_ = false;
    all_parallel_ = false;
    return *this;
}

Tween& Tween::set_process_always(bool on) {
    process_always_ = on;
    return *this;
}

Tween& Tween::set_loops(int loops) {
    loops_ = loops;
    return *this;
}

void Tween::kill() {
    killed_ = true;
    running_ = false;
}

double Tween::run_step(Step& step, double dt) {
    double leftover = dt;
    bool all_done = true;
    for (size_t i = 0; i < step.size(); ++i) {
        Tweener& t = step[i];
        if (t.done) continue;
        if (t.kind == Tweener::Kind::Callback) {
            t.done = true;
            auto fn = t.callback;  // the callback may kill or free us
            std::weak_ptr<const bool> owner = owner_;
            if (fn) fn();
            if (killed_ || owner.expired()) return -1;
            continue;
        }
        Node* target = t.kind == Tweener::Kind::Property ? t.target.get() : nullptr;
        if (t.kind == Tweener::Kind::Property && !target) {  // its node is gone: the step ends
            t.done = true;
            continue;
        }
        if (target && !t.started) {
            t.started = true;
            // An unreadable property starts at its target value, so interpolation has no distance
            // to cover.
            if (!t.has_from && !target->get_property(t.property, t.from)) t.from = t.to;
        }
        t.time += dt;
        const double remaining = t.time - t.duration;
        // Frames of 1/60 s add up a hair short of a whole second; like delays, a step ends within
        // a nanosecond of its time.
        if (remaining >= -1e-9) {
            t.done = true;
            if (target) target->set_property(t.property, t.to);
            // The smallest remainder belongs to the tweener that ended last: remainders of 0.02
            // and 0.05 leave 0.02 for the next step. A step of callbacks alone passes on the whole
            // dt.
            leftover = std::min(leftover, remaining);
        } else {
            all_done = false;
            if (target) {
                const double k = eased(t.ease, t.duration > 0 ? t.time / t.duration : 1.0);
                target->set_property(t.property, interpolate(t.from, t.to, k));
            }
        }
    }
    // The tolerance above can leave a tiny negative remainder; it is raised to 0 because a
    // negative result means the step is still running.
    return all_done ? std::max(0.0, leftover) : -1;
}

bool Tween::step(double dt) {
    if (killed_ || owner_.expired()) {
        running_ = false;
        return false;
    }
    if (!running_) return false;
    elapsed_ += dt;
    double left = dt;
    std::weak_ptr<const bool> owner = owner_;
    while (current_ < steps_.size()) {
        const double rest = run_step(steps_[current_], left);
        if (killed_ || owner.expired()) return false;
        if (rest < 0) return true;
        ++current_;
        left = rest;
        if (current_ == steps_.size()) {
            ++loops_done_;
            // loops_done_ already counts the pass just ended, so the default of 1 stops here after
            // one pass.
            if (loops_ == 0 || loops_done_ < loops_) {
                current_ = 0;
                for (auto& s : steps_)
                    for (auto& t : s) {
                        t.done = false;
                        t.time = 0;
                        // Clearing started makes the next pass read its start value afresh, unless
                        // one was given explicitly.
                        t.started = false;
                    }
                if (left <= 0 || left == dt) return true;  // an instant loop must not spin forever
            }
        }
    }
    running_ = false;
    finished.emit();
    return false;
}

}  // namespace engine
