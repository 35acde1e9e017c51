/*
 * Turns picture and rectangle nodes into DrawItems appended to the caller's list. The measuring
 * and drawing paths for a sprite each let a region with positive width set the size, and each
 * shift by half that size when centred. Picture sizes come from the tree's texture library, so a
 * sprite outside a tree appends nothing.
 */
#include "engine/nodes/Sprite.hpp"

#include "engine/core/SceneTree.hpp"

namespace engine {

Vec2 Sprite::texture_size() const {
    if (region.w > 0) return {region.w, region.h};
    if (size_hint.x > 0) return size_hint;
    // Outside a tree there is no library to ask, so the size is zero and local_rect() collapses to
    // a point at the offset.
    if (texture.empty() || !tree()) return {};
    return tree()->textures().size_of(texture);
}

Rect Sprite::local_rect() const {
    const Vec2 s = texture_size();
    Vec2 o = offset;
    if (centered) o -= s / 2.0;
    return {o.x, o.y, s.x, s.y};
}

void Sprite::draw_texture(DrawList& out, const Transform2D& to_view, Color modulate,
                          const std::string& name) const {
    if (name.empty() || !tree()) return;
    DrawItem item;
    item.kind = DrawItem::Kind::Texture;
    item.texture = name;
    Vec2 full = tree()->textures().size_of(name);
    Vec2 s = region.w > 0 ? Vec2{region.w, region.h} : full;
    item.region = region;
    item.size = s;
    Vec2 o = offset;
    if (centered) o -= s / 2.0;
    // Flips mirror the picture inside its own rectangle.
    Transform2D local{flip_h ? -1.0 : 1.0,     0, 0, flip_v ? -1.0 : 1.0, o.x + (flip_h ? s.x : 0),
                      o.y + (flip_v ? s.y : 0)};
    // A flip negates the axis and moves the origin to the far edge: a centred picture 100 wide has
    // o.x = -50, so with flip_h x = 0 lands at 50 and x = 100 at -50.
    item.transform = to_view * local;
    item.color = modulate;
    out.push_back(std::move(item));
}

void Sprite::draw(DrawList& out, const Transform2D& to_view, Color modulate) const {
    draw_texture(out, to_view, modulate, texture);
}

void ColorRect::draw(DrawList& out, const Transform2D& to_view, Color modulate) const {
    DrawItem item;
    item.kind = DrawItem::Kind::Rect;
    item.size = size;
    item.transform = to_view;
    item.color = color * modulate;
    out.push_back(std::move(item));
}

bool ColorRect::set_property(std::string_view name, const PropertyValue& v) {
    if (name == "color") {
        // A value of another type leaves the colour alone, yet the name still counts as handled
        // and Node2D is not asked.
        if (auto* c = std::get_if<Color>(&v)) color = *c;
        return true;
    }
    if (name == "color:a") {
        if (auto* d = std::get_if<double>(&v)) color.a = *d;
        return true;
    }
    if (name == "size") {
        if (auto* p = std::get_if<Vec2>(&v)) size = *p;
        return true;
    }
    return Node2D::set_property(name, v);
}

bool ColorRect::get_property(std::string_view name, PropertyValue& out) const {
    if (name == "color")
        out = color;
    else if (name == "color:a")
        out = color.a;
    else if (name == "size")
        out = size;
    else
        return Node2D::get_property(name, out);
    return true;
}

}  // namespace engine
