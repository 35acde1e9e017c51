/*
 * Works out a node's place, colour and draw order in its scene by walking up the parents on each
 * call, with nothing cached. Each walk skips plain nodes and stops at a canvas layer, so what lies
 * above the layer has no effect. The property functions reach the same fields by name and pass
 * names they do not know to Node.
 */
#include "engine/core/Node2D.hpp"

namespace engine {

Transform2D Node2D::global_transform() const {
    Transform2D t = local_transform();
    for (const Node* n = parent(); n; n = n->parent()) {
        if (is_canvas_layer(n)) break;
        // The parent goes on the left because it applies last: a child at (10, 0) under a parent
        // at (100, 0) with scale 2 lands at (120, 0).
        if (const auto* n2 = as_node2d(n)) t = n2->local_transform() * t;
    }
    return t;
}

void Node2D::set_global_position(Vec2 p) {
    for (const Node* n = parent(); n; n = n->parent()) {
        if (is_canvas_layer(n)) break;
        if (const auto* n2 = as_node2d(n)) {
            // The nearest Node2D's global transform already includes those above it. If its scale
            // is zero on an axis, the inverse is the identity and p is stored as it is.
            position = n2->global_transform().inverse().apply(p);
            return;
        }
    }
    position = p;
}

Color Node2D::global_modulate() const {
    Color c = modulate * self_modulate;
    for (const Node* n = parent(); n; n = n->parent()) {
        if (is_canvas_layer(n)) break;
        if (const auto* n2 = as_node2d(n)) c = c * n2->modulate;
    }
    return c;
}

int Node2D::effective_z() const {
    int z = z_index;
    if (!z_as_relative) return z;
    for (const Node* n = parent(); n; n = n->parent()) {
        if (is_canvas_layer(n)) break;
        // A relative z of 2 under a relative 3 under an absolute 10 gives 2 + 3 + 10 = 15; the
        // absolute node ends the sum.
        if (const auto* n2 = as_node2d(n)) return z + n2->effective_z();
    }
    return z;
}

bool Node2D::set_property(std::string_view name, const PropertyValue& v) {
    auto num = [&](double& field) {
        // A value of another type leaves the field alone, yet the name still counts as handled.
        if (auto* d = std::get_if<double>(&v)) field = *d;
        return true;
    };
    auto vec = [&](Vec2& field) {
        if (auto* p = std::get_if<Vec2>(&v)) field = *p;
        return true;
    };
    auto col = [&](Color& field) {
        if (auto* c = std::get_if<Color>(&v)) field = *c;
        return true;
    };
    if (name == "position") return vec(position);
    if (name == "position:x") return num(position.x);
    if (name == "position:y") return num(position.y);
    if (name == "global_position") {
        if (auto* p = std::get_if<Vec2>(&v)) set_global_position(*p);
        return true;
    }
    if (name == "rotation_degrees") return num(rotation_degrees);
    if (name == "scale") return vec(scale);
    if (name == "scale:x") return num(scale.x);
    if (name == "scale:y") return num(scale.y);
    if (name == "modulate") return col(modulate);
    if (name == "modulate:a") return num(modulate.a);
    if (name == "self_modulate") return col(self_modulate);
    if (name == "self_modulate:a") return num(self_modulate.a);
    return Node::set_property(name, v);
}

bool Node2D::get_property(std::string_view name, PropertyValue& out) const {
    if (name == "position")
        out = position;
    else if (name == "position:x")
        out = position.x;
    else if (name == "position:y")
        out = position.y;
    else if (name == "global_position")
        out = global_position();
    else if (name == "rotation_degrees")
        out = rotation_degrees;
    else if (name == "scale")
        out = scale;
    else if (name == "scale:x")
        out = scale.x;
    else if (name == "scale:y")
        out = scale.y;
    else if (name == "modulate")
        out = modulate;
    else if (name == "modulate:a")
        out = modulate.a;
    else if (name == "self_modulate")
        out = self_modulate;
    else if (name == "self_modulate:a")
        out = self_modulate.a;
    else
        return Node::get_property(name, out);
    return true;
}

}  // namespace engine
