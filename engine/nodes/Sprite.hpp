// Sprite: one picture from the texture library, by name. Centred on its position unless told not.
#pragma once

#include <string>

#include "engine/core/Node2D.hpp"

namespace engine {

class Sprite : public Node2D {
public:
    explicit Sprite(std::string name = "Sprite", std::string texture_ = "")
        : Node2D(std::move(name)), texture(std::move(texture_)) {}

    std::string texture;  // empty: draws nothing
    bool centered = true;
    Vec2 offset;
    bool flip_h = false;
    bool flip_v = false;
    Rect region;  // w == 0: the whole picture
    // Size in pixels, set by the art when known; otherwise asked of the texture library when drawn.
    Vec2 size_hint;

    void draw(DrawList& out, const Transform2D& to_view, Color modulate) const override;
    // The picture's rectangle in local space (for hit tests).
    Rect local_rect() const;
    Vec2 texture_size() const;

protected:
    void draw_texture(DrawList& out, const Transform2D& to_view, Color modulate,
                      const std::string& name) const;
};

// A filled rectangle from its position to position + size (backgrounds, fades, flashes).
class ColorRect : public Node2D {
public:
    explicit ColorRect(std::string name = "ColorRect", Vec2 size_ = {}, Color color_ = {})
        : Node2D(std::move(name)), size(size_), color(color_) {}
    Vec2 size;
    Color color;
    void draw(DrawList& out, const Transform2D& to_view, Color modulate) const override;
    bool set_property(std::string_view name, const PropertyValue& value) override;
    bool get_property(std::string_view name, PropertyValue& out) const override;
};

}  // namespace engine
