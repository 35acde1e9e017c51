/*
 * Adds nodes to a given parent and returns them by reference, so the caller can go on adjusting
 * them. Picture names are looked up in the scene tree's textures at the moment of the call, so the
 * parent must already be in the tree or the flat shape is used. The last two functions change a
 * sprite that exists already.
 */
#include "game/office/OfficeLook.hpp"

#include "engine/core/SceneTree.hpp"

namespace game::look {

namespace {

bool art_has(engine::Node& any, const std::string& texture) {
    return !texture.empty() && any.tree() && any.tree()->textures().has(texture);
}

// The edges lie inside the size and add nothing to it: at height 100 the bottom one runs from 96
// to 100.
void outline(engine::Node& parent, engine::Vec2 pos, engine::Vec2 size) {
    constexpr double w = 4;
    rect(parent, "Edge_T", pos, {size.x, w}, INK);
    rect(parent, "Edge_B", {pos.x, pos.y + size.y - w}, {size.x, w}, INK);
    rect(parent, "Edge_L", pos, {w, size.y}, INK);
    rect(parent, "Edge_R", {pos.x + size.x - w, pos.y}, {w, size.y}, INK);
}

}  // namespace

engine::ColorRect& rect(engine::Node& parent, const std::string& name, engine::Vec2 pos, engine::Vec2 size,
                        engine::Color color, int z) {
    auto& r = parent.add<engine::ColorRect>(name, size, color);
    r.position = pos;
    r.z_index = z;
    return r;
}

engine::Sprite& picture(engine::Node& parent, const std::string& name, const std::string& texture,
                        engine::Vec2 pos, engine::Vec2 size, engine::Color color) {
    auto& s = parent.add<engine::Sprite>(name);
    s.position = pos;
    s.size_hint = size;
    if (art_has(parent, texture)) {
        s.texture = texture;
    } else {
        // A rectangle starts at its top-left corner, so half the size is taken off to centre it:
        // 300 by 420 starts at (-150, -210).
        auto& lookr = rect(s, "Look", {-size.x / 2, -size.y / 2}, size, color);
        lookr.z_as_relative = true;
        outline(lookr, {0, 0}, size);
    }
    return s;
}

engine::Button& button(engine::Node& parent, const std::string& name, const std::string& texture,
                       engine::Vec2 pos, engine::Vec2 size, engine::Color color) {
    auto& b = parent.add<engine::Button>(name);
    b.position = pos;
    b.size = size;
    if (art_has(parent, texture)) {
        b.texture_normal = texture;
        // State pictures are looked up only when the normal one exists; a missing one leaves its
        // field unset.
        if (art_has(parent, texture + "_hover")) b.texture_hover = texture + "_hover";
        if (art_has(parent, texture + "_pressed")) b.texture_pressed = texture + "_pressed";
        if (art_has(parent, texture + "_disabled")) b.texture_disabled = texture + "_disabled";
    } else {
        b.fill = color;
    }
    return b;
}

engine::Label& label(engine::Node& parent, const std::string& name, engine::Vec2 pos, int size,
                     engine::FontRole role, double box_width, engine::Color color) {
    auto& l = parent.add<engine::Label>(name);
    l.position = pos;
    l.style.role = role;
    l.style.size = size;
    l.style.color = color;
    l.style.box_width = box_width;
    l.style.wrap = box_width > 0;
    return l;
}

engine::PointerZone& outside_zone(engine::Node& parent, const std::string& name, engine::Rect p) {
    auto& z = parent.add<engine::PointerZone>(name);
    // A frame with a hole: the outer square, a slit to the paper's corner, the paper the other way round.
    constexpr double far = 4000;
    // The two loops run in opposite directions, so inside the paper they cancel (1 - 1 = 0) and a
    // point there is outside the polygon. The slit is walked both ways and has no width. The paper
    // must stay within 4000 units of the origin.
    z.set_polygon({{-far, -far},
                   {far, -far},
                   {far, far},
                   {-far, far},
                   {-far, -far},
                   {p.x, p.y},
                   {p.x, p.y + p.h},
                   {p.x + p.w, p.y + p.h},
                   {p.x + p.w, p.y},
                   {p.x, p.y}});
    z.disabled = true;
    return z;
}

engine::PointerZone& body_zone(engine::Node& parent, const std::string& name, engine::Rect paper) {
    auto& z = parent.add<engine::PointerZone>(name);
    z.set_rect(paper);
    z.disabled = true;
    return z;
}

void stretch_to(engine::Sprite& sprite, engine::Vec2 size) {
    if (sprite.texture.empty() || !sprite.tree()) return;
    const engine::Vec2 drawn = sprite.tree()->textures().size_of(sprite.texture);
    // Each axis has its own factor, so proportions may change: 200 by 100 stretched to 400 by 300
    // gives (2, 3). The check avoids a division by zero.
    if (drawn.x > 0 && drawn.y > 0) sprite.scale = {size.x / drawn.x, size.y / drawn.y};
}

void set_photo(engine::Sprite& photo, const std::string& texture) {
    const bool known = art_has(photo, texture);
    // An unknown name clears the texture, or the previous photo would stay along with the blank
    // card.
    photo.texture = known ? texture : "";
    // Made now, off the frame, so it is there when the paper is opened.
    if (known) photo.tree()->textures().make_ahead(texture);
    if (auto* blank = photo.find("Blank")) blank->visible = !known;
}

}  // namespace game::look
