/*
 * Turns the parts of a figure description into scene nodes in one pass, in list order, so a part's
 * parent must stand earlier in the list or already be under the root when the part is reached.
 */
#include "game/residents/FigureNodes.hpp"

#include "engine/nodes/AnimatedSprite.hpp"
#include "engine/nodes/Sprite.hpp"

namespace game {

void build_figure_nodes(engine::Node2D& root, const art::FigureDescription& figure) {
    for (const art::FigurePart& p : art::figure_parts(figure)) {
        const auto slash = p.path.rfind('/');
        // The last slash splits parent from name: "Head/Mouth" becomes "Mouth" under "Head", and a
        // path without a slash hangs directly on the root.
        engine::Node& parent =
            slash == std::string::npos ? static_cast<engine::Node&>(root) : root.get(p.path.substr(0, slash));
        const std::string name = slash == std::string::npos ? p.path : p.path.substr(slash + 1);
        engine::Node2D* node = nullptr;
        if (p.texture.empty()) {
            node = &parent.add<engine::Node2D>(name);
        } else if (!p.animations.empty()) {
            auto& sprite = parent.add<engine::AnimatedSprite>(name);
            sprite.texture = p.texture;
            for (const art::FrameAnimation& a : p.animations)
                sprite.add_animation(a.name, {a.frames, a.fps, a.loop});
            sprite.offset = p.offset;
            node = &sprite;
        } else {
            auto& sprite = parent.add<engine::Sprite>(name, p.texture);
            sprite.offset = p.offset;
            node = &sprite;
        }
        node->position = p.position;
        node->visible = p.visible;
    }
}

}  // namespace game
