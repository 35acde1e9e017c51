#include "game/visitors/VisitorMotion.hpp"

namespace game {
namespace {

engine::Animation looped(double length, std::vector<engine::PropertyTrack> tracks) {
    engine::Animation a;
    a.length = length;
    a.loop = true;
    a.tracks = std::move(tracks);
    return a;
}

// A track that moves a node's y by up to `lift` pixels from where it stands and back.
engine::PropertyTrack bob(const engine::Node2D& node, const std::string& path, double length, double lift) {
    const double y = node.position.y;
    return {path, "position:y", {{0.0, y}, {length / 2, y + lift}, {length, y}}};
}

engine::Animation bobbing(const engine::Node2D& visitor, Bob b) {
    const auto& body = visitor.get<engine::Node2D>("Body");
    const auto& head = visitor.get<engine::Node2D>("Head");
    return looped(b.length, {bob(body, "Body", b.length, b.lift), bob(head, "Head", b.length, b.head_lift)});
}

}  // namespace

engine::AnimationPlayer& add_idle_and_walk(engine::Node2D& visitor, Bob idle, Bob walk) {
    auto& player = visitor.add<engine::AnimationPlayer>("Animation");
    player.add_animation("IDLE", bobbing(visitor, idle));
    player.add_animation("WALK", bobbing(visitor, walk));
    return player;
}

engine::AnimationPlayer& add_talk(engine::Node2D& visitor, std::function<void()> each_loop) {
    auto& player = visitor.add<engine::AnimationPlayer>("Talk");
    engine::Animation speaking = looped(0.4, {});
    speaking.calls.push_back({0.0, std::move(each_loop)});
    player.add_animation("TALK", std::move(speaking));
    return player;
}

}  // namespace game
