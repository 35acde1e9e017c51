// AnimatedSprite: named frame animations ("WALK", "IDLE", "TALK"), each a list of picture names with
// a speed and a loop flag.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Signal.hpp"
#include "engine/nodes/Sprite.hpp"

namespace engine {

struct FrameAnimation {
    std::vector<std::string> frames;
    double fps = 5.0;
    bool loop = true;
};

class AnimatedSprite : public Sprite {
public:
    explicit AnimatedSprite(std::string name = "AnimatedSprite") : Sprite(std::move(name)) {}

    std::map<std::string, FrameAnimation> animations;
    void add_animation(const std::string& name, FrameAnimation anim) { animations[name] = std::move(anim); }
    bool has_animation(const std::string& name) const { return animations.count(name) != 0; }

    // Starts an animation from its first frame (or keeps playing it when it already plays).
    void play(const std::string& name = "");
    void stop();
    bool is_playing() const { return playing_; }
    const std::string& animation() const { return current_; }
    // Shows the named animation's frame without playing.
    void set_animation(const std::string& name);
    int frame() const { return frame_; }
    void set_frame(int f);
    double speed_scale = 1.0;

    Signal<> animation_finished;
    Signal<> animation_looped;

    void internal_process(double dt) override;
    void draw(DrawList& out, const Transform2D& to_view, Color modulate) const override;
    std::string current_texture() const;

private:
    std::string current_;
    int frame_ = 0;
    double time_ = 0;
    bool playing_ = false;
};

}  // namespace engine
