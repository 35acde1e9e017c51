/*
 * Turns a unit's face changes into still pictures and ties its figure to its photo names.
 * attach_figure fills the unit first; add_unit_figures later reads that figure and the variants to
 * register what has to be drawn.
 */
#include "game/residents/UnitFigure.hpp"

#include "engine/nodes/AnimationPlayer.hpp"
#include "game/art/FigureRegistry.hpp"
#include "game/art/PictureNames.hpp"

namespace game {

art::FigureState face_state(const std::vector<FaceOp>& ops) {
    art::FigureState state;
    for (const FaceOp& op : ops) {
        switch (op.kind) {
            case FaceOp::Kind::Show:
            case FaceOp::Kind::Play:
                // A still picture has no motion, so Play counts as Show and the animation's name
                // is dropped.
                state.show(op.node);
                break;
            case FaceOp::Kind::Hide:
                state.hide(op.node);
                break;
            case FaceOp::Kind::Move:
                state.move(op.node, op.value);
                break;
            case FaceOp::Kind::Scale:
                state.resize(op.node, op.value);
                break;
        }
    }
    return state;
}

PhotoPair doppel_photos(const std::string& figure, int n) {
    const std::string suffix = "_Doppel_0" + std::to_string(n);
    return {art::photo_name(figure, art::PhotoKind::Small) + suffix,
            art::photo_name(figure, art::PhotoKind::Long) + suffix};
}

void attach_figure(ResidentUnit& unit, const art::FigureDescription& figure,
                   std::function<void(engine::Node2D& root)> more_nodes) {
    unit.figure = figure;
    unit.photos = {art::photo_name(figure.name, art::PhotoKind::Small),
                   art::photo_name(figure.name, art::PhotoKind::Long)};
    unit.add_nodes = std::move(more_nodes);
}

void add_unit_figures(art::FigureRegistry& registry, const ResidentUnit& unit) {
    // The figure goes in first, then the variants' pairs under its name. A variant's photo_face,
    // when set, replaces its window face for the photos.
    registry.add(unit.figure);
    // A variant that shows the empty photo slot has no photos of its own to draw.
    for (const Variant& v : unit.variants)
        if (v.photos && v.photos->id_photo != art::pictures::EMPTY_PHOTO)
            registry.add_photo_pair(unit.figure.name, face_state(v.photo_face ? *v.photo_face : v.face),
                                    v.photos->id_photo, v.photos->entry_photo);
}

void add_sway_player(engine::Node2D& root, const std::string& path, const std::string& name,
                     const std::string& animation, double seconds, double degrees) {
    engine::Node* target = root.find(path);
    // A figure without this part simply gets no player.
    if (!target) return;
    auto& player = target->add<engine::AnimationPlayer>(name);
    engine::Animation a;
    // The keys fall at a quarter and three quarters of the length: 1.3 seconds and 10 degrees give
    // 0, 10 at 0.325, -10 at 0.975 and 0 at 1.3, so the loop closes without a jump. Negative
    // degrees swing the other way first.
    a.length = seconds;
    a.loop = true;
    // The track's path is the player's parent itself: the part it belongs to.
    a.tracks.push_back({".",
                        "rotation_degrees",
                        {{0.0, 0.0}, {seconds * 0.25, degrees}, {seconds * 0.75, -degrees}, {seconds, 0.0}},
                        false});
    player.add_animation(animation, std::move(a));
}

}  // namespace game
