// Node2D: a node with a place on the scene: position, rotation (degrees), scale, colour and draw order.
#pragma once

#include "engine/core/DrawList.hpp"
#include "engine/core/Node.hpp"

namespace engine {

class Node2D : public Node {
public:
    explicit Node2D(std::string name = "Node2D") : Node(std::move(name)) { add_kind(KIND_NODE2D); }

    Vec2 position;
    double rotation_degrees = 0.0;
    Vec2 scale{1.0, 1.0};
    Color modulate;       // applies to this node and its children
    Color self_modulate;  // applies to this node only
    int z_index = 0;
    bool z_as_relative = true;  // z adds to the parent's z

    Transform2D local_transform() const { return Transform2D::make(position, rotation_degrees, scale); }
    // Transform from this node's space to the scene (world) space, through every Node2D ancestor.
    Transform2D global_transform() const;
    Vec2 global_position() const { return global_transform().origin(); }
    void set_global_position(Vec2 p);
    Vec2 to_local(Vec2 world) const { return global_transform().inverse().apply(world); }
    // The colour that multiplies this node's own drawing.
    Color global_modulate() const;
    int effective_z() const;

    // Appends what this node itself draws (not its children). to_view maps this node's space to the view.
    virtual void draw(DrawList& out, const Transform2D& to_view, Color modulate) const {}

    bool set_property(std::string_view name, const PropertyValue& value) override;
    bool get_property(std::string_view name, PropertyValue& out) const override;
};

// Draws its subtree above everything else, unmoved by the camera (overlays, panels). Higher layers
// draw above lower ones. Node2D transforms and colours start afresh below it.
class CanvasLayer : public Node {
public:
    explicit CanvasLayer(std::string name = "CanvasLayer", int layer_ = 1)
        : Node(std::move(name)), layer(layer_) {
        add_kind(KIND_CANVAS_LAYER);
    }
    int layer = 1;
    Vec2 offset;
    Vec2 scale{1.0, 1.0};
    Transform2D transform() const { return Transform2D::make(offset, 0, scale); }
};

// The engine's casts by kind bit, for its per-frame walks.
inline Node2D* as_node2d(Node* n) { return n && n->is_kind(KIND_NODE2D) ? static_cast<Node2D*>(n) : nullptr; }
inline const Node2D* as_node2d(const Node* n) {
    return n && n->is_kind(KIND_NODE2D) ? static_cast<const Node2D*>(n) : nullptr;
}
inline bool is_canvas_layer(const Node* n) { return n->is_kind(KIND_CANVAS_LAYER); }

}  // namespace engine
