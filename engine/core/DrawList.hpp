// What the renderer draws in one frame: textured quads, filled rectangles and text, in order.
// The engine builds it from the tree (z_index, then tree order); a platform back end only draws it.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.hpp"

namespace engine {

enum class FontRole { UI, Paper, Hand };
enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

struct TextStyle {
    FontRole role = FontRole::UI;
    int size = 32;  // pixels at scene scale
    Color color{0.1, 0.1, 0.1, 1.0};
    Color outline_color{0, 0, 0, 0};
    int outline_size = 0;
    HAlign align = HAlign::Left;
    VAlign valign = VAlign::Top;
    double box_width = 0;   // 0: as wide as the text; otherwise lines wrap at this width (when wrap)
    double box_height = 0;  // for vertical alignment; 0: as tall as the text
    bool wrap = true;
    double line_spacing = 1.0;
    bool operator==(const TextStyle&) const = default;
};

struct DrawItem {
    enum class Kind { Texture, Rect, Text };
    Kind kind = Kind::Texture;
    // Maps the item's own pixel space (0..size.x, 0..size.y, y down) to view units (1920x1080).
    Transform2D transform;
    Color color;  // modulate, straight alpha
    std::string texture;
    Vec2 size;    // texture: its size in pixels; rect: its size
    Rect region;  // sub-rectangle of the texture; w == 0 means all of it
    std::string text;
    TextStyle style;
    int visible_characters = -1;  // in code points; -1 shows all
};

using DrawList = std::vector<DrawItem>;

}  // namespace engine
