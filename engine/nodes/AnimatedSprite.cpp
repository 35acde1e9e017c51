/*
 * Advances a frame index through the current animation and draws that frame's picture with the
 * inherited draw_texture(). Playback state is shared by the setters and internal_process(), while
 * current_texture() works from the name and index alone, so a stopped sprite still shows its
 * frame.
 */
#include "engine/nodes/AnimatedSprite.hpp"

namespace engine {

void AnimatedSprite::play(const std::string& name) {
    const std::string target = name.empty() ? current_ : name;
    if (playing_ && target == current_) return;
    // Playing the same animation again after stop() resumes at the frame it was left on.
    if (target != current_) frame_ = 0;
    current_ = target;
    time_ = 0;
    playing_ = animations.count(current_) != 0;
    if (playing_ && frame_ >= static_cast<int>(animations[current_].frames.size())) frame_ = 0;
}

void AnimatedSprite::stop() {
    playing_ = false;
    time_ = 0;
}

void AnimatedSprite::set_animation(const std::string& name) {
    if (name != current_) {
        current_ = name;
        frame_ = 0;
        time_ = 0;
    }
}

void AnimatedSprite::set_frame(int f) {
    frame_ = f;
    time_ = 0;
}

void AnimatedSprite::internal_process(double dt) {
    if (!playing_) return;
    auto it = animations.find(current_);
    if (it == animations.end() || it->second.frames.empty() || it->second.fps <= 0) return;
    const FrameAnimation& a = it->second;
    time_ += dt * speed_scale;
    const double per = 1.0 / a.fps;
    // At 5 fps a frame lasts 0.2 s, so a dt of 0.5 moves two frames and keeps 0.1. playing_ is
    // tested again because a loop handler may stop the sprite.
    while (time_ >= per - 1e-9 && playing_) {
        time_ -= per;
        if (frame_ + 1 < static_cast<int>(a.frames.size())) {
            ++frame_;
        } else if (a.loop) {
            frame_ = 0;
            animation_looped.emit();
        } else {
            playing_ = false;
            animation_finished.emit();
        }
    }
}

std::string AnimatedSprite::current_texture() const {
    auto it = animations.find(current_);
    if (it == animations.end() || it->second.frames.empty()) return texture;
    const auto& f = it->second.frames;
    // set_frame() stores any number, so the index is clamped here.
    return f[static_cast<size_t>(std::clamp(frame_, 0, static_cast<int>(f.size()) - 1))];
}

void AnimatedSprite::draw(DrawList& out, const Transform2D& to_view, Color modulate) const {
    draw_texture(out, to_view, modulate, current_texture());
}

}  // namespace engine
