// Buttons: a pressable rectangle drawn with pictures for its normal, hover, pressed and disabled
// looks and an optional text. `pressed` fires on release over the button; toggle buttons flip.
#pragma once

#include <string>

#include "engine/core/Control.hpp"
#include "engine/core/DrawList.hpp"

namespace engine {

class Button : public Control {
public:
    explicit Button(std::string name = "Button") : Control(std::move(name)) {}

    std::string texture_normal, texture_hover, texture_pressed, texture_disabled;
    // Toggle buttons in the on state show texture_pressed (or texture_checked when set).
    std::string texture_checked;
    std::string text;
    TextStyle text_style{FontRole::UI,  32, {0.1, 0.1, 0.1, 1}, {0, 0, 0, 0}, 0, HAlign::Center,
                         VAlign::Center};
    // Drawn when there is no picture: a flat panel of this colour.
    Color fill{0, 0, 0, 0};

    bool disabled = false;
    bool toggle_mode = false;
    bool button_pressed = false;  // the toggle state
    void set_pressed(bool on, bool emit = true);
    bool is_held() const { return held_; }

    Signal<> pressed;
    Signal<bool> toggled;
    Signal<> button_down;
    Signal<> button_up;

    // The button's size: its size, or its normal picture's size when size is zero.
    Vec2 effective_size() const;
    bool has_point(Vec2 local) const override;
    Vec2 hit_size() const override { return effective_size(); }
    void gui_input(const InputEvent& event, Vec2 local) override;
    void pointer_cancelled() override { held_ = false; }
    void draw(DrawList& out, const Transform2D& to_view, Color modulate) const override;
    // Simulates a click from code (tools and tests use the pointer instead where they can).
    void press();

protected:
    std::string current_texture() const;

private:
    bool held_ = false;
};

// A toggle button; its picture shows the state.
class CheckButton : public Button {
public:
    explicit CheckButton(std::string name = "CheckButton") : Button(std::move(name)) { toggle_mode = true; }
};

// A horizontal slider between min_value and max_value. value_changed fires as the value moves;
// drag_ended(true) when the pointer lets go after changing it.
class Slider : public Control {
public:
    explicit Slider(std::string name = "Slider") : Control(std::move(name)) {}

    double min_value = 0, max_value = 100, step = 1;
    std::string texture_track, texture_grabber;
    Color track_color{0.15, 0.15, 0.12, 1}, grabber_color{0.8, 0.75, 0.55, 1};

    double value() const { return value_; }
    void set_value(double v, bool emit = true);
    bool editable = true;

    Signal<double> value_changed;
    Signal<bool> drag_ended;

    void gui_input(const InputEvent& event, Vec2 local) override;
    void draw(DrawList& out, const Transform2D& to_view, Color modulate) const override;

private:
    double value_from_x(double x) const;
    double value_ = 0;
    bool dragging_ = false;
    bool changed_in_drag_ = false;
};

// A one-line text field. Text comes through the platform's text input (accents and input methods);
// Enter submits.
class LineEdit : public Control {
public:
    explicit LineEdit(std::string name = "LineEdit") : Control(std::move(name)) {}

    std::string text;
    std::string placeholder;
    int max_length = 0;  // code points; 0: no limit
    bool editable = true;
    TextStyle text_style{FontRole::UI, 36, {0.1, 0.1, 0.1, 1}};
    Color fill{0.93, 0.9, 0.8, 1};

    Signal<const std::string&> text_changed;
    Signal<const std::string&> text_submitted;

    bool wants_focus() const override { return editable; }
    void grab_focus();
    void release_focus();
    bool has_focus() const;
    void gui_input(const InputEvent& event, Vec2 local) override;
    void focused_input(const InputEvent& event) override;
    void draw(DrawList& out, const Transform2D& to_view, Color modulate) const override;
};

}  // namespace engine
