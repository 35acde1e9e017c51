// Small value types shared by the whole engine: points, colours, rectangles, 2D transforms.
#pragma once

#include <cmath>
#include <cstdint>

namespace engine {

struct Vec2 {
    double x = 0.0;
    double y = 0.0;

    constexpr Vec2() = default;
    constexpr Vec2(double x_, double y_) : x(x_), y(y_) {}

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(double s) const { return {x * s, y * s}; }
    constexpr Vec2 operator*(Vec2 o) const { return {x * o.x, y * o.y}; }
    constexpr Vec2 operator/(double s) const { return {x / s, y / s}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    Vec2& operator+=(Vec2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    Vec2& operator-=(Vec2 o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    constexpr bool operator==(const Vec2&) const = default;

    double length() const { return std::hypot(x, y); }
    double angle() const { return std::atan2(y, x); }
    double dot(Vec2 o) const { return x * o.x + y * o.y; }
};

// Colours are straight (not premultiplied) RGBA in 0..1.
struct Color {
    double r = 1.0, g = 1.0, b = 1.0, a = 1.0;

    constexpr Color() = default;
    constexpr Color(double r_, double g_, double b_, double a_ = 1.0) : r(r_), g(g_), b(b_), a(a_) {}
    static constexpr Color rgb8(int r, int g, int b, int a = 255) {
        return {r / 255.0, g / 255.0, b / 255.0, a / 255.0};
    }
    // 0xRRGGBB
    static constexpr Color hex(uint32_t v, double a = 1.0) {
        return {((v >> 16) & 0xff) / 255.0, ((v >> 8) & 0xff) / 255.0, (v & 0xff) / 255.0, a};
    }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr bool operator==(const Color&) const = default;
};

struct Rect {
    double x = 0, y = 0, w = 0, h = 0;
    constexpr bool contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x < x + w && p.y < y + h; }
    constexpr bool operator==(const Rect&) const = default;
};

// Affine 2D transform: p' = (a*x + c*y + tx, b*x + d*y + ty).
struct Transform2D {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Transform2D make(Vec2 position, double rotation_degrees, Vec2 scale) {
        const double r = rotation_degrees * M_PI / 180.0;
        // Most nodes are not turned, and the drawing order makes every node's transform each
        // frame: cos(±0) is 1 and sin(±0) is ±0, so the same values come without the call.
        const double cs = r == 0 ? 1.0 : std::cos(r), sn = r == 0 ? r : std::sin(r);
        return {cs * scale.x, sn * scale.x, -sn * scale.y, cs * scale.y, position.x, position.y};
    }
    Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Transform2D operator*(const Transform2D& o) const {  // this after o
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    Transform2D inverse() const {
        const double det = a * d - b * c;
        if (det == 0) return {};
        const double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
    Vec2 origin() const { return {tx, ty}; }
    double rotation_degrees() const { return std::atan2(b, a) * 180.0 / M_PI; }
    Vec2 scale() const { return {std::hypot(a, b), std::hypot(c, d)}; }
};

inline double lerp(double a, double b, double t) { return a + (b - a) * t; }
inline Vec2 lerp(Vec2 a, Vec2 b, double t) { return {lerp(a.x, b.x, t), lerp(a.y, b.y, t)}; }
inline Color lerp(Color a, Color b, double t) {
    return {lerp(a.r, b.r, t), lerp(a.g, b.g, t), lerp(a.b, b.b, t), lerp(a.a, b.a, t)};
}

// Decibels to linear gain; -80 dB and below is silence.
inline double db_to_linear(double db) { return db <= -80.0 ? 0.0 : std::pow(10.0, db / 20.0); }

}  // namespace engine
