// The stand-in's figure: one picture node per part the template and the variants name, each
// drawn from the resident's own picture names (Char_<figure>_<part>).
#include "engine/nodes/AnimatedSprite.hpp"
#include "engine/nodes/Sprite.hpp"
#include "game/residents/StandIn.hpp"

namespace game {
namespace {

// The path is taken by value because its slashes are replaced in place: figure "X" and
// "Head/Mouth" give "Char_X_Head_Mouth".
std::string picture(const std::string& figure, std::string path) {
    for (auto& c : path)
        if (c == '/') c = '_';
    return "Char_" + figure + "_" + path;
}

// Adds a picture node at `path` (its parent must exist already).
engine::Sprite& part(engine::Node2D& root, const std::string& figure, const std::string& path, engine::Vec2 at,
                     bool visible = true) {
    // "Head/Hair" splits at its last slash into the parent "Head" and the node name "Hair"; a path
    // without a slash, like "Body", goes directly under the root.
    const auto slash = path.rfind('/');
    engine::Node& parent = slash == std::string::npos ? static_cast<engine::Node&>(root) : root.get(path.substr(0, slash));
    auto& sprite = parent.add<engine::Sprite>(path.substr(slash == std::string::npos ? 0 : slash + 1), picture(figure, path));
    sprite.position = at;
    sprite.visible = visible;
    return sprite;
}

}  // namespace

void build_stand_in_figure(engine::Node2D& root, const std::string& figure, const std::string& monster_node,
                           bool hat) {
    part(root, figure, "Body", {0, 180});
    // Has to come before the parts below, whose paths look it up as their parent.
    auto& head = root.add<engine::Node2D>("Head");
    head.position = {0, -120};
    part(root, figure, "Head/Hair", {0, -90});
    part(root, figure, "Head/Face", {0, 0});
    part(root, figure, "Head/Eyes", {0, -10});
    part(root, figure, "Head/Doppel_Eyes", {0, -10}, false);
    part(root, figure, "Head/Nose", {0, 40});

    auto& mouth = head.add<engine::AnimatedSprite>("Mouth");
    mouth.position = {0, 85};
    // The stem shared by the mouth's frames; the doppelganger's mouth has two frames where the
    // ordinary one has three.
    const std::string m = picture(figure, "Head/Mouth");
    mouth.add_animation("Talking", {{m + "_Open", m + "_Half", m + "_Closed"}, 10.0, true});
    mouth.add_animation("Close", {{m + "_Closed"}, 1.0, false});
    mouth.add_animation("Doppel_Talking", {{m + "_Doppel_Open", m + "_Doppel_Closed"}, 10.0, true});
    mouth.add_animation("Close_Doppel", {{m + "_Doppel_Closed"}, 1.0, false});
    mouth.set_animation("Close");
    if (hat) part(root, figure, "Head/Hat", {0, -150});

    // The monster part starts hidden until a face change shows it. An empty name adds nothing, and
    // a name already built above, such as "Head/Doppel_Eyes", keeps its existing node instead of
    // getting a second.
    if (!monster_node.empty() && !root.find(monster_node)) part(root, figure, monster_node, {0, 0}, false);
}

}  // namespace game
