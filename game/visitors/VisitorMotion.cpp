/*
 * Builds the looping clips that move visitors and adds them to new animation players. Body clips
 * all pass through bobbing(), which makes tracks for whichever of Body and Head it finds, and
 * looped() closes them into a loop. The nodes must therefore exist and stand at their resting
 * place before a player is added.
 */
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
    // The resting y is read once and written into the keys: from y 100 a lift of -8 gives 100, 92,
    // 100. Moving the node later does not change the clip.
    const double y = node.position.y;
    return {path, "position:y", {{0.0, y}, {length / 2, y + lift}, {length, y}}};
}

engine::Animation bobbing(const engine::Node2D& visitor, Bob b) {
    std::vector<engine::PropertyTrack> tracks;
    if (const auto* body = visitor.find_as<engine::Node2D>("Body")) {
        tracks.push_back(bob(*body, "Body", b.length, b.lift));
        // Swelling is measured from a scale of 1; at zero the track is left out and the clip
        // leaves the scale alone.
        if (b.breathe != 0)
            tracks.push_back(
                {"Body", "scale:y", {{0.0, 1.0}, {b.length / 2, 1.0 + b.breathe}, {b.length, 1.0}}});
    }
    if (const auto* head = visitor.find_as<engine::Node2D>("Head"))
        tracks.push_back(bob(*head, "Head", b.length, b.head_lift));
    return looped(b.length, std::move(tracks));
}

}  // namespace

engine::AnimationPlayer& add_idle_and_walk(engine::Node2D& visitor, Bob idle, Bob walk) {
    auto& player = visitor.add<engine::AnimationPlayer>("Animation");
    player.add_animation("IDLE", bobbing(visitor, idle));
    player.add_animation("WALK", bobbing(visitor, walk));
    return player;
}

engine::AnimationPlayer& add_body_player(engine::Node2D& visitor, const std::string& name,
                                         const std::vector<std::pair<std::string, Bob>>& clips) {
    auto& player = visitor.add<engine::AnimationPlayer>(name);
    for (const auto& [clip, b] : clips) player.add_animation(clip, bobbing(visitor, b));
    return player;
}

engine::AnimationPlayer& add_talk(engine::Node2D& visitor, std::function<void()> each_loop) {
    auto& player = visitor.add<engine::AnimationPlayer>("Talk");
    // Has no tracks, only a call at the start of each 0.4 s loop.
    engine::Animation speaking = looped(0.4, {});
    speaking.calls.push_back({0.0, std::move(each_loop)});
    player.add_animation("TALK", std::move(speaking));
    return player;
}

engine::AnimationPlayer& add_nodding_talk(engine::Node2D& visitor) {
    auto& player = visitor.add<engine::AnimationPlayer>("Talk");
    std::vector<engine::PropertyTrack> nod;
    // Without a Head the clip is still added, just empty, so playing "TALK" works for such a
    // visitor too.
    if (visitor.find("Head"))
        nod.push_back({"Head", "rotation_degrees", {{0.0, 0.0}, {0.15, 1.5}, {0.3, 0.0}}});
    player.add_animation("TALK", looped(0.3, std::move(nod)));
    return player;
}

}  // namespace game
