/*
 * Turns a figure description into an ordered list of parts, then draws one part at a time or
 * exports the list as nodes with textures. layout_figure lists the ordinary features, lets the
 * extras replace or join them, and sorts the result so that a parent comes before its children.
 * Anchors, boxes and drawing all start from head_geometry, so a change there moves a picture and
 * its bounds together. Layout entries point into the description instead of copying it, so the
 * description must outlive the layout and keep its extras unchanged. FigureState stands apart: it
 * gathers changes by the same path strings.
 */
#include "game/art/FigureLayout.hpp"

#include <algorithm>
#include <cmath>
#include <functional>

namespace game::art {

using detail::Box;
using detail::PartSpec;
using detail::Space;
using engine::Vec2;

// The look is copied, so later changes to the caller's description do not reach this part. The
// copy drops its extras: this part shows one feature of the other look, not the other figure's
// additions. The shared pointer keeps the copy alive for the raw pointer a layout takes from it.
ExtraPart alternate(std::string node, PartKind kind, const FigureDescription& look) {
    ExtraPart part;
    part.node = std::move(node);
    part.kind = kind;
    auto copy = std::make_shared<FigureDescription>(look);
    copy->extras.clear();
    part.look = std::move(copy);
    return part;
}

// No look is set here, and layout_figure falls back to the figure's own description for a part
// without one. What `count` means depends on the kind: for worms and snakes it is how many, with
// zero or less asking for the default number; for a tattoo it picks the sign.
ExtraPart monster(std::string node, PartKind kind, Vec2 at, double size, int count) {
    ExtraPart part;
    part.node = std::move(node);
    part.kind = kind;
    part.at = at;
    part.size = size;
    part.count = count;
    return part;
}

// Indexing creates the entry on first use and leaves its other fields alone, so show, move and
// resize on one path add up to one change. A second call of the same method overwrites the first.
// Returning the state allows calls to be chained.
FigureState& FigureState::show(const std::string& path) {
    changes[path].visible = true;
    return *this;
}
FigureState& FigureState::hide(const std::string& path) {
    changes[path].visible = false;
    return *this;
}
FigureState& FigureState::replace(const std::string& path, std::string texture) {
    changes[path].texture = std::move(texture);
    return *this;
}
FigureState& FigureState::move(const std::string& path, Vec2 offset) {
    changes[path].offset = offset;
    return *this;
}
FigureState& FigureState::resize(const std::string& path, Vec2 scale) {
    changes[path].scale = scale;
    return *this;
}
// Null means that nothing was recorded for the path, which differs from an entry whose fields were
// left unset. Looking up with find keeps this from adding an empty entry. The pointer leads into
// this state and must not outlive it.
const PartChange* FigureState::change(const std::string& path) const {
    auto it = changes.find(path);
    return it == changes.end() ? nullptr : &it->second;
}

// For figure "Ann", path "Head/Mouth" and frame "Talk1" this gives "Figure/Ann/Head/Mouth@Talk1".
// The empty frame is the resting picture and adds no "@" suffix.
std::string figure_texture(const std::string& figure, const std::string& path, const std::string& frame) {
    std::string name = "Figure/" + figure + "/" + path;
    if (!frame.empty()) name += "@" + frame;
    return name;
}

namespace detail {

// Works in coordinates centred on the head with y growing downwards; w and h are half extents, so
// the head spans -w to w and -h to h. For a round head at scale 1 with eye height 0 and spacing 1:
// eye_y is -7, eye_dx 56.28, brow_y -43, nose_y 43.4, mouth_y 82.6 and cheek_y 55.
HeadGeometry head_geometry(const FigureDescription& f) {
    HeadGeometry g;
    switch (f.head) {
        case HeadShape::Round:
            g.w = 134;
            g.h = 140;
            break;
        case HeadShape::Oval:
            g.w = 118;
            g.h = 152;
            break;
        case HeadShape::Long:
            g.w = 104;
            g.h = 180;
            break;
        case HeadShape::Square:
            g.w = 130;
            g.h = 148;
            break;
        case HeadShape::Slim:
            g.w = 100;
            g.h = 154;
            break;
        case HeadShape::Pointed:
            g.w = 116;
            g.h = 150;
            // Extra height above the top of the skull. At scale 1 the face's box for this shape
            // therefore starts at -150 - 82 - 14 = -246.
            g.crown = 82;
            break;
    }
    const double s = f.head_scale;
    g.s = s;
    // The sizes must be scaled before the lines below, which take fractions of them. Fixed
    // distances, such as the 36 from eye to brow, have to be multiplied by s on their own.
    g.w *= s;
    g.h *= s;
    g.crown *= s;
    // The brows, nose, mouth and cheeks are measured from this line, directly or in turn, so
    // raising or lowering the eyes shifts the whole set of features and keeps their spacing.
    g.eye_y = -0.05 * g.h + f.eyes.height * s;
    g.eye_dx = 0.42 * g.w * f.eyes.spacing;
    g.brow_y = g.eye_y - 36 * s;
    g.nose_y = g.eye_y + 0.36 * g.h;
    g.mouth_y = g.eye_y + 0.64 * g.h;
    g.cheek_y = (g.nose_y + g.mouth_y) / 2 - 8 * s;
    g.cheek_dx = 0.56 * g.w;
    return g;
}

// Runs the path callback once and keeps its curves as straight segments in points_. The points
// form a single ring for holds, so the path should be one closed contour; separate subpaths would
// be strung together. Whatever path the context held before is lost.
Outline::Outline(cairo_t* cr, const std::function<void(cairo_t*)>& path) {
    cairo_save(cr);
    cairo_new_path(cr);
    path(cr);
    // Copied before the restore, so the points come out in the coordinates the callback drew in.
    // Saving and restoring does not cover the current path in cairo, which is why it is cleared
    // again by hand afterwards.
    cairo_path_t* flat = cairo_copy_path_flat(cr);
    cairo_restore(cr);
    cairo_new_path(cr);
    // A cairo path is a run of records, each a header followed by its points, and the header's
    // length counts itself. In a flattened path a move or a line has one point, right after the
    // header; a close record has none, so reading past its header would land in the next record.
    for (int i = 0; i < flat->num_data; i += flat->data[i].header.length)
        if (flat->data[i].header.type != CAIRO_PATH_CLOSE_PATH)
            points_.push_back({flat->data[i + 1].point.x, flat->data[i + 1].point.y});
    cairo_path_destroy(flat);
}

// Tells whether an ellipse lies wholly within the outline with at least a unit to spare. Fewer
// than three points or a radius of zero or less gives false, which sends draw_inside down its
// clipping branch. The centre must be in the coordinates the outline was captured in.
bool Outline::holds(Vec2 c, Vec2 radii) const {
    if (points_.size() < 3 || radii.x <= 0 || radii.y <= 0) return false;
    // In the ellipse's own space, where it is the unit circle: every edge of the outline must stay
    // further from its middle than a unit of real space, and the middle must be inside.
    const double clear = 1 + 1 / std::min(radii.x, radii.y);
    // Dividing by the radii turns the ellipse into a circle of radius 1 at the origin. With radii
    // 25 and 19 the limit above is 1 + 1/19, about 1.053: one unit of room vertically and about
    // 1.3 horizontally, so the test errs towards clipping.
    const auto unit = [&](Vec2 p) { return Vec2{(p.x - c.x) / radii.x, (p.y - c.y) / radii.y}; };
    bool inside = false;
    // Starting j at the last point makes the first edge the one that closes the ring, whether or
    // not the path was closed explicitly.
    for (std::size_t i = 0, j = points_.size() - 1; i < points_.size(); j = i++) {
        const Vec2 a = unit(points_[j]), b = unit(points_[i]);
        // Counts crossings of the ray from the origin towards positive x; an odd number means
        // inside. The edge from (1,-1) to (3,1) crosses at x = 1 + 0.5 * 2 = 2 and flips the flag.
        // Since the two ends must lie on different sides of the axis, b.y - a.y cannot be zero,
        // and a corner on the axis is not counted twice.
        if ((a.y > 0) != (b.y > 0) && 0 < a.x - a.y / (b.y - a.y) * (b.x - a.x)) inside = !inside;
        const Vec2 d = b - a;
        // Position along the edge of the point nearest the origin, held to 0..1 so that it stays
        // between the two ends. The tiny floor keeps an edge of zero length, as repeated points
        // produce, from dividing by zero.
        const double t =
            std::clamp(-(a.x * d.x + a.y * d.y) / std::max(1e-12, d.x * d.x + d.y * d.y), 0.0, 1.0);
        if ((a + d * t).length() < clear) return false;
    }
    return inside;
}

// Skips the clip when holds shows that it would cut nothing. That rests on two promises by the
// caller: `path` is the shape this outline was built from, and the ellipse given by `centre` and
// `radii` covers everything `draw` paints. With too small an ellipse, paint could spill over the
// edge.
void Outline::draw_inside(cairo_t* cr, const std::function<void(cairo_t*)>& path, Vec2 centre, Vec2 radii,
                          const std::function<void()>& draw) const {
    if (holds(centre, radii)) {
        // No save and restore surrounds this call, unlike the clipped branch below, so any context
        // state that `draw` changes and leaves set remains for the caller.
        draw();
        return;
    }
    // Cairo can only narrow a clip, not widen it, so the restore at the end is what gives the
    // caller its former drawing area back.
    cairo_save(cr);
    cairo_new_path(cr);
    path(cr);
    cairo_clip(cr);
    draw();
    cairo_restore(cr);
}

// The ordinary features, which an alternate draws from another look.
bool is_feature(PartKind k) { return k >= PartKind::Body && k <= PartKind::Cigarette; }

Vec2 FigureLayout::space_origin(Space s) const {
    switch (s) {
        case Space::Head:
            return head_origin;
        case Space::Body:
            return body_origin;
        case Space::Root:
            break;
    }
    return {0, 0};
}

// Returns the first part with this exact path, or null. The pointer leads into `parts` and dies
// with the layout or with any change to that list.
const PartSpec* FigureLayout::find(const std::string& path) const {
    for (const PartSpec& p : parts)
        if (p.path == path) return &p;
    return nullptr;
}

namespace {

// Drawing layer of each kind among its siblings, back to front.
int layer_of(PartKind k) {
    // The numbers are compared only between parts with the same parent, so Arms at 0 under Body
    // and HairBack at 0 under Head do not compete. Equal numbers fall back to the order in which
    // the parts were listed. Moving a kind means checking it against the others that can share its
    // parent; figure_parts also exports the number as z.
    switch (k) {
        case PartKind::Neck:
            return 0;
        case PartKind::LongNeckHead:
            return 1;
        case PartKind::SecondHead:
            return 1;
        case PartKind::Body:
            return 2;
        case PartKind::Group:
            return 3;  // Head under the root; Worms under Head get their own below
        case PartKind::Arms:
        case PartKind::WeirdArms:
            return 0;
        case PartKind::Scarf:
        case PartKind::Noose:
            return 1;
        case PartKind::HairBack:
            return 0;
        case PartKind::Horns:
            return 1;
        case PartKind::Ears:
            return 2;
        case PartKind::Face:
        case PartKind::Peach:
        case PartKind::JellyFace:
            return 3;
        case PartKind::Snail:
        case PartKind::HeadArms:
            return 1;
        case PartKind::FrogEyes:  // pushed up through the scalp, over the hair
        case PartKind::Thorns:
        case PartKind::Needles:
            return 14;
        case PartKind::Veins:
        case PartKind::Spiral:
            return 5;
        case PartKind::Zipper:
            return 10;
        case PartKind::MonsterMouth:
            return 11;
        case PartKind::Ghost:
        case PartKind::PaperMask:
        case PartKind::Skull:  // the bare bone covers the features it had
            return 12;
        case PartKind::DrawnEyes:
            return 7;
        case PartKind::ExtraArms:
            return 0;
        case PartKind::Fur:
            return 4;
        case PartKind::BoneMask:  // over the face, under the eyes that look through it
            return 6;
        case PartKind::Freckles:
        case PartKind::Mole:
        case PartKind::Scar:
        case PartKind::Stitches:
        case PartKind::Tattoo:
            return 5;
        case PartKind::Holes:
        case PartKind::CheekTeeth:
            return 6;
        case PartKind::Pimples:
            return 5;
        case PartKind::Flies:
            return 18;
        case PartKind::CyclopsEye:  // over the top of the nose: it sits where both eyes were
            return 11;
        case PartKind::Eyes:
        case PartKind::MonsterEyes:
        case PartKind::ExtraEye:
        case PartKind::ManyEyes:
            return 7;
        case PartKind::Eyebrows:
            return 8;
        case PartKind::Beard:
            return 9;
        case PartKind::Nose:
            return 10;
        case PartKind::Mouth:
        case PartKind::ExtraMouth:
            return 11;
        case PartKind::Mustache:
        case PartKind::Goatee:
            return 12;
        case PartKind::Hair:
        case PartKind::Brain:
            return 13;
        case PartKind::Headband:
        case PartKind::Halo:
            return 14;
        case PartKind::Hat:
        case PartKind::Hood:
            return 15;
        case PartKind::Glasses:
        case PartKind::Monocle:
            return 16;
        case PartKind::Earrings:
        case PartKind::Piercings:
        case PartKind::NoseRing:
        case PartKind::Fangs:
            return 17;
        case PartKind::Cigarette:
            return 18;
        case PartKind::Trunk:  // over the mouth it replaces
            return 12;
        case PartKind::Worms:
            return 19;
        case PartKind::Blood:
            return 20;
        case PartKind::EaredHead:
            return 3;
        case PartKind::ChinHands:  // over the jaw and the beard, under nothing on the face
            return 12;
        case PartKind::Snakes:  // rooted in the scalp, over the hair
            return 14;
        case PartKind::MouthSeams:  // over the lips they hold shut
            return 12;
    }
    // Reached by a kind without a case above; it lands level with the nose.
    return 10;
}

// Which space a kind is drawn in when it sits directly under the root or under Body.
Space space_of(PartKind k) {
    // Under the root this decides what a part moves with: a kind left to the default is placed
    // from the head's origin, which rises with a long neck, while body and root kinds stay where
    // they are.
    switch (k) {
        case PartKind::Body:
        case PartKind::Arms:
        case PartKind::WeirdArms:
        case PartKind::Scarf:
        case PartKind::Noose:
        case PartKind::ExtraArms:
            return Space::Body;
        case PartKind::Neck:
        case PartKind::LongNeckHead:
        case PartKind::SecondHead:
            return Space::Root;
        default:
            return Space::Head;
    }
}

std::vector<FrameAnimation> mouth_animations(const MouthAnimationNames& n) {
    // The frame names are also instructions to draw_feature, which reads the "Doppel" prefix and
    // the final digit from them, so renaming one changes what is drawn. Frame 2 is repeated at the
    // end so that the mouth passes back through half open instead of jumping from 3 to 1.
    return {{n.talk, {"Talk1", "Talk2", "Talk3", "Talk2"}, 10.0, true},
            {n.close, {""}, 1.0, false},
            {n.doppel_talk, {"Doppel_Talk1", "Doppel_Talk2", "Doppel_Talk3", "Doppel_Talk2"}, 10.0, true},
            {n.doppel_close, {"Doppel"}, 1.0, false}};
}

std::vector<std::string> frame_list(const std::vector<FrameAnimation>& anims) {
    // Gathers the distinct frames in the order first seen, so repeats in an animation cost no
    // extra picture. The four mouth animations name ten frames but yield eight.
    std::vector<std::string> out;
    for (const FrameAnimation& a : anims)
        for (const std::string& f : a.frames)
            if (std::find(out.begin(), out.end(), f) == out.end()) out.push_back(f);
    // The resting picture is needed even when no animation uses it. A part without animations thus
    // gets a list holding just the empty name, which is what makes figure_parts give it a texture.
    if (std::find(out.begin(), out.end(), "") == out.end()) out.insert(out.begin(), "");
    return out;
}

const std::vector<FrameAnimation>& moving_eye_animation() {
    static const std::vector<FrameAnimation> a{
        {"Moving", {"", "Look1", "Look2", "Look3", "Look2", "Look1"}, 5.0, true}};
    return a;
}

// Picture bounds of a part, in its space's coordinates.
Box box_of(PartKind k, const FigureDescription& f, const HeadGeometry& g, const ExtraPart* e, Vec2 anchor) {
    // The box becomes the picture's size in figure_parts, so it has to enclose the widest frame
    // and not just the resting one. Margins are multiplied by s to follow the head's scale. Kinds
    // that can sit anywhere are measured from `anchor`, the rest from the origin of their space.
    const double w = g.w, h = g.h, s = g.s;
    const double size = e ? e->size : 1.0;
    switch (k) {
        case PartKind::HairBack: {
            // This is the margin beyond the head's half width. Ponytails on a round head at scale
            // 1 reach 134 + 150 = 284 to either side, while long hair reaches 204.
            const double wide = f.hair == HairStyle::Ponytails ? 150 : (f.hair == HairStyle::Curly ? 95 : 70);
            return {-w - wide * s, -h - 80 * s, w + wide * s, h + 190 * s};
        }
        case PartKind::Ears:
            return {-w - 50 * s, -0.45 * h, w + 50 * s, 0.5 * h};
        case PartKind::Face:
        case PartKind::Skull:
            return {-w - 14, -h - g.crown - 14, w + 14, h + 50 * s};
        case PartKind::EaredHead:
            return {-w - 50 * s, -h - g.crown - 14, w + 50 * s, h + 50 * s};
        case PartKind::ChinHands:
            return {-w, 0.4 * h, w, h + 150 * s * size};
        case PartKind::Snakes:  // one snake, leaning out from its root on the scalp
            return {anchor.x - 190 * s, anchor.y - 200 * s, anchor.x + 190 * s, anchor.y + 40 * s};
        case PartKind::Peach:
            return {-w - 40 * s, -h - 90 * s, w + 40 * s, h + 40 * s};
        case PartKind::JellyFace:
        case PartKind::Ghost:
        case PartKind::PaperMask:
        case PartKind::Veins:
        case PartKind::Spiral:
            return {-w - 40 * s, -h - 40 * s, w + 40 * s, h + 70 * s};
        case PartKind::DrawnEyes:
            return {-g.eye_dx - 70 * s, g.eye_y - 55 * s, g.eye_dx + 70 * s, g.eye_y + 55 * s};
        case PartKind::MonsterMouth:
            return {-110 * s, g.mouth_y - 70 * s, 110 * s, g.mouth_y + 80 * s};
        case PartKind::FrogEyes:
            return {-w, -h - 110 * s, w, -0.45 * h};
        case PartKind::Zipper:
            return {-50 * s, g.eye_y - 10 * s, 50 * s, g.mouth_y + 10 * s};
        case PartKind::Snail:
            return {-w - 20 * s, -h - 200 * s, w + 20 * s, -0.5 * h};
        case PartKind::HeadArms:
            return {-w - 120 * s, -h - 230 * s, w + 120 * s, -0.4 * h};
        case PartKind::ExtraArms:
            // Plain numbers without s, because space_of places these arms in body space, where the
            // head's scale has no bearing. The bottom edge is the same 372 that the body and the
            // ordinary arms end at.
            return {-400, 60, 400, 372};
        case PartKind::Fur:
            return {-w - 50 * s, -h - 50 * s, w + 50 * s, h + 60 * s};
        case PartKind::Freckles:
        case PartKind::Stitches:
        case PartKind::ManyEyes:
            return {-w, -h * 0.8, w, h * 0.95};
        case PartKind::Mole:
            return {anchor.x - 26 * s, anchor.y - 26 * s, anchor.x + 26 * s, anchor.y + 26 * s};
        case PartKind::Scar:
            return {-w, -h, w, h + 20 * s};
        case PartKind::Eyes:
        case PartKind::MonsterEyes:
        case PartKind::Glasses:
            return {-g.eye_dx - 70 * s, g.eye_y - 55 * s, g.eye_dx + 70 * s, g.eye_y + 55 * s};
        case PartKind::Eyebrows:
            return {-g.eye_dx - 70 * s, g.brow_y - 45 * s, g.eye_dx + 70 * s, g.brow_y + 40 * s};
        case PartKind::Nose:
            return {-80 * s, g.eye_y - 10 * s, 80 * s, g.nose_y + 60 * s};
        case PartKind::Mouth:
            return {-95 * s, g.mouth_y - 50 * s, 95 * s, g.mouth_y + 60 * s};
        case PartKind::Mustache:
            return {-130 * s, g.mouth_y - 80 * s, 130 * s, g.mouth_y + 40 * s};
        case PartKind::Goatee:
            return {-60 * s, g.mouth_y + 5 * s, 60 * s, h + 70 * s};
        case PartKind::Beard:
            return {-w - 24 * s, g.nose_y - 20 * s, w + 24 * s, h + 90 * s};
        case PartKind::Hair:
        case PartKind::Brain: {
            const double wide = f.hair == HairStyle::Curly ? 90 : 60;
            return {-w - wide * s, -h - 110 * s, w + wide * s, 0.45 * h};
        }
        case PartKind::Horns:
            return {-w - 90 * s, -h - 170 * s, w + 90 * s, -0.2 * h};
        case PartKind::Halo:
            return {-w - 50 * s, -h - 40 * s, w + 50 * s, -0.7 * h};
        case PartKind::NoseRing:
            return {-40 * s, g.nose_y, 40 * s, g.nose_y + 80 * s};
        case PartKind::BoneMask:
            return {-w - 20 * s, -h, w + 20 * s, g.nose_y + 30 * s};
        case PartKind::Fangs:
            return {-60 * s, g.mouth_y - 20 * s, 60 * s, g.mouth_y + 60 * s};
        case PartKind::MouthSeams:
            return {-120 * s, g.mouth_y - 50 * s, 120 * s, g.mouth_y + 50 * s};
        case PartKind::Thorns:
        case PartKind::Needles:
            return {-w - 90 * s * size, -h - 100 * s * size, w + 90 * s * size, 0.2 * h};
        case PartKind::Headband:
            return {-w - 40 * s, -0.82 * h, w + 70 * s, -0.2 * h};
        case PartKind::Hat:
            return {-w - 110 * s, -h - 260 * s, w + 110 * s, -0.25 * h};
        case PartKind::Hood:
            return {-w - 100 * s, -h - 170 * s, w + 100 * s, h + 90 * s};
        case PartKind::Noose:
            return {-130, -70, 130, 300};
        case PartKind::Monocle:
            return {anchor.x - 55 * s, anchor.y - 55 * s, anchor.x + 55 * s, anchor.y + 210 * s};
        case PartKind::Earrings:
            return {-w - 60 * s, 0.0, w + 60 * s, 0.7 * h};
        case PartKind::Piercings:
            return {-w, -0.6 * h, w, h};
        case PartKind::Cigarette:
            return {anchor.x - 20, anchor.y - 190, anchor.x + 150, anchor.y + 40};
        case PartKind::CyclopsEye:
            return {-90 * s * size, g.eye_y - 75 * s * size, 90 * s * size, g.eye_y + 75 * s * size};
        case PartKind::ExtraEye:
            return {anchor.x - 55 * s * size, anchor.y - 45 * s * size, anchor.x + 55 * s * size,
                    anchor.y + 45 * s * size};
        case PartKind::Holes:
            return {anchor.x - 80 * size, anchor.y - 80 * size, anchor.x + 80 * size, anchor.y + 80 * size};
        case PartKind::ExtraMouth:
            return {anchor.x - 80 * size, anchor.y - 55 * size, anchor.x + 80 * size, anchor.y + 60 * size};
        case PartKind::Blood:
            return {anchor.x - 50 * size, anchor.y - 20 * size, anchor.x + 50 * size, anchor.y + 240 * size};
        case PartKind::Tattoo: {
            // A row of inked eyes (sign 10 + n) spreads wider than one sign.
            const int eyes = e && e->count >= 10 ? e->count - 10 : 0;
            // A count of 13 means three eyes, so at scale and size 1 the half width is 40 + 60 =
            // 100 and the half height 40 + 36 = 76. Counts below 10 leave `eyes` at 0 and give a
            // square of 40 each way.
            const double hw = (40 + 20 * eyes) * s * size, hh = (40 + 12 * eyes) * s * size;
            return {anchor.x - hw, anchor.y - hh, anchor.x + hw, anchor.y + hh};
        }
        case PartKind::Trunk:
            return {-150 * s, g.eye_y - 10 * s, 150 * s, h + 200 * s};
        case PartKind::CheekTeeth:
            return {-w - 80 * s, g.cheek_y - 60 * s, w + 80 * s, g.cheek_y + 70 * s};
        case PartKind::Pimples:
            return {-w, -h, w, h + 20 * s};
        case PartKind::Flies:
            return {-w - 110 * s, -h - 120 * s, w + 110 * s, h + 60 * s};
        // Root and body space parts
        case PartKind::Body:
            return {-220, -50, 220, 372};
        case PartKind::Arms:
            return {-250, -10, 250, 372};
        case PartKind::WeirdArms:
            return {-380, -420, 380, 372};
        case PartKind::Scarf:
            return {-140, -70, 140, 190};
        case PartKind::Neck:
            // Follows the anchor, which rises with the head, so a long neck lengthens the box
            // without a case of its own. The lower end leaves 10 units beyond where draw_feature
            // stops the neck.
            return {-70, anchor.y - 60, 70, BODY_TOP + 30};
        case PartKind::SecondHead:
            return {anchor.x - 175, anchor.y - 200, anchor.x + 175, anchor.y + 260};
        case PartKind::LongNeckHead:
            return {anchor.x - 170, anchor.y - 220, 60, BODY_TOP + 150};
        case PartKind::Worms:
        case PartKind::Group:
            break;
    }
    // An empty box is enough here: groups have no picture, and layout_figure sets the boxes of
    // worms and their holes itself.
    return {0, 0, 0, 0};
}

// Where a part's node sits, in its space's coordinates.
Vec2 anchor_of(PartKind k, const FigureDescription& f, const HeadGeometry& g, const ExtraPart* e, Vec2 head) {
    // The anchor is the point a part's node is placed at, so it should be where the part ought to
    // turn or scale from; figure_parts makes up the distance to the picture's centre. Kinds left
    // to the default sit at the origin of their space.
    switch (k) {
        case PartKind::Mole:
            return mole_position(f, g);
        case PartKind::Eyes:
        case PartKind::MonsterEyes:
        case PartKind::Glasses:
        case PartKind::CyclopsEye:
            return {0, g.eye_y};
        case PartKind::Eyebrows:
            return {0, g.brow_y};
        case PartKind::Nose:
            return {0, g.nose_y};
        case PartKind::Mouth:
        case PartKind::MonsterMouth:
            return {0, g.mouth_y};
        case PartKind::DrawnEyes:
            return {0, g.eye_y};
        case PartKind::Zipper:
            return {0, g.nose_y};
        case PartKind::Trunk:  // its root, between the eyes: it swings from there
            return {0, g.eye_y + 22 * g.s};
        case PartKind::Mustache:
            return {0, g.mouth_y - 24 * g.s};
        case PartKind::Goatee:
            return {0, g.mouth_y + 45 * g.s};
        case PartKind::Hair:
        case PartKind::Brain:
            return {0, -0.6 * g.h};
        case PartKind::Hat:
            return {0, -0.62 * g.h};
        case PartKind::Headband:
            return {0, -0.55 * g.h};
        case PartKind::Monocle:
            return {side_x(f.monocle.eye) * g.eye_dx, g.eye_y};
        case PartKind::Cigarette:
            return cigarette_position(f, g);
        case PartKind::ExtraEye:
        case PartKind::Holes:
        case PartKind::ExtraMouth:
        case PartKind::Blood:
        case PartKind::Tattoo:
            return e ? e->at : Vec2{0, 0};
        case PartKind::Body:
        case PartKind::Arms:
        case PartKind::WeirdArms:
        case PartKind::Scarf:
            return {0, 0};
        case PartKind::Neck:
            // The neck is laid out in root space, so the head's own height has to be added.
            // Starting at 0.7 of the half height puts its top inside the head, which is drawn
            // later and hides the join.
            return {0, head.y + 0.7 * g.h};
        case PartKind::SecondHead:
            return {215, 40};
        case PartKind::LongNeckHead:
            return {-300, -250};
        default:
            return {0, 0};
    }
}

// The worm holes of a Worms part: fixed places over the face, as many as asked.
Vec2 worm_hole_position(const HeadGeometry& g, int i) {
    static constexpr double SPOTS[][2] = {{-0.45, 0.25}, {0.5, 0.1},   {0.1, -0.55},  {-0.2, 0.62},
                                          {0.35, 0.55},  {-0.6, -0.3}, {0.62, -0.35}, {0.0, 0.2}};
    // The places are fractions of the head's half extents: index 1 on a round head at scale 1 is
    // (67, 14). The index wraps, so a ninth hole lands on the first one's place.
    const auto& p = SPOTS[i % 8];
    return {p[0] * g.w, p[1] * g.h};
}

// The group in the head that holds a part's many pieces (worms, snakes), at the part's layer.
PartSpec head_group(const ExtraPart& e, PartKind kind) {
    // `look` is not set here, so a group must not be handed to draw_part, which reads through that
    // pointer.
    PartSpec group;
    group.path = e.node;
    group.kind = PartKind::Group;
    group.space = Space::Head;
    group.layer = layer_of(kind);
    group.visible = e.visible;
    group.extra = &e;
    // No frames means no picture: figure_parts then leaves the node without texture, offset and
    // size, and it merely carries its children.
    group.frames = {};
    return group;
}

// The snakes of a Snakes part: a group, and under it one snake a node ("01", "02"...), rooted
// in a row over the crown and leaning out the further they stand from its middle.
void add_snakes(std::vector<PartSpec>& list, const FigureDescription& f, const HeadGeometry& g,
                const ExtraPart& e) {
    list.push_back(head_group(e, PartKind::Snakes));
    const int n = e.count > 0 ? e.count : 7;
    for (int i = 0; i < n; ++i) {
        PartSpec snake;
        // Padded to two digits up to nine: "01" to "09", then "10". These paths are what the rest
        // of the program finds a snake by, so they depend on position in the row alone.
        snake.path = e.node + "/" + (i < 9 ? "0" : "") + std::to_string(i + 1);
        snake.kind = PartKind::Snakes;
        snake.space = Space::Head;
        snake.look = &f;
        snake.extra = &e;
        snake.index = i;
        snake.layer = i % 2;  // every other one a step behind its neighbours
        // Runs from -0.5 to 0.5 along the row; a single snake takes the middle, which also avoids
        // dividing by zero.
        const double t = n > 1 ? i / (n - 1.0) - 0.5 : 0.0;
        // Points on an arc of 2.3 radians over the scalp. With seven snakes the first stands at
        // about -0.84 w and -0.38 of h plus crown, the fourth at 0 and -0.94. The factors below 1
        // keep the roots a little inside the head's extents.
        snake.anchor = {std::sin(t * 2.3) * 0.92 * g.w, -std::cos(t * 2.3) * (g.h + g.crown) * 0.94};
        snake.box = box_of(PartKind::Snakes, f, g, &e, snake.anchor);
        list.push_back(snake);
    }
}

}  // namespace

// The layout keeps raw pointers to `f`, to its extras and to their looks. Do not pass a temporary
// whose layout is used later, and do not add to or remove from the extras while the layout is in
// use.
FigureLayout layout_figure(const FigureDescription& f) {
    FigureLayout L;
    L.figure = &f;
    const HeadGeometry g = head_geometry(f);
    // Y grows downwards, so the lift is negative. This must be set before the parts are added,
    // since the neck's anchor is worked out from it.
    L.head_origin = {0, f.long_neck ? -LONG_NECK_LIFT : 0.0};
    L.body_origin = {0, BODY_TOP};

    std::vector<PartSpec> list;

    // Fills in one part from its kind. The order inside matters: the anchor feeds the box, the
    // shift applies to both, and the frame list is collected once the animations are known.
    auto add = [&](std::string path, PartKind kind, const FigureDescription* look, const ExtraPart* extra,
                   bool visible) {
        PartSpec p;
        p.path = std::move(path);
        p.kind = kind;
        p.look = look ? look : &f;
        p.extra = extra;
        p.visible = visible;
        // A layer given on the extra wins over the usual one for its kind, which lets one part be
        // moved in front or behind without touching layer_of.
        p.layer = extra && extra->layer ? *extra->layer : layer_of(kind);
        const std::string parent =
            p.path.find('/') == std::string::npos ? "" : p.path.substr(0, p.path.find('/'));
        // `parent` is the first segment of the path, so "Body/Scarf" is laid out in body space
        // whatever its kind. "Neck" has no slash, which leaves the choice to space_of.
        p.space = parent == "Head" ? Space::Head : (parent == "Body" ? Space::Body : space_of(kind));
        if (p.path.rfind("Head/", 0) == 0) p.space = Space::Head;
        // Measured on the part's own look, not the figure's: a nose borrowed from a longer face
        // sits where that face has it.
        const HeadGeometry lg = head_geometry(*p.look);
        p.anchor = anchor_of(kind, *p.look, lg, extra, L.head_origin);
        p.box = box_of(kind, *p.look, lg, extra, p.anchor);
        // For an ordinary feature `at` is a shift from its usual place. Anchor and box move by the
        // same amount here and draw_part shifts the drawing to match, so the three must be changed
        // together.
        if (extra && is_feature(kind)) {
            p.anchor += extra->at;
            p.box = {p.box.x0 + extra->at.x, p.box.y0 + extra->at.y, p.box.x1 + extra->at.x,
                     p.box.y1 + extra->at.y};
        }
        // Names given on the extra take precedence over the figure's, so a replacement mouth can
        // answer to other animation names while showing the same frames.
        if (kind == PartKind::Mouth || kind == PartKind::MonsterMouth)
            p.animations = mouth_animations(extra && extra->mouth_animations ? *extra->mouth_animations
                                                                             : f.mouth_animations);
        if (kind == PartKind::Veins)
            p.animations = {{"Veins", {"", "Pulse1", "Pulse2", "Pulse1"}, 6.0, true}};
        if (kind == PartKind::ExtraEye || kind == PartKind::CyclopsEye) p.animations = moving_eye_animation();
        if (kind == PartKind::Trunk)
            p.animations = {{"default", {""}, 1.0, false},
                            {"DOPPEL_01", {"Doppel1"}, 1.0, false},
                            {"DOPPEL_02", {"Doppel2"}, 1.0, false}};
        if (kind == PartKind::ExtraMouth)
            p.animations = {{"MOVE", {"", "Talk1", "Talk2", "Talk3", "Talk2", "Talk1"}, 8.0, true}};
        p.frames = frame_list(p.animations);
        list.push_back(std::move(p));
    };

    // Ordinary parts, present only when the description has the feature.
    add("Neck", PartKind::Neck, nullptr, nullptr, true);
    add("Body", PartKind::Body, nullptr, nullptr, true);
    add("Body/Arms", PartKind::Arms, nullptr, nullptr, true);
    if (f.scarf.present) add("Body/Scarf", PartKind::Scarf, nullptr, nullptr, true);
    {
        // Built by hand instead of through `add`, which would give it the empty frame and so a
        // picture. Parts under "Head/" need this entry, because the ordering below reaches them
        // through it.
        PartSpec head;
        head.path = "Head";
        head.kind = PartKind::Group;
        head.layer = layer_of(PartKind::Group);
        head.frames = {};
        list.push_back(head);
    }
    const bool back_hair = f.hair == HairStyle::Long || f.hair == HairStyle::Straight ||
                           f.hair == HairStyle::Ponytails || f.hair == HairStyle::Curly ||
                           f.hair == HairStyle::Bun;
    // Hair that falls behind the head is a picture of its own, as it has to lie under the face
    // while the front hair lies over it.
    if (back_hair) add("Head/Hair_Back", PartKind::HairBack, nullptr, nullptr, true);
    if (f.ears.visible) add("Head/Ears", PartKind::Ears, nullptr, nullptr, true);
    add("Head/Head", PartKind::Face, nullptr, nullptr, true);
    if (f.freckles) add("Head/Freckles", PartKind::Freckles, nullptr, nullptr, true);
    if (f.mole.present) add("Head/Mole", PartKind::Mole, nullptr, nullptr, true);
    if (!f.scars.empty()) add("Head/Scar", PartKind::Scar, nullptr, nullptr, true);
    if (f.eyes.count > 0) add("Head/Eyes", PartKind::Eyes, nullptr, nullptr, true);
    if (f.eyebrows.count > 0) add("Head/Eyebrows", PartKind::Eyebrows, nullptr, nullptr, true);
    if (f.beard != BeardStyle::None) add("Head/Beard", PartKind::Beard, nullptr, nullptr, true);
    add("Head/Nose", PartKind::Nose, nullptr, nullptr, true);
    add("Head/Mouth", PartKind::Mouth, nullptr, nullptr, true);
    if (f.mustache != MustacheStyle::None) add("Head/Mustache", PartKind::Mustache, nullptr, nullptr, true);
    if (f.goatee) add("Head/Goatee", PartKind::Goatee, nullptr, nullptr, true);
    if (f.hair != HairStyle::Bald) add("Head/Hair", PartKind::Hair, nullptr, nullptr, true);
    if (f.headband.present) add("Head/Headband", PartKind::Headband, nullptr, nullptr, true);
    if (f.hat.style != HatStyle::None) add("Head/Hat", PartKind::Hat, nullptr, nullptr, true);
    if (f.glasses.style != GlassesStyle::None) add("Head/Glasses", PartKind::Glasses, nullptr, nullptr, true);
    if (f.monocle.present) add("Head/Monocle", PartKind::Monocle, nullptr, nullptr, true);
    if (f.earrings.present) add("Head/Earrings", PartKind::Earrings, nullptr, nullptr, true);
    if (f.piercings.present) add("Head/Piercings", PartKind::Piercings, nullptr, nullptr, true);
    if (f.cigarette) add("Head/Cigarette", PartKind::Cigarette, nullptr, nullptr, true);

    // Doppelganger parts. A part with the path of an ordinary one takes its place.
    for (const ExtraPart& e : f.extras) {
        // Only the exact path is removed. Replacing "Body" leaves "Body/Arms" in the list, and it
        // then hangs from the new part. An extra can displace an earlier extra in the same way,
        // and the newcomer goes to the end of the list.
        list.erase(
            std::remove_if(list.begin(), list.end(), [&](const PartSpec& p) { return p.path == e.node; }),
            list.end());
        if (e.kind == PartKind::Worms) {
            list.push_back(head_group(e, PartKind::Worms));
            // An explicit count wins, then the number of names, then seven. With a count of 3 and
            // the single name "A" the holes are "A", "Worm_Hole2" and "Worm_Hole3".
            const int n = e.count > 0 ? e.count : (e.names.empty() ? 7 : static_cast<int>(e.names.size()));
            for (int i = 0; i < n; ++i) {
                const std::string hole =
                    i < static_cast<int>(e.names.size())
                        ? e.names[i]
                        : (i == 0 ? std::string("Worm_Hole") : "Worm_Hole" + std::to_string(i + 1));
                PartSpec h;
                h.path = e.node + "/" + hole;
                h.kind = PartKind::Worms;
                h.space = Space::Head;
                h.look = &f;
                h.extra = &e;
                h.index = i;
                h.layer = i;
                h.anchor = worm_hole_position(g, i);
                h.box = {h.anchor.x - 34, h.anchor.y - 30, h.anchor.x + 34, h.anchor.y + 30};
                list.push_back(h);
                // The worm starts as a copy of its hole and so shares its index and anchor. As a
                // child of the hole it is drawn after it and sits at position zero on it. Its box
                // reaches 120 up but just 14 down, since it rises out of the hole.
                PartSpec w = h;
                w.path = h.path + "/Worm";
                w.worm = true;
                w.layer = 0;
                w.box = {h.anchor.x - 42, h.anchor.y - 120, h.anchor.x + 42, h.anchor.y + 14};
                w.animations = {{"IDLE", {"", "Wiggle1", "Wiggle2", "Wiggle1"}, 6.0, true}};
                w.frames = frame_list(w.animations);
                list.push_back(w);
            }
            continue;
        }
        if (e.kind == PartKind::Snakes) {
            add_snakes(list, f, g, e);
            continue;
        }
        add(e.node, e.kind, e.look ? e.look.get() : &f, &e, e.visible);
    }

    // Drawing order: depth first, each parent before its children, siblings by layer.
    std::vector<const PartSpec*> order;
    // `order` holds pointers into `list`, so nothing may be added to the list from here on.
    // Children are found by matching the path up to the last slash, and the recursion ends because
    // their paths grow longer. A part whose parent path is not in the list is not reached and
    // drops out of the layout.
    std::function<void(const std::string&)> visit = [&](const std::string& parent) {
        std::vector<const PartSpec*> kids;
        for (const PartSpec& p : list) {
            const auto slash = p.path.rfind('/');
            const std::string par = slash == std::string::npos ? "" : p.path.substr(0, slash);
            if (par == parent) kids.push_back(&p);
        }
        // The sort must be stable: freckles, mole and scar share layer 5 and keep the order they
        // were added in. An extra on the same layer as an ordinary sibling comes later in the list
        // and is drawn over it.
        std::stable_sort(kids.begin(), kids.end(),
                         [](const PartSpec* a, const PartSpec* b) { return a->layer < b->layer; });
        for (const PartSpec* k : kids) {
            order.push_back(k);
            visit(k->path);
        }
    };
    visit("");
    for (const PartSpec* p : order) L.parts.push_back(*p);
    return L;
}

// Draws in the coordinates of the part's space, so the caller has to set the context up to match
// the part's box. The geometry is worked out from the part's own look, exactly as the layout did,
// so that the drawing falls inside that box.
void draw_part(cairo_t* cr, const FigureLayout& L, const PartSpec& p, const std::string& frame) {
    const FigureDescription& f = *p.look;
    const HeadGeometry g = head_geometry(f);
    cairo_save(cr);
    // The same shift the layout gave to the anchor and box of a displaced feature. Other extras
    // are left alone here, as their position is already part of the anchor.
    if (p.extra && is_feature(p.kind)) cairo_translate(cr, p.extra->at.x, p.extra->at.y);
    draw_feature(cr, L, p, f, g, frame);
    cairo_restore(cr);
}

void draw_feature(cairo_t* cr, const FigureLayout& L, const PartSpec& p, const FigureDescription& f,
                  const HeadGeometry& g, const std::string& frame) {
    switch (p.kind) {
        case PartKind::Body:
            draw_body(cr, f);
            break;
        case PartKind::Arms:
            draw_arms(cr, f);
            break;
        case PartKind::Scarf:
            draw_scarf(cr, f);
            break;
        case PartKind::Neck:
            // The neck runs 20 units below the top of the body, which is drawn after it, so the
            // two overlap instead of meeting edge to edge.
            draw_neck(cr, f, p.anchor.y, BODY_TOP + 20);
            break;
        case PartKind::HairBack:
            draw_hair_back(cr, f, g);
            break;
        case PartKind::Ears:
            draw_ears(cr, f, g);
            break;
        case PartKind::Face:
            draw_face(cr, f, g);
            break;
        case PartKind::Freckles:
            draw_freckles(cr, f, g);
            break;
        case PartKind::Mole:
            draw_mole(cr, f, g);
            break;
        case PartKind::Scar:
            draw_scars(cr, f, g);
            break;
        case PartKind::Eyes:
            draw_eyes(cr, f, g, {0, 0});
            break;
        case PartKind::Eyebrows:
            draw_eyebrows(cr, f, g);
            break;
        case PartKind::Nose:
            draw_nose(cr, f, g);
            break;
        case PartKind::Mouth: {
            // Looks for the word at the very start of the name. "Doppel_Talk2" gives the monster
            // mouth opened to 2, "Talk3" the ordinary one opened to 3, while "Doppel" and the
            // empty frame have no digit and stay at 0.
            const bool monster = frame.rfind("Doppel", 0) == 0;
            int open = 0;
            // The test for an empty name has to come first, since back() on an empty string is
            // undefined.
            if (!frame.empty() && frame.back() >= '1' && frame.back() <= '3') open = frame.back() - '0';
            draw_mouth(cr, f, g, open, monster);
            break;
        }
        case PartKind::Mustache:
            draw_mustache(cr, f, g);
            break;
        case PartKind::Goatee:
            draw_goatee(cr, f, g);
            break;
        case PartKind::Beard:
            draw_beard(cr, f, g);
            break;
        case PartKind::Hair:
            draw_hair(cr, f, g);
            break;
        case PartKind::Headband:
            draw_headband(cr, f, g);
            break;
        case PartKind::Hat:
            draw_hat(cr, f, g);
            break;
        case PartKind::Glasses:
            draw_glasses(cr, f, g);
            break;
        case PartKind::Monocle:
            draw_monocle(cr, f, g);
            break;
        case PartKind::Earrings:
            draw_earrings(cr, f, g);
            break;
        case PartKind::Piercings:
            draw_piercings(cr, f, g);
            break;
        case PartKind::Cigarette:
            draw_cigarette(cr, f, g);
            break;
        case PartKind::EaredHead:
            // Ears first, so that the face covers their inner edges, as it does when the two are
            // separate parts.
            draw_ears(cr, f, g);
            draw_face(cr, f, g);
            break;
        default:
            // Receives the kinds without a case above. It gets the whole part, and not just the
            // look, because it may need the extra's settings and the index.
            draw_monster_part(cr, L, p, frame);
            break;
    }
}

}  // namespace detail

// Given relative to the head's centre, without the lift of a long neck. A round head at scale 1
// has them at (-73.7, -290) and (73.7, -290), which is 50 units below the top of the snail's box.
std::pair<Vec2, Vec2> snail_eye_tips(const FigureDescription& f) {
    const detail::HeadGeometry g = detail::head_geometry(f);
    return {{-0.55 * g.w, -g.h - 150 * g.s}, {0.55 * g.w, -g.h - 150 * g.s}};
}

std::vector<FigurePart> figure_parts(const FigureDescription& f) {
    const detail::FigureLayout L = detail::layout_figure(f);
    std::vector<FigurePart> out;
    std::map<std::string, Vec2> absolute;
    for (const PartSpec& p : L.parts) {
        FigurePart part;
        part.path = p.path;
        part.kind = p.kind;
        part.visible = p.visible;
        part.z = p.layer;
        // Groups (Head, Head/Worms) sit at the head's centre.
        const Vec2 abs = p.kind == PartKind::Group ? L.head_origin : L.absolute(p);
        // The layout lists a parent ahead of its children, so by the time a child looks up its
        // parent's path the place has been stored. Breaking that order would make the lookup
        // create a blank entry and misplace the child.
        absolute[p.path] = abs;
        const auto slash = p.path.rfind('/');
        const Vec2 parent_abs = slash == std::string::npos ? Vec2{0, 0} : absolute[p.path.substr(0, slash)];
        // Nodes are placed relative to their parent. When a long neck lifts the head, the eyes
        // rise with it and their own position stays the same.
        part.position = abs - parent_abs;
        if (!p.frames.empty()) {
            part.texture = figure_texture(f.name, p.path);
            const Vec2 centre{(p.box.x0 + p.box.x1) / 2, (p.box.y0 + p.box.y1) / 2};
            // Carries the picture from its node to where it belongs. A mouth's box runs from 50
            // above its anchor to 60 below at scale 1, so its centre lies 5 below the node and the
            // offset is (0, 5).
            part.offset = centre - p.anchor;
            // Rounded up to whole units, so a fractional box does not lose its last row or column.
            part.size = {std::ceil(p.box.width()), std::ceil(p.box.height())};
            for (const FrameAnimation& a : p.animations) {
                // Works on a copy because the layout must keep the bare frame names that
                // draw_feature reads. The empty frame becomes the same name as the part's own
                // texture.
                FrameAnimation named = a;
                for (std::string& fr : named.frames) fr = figure_texture(f.name, p.path, fr);
                part.animations.push_back(std::move(named));
            }
        }
        out.push_back(std::move(part));
    }
    return out;
}

}  // namespace game::art
