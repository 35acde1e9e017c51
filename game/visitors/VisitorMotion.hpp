// How every visitor moves: a looping bob of head and body for "IDLE" (slow breathing at the
// window) and "WALK", and a "TALK" player that keeps the mouth moving or nods the head.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Node2D.hpp"
#include "engine/nodes/AnimationPlayer.hpp"

namespace game {

struct Bob {
    double length;  // seconds a loop
    double lift;    // pixels the body moves; negative is up
    double head_lift;
    double breathe = 0;  // how much the body swells at mid-loop (0.015: by 1.5 %)
};

// An "Animation" player under `visitor` with "IDLE" and "WALK" bobbing its Body and Head nodes
// (whichever of the two it has).
engine::AnimationPlayer& add_idle_and_walk(engine::Node2D& visitor, Bob idle, Bob walk);
// A body player of another name (a visitor that floats, or walks only sometimes): one looping
// bob of Body and Head for each named clip.
engine::AnimationPlayer& add_body_player(engine::Node2D& visitor, const std::string& name,
                                         const std::vector<std::pair<std::string, Bob>>& clips);
// A "Talk" player whose looping "TALK" calls `each_loop` at the start of every loop.
engine::AnimationPlayer& add_talk(engine::Node2D& visitor, std::function<void()> each_loop);
// A "Talk" player whose looping "TALK" nods the Head (if any) while the visitor speaks.
engine::AnimationPlayer& add_nodding_talk(engine::Node2D& visitor);

}  // namespace game
