// Small builders for the office's scene description: pictures from the art kit by name, with a flat
// cut-paper stand-in of the same size while the art kit has no picture of that name.
#pragma once

#include <string>

#include "engine/core/Control.hpp"
#include "engine/nodes/Button.hpp"
#include "engine/nodes/Label.hpp"
#include "engine/nodes/Sprite.hpp"

namespace game::look {

// Palette of the office (dark teal and olive walls, yellowed paper, one accent red).
inline constexpr engine::Color WALL{0.16, 0.27, 0.26, 1}, WALL_DARK{0.11, 0.19, 0.19, 1},
    CORRIDOR{0.22, 0.24, 0.17, 1}, FLOOR{0.17, 0.16, 0.12, 1}, DESK{0.33, 0.27, 0.17, 1},
    DESK_EDGE{0.24, 0.19, 0.12, 1}, PAPER{0.88, 0.83, 0.66, 1}, PAPER_DARK{0.74, 0.68, 0.5, 1},
    INK{0.11, 0.11, 0.11, 1}, RED{0.72, 0.1, 0.08, 1}, METAL{0.42, 0.45, 0.42, 1},
    GLASS{0.6, 0.75, 0.78, 0.35}, OLIVE{0.36, 0.38, 0.2, 1}, SHUTTER{0.35, 0.37, 0.33, 1},
    BLACK{0.04, 0.04, 0.04, 1}, GOLD{0.86, 0.68, 0.2, 1};

// A filled rectangle child at `pos` (top-left) of `size`.
engine::ColorRect& rect(engine::Node& parent, const std::string& name, engine::Vec2 pos, engine::Vec2 size,
                        engine::Color color, int z = 0);

// A picture centred on `pos`. When the art kit has `texture` it is drawn; otherwise a flat panel of
// `size` in `color` with a dark outline stands in (child "Look").
engine::Sprite& picture(engine::Node& parent, const std::string& name, const std::string& texture,
                        engine::Vec2 pos, engine::Vec2 size, engine::Color color);

// A button at `pos` (top-left) of `size`: the art kit's picture when it has one, else a flat panel.
engine::Button& button(engine::Node& parent, const std::string& name, const std::string& texture,
                       engine::Vec2 pos, engine::Vec2 size, engine::Color color);

engine::Label& label(engine::Node& parent, const std::string& name, engine::Vec2 pos, int size,
                     engine::FontRole role = engine::FontRole::Paper, double box_width = 0,
                     engine::Color color = INK);

// An outside zone: everything around the rectangle `paper` (local units) of a paper view.
engine::PointerZone& outside_zone(engine::Node& parent, const std::string& name, engine::Rect paper);
engine::PointerZone& body_zone(engine::Node& parent, const std::string& name, engine::Rect paper);

// Scales a picture drawn at another resolution to fill `size`.
void stretch_to(engine::Sprite& sprite, engine::Vec2 size);

// Sets a photo by name; a name the art kit does not know shows the blank photo card instead.
void set_photo(engine::Sprite& photo, const std::string& texture);

}  // namespace game::look
