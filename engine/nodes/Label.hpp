// Label: text in one of the game's font roles, with colour, outline, alignment in a box, wrapping,
// and a typewriter reveal by visible_ratio or visible_characters (counted in code points).
#pragma once

#include <string>

#include "engine/core/Control.hpp"

namespace engine {

class Label : public Control {
public:
    explicit Label(std::string name = "Label", std::string text_ = "")
        : Control(std::move(name)), text(std::move(text_)) {
        mouse_filter = MouseFilter::Ignore;
    }

    std::string text;
    TextStyle style;
    // -1 shows every character. visible_ratio and visible_characters stay in step.
    void set_visible_characters(int count);
    int visible_characters() const { return visible_characters_; }
    void set_visible_ratio(double ratio);
    double visible_ratio() const;
    int total_characters() const;

    void set_text(std::string t) { text = std::move(t); }

    void draw(DrawList& out, const Transform2D& to_view, Color modulate) const override;
    bool set_property(std::string_view name, const PropertyValue& value) override;
    bool get_property(std::string_view name, PropertyValue& out) const override;

private:
    int visible_characters_ = -1;
};

}  // namespace engine
