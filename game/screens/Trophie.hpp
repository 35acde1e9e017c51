// The trophy toast: a trophy that grows, bursts into gold, stays a moment and fades, celebrating a
// newly unlocked achievement. The day and night offices hold one under their Camera and the two
// results screens one at their root, each as a node named "Trophie".
//
// Host use:
//   Trophie::add_to(camera, {x, y});            // in the scene description; rests hidden
//   Trophie::show(camera, "CATCH_DOPPEL",       // after setting the flag (offices: and saving)
//                 [this] { _play_sfx(51); });   // the host's magic-dust sound, played per toast
// Toasts never overlap: one started while another runs waits its turn, and each runs its full 4 s.
#pragma once

#include <deque>
#include <functional>
#include <string>

#include "engine/core/Node2D.hpp"
#include "engine/nodes/Particles.hpp"

namespace game::screens {

class Trophie final : public engine::Node2D {
public:
    // Both spelt as the game has always spelt them.
    static constexpr engine::Vec2 TROPHIE_FINAL_SCALE{0.3, 0.3};
    static constexpr engine::Vec2 TROPHIE_INITINAL_SCALE{0.01, 0.01};
    static constexpr double TWEEN_FAST_TIME = 0.5;
    static constexpr double TWEEN_TIME = 1.0;
    // Grow, hold for three TWEEN_TIME, fade.
    static constexpr double TOAST_TIME = TWEEN_FAST_TIME + 3 * TWEEN_TIME + TWEEN_FAST_TIME;
    // Above the host's papers and panels.
    static constexpr int TROPHIE_LAYER = 100;

    Trophie();
    void ready() override;

    // Makes a trophy named "Trophie" under `parent`, at rest (hidden, tiny, opaque).
    static Trophie& add_to(engine::Node& parent, engine::Vec2 position);
    // Runs (or queues) a toast on the "Trophie" child of `parent`. Throws engine::NodeError when
    // `parent` has none. `play_sound` runs as the toast starts.
    static void show(engine::Node& parent, const std::string& achievement_key,
                     std::function<void()> play_sound = {});

    // Queues a toast on this trophy; it starts at once when none is running.
    void toast(const std::string& achievement_key, std::function<void()> play_sound = {});
    // Sets the gold burst going.
    void particles();

    bool is_toasting() const { return running_; }
    size_t queued_toasts() const { return queue_.size(); }

    void _show_unlock_achievement();
    void _reset_trophie();

private:
    void build_scene();
    void rest();

    struct Toast {
        std::string key;
        std::function<void()> play_sound;
    };
    std::deque<Toast> queue_;
    bool running_ = false;
    engine::Particles* gold_ = nullptr;
};

}  // namespace game::screens
