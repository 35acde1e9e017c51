// How a figure description becomes parts: where each part sits, how big its picture is, which
// frames it has. Shared by the node list (figure_parts), the part pictures and the photos.
#pragma once

#include <cairo.h>

#include <functional>
#include <string>
#include <vector>

#include "game/art/Figure.hpp"

namespace game::art::detail {

// Proportions of one head, already multiplied by its head scale. Head coordinates: the centre of
// the face at (0, 0).
struct HeadGeometry {
    double w = 120, h = 150;  // half width and half height of the face
    double eye_y = 0, eye_dx = 50, brow_y = -34;
    double nose_y = 45, mouth_y = 87;
    double cheek_y = 55, cheek_dx = 66;
    double s = 1.0;    // the head scale
    double crown = 0;  // how far a pointed crown rises above the top of the face
};
HeadGeometry head_geometry(const FigureDescription& look);

// Where the parts of each space have their origin, in root coordinates.
enum class Space { Root, Head, Body };
inline constexpr double BODY_TOP = 192.0;  // the collar line under an ordinary head
inline constexpr double LONG_NECK_LIFT = 95.0;

struct Box {
    double x0, y0, x1, y1;
    double width() const { return x1 - x0; }
    double height() const { return y1 - y0; }
};

struct PartSpec {
    std::string path;
    PartKind kind = PartKind::Group;
    Space space = Space::Root;
    engine::Vec2 anchor;  // node origin, in its space's coordinates
    Box box{0, 0, 0, 0};  // picture bounds, same coordinates
    int layer = 0;
    bool visible = true;
    const FigureDescription* look = nullptr;  // never null for a picture part
    const ExtraPart* extra = nullptr;         // the doppelganger part this comes from, if any
    int index = -1;                           // which worm hole or worm
    bool worm = false;                        // the worm itself rather than its hole
    std::vector<std::string> frames{""};      // frame names; "" is the still picture
    std::vector<FrameAnimation> animations;   // with frame names, not yet picture names
};

struct FigureLayout {
    const FigureDescription* figure = nullptr;
    engine::Vec2 head_origin;
    engine::Vec2 body_origin;
    std::vector<PartSpec> parts;  // in drawing order
    engine::Vec2 space_origin(Space s) const;
    engine::Vec2 absolute(const PartSpec& p) const { return space_origin(p.space) + p.anchor; }
    const PartSpec* find(const std::string& path) const;
};
FigureLayout layout_figure(const FigureDescription& figure);

bool is_feature(PartKind k);
void draw_feature(cairo_t* cr, const FigureLayout& layout, const PartSpec& part,
                  const FigureDescription& look, const HeadGeometry& g, const std::string& frame);
// Draws one frame of a part; the context is already set so that drawing happens in the part's
// space coordinates.
void draw_part(cairo_t* cr, const FigureLayout& layout, const PartSpec& part, const std::string& frame);

// A closed outline flattened as cairo fills it, to tell what lies wholly inside it. Such a shape needs
// no clip to the outline: drawn with none it gives the same pixels, and cairo is spared cutting each
// of its fills and strokes through the outline (through two where the shape clips itself too).
class Outline final {
public:
    Outline(cairo_t* cr, const std::function<void(cairo_t*)>& path);
    // Whether the ellipse of those radii about `centre` lies inside, a unit clear of the outline.
    bool holds(engine::Vec2 centre, engine::Vec2 radii) const;
    // Runs `draw` clipped to `path` (the outline's), or unclipped where all it draws lies within
    // the ellipse and the ellipse inside the outline.
    void draw_inside(cairo_t* cr, const std::function<void(cairo_t*)>& path, engine::Vec2 centre,
                     engine::Vec2 radii, const std::function<void()>& draw) const;

private:
    std::vector<engine::Vec2> points_;
};

// Sign of the resident's own side as seen by the viewer: the resident's left is on the right.
constexpr double side_x(Side s) { return s == Side::Left ? 1.0 : -1.0; }

// Feature drawers, in head coordinates.
void draw_face(cairo_t* cr, const FigureDescription& f, const HeadGeometry& g);
void face_path(cairo_t* cr, const FigureDescription& f, const HeadGeometry& g);
void draw_ears(cairo_t* cr, const FigureDescription& f, const HeadGeometry& g);
void draw_hair_back(cairo_t* cr, const FigureDescription& f, const HeadGeometry& g);
void draw_hair(cairo_t* cr, const FigureDescription& f, const HeadGeometry& g);
void draw_eyes(cairo_t* cr, const FigureDescription& f, const HeadGeometry& g, engine::Vec2 look_shift);
void draw_eye(cairo_t* cr, double x, double y, double rx, double ry, EyeShape shape, const EyeLook& look,
              engine::Color skin, engine::Vec2 look_shift);
void draw_eyebrows(cairo_t* cr, const FigureDescription& f, const HeadGeometry& g);
void draw_nose(cairo_t* cr, const FigureDescription& f, const HeadGeometry& g);
void draw_mouth(cairo_t* cr, const FigureDescription& f, const HeadGeometry& g, int open, bool monster);
void draw_mustache(cairo_t* cr, const FigureDescription& f, const HeadGeometry& g);
void draw_goatee(cairo_t* cr, const FigureDescription& f, const HeadGeometry& g);
void draw_beard(cairo_t* cr, const FigureDescription& f, const HeadGeometry& g);
void draw_mole(cairo_t* cr, const FigureDescription& f, const HeadGeometry& g);
void draw_freckles(cairo_t* cr, const FigureDescription& f, const HeadGeometry& g);
void draw_scars(cairo_t* cr, const FigureDescription& f, const HeadGeometry& g);
void draw_hat(cairo_t* cr, const FigureDescription& f, const HeadGeometry& g);
void draw_glasses(cairo_t* cr, const FigureDescription& f, const HeadGeometry& g);
void draw_monocle(cairo_t* cr, const FigureDescription& f, const HeadGeometry& g);
void draw_earrings(cairo_t* cr, const FigureDescription& f, const HeadGeometry& g);
void draw_piercings(cairo_t* cr, const FigureDescription& f, const HeadGeometry& g);
void draw_headband(cairo_t* cr, const FigureDescription& f, const HeadGeometry& g);
void draw_cigarette(cairo_t* cr, const FigureDescription& f, const HeadGeometry& g);
engine::Vec2 mole_position(const FigureDescription& f, const HeadGeometry& g);
engine::Vec2 cigarette_position(const FigureDescription& f, const HeadGeometry& g);

// Body drawers, in body coordinates (the collar centre at (0, 0)).
double shoulder_half_width(const FigureDescription& f);
void draw_body(cairo_t* cr, const FigureDescription& f);
void draw_arms(cairo_t* cr, const FigureDescription& f);
void draw_scarf(cairo_t* cr, const FigureDescription& f);
void draw_neck(cairo_t* cr, const FigureDescription& f, double top, double bottom);

// Doppelganger parts.
void draw_monster_part(cairo_t* cr, const FigureLayout& layout, const PartSpec& part,
                       const std::string& frame);

}  // namespace game::art::detail
