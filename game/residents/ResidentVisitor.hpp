// ResidentVisitor: what every resident's visit shares, whoever plays it: the walk to the window
// and away through the one motion helper, the four voice slots and the four monster voices behind
// them, the footsteps, the mouths, the face changes, the visit's own delays, and leaving once, with
// the hook that writes the visit into the shift. The day template (DayVisitor) derives from it.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.hpp"
#include "engine/nodes/AnimationPlayer.hpp"
#include "engine/nodes/AudioPlayer.hpp"
#include "game/office/VisitorOps.hpp"
#include "game/residents/ResidentUnit.hpp"

namespace game {

class Global;

class ResidentVisitor : public Visitor {
public:
    static constexpr double TIME_ON_TWEEN = 1.5;
    static constexpr double SFX_ADJUTS_LEVEL = 10.0;
    static constexpr double NEXT_VISITOR_DELAY = 3.0;

    // Where a visit stands. Each stage is entered at most once, in this order.
    enum class Stage { WalkingIn, AtWindow, Speaking, Leaving, Removed };

    void set_sfx_volume() override;
    // The walk through the unlocked door; once per visit.
    void delete_visitor(bool skip_ad = false) override;
    // Records the visit and frees the visitor at the end of the frame; once per visit.
    void delete_free() override;
    bool has_hat() const override;
    bool hat_visible() const override;
    // Every frame at the window: the door is tested first (found open, it walks on through without
    // a word or a paper), then the first words come once.
    void process(double dt) override;
    // True until the first words have been said.
    bool speak_flag = true;

    Stage stage() const { return stage_; }
    // The player that voice slot 1..4 points at now.
    engine::AudioPlayer& voice_slot(int slot) const { return *sfx_voice.at(static_cast<size_t>(slot - 1)); }
    // Slots 1..4 from now on play the monster voices (made from now on, on the library's workers).
    void switch_to_monster_voices();
    // 0..3 a voice slot, 4 the footsteps.
    void _play_sfx(int n);
    // One change of the face; a part the figure lacks is logged and skipped.
    void apply(const FaceOp& op);
    // Starts a mouth's frame animation when the mouth has it.
    void play_mouth(const std::string& node, const std::string& animation);

protected:
    ResidentVisitor(const std::string& script, engine::Vec2 window_spot);

    // The body's walk and breathing, the nodding talk, the eight voices of `speaker` and the
    // footsteps; after the figure is built.
    void add_motion_and_voices(const std::string& speaker);
    // Walks from where the office put it to the window; `arrived` runs once, on the spot.
    void walk_in(std::function<void()> arrived);
    // A delay of this visit: dropped when it leaves.
    void after(double seconds, std::function<void()> callback);
    // What a visit writes into the shift when it ends: through the door or removed at the window.
    virtual void record_visit(bool walked_in) = 0;
    // A voice clip came to its end.
    virtual void on_voice_finished() = 0;
    // The door test, then the first words once; on arriving and every frame at the window.
    void arrival_test();
    // The greeting and the papers given at once, when it first stands at the locked window.
    virtual void _first_words() = 0;
    // "WALK" or "IDLE" on the body; a visitor that moves another way plays its own.
    virtual void play_body(const std::string& animation) { body_->play(animation); }

    void set_stage(Stage s) { stage_ = s; }
    Global& global() const;
    int language() const;

    std::string script_;
    engine::Vec2 window_spot_;
    std::array<engine::AudioPlayer*, 4> sfx_voice{};
    engine::AudioPlayer* sfx_footsteps = nullptr;
    engine::AnimationPlayer* body_ = nullptr;
    engine::AnimationPlayer* talk_ = nullptr;

private:
    std::array<std::string, 4> monster_voices_;  // the sounds Voice_05..Voice_08 take when switched to
    Stage stage_ = Stage::WalkingIn;
    std::vector<int> pending_delays_;
};

}  // namespace game
