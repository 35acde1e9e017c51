/*
 * Draws the trophy and shows it as a toast, one at a time. A host adds it hidden with add_to() and
 * later calls show(), which finds it by name and queues the key with its sound. Each toast grows,
 * holds and fades in one tween, whose end resets the node and starts the next in the queue.
 */
#include "game/screens/Trophie.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/SceneTree.hpp"
#include "engine/nodes/AnimationPlayer.hpp"
#include "game/screens/ScreenKit.hpp"

namespace game::screens {

// show() looks the node up by this name, so the two must match.
Trophie::Trophie() : engine::Node2D("Trophie") { build_scene(); }

// Scene description: a cut-paper cup centred on the node (drawn large: hosts show it at 0.3), its
// idle sway, and the gold emitter at the rim.
void Trophie::build_scene() {
    auto& picture = add<engine::Node2D>("Picture");
    add_paper(picture, "Base", {-190, 260}, {380, 70}, look::WALL_OLIVE_DARK, 8);
    add_paper(picture, "Plinth", {-130, 200}, {260, 60}, look::FOLDER_SHADE, 8);
    add_paper(picture, "Stem", {-45, 60}, {90, 150}, look::GOLD, 8);
    add_paper(picture, "Handle_Left", {-290, -230}, {90, 220}, look::GOLD, 8);
    add_paper(picture, "Handle_Right", {200, -230}, {90, 220}, look::GOLD, 8);
    add_paper(picture, "Bowl_Low", {-150, -20}, {300, 90}, look::GOLD, 8);
    add_paper(picture, "Bowl", {-220, -260}, {440, 250}, look::GOLD, 8);
    add_paper(picture, "Rim", {-250, -300}, {500, 50}, look::GOLD_LIGHT, 8);
    add_paper(picture, "Shine", {-170, -230}, {40, 180}, look::GOLD_LIGHT, 0);
    add_paper(picture, "Star", {-40, -180}, {80, 80}, look::DANGER_RED, 6);

    auto& anim = add<engine::AnimationPlayer>("Animation");
    engine::Animation idle;
    idle.length = 2.0;
    idle.loop = true;
    // The first and last keys are both -4, so the loop closes without a jump. The sway turns the
    // child "Picture", leaving the node's own scale and opacity to the toast.
    idle.tracks.push_back({"Picture", "rotation_degrees", {{0.0, -4.0}, {1.0, 4.0}, {2.0, -4.0}}, false});
    anim.add_animation("IDLE", std::move(idle));

    gold_ = &add<engine::Particles>("Gold");
    gold_->position = {0, -280};
    gold_->amount = 48;
    gold_->lifetime = 1.4;
    // One burst per start; particles() restarts it for each toast.
    gold_->one_shot = true;
    gold_->speed_min = 700;
    gold_->speed_max = 1600;
    gold_->spread_degrees = 80;
    gold_->gravity = {0, 1800};
    gold_->scale_min = 3.0;
    gold_->scale_max = 5.0;
    gold_->color = look::GOLD;
}

void Trophie::ready() { get<engine::AnimationPlayer>("Animation").play("IDLE"); }

Trophie& Trophie::add_to(engine::Node& parent, engine::Vec2 position) {
    auto& t = parent.add<Trophie>();
    t.position = position;
    t.z_index = TROPHIE_LAYER;
    t.rest();
    return t;
}

// The parent must have been given its trophy by add_to() beforehand.
void Trophie::show(engine::Node& parent, const std::string& achievement_key,
                   std::function<void()> play_sound) {
    parent.get<Trophie>("Trophie").toast(achievement_key, std::move(play_sound));
}

void Trophie::rest() {
    visible = false;
    scale = TROPHIE_INITINAL_SCALE;
    // Undoes the fade; otherwise the next toast would start fully transparent.
    modulate.a = 1.0;
}

void Trophie::particles() { gold_->restart(); }

void Trophie::toast(const std::string& achievement_key, std::function<void()> play_sound) {
    queue_.push_back({achievement_key, std::move(play_sound)});
    // While a toast is running the new one just waits in the queue, and _reset_trophie() picks it
    // up.
    if (!running_) _show_unlock_achievement();
}

void Trophie::_show_unlock_achievement() {
    // An empty queue ends the chain. Outside a tree the toast stays queued and `running_` stays
    // false, so a later toast() tries again.
    if (queue_.empty() || !tree()) return;
    Toast next = std::move(queue_.front());
    queue_.pop_front();
    running_ = true;
    engine::log_info("achievement unlocked: " + next.key);
    visible = true;
    // The sound is optional; calling an empty std::function would throw.
    if (next.play_sound) next.play_sound();
    particles();
    // One tween for the whole toast, so it lasts exactly its four seconds.
    auto t = tree()->create_tween(*this);
    t->tween_property(*this, "scale", TROPHIE_FINAL_SCALE, TWEEN_FAST_TIME);
    t->tween_interval(3 * TWEEN_TIME);
    t->tween_property(*this, "modulate:a", 0.0, TWEEN_FAST_TIME);
    t->tween_callback([this] { _reset_trophie(); });
}

void Trophie::_reset_trophie() {
    rest();
    // Cleared before the next toast starts, since that call sets it again. In the opposite order
    // the flag would be false during a running toast, and another could start on top of it.
    running_ = false;
    _show_unlock_achievement();
}

}  // namespace game::screens
