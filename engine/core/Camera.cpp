/*
 * Lets a camera claim the tree's current slot, on entering or on request, and answers for zoom by
 * name, leaving other properties to Node2D.
 */
#include "engine/core/Camera.hpp"

#include "engine/core/SceneTree.hpp"

namespace engine {

void Camera2D::make_current() {
    if (tree()) tree()->set_current_camera(this);
}

void Camera2D::entered_tree() {
    // A camera already current keeps its place when another enters.
    if (current_on_enter && !tree()->current_camera()) make_current();
}

bool Camera2D::set_property(std::string_view name, const PropertyValue& v) {
    if (name == "zoom") {
        if (auto* p = std::get_if<Vec2>(&v)) zoom = *p;
        return true;
    }
    return Node2D::set_property(name, v);
}

bool Camera2D::get_property(std::string_view name, PropertyValue& out) const {
    if (name == "zoom") {
        out = zoom;
        return true;
    }
    return Node2D::get_property(name, out);
}

}  // namespace engine
