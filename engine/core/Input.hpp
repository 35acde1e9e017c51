// The input model: our own typed events (no platform types past the back end) and the pointer state.
#pragma once

#include <set>
#include <string>

#include "engine/core/Math.hpp"

namespace engine {

enum class MouseButton { None = 0, Left = 1, Right = 2, Middle = 3, WheelUp = 4, WheelDown = 5 };

struct InputEvent {
    enum class Type { PointerMotion, PointerButton, Key, Text };
    Type type = Type::PointerMotion;
    // Pointer position in view units (0..1920, 0..1080), whatever the window size.
    Vec2 position;
    Vec2 relative;  // motion since the last motion event, view units
    MouseButton button = MouseButton::None;
    bool pressed = false;
    std::string key;   // key name for Key events: "Enter", "Escape", "Backspace", "Left", "A"...
    std::string text;  // UTF-8 text for Text events
    bool handled = false;

    // Named actions: "mouse_click" is the primary pointer button; "Enter" the return keys.
    bool is_action(const std::string& action) const {
        if (action == "mouse_click") return type == Type::PointerButton && button == MouseButton::Left;
        if (action == "Enter") return type == Type::Key && (key == "Enter" || key == "KeypadEnter");
        return type == Type::Key && key == action;
    }
    bool is_action_pressed(const std::string& action) const { return is_action(action) && pressed; }
    bool is_action_released(const std::string& action) const { return is_action(action) && !pressed; }

    static InputEvent motion(Vec2 pos, Vec2 rel = {}) {
        InputEvent e;
        e.type = Type::PointerMotion;
        e.position = pos;
        e.relative = rel;
        return e;
    }
    static InputEvent button_event(Vec2 pos, bool down, MouseButton b = MouseButton::Left) {
        InputEvent e;
        e.type = Type::PointerButton;
        e.position = pos;
        e.pressed = down;
        e.button = b;
        return e;
    }
    static InputEvent key_event(std::string k, bool down) {
        InputEvent e;
        e.type = Type::Key;
        e.key = std::move(k);
        e.pressed = down;
        return e;
    }
    static InputEvent text_event(std::string t) {
        InputEvent e;
        e.type = Type::Text;
        e.text = std::move(t);
        return e;
    }
};

// Held, just pressed and just released, from the frame's events. An action pressed this frame reads
// as pressed for the whole frame even when its release came in the same frame, so a quick tap or a
// touchpad click is never lost by a scene that asks "is it down?" once a frame.
class InputState final {
public:
    Vec2 pointer;  // view units
    bool is_action_pressed(const std::string& a) const {
        return held_.count(a) != 0 || just_pressed_.count(a) != 0;
    }
    bool is_action_just_pressed(const std::string& a) const { return just_pressed_.count(a) != 0; }
    bool is_action_just_released(const std::string& a) const { return just_released_.count(a) != 0; }

    void begin_frame() {
        just_pressed_.clear();
        just_released_.clear();
    }
    void feed(const InputEvent& e) {
        if (e.type == InputEvent::Type::PointerMotion || e.type == InputEvent::Type::PointerButton)
            pointer = e.position;
        std::string action;
        if (e.is_action("mouse_click"))
            action = "mouse_click";
        else if (e.is_action("Enter"))
            action = "Enter";
        else if (e.type == InputEvent::Type::Key)
            action = e.key;
        else
            return;
        if (e.pressed) {
            if (!held_.count(action)) just_pressed_.insert(action);
            held_.insert(action);
        } else if (e.type != InputEvent::Type::Text) {
            if (held_.count(action)) just_released_.insert(action);
            held_.erase(action);
        }
    }

private:
    std::set<std::string> held_, just_pressed_, just_released_;
};

}  // namespace engine
