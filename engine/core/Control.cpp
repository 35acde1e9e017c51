/*
 * Turns each change of hover into one enter or exit signal, and tests points against a zone's
 * outline.
 */
#include "engine/core/Control.hpp"

namespace engine {

void Control::set_hovered(bool on) {
    if (hovered_ == on) return;
    hovered_ = on;
    if (on)
        mouse_entered.emit();
    else {
        // Comes before mouse_exited, so an override can drop its press before listeners run.
        pointer_cancelled();
        mouse_exited.emit();
    }
}

bool Control::set_property(std::string_view name, const PropertyValue& v) {
    if (name == "size") {
        if (auto* p = std::get_if<Vec2>(&v)) size = *p;
        return true;
    }
    return Node2D::set_property(name, v);
}

bool Control::get_property(std::string_view name, PropertyValue& out) const {
    if (name == "size") {
        out = size;
        return true;
    }
    return Node2D::get_property(name, out);
}

bool PointerZone::contains_local(Vec2 p) const {
    // Even-odd rule: a ray to the right crosses the outline an odd number of times from inside.
    bool inside = false;
    const size_t n = polygon_.size();
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        const Vec2 a = polygon_[i], b = polygon_[j];
        // Ends on different sides of p.y rule out level edges, so the division never meets zero.
        // For a square from 0 to 10 and p (5, 5), only the edge at x = 10 flips.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

void PointerZone::set_hovered(bool on) {
    if (hovered_ == on) return;
    hovered_ = on;
    if (on)
        mouse_entered.emit();
    else
        mouse_exited.emit();
}

}  // namespace engine
