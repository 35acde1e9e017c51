// AnimationPlayer: named animations of keyframed properties on nodes found by path from the
// player's parent, plus call keys. Enough for blinking lights, mouths and shutters.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Node.hpp"
#include "engine/core/Signal.hpp"

namespace engine {

struct PropertyTrack {
    std::string node_path;  // from the player's parent
    std::string property;
    std::vector<std::pair<double, PropertyValue>> keys;  // time, value; sorted by time
    bool discrete = false;                               // jump from key to key instead of blending
};

struct CallKey {
    double time;
    std::function<void()> fn;
};

struct Animation {
    double length = 1.0;
    bool loop = false;
    std::vector<PropertyTrack> tracks;
    std::vector<CallKey> calls;
};

class AnimationPlayer : public Node {
public:
    explicit AnimationPlayer(std::string name = "AnimationPlayer") : Node(std::move(name)) {}

    std::map<std::string, Animation> animations;
    void add_animation(const std::string& name, Animation a) { animations[name] = std::move(a); }

    void play(const std::string& name);
    void stop(bool reset = false);
    bool is_playing() const { return playing_; }
    const std::string& current_animation() const { return current_; }
    double position() const { return time_; }
    void seek(double time, bool update = true);
    double speed_scale = 1.0;

    Signal<const std::string&> animation_finished;

    void internal_process(double dt) override;

private:
    void apply(double from, double to);

    std::string current_;
    double time_ = 0;
    bool playing_ = false;
};

}  // namespace engine
