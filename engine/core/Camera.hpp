// Camera2D: the view centre. The view shows VIEW_WIDTH x VIEW_HEIGHT scene units around the current
// camera's position (zoom above 1 magnifies). Children of the camera move with it.
#pragma once

#include "engine/core/Node2D.hpp"

namespace engine {

class Camera2D : public Node2D {
public:
    explicit Camera2D(std::string name = "Camera") : Node2D(std::move(name)) {}
    Vec2 zoom{1.0, 1.0};
    // Makes this the tree's current camera (when inside a tree).
    void make_current();
    void entered_tree() override;
    bool current_on_enter = true;

    bool set_property(std::string_view name, const PropertyValue& value) override;
    bool get_property(std::string_view name, PropertyValue& out) const override;
};

}  // namespace engine
