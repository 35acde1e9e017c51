/*
 * Turns the flat list from figure_parts into a node tree, then poses that tree from a FigureState.
 * Both passes walk the list and meet only through part paths: build_figure hangs each node under
 * its parent's path, and apply_figure_state finds it again by the full path. Build first, from a
 * matching description, because posing creates no nodes and skips parts it cannot find.
 */
#include "game/art/FigureNodes.hpp"

#include <memory>

#include "engine/nodes/AnimatedSprite.hpp"
#include "engine/nodes/Sprite.hpp"

namespace game::art {

namespace {

// "Head/Mouth" gives "Head"; a path without a slash gives an empty string, which build_figure
// takes to mean root itself.
std::string parent_of(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? "" : path.substr(0, slash);
}

std::string leaf_of(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

void build_figure(engine::Node2D& root, const FigureDescription& description) {
    for (const FigurePart& part : figure_parts(description)) {
        const std::string parent_path = parent_of(part.path);
        engine::Node* parent = parent_path.empty() ? &root : root.find(parent_path);
        // A parent listed after its child is not found yet, so the child lands directly under
        // root; list parents first.
        if (!parent) parent = &root;
        std::unique_ptr<engine::Node2D> node;
        if (part.texture.empty()) {
            node = std::make_unique<engine::Node2D>(leaf_of(part.path));
        } else if (part.animations.empty()) {
            auto sprite = std::make_unique<engine::Sprite>(leaf_of(part.path), part.texture);
            sprite->offset = part.offset;
            sprite->size_hint = part.size;
            node = std::move(sprite);
        } else {
            auto sprite = std::make_unique<engine::AnimatedSprite>(leaf_of(part.path));
            sprite->texture = part.texture;
            sprite->offset = part.offset;
            sprite->size_hint = part.size;
            for (const FrameAnimation& a : part.animations)
                sprite->add_animation(a.name, engine::FrameAnimation{a.frames, a.fps, a.loop});
            node = std::move(sprite);
        }
        node->position = part.position;
        node->visible = part.visible;
        parent->add_child(std::move(node));
    }
}

void apply_figure_state(engine::Node2D& root, const FigureDescription& description,
                        const FigureState& state) {
    for (const FigurePart& part : figure_parts(description)) {
        auto* node = root.find_as<engine::Node2D>(part.path);
        if (!node) continue;
        const PartChange* ch = state.change(part.path);
        node->visible = ch && ch->visible ? *ch->visible : part.visible;
        // Starts from the part's default, not the node's current position, so repeated calls do
        // not add up offsets.
        node->position = part.position + (ch ? ch->offset : engine::Vec2{0, 0});
        node->scale = ch ? ch->scale : engine::Vec2{1, 1};
        // Groups have no picture, so a texture change naming one is ignored.
        if (auto* sprite = dynamic_cast<engine::Sprite*>(node); sprite && !part.texture.empty())
            sprite->texture = ch && ch->texture ? *ch->texture : part.texture;
    }
}

}  // namespace game::art
