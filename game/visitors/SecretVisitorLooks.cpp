/*
 * Builds the guests' figures for the window and registers the photos on their papers.
 * borrowed_look() decides for both jobs whether a guest wears a day resident's figure with a
 * variant's face or the nurse's own, so window and photos agree. build_guest_look() puts a figure
 * together under a temporary node, finds its mouth, and then moves the parts into the scene.
 */
#include "game/visitors/SecretVisitorLooks.hpp"

#include "engine/nodes/AnimatedSprite.hpp"
#include "game/art/FigureNodes.hpp"
#include "game/art/PictureNames.hpp"
#include "game/residents/DayResidents.hpp"
#include "game/residents/UnitFigure.hpp"
#include "game/visitors/SecretVisitor.hpp"

namespace game {

namespace pics = art::pictures;

namespace {

// The day resident a guest wears, and which of its doppelganger variants (by its achievement).
struct Borrowed {
    // Both refer into the resident's own unit and copy nothing, so the unit has to outlive them.
    const ResidentUnit& unit;
    const Variant& variant;
};

// Empty for a node with no resident behind it, such as "Nurse", and also when the resident has no
// variant with the wanted achievement. Callers take the nurse's figure in either case.
std::optional<Borrowed> borrowed_look(const std::string& node) {
    const ResidentUnit* unit = node == "Roman42"     ? &Roman_Stinlsky_unit()
                               : node == "Robertsky" ? &Robertosky_unit()
                                                     : nullptr;
    if (!unit) return std::nullopt;
    const std::string key = node == "Roman42" ? "42" : "PEACH";
    for (const Variant& v : unit->variants)
        if (v.achievement == key) return Borrowed{*unit, v};
    return std::nullopt;
}

// Moves the figure built under `from` into the scene: its head becomes Head/<node>, everything else
// (body, neck) goes under Body/<node>.
void move_figure(engine::Node2D& from, const std::string& node, engine::Node2D& body, engine::Node2D& head) {
    auto& body_group = body.add<engine::Node2D>(node);
    body_group.visible = false;
    // Takes the first child until none is left, because each removal shifts the rest; counting an
    // index upwards would skip parts.
    while (from.child_count() > 0) {
        engine::Node& part = *from.child(0);
        std::unique_ptr<engine::Node> owned = from.remove_child(part);
        if (part.name() == "Head") {
            // The head takes the guest's name so that select_visitor() finds it as Head/<node>. It
            // is hidden by itself, as no group node surrounds it.
            part.set_name(node);
            part.visible = false;
            head.add_child(std::move(owned));
        } else {
            body_group.add_child(std::move(owned));
        }
    }
}

engine::AnimatedSprite* sprite_at(engine::Node2D& root, const std::string& path) {
    return root.find_as<engine::AnimatedSprite>(path);
}

}  // namespace

// A night nurse who has not been off shift in a very long time: a white cap band and uniform gone
// grey, black hair in a bun, a seam of stitches across the face, red eyes and a bloodied mouth.
const art::FigureDescription& nurse_figure() {
    // Made on the first call and kept, so the returned reference stays valid.
    static const art::FigureDescription description = [] {
        art::FigureDescription f;
        f.name = "nurse";
        f.head = art::HeadShape::Oval;
        f.skin = {0.80, 0.78, 0.70};
        f.hair = art::HairStyle::Bun;
        f.hair_color = {0.08, 0.07, 0.07};
        f.eyes.shape = art::EyeShape::Round;
        f.eyes.size = 1.1;
        f.eyes.right.iris = {0.62, 0.06, 0.05};
        f.eyes.left.iris = {0.62, 0.06, 0.05};
        f.eyebrows.shape = art::BrowShape::Thin;
        f.nose.shape = art::NoseShape::Pointed;
        f.mouth.shape = art::MouthShape::Smile;
        f.mouth.lips = art::LipStyle::Thin;
        f.mouth.lip_color = {0.45, 0.08, 0.08};
        f.headband = {true, {0.90, 0.89, 0.84}};
        f.clothes.style = art::ClothesStyle::Uniform;
        f.clothes.main = {0.80, 0.80, 0.76};
        f.clothes.accent = {0.62, 0.10, 0.10};
        f.build = art::Build::Slim;
        // build_guest_look() passes these clip names on, and the visitor plays the mouth by them.
        f.mouth_animations.talk = "TALK";
        f.mouth_animations.close = "CLOSE";
        art::ExtraPart seam = art::monster("Head/Stitches", art::PartKind::Stitches);
        // Switched on here because no face state is applied to the nurse after her figure is
        // built.
        seam.visible = true;
        f.extras.push_back(seam);
        art::ExtraPart blood = art::monster("Head/Blood", art::PartKind::Blood, {30, 95}, 0.9);
        blood.visible = true;
        f.extras.push_back(blood);
        return f;
    }();
    return description;
}

GuestLook build_guest_look(const std::string& node, engine::Node2D& body, engine::Node2D& head) {
    engine::Node2D built("Built");
    GuestLook look;
    if (auto b = borrowed_look(node)) {
        art::build_figure(built, b->unit.figure);
        // The resident's extra nodes must be added before move_figure(), or they would not come
        // along into the scene.
        if (b->unit.add_nodes) b->unit.add_nodes(built);
        art::apply_figure_state(built, b->unit.figure, face_state(b->variant.face));
        if (b->variant.mouth) {
            // The mouth is looked up before the move, while its path still starts at the temporary
            // node. The pointer stays good afterwards, since the nodes themselves change parents
            // and are not copied. A variant without a mouth leaves the look empty.
            look = {sprite_at(built, b->variant.mouth->node), b->variant.mouth->talk,
                    b->variant.mouth->close};
        }
    } else {
        const art::FigureDescription& f = nurse_figure();
        art::build_figure(built, f);
        // After the move this same sprite is found under Head/Nurse/Mouth instead.
        look = {sprite_at(built, "Head/Mouth"), f.mouth_animations.talk, f.mouth_animations.close};
    }
    move_figure(built, node, body, head);
    return look;
}

void add_secret_visitor_figures(art::FigureRegistry& registry) {
    // Only the nurse's figure is added here; borrowed figures are referred to by their resident's
    // figure name.
    registry.add(nurse_figure());
    for (const SecretGuest& g : secret_guests()) {
        if (auto b = borrowed_look(g.node)) {
            const art::FigureState state = face_state(b->variant.face);
            registry.add_photo_pair(b->unit.figure.name, state, g.id_photo, g.entry_photo);
            registry.add_photo(b->unit.figure.name, art::PhotoKind::Smallest, state, g.list_photo);
        } else {
            // Just the list photo needs a name here, since nurse() gets her two paper photos from
            // art::photo_name().
            registry.add_photo(nurse_figure().name, art::PhotoKind::Smallest, {}, g.list_photo);
        }
    }
}

}  // namespace game
