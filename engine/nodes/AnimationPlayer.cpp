/*
 * Moves the current animation forward by frame time and writes its values to nodes found from the
 * parent. play, seek and internal_process all go through apply, which takes a time window:
 * properties are sampled at its end, while call keys fire when they lie after its start and up to
 * its end.
 */
#include "engine/nodes/AnimationPlayer.hpp"

namespace engine {

void AnimationPlayer::play(const std::string& name) {
    if (!animations.count(name)) return;
    current_ = name;
    time_ = 0;
    playing_ = true;
    // The window opens at -1 because apply leaves out its start, so call keys at time 0 still
    // fire.
    apply(-1, 0);
}

void AnimationPlayer::stop(bool reset) {
    playing_ = false;
    if (reset) time_ = 0;
}

void AnimationPlayer::seek(double time, bool update) {
    const double old = time_;
    time_ = time;
    if (update) apply(old, time_);
}

void AnimationPlayer::apply(double from, double to) {
    auto it = animations.find(current_);
    if (it == animations.end() || !parent()) return;
    const Animation& a = it->second;
    for (const PropertyTrack& track : a.tracks) {
        if (track.keys.empty()) continue;
        Node* target = parent()->find(track.node_path);
        if (!target) continue;
        const auto& k = track.keys;
        PropertyValue v = k.front().second;
        if (to >= k.back().first) {
            v = k.back().second;
        } else {
            for (size_t i = 0; i + 1 < k.size(); ++i) {
                if (to >= k[i].first && to < k[i + 1].first) {
                    const double span = k[i + 1].first - k[i].first;
                    // Keys at 1 and 3 sampled at 1.5 blend with weight 0.5 / 2 = 0.25.
                    v = track.discrete || span <= 0
                            ? k[i].second
                            : interpolate(k[i].second, k[i + 1].second, (to - k[i].first) / span);
                    break;
                }
            }
        }
        target->set_property(track.property, v);
    }
    // A callback may destroy this player and the list being walked, so the token is checked before
    // the next key.
    auto alive = alive_token();
    for (const CallKey& c : a.calls)
        if (c.time > from && c.time <= to) {
            c.fn();
            if (alive.expired()) return;
        }
}

void AnimationPlayer::internal_process(double dt) {
    if (!playing_) return;
    auto it = animations.find(current_);
    if (it == animations.end()) return;
    const Animation& a = it->second;
    double t = time_ + dt * speed_scale;
    if (t >= a.length) {
        if (a.loop && a.length > 0) {
            apply(time_, a.length);
            while (t >= a.length) t -= a.length;
            time_ = t;
            apply(-1, time_);
            return;
        }
        // The name is copied because a handler may call play and change current_.
        const std::string done = current_;
        apply(time_, a.length);
        time_ = a.length;
        playing_ = false;
        animation_finished.emit(done);
        return;
    }
    apply(time_, t);
    time_ = t;
}

}  // namespace engine
