/*
 * Brings a silent visitor to the window, has the office show its paper and takes him away again
 * when delete_visitor() is called. ready() starts the walk and a delay of the same length, so
 * show_morvasco() is called as he arrives. Nothing in his own code ends the visit. The day and
 * night looks share one figure whose extra parts are hidden or shown by node name.
 */
#include "game/visitors/Clown.hpp"

#include "engine/core/SceneTree.hpp"
#include "engine/nodes/AnimationPlayer.hpp"
#include "engine/nodes/AudioPlayer.hpp"
#include "game/art/FigureNodes.hpp"
#include "game/art/FigureRegistry.hpp"
#include "game/sound/SoundNames.hpp"
#include "game/state/Global.hpp"
#include "game/visitors/VisitorMotion.hpp"

namespace game {

// Chalk-white skin, a paper mask over the painted face, a shock of rust-red curls and a ruff.
const art::FigureDescription& clown_figure() {
    // Made on the first call and shared from then on, so the reference stays valid for the run.
    static const art::FigureDescription description = [] {
        art::FigureDescription f;
        f.name = "Clown";
        f.head = art::HeadShape::Round;
        f.head_scale = 1.08;
        f.skin = {0.93, 0.91, 0.86};
        f.hair = art::HairStyle::Curly;
        f.hair_color = {0.62, 0.16, 0.10};
        f.eyes.shape = art::EyeShape::Tired;
        f.eyes.right.iris = {0.20, 0.30, 0.18};
        f.eyes.left.iris = {0.20, 0.30, 0.18};
        f.eyebrows.shape = art::BrowShape::Arched;
        f.eyebrows.color = engine::Color{0.10, 0.09, 0.09};
        f.nose.shape = art::NoseShape::Round;
        f.nose.size = 1.5;
        f.mouth.shape = art::MouthShape::BigSmile;
        f.mouth.teeth = true;
        f.mouth.lip_color = {0.66, 0.10, 0.10};
        f.mouth.width = 1.4;
        f.clothes.style = art::ClothesStyle::Shirt;
        f.clothes.main = {0.42, 0.12, 0.14};
        f.clothes.accent = {0.90, 0.86, 0.72};
        f.scarf = {true, {0.88, 0.84, 0.70}};
        // By day his face is a paper mask with two holes torn for the eyes; by night a hood and
        // a rope take its place.
        art::ExtraPart mask;
        // This name and the two below must match those in clown_night_look(), which hides the mask
        // and shows the hood and rope.
        mask.node = "Head/Mask";
        mask.kind = art::PartKind::PaperMask;
        mask.visible = true;
        f.extras.push_back(mask);
        f.extras.push_back(art::monster("Head/Tunica", art::PartKind::Hood));
        f.extras.push_back(art::monster("Body/Rope", art::PartKind::Noose));
        return f;
    }();
    return description;
}

Clown::Clown() : Visitor("Clown") {
    name_char = "Clown";
    current_text = {""};
    art::build_figure(*this, clown_figure());
    // He breathes slowly and sways a little, always a beat too long.
    animation_ = &add_idle_and_walk(*this, {4.0, 4, 6}, {0.5, -10, -10});
    footsteps_ = &add<engine::AudioPlayer>("Footsteps", std::string(sound_names::FOOTSTEPS));
}

void Clown::ready() {
    // Before _walk_to(), since that starts the footsteps at once.
    set_sfx_volume();
    _walk_to(CHAR_AT_CENTER_WINDOW_POS);
    tree()->after(*this, TIME_ON_TWEEN, [this] {
        animation_->play("IDLE");
        if (OfficeOps* o = office()) o->show_morvasco();
    });
}

void Clown::_walk_to(engine::Vec2 to) {
    tree()->create_tween(*this)->tween_property(*this, "position", to, TIME_ON_TWEEN);
    animation_->play("WALK");
    _play_sfx(0);
}

void Clown::set_sfx_volume() { footsteps_->set_volume_db(Global::of(*this).sound_level - SFX_ADJUTS_LEVEL); }

void Clown::_play_sfx(int n) {
    if (n == 0) footsteps_->play();
}

void Clown::delete_visitor(bool) {
    // A second call during the walk off does nothing, so the office is told of his going once.
    if (leaving_) return;
    leaving_ = true;
    // Comes first, or it would cancel the removal scheduled below as well; an early dismissal also
    // drops the pending arrival.
    tree()->cancel_delays_of(*this);
    _walk_to(CHAR_AT_SPAWN_POS);
    if (OfficeOps* o = office()) o->on_neighbor_gone();
    // The walk back lasts 1.5 seconds, which leaves as much again before he is freed.
    tree()->after(*this, 3.0, [this] {
        if (OfficeOps* o = office()) o->start_time_between_char();
        queue_free();
    });
}

art::FigureState clown_night_look() {
    return art::FigureState().hide("Head/Mask").show("Head/Tunica").show("Body/Rope");
}

void Clown::nightmare_mode() { art::apply_figure_state(*this, clown_figure(), clown_night_look()); }

}  // namespace game
