// The values a tween or an animation track can move: a number, a point or a colour.
#pragma once

#include <variant>

#include "engine/core/Math.hpp"

namespace engine {

using PropertyValue = std::variant<double, Vec2, Color>;

inline PropertyValue interpolate(const PropertyValue& a, const PropertyValue& b, double t) {
    if (a.index() != b.index()) return t < 1.0 ? a : b;
    if (auto* x = std::get_if<double>(&a)) return lerp(*x, std::get<double>(b), t);
    if (auto* v = std::get_if<Vec2>(&a)) return lerp(*v, std::get<Vec2>(b), t);
    return lerp(std::get<Color>(a), std::get<Color>(b), t);
}

}  // namespace engine
