/*
 * Drives one visit at the window through its stages: a tween brings the visitor in, a door test
 * runs each frame while it stands there, and leaving drops what is still scheduled before a second
 * tween takes it away. stage_ is the shared guard: the arrival callback and both ways of ending
 * check it first, so late or repeated calls change nothing. Voices go through four slot pointers
 * that can be turned to a second set of players. add_motion_and_voices has to run before walk_in
 * or any sound, because the body, slot and footstep pointers are null until then.
 */
#include "game/residents/ResidentVisitor.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/SceneTree.hpp"
#include "engine/nodes/AnimatedSprite.hpp"
#include "game/sound/SoundNames.hpp"
#include "game/state/Global.hpp"
#include "game/visitors/VisitorMotion.hpp"

namespace game {
namespace {

// The zero is fixed text, so the name is right for one digit only: 5 gives "Voice_05".
std::string voice_name(int i) { return "Voice_0" + std::to_string(i); }

// Walking bobs the body up; waiting, it breathes slowly.
constexpr Bob WALK{0.5, -8, -8};
constexpr Bob IDLE{2.4, -3, -3, 0.015};

}  // namespace

ResidentVisitor::ResidentVisitor(const std::string& script, engine::Vec2 window_spot)
    : Visitor(script), script_(script), window_spot_(window_spot) {}

// Players 1 to 4 go straight into the slots. For 5 to 8 only the sound name is kept: i = 6 makes
// Voice_06 without a clip and stores monster voice 2 in monster_voices_[1].
void ResidentVisitor::add_motion_and_voices(const std::string& speaker) {
    body_ = &add_idle_and_walk(*this, IDLE, WALK);
    talk_ = &add_nodding_talk(*this);
    // The monster voices are made only for a visit that speaks with them.
    for (int i = 1; i <= 8; ++i) {
        auto& player = add<engine::AudioPlayer>(voice_name(i), i <= 4 ? sound_names::voice(speaker, i) : "");
        // Every clip a slot can play, the monster voices included, carries the chain on; all eight
        // players report to the one handler.
        player.finished.connect(*this, [this] { on_voice_finished(); });
        if (i <= 4)
            sfx_voice[static_cast<size_t>(i - 1)] = &player;
        else
            monster_voices_[static_cast<size_t>(i - 5)] = sound_names::monster_voice(speaker, i - 4);
    }
    sfx_footsteps = &add<engine::AudioPlayer>("Footsteps", std::string(sound_names::FOOTSTEPS));
}

Global& ResidentVisitor::global() const { return Global::of(*this); }
int ResidentVisitor::language() const { return global().language; }

// The walk starts from wherever the office puts the visitor in this frame, and ends exactly on the
// spot: arriving is a state, not a comparison of positions.
void ResidentVisitor::walk_in(std::function<void()> arrived) {
    auto walk = tree()->create_tween(*this);
    walk->tween_property(*this, "position", window_spot_, TIME_ON_TWEEN);
    walk->tween_callback([this, arrived = std::move(arrived)] {
        // delete_free can end the visit during the walk without killing this tween; the check
        // keeps such a visit from arriving.
        if (stage_ != Stage::WalkingIn) return;
        set_stage(Stage::AtWindow);
        arrived();
    });
    play_body("WALK");
    _play_sfx(4);
    // Timed to the end of the walk. With the door unlocked the body keeps walking, since the
    // visitor goes straight on through. It uses the visit's own delays so that leaving early
    // cannot put an idle pose on the walk out.
    after(TIME_ON_TWEEN, [this] {
        if (global().is_door_locked) play_body("IDLE");
    });
}

void ResidentVisitor::after(double seconds, std::function<void()> callback) {
    // Ids stay in the list after their delay has fired; it is emptied only when the visit ends.
    pending_delays_.push_back(tree()->after(*this, seconds, std::move(callback)));
}

// --- voices, mouths and face ---

void ResidentVisitor::switch_to_monster_voices() {
    // Slot index i moves from player i + 1 to player i + 5, so index 2 goes from Voice_03 to
    // Voice_07. The pointer comparison makes a second call do nothing.
    for (int i = 0; i < 4; ++i) {
        auto& monster = get<engine::AudioPlayer>(voice_name(i + 5));
        if (sfx_voice[static_cast<size_t>(i)] == &monster) continue;
        // The human clip is not played again: let go of (one playing now plays to its end).
        sfx_voice[static_cast<size_t>(i)]->set_sound({});
        monster.set_sound(monster_voices_[static_cast<size_t>(i)]);
        sfx_voice[static_cast<size_t>(i)] = &monster;
    }
}

// Counts from 0 where voice_slot counts from 1: _play_sfx(2) plays voice_slot(3). Other numbers
// are ignored.
void ResidentVisitor::_play_sfx(int n) {
    if (n >= 0 && n <= 3)
        sfx_voice[static_cast<size_t>(n)]->play();
    else if (n == 4)
        sfx_footsteps->play();
}

void ResidentVisitor::set_sfx_volume() {
    const double level = global().sound_level;
    // Only the players the slots point at now get the level.
    for (auto* slot : sfx_voice) slot->set_volume_db(level);
    sfx_footsteps->set_volume_db(level - SFX_ADJUTS_LEVEL);
}

void ResidentVisitor::play_mouth(const std::string& node, const std::string& animation) {
    // A missing mouth or animation is passed over without a log entry, unlike a missing part in
    // apply.
    auto* mouth = find_as<engine::AnimatedSprite>(node);
    if (mouth && mouth->has_animation(animation)) mouth->play(animation);
}

void ResidentVisitor::apply(const FaceOp& op) {
    engine::Node* node = find(op.node);
    if (!node) {
        engine::log_error(script_ + ": no face part '" + op.node + "'");
        return;
    }
    auto* part = dynamic_cast<engine::Node2D*>(node);
    switch (op.kind) {
        case FaceOp::Kind::Show:
            node->visible = true;
            break;
        case FaceOp::Kind::Hide:
            node->visible = false;
            break;
        case FaceOp::Kind::Move:
            // Relative to the current position, so applying the same move twice shifts the part
            // twice; Scale replaces the old value instead.
            if (part) part->position = part->position + op.value;
            break;
        case FaceOp::Kind::Scale:
            if (part) part->scale = op.value;
            break;
        case FaceOp::Kind::Play:
            // Playing also reveals the node, so a part that starts hidden needs no separate Show.
            node->visible = true;
            if (auto* sprite = dynamic_cast<engine::AnimatedSprite*>(node))
                sprite->play(op.animation);
            else if (auto* player = dynamic_cast<engine::AnimationPlayer*>(node))
                player->play(op.animation);
            break;
    }
}

bool ResidentVisitor::has_hat() const { return find("Head/Hat") != nullptr; }
bool ResidentVisitor::hat_visible() const {
    auto* hat = find_as<engine::Node2D>("Head/Hat");
    return hat && hat->visible;
}

// --- leaving ---

void ResidentVisitor::process(double) {
    // WalkingIn is left out so that an unlocked door does not cut the walk short.
    if (stage_ == Stage::AtWindow || stage_ == Stage::Speaking) arrival_test();
}

void ResidentVisitor::arrival_test() {
    if (!global().is_door_locked) {
        delete_visitor();
        return;
    }
    // Nothing here clears speak_flag; _first_words has to, or it is called again on the next
    // frame.
    if (speak_flag) _first_words();
}

void ResidentVisitor::delete_visitor(bool) {
    if (stage_ == Stage::Leaving || stage_ == Stage::Removed) return;
    // Set before anything else, so a repeated call returns at the check above and the arrival
    // callback finds the stage changed.
    set_stage(Stage::Leaving);
    for (int id : pending_delays_) tree()->cancel_delay(id);
    pending_delays_.clear();
    // A walk in that is still running would pull the position against the walk out.
    tree()->kill_tweens_of(*this);

    auto walk = tree()->create_tween(*this);
    // Keeps the window's height, so from {990, 240} the visitor walks level to {1900, 240}.
    walk->tween_property(*this, "position", engine::Vec2{1900, window_spot_.y}, TIME_ON_TWEEN);
    play_body("WALK");
    _play_sfx(4);
    if (auto* o = office()) o->on_neighbor_gone();
    // Counted from the start of the walk out: 3.0 seconds against a walk of 1.5, so the visitor is
    // removed 1.5 seconds after the walk ends.
    tree()->after(*this, NEXT_VISITOR_DELAY, [this] {
        if (auto* o = office()) o->start_time_between_char();
        delete_free();
    });
}

void ResidentVisitor::delete_free() {
    if (stage_ == Stage::Removed) return;
    // Has to be read before the stage is overwritten; Leaving means the visit went through
    // delete_visitor.
    const bool walked_in = stage_ == Stage::Leaving;
    set_stage(Stage::Removed);
    if (tree()) tree()->cancel_delays_of(*this);
    pending_delays_.clear();
    record_visit(walked_in);
    queue_free();
}

}  // namespace game
