// How the special visitors move: a looping bob of head and body for "IDLE" (slow breathing at the
// window) and "WALK", and the "TALK" player that keeps the mouth moving.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Node2D.hpp"
#include "engine/nodes/AnimationPlayer.hpp"

namespace game {

struct Bob {
    double length;  // seconds a loop
    double lift;    // pixels the body moves; negative is up
    double head_lift;
};

// An "Animation" player under `visitor` with "IDLE" and "WALK" bobbing its Head and Body nodes.
engine::AnimationPlayer& add_idle_and_walk(engine::Node2D& visitor, Bob idle, Bob walk);
// A "Talk" player whose looping "TALK" calls `each_loop` at the start of every loop.
engine::AnimationPlayer& add_talk(engine::Node2D& visitor, std::function<void()> each_loop);

}  // namespace game
