// Controls and pointer zones: the things the pointer can press or hover. Input goes to the topmost
// control under the pointer (drawing order), honouring each control's mouse filter.
#pragma once

#include <vector>

#include "engine/core/Input.hpp"
#include "engine/core/Node2D.hpp"
#include "engine/core/Signal.hpp"

namespace engine {

// Stop: takes the event and hides it from what lies below. Pass: takes it and lets it go on down.
// Ignore: transparent to the pointer.
enum class MouseFilter { Stop, Pass, Ignore };

// A rectangle from its position (top-left) to position + size, in its own space.
class Control : public Node2D {
public:
    explicit Control(std::string name = "Control") : Node2D(std::move(name)) { add_kind(KIND_CONTROL); }

    Vec2 size;
    MouseFilter mouse_filter = MouseFilter::Stop;

    Signal<> mouse_entered;
    Signal<> mouse_exited;
    Signal<const InputEvent&> gui_input_signal;

    bool is_hovered() const { return hovered_; }
    // Whether a point in view units lies on this control (its rectangle under the full transform).
    virtual bool has_point(Vec2 local) const { return Rect{0, 0, size.x, size.y}.contains(local); }
    // The size has_point() tests against (the pointer's hover pass looks again when it changes).
    virtual Vec2 hit_size() const { return size; }
    // Pointer events while the pointer is over this control (or captured by it), in local units.
    virtual void gui_input(const InputEvent& event, Vec2 local) {}
    // Keyboard and text events while focused.
    virtual void focused_input(const InputEvent& event) {}
    virtual bool wants_focus() const { return false; }
    // Called when the pointer leaves or the control stops taking the pointer; cancels a press.
    virtual void pointer_cancelled() {}

    void set_hovered(bool on);

    bool set_property(std::string_view name, const PropertyValue& value) override;
    bool get_property(std::string_view name, PropertyValue& out) const override;

private:
    bool hovered_ = false;
};

// An invisible area (a rectangle or a polygon in its own space) that reports the pointer entering,
// leaving and pressing. A hidden or disabled zone takes no events and counts as left.
class PointerZone : public Node2D {
public:
    explicit PointerZone(std::string name = "Zone") : Node2D(std::move(name)) { add_kind(KIND_POINTER_ZONE); }

    void set_rect(Rect r) {
        polygon_ = {{r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}};
        ++shape_version_;
    }
    void set_polygon(std::vector<Vec2> points) {
        polygon_ = std::move(points);
        ++shape_version_;
    }
    // Counts changes of the shape, so the pointer's hover pass knows when to look again.
    uint64_t shape_version() const { return shape_version_; }
    const std::vector<Vec2>& polygon() const { return polygon_; }
    bool disabled = false;

    Signal<> mouse_entered;
    Signal<> mouse_exited;
    Signal<const InputEvent&> input_event;

    bool contains_local(Vec2 p) const;
    bool is_hovered() const { return hovered_; }
    bool takes_pointer() const { return !disabled && is_visible_in_tree() && can_process(); }
    void set_hovered(bool on);

private:
    std::vector<Vec2> polygon_;
    uint64_t shape_version_ = 0;
    bool hovered_ = false;
};

inline Control* as_control(Node* n) {
    return n && n->is_kind(KIND_CONTROL) ? static_cast<Control*>(n) : nullptr;
}
inline PointerZone* as_zone(Node* n) {
    return n && n->is_kind(KIND_POINTER_ZONE) ? static_cast<PointerZone*>(n) : nullptr;
}

}  // namespace engine
