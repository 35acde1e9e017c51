// The automatic player's hands: pointer moves, presses, drags and keys, queued frame by frame and
// pushed through SceneTree::push_event, so every click goes through the game's own input path.
// Targets are nodes: their place on screen is read again on each frame, so a control that moves
// (the free camera follows the pointer) is still hit.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Control.hpp"
#include "engine/core/Input.hpp"
#include "engine/core/Node.hpp"
#include "engine/core/SceneTree.hpp"

namespace sim {

// Where a node sits on screen (view units): the centre of a control or a pointer zone, the origin
// of anything else. Empty when the node is not shown.
std::optional<engine::Vec2> view_position(engine::SceneTree& tree, engine::Node& node);
// Where a click reaches the node: its centre, or, when something else lies over the centre, the
// nearest point of it that shows. Empty when the node is not shown.
std::optional<engine::Vec2> reachable_position(engine::SceneTree& tree, engine::Node& node);
// The control that takes a pointer press at this view position, or null.
engine::Control* control_on_top(engine::SceneTree& tree, engine::Vec2 view);

class Hands final {
public:
    explicit Hands(engine::SceneTree& tree) : tree_(tree) {}

    bool idle() const { return steps_.empty(); }
    void clear() { steps_.clear(); }

    // Brings the pointer onto the node and holds it still there, then presses and lets go.
    void click(engine::Node& target);
    void click_at(engine::Vec2 view);
    // Presses on the node, pulls the pointer `offset` away from it over `frames` frames, lets go.
    void drag_from(engine::Node& target, engine::Vec2 offset, int frames);
    void drag(engine::Vec2 from, engine::Vec2 to, int frames);
    // Presses on the node, moves the pointer through the view positions of `path`, one a frame, lets go.
    void drag_path(engine::Node& target, const std::vector<engine::Vec2>& path);
    void move_to(engine::Vec2 view);
    void key(const std::string& name);
    void type(const std::string& text);
    void wait(int frames);

    // Pushes this frame's events (at most one step a frame). Call once before each frame.
    void before_frame();

private:
    enum class Kind { Aim, Move, Press, Release, Pull, Key, Text, Wait };
    struct Step {
        Kind kind = Kind::Wait;
        engine::WeakRef<engine::Node> target;
        engine::Vec2 at;  // Move: where; Pull: the offset from the press
        int frames = 1;   // Wait, Pull: how many frames are left; Aim: tries left
        int of = 1;       // Pull: frames in all
        std::string text;
        int group = 0;  // the steps of one click or drag share a group
    };
    static Step make(Kind kind, engine::WeakRef<engine::Node> target = {}, engine::Vec2 at = {},
                     int frames = 1, int of = 1, std::string text = {}, int group = 0);
    // Returns whether it moved the pointer this frame.
    bool aim(Step& s);

    engine::SceneTree& tree_;
    std::deque<Step> steps_;
    int next_group_ = 1;
    engine::Vec2 pointer_;
    engine::Vec2 press_at_;
    // The last aim: where the pointer was and where the target showed, per axis (for a secant step).
    std::optional<std::pair<engine::Vec2, engine::Vec2>> last_aim_;
};

}  // namespace sim
