// The D.D.D. agent: briefs the player at the start of every shift and reports after each cleaning.
// It speaks through the office's dialogue box, hands over no papers and never enters; its walk-out
// is what starts the wait for the next visitor.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Random.hpp"
#include "engine/nodes/AnimatedSprite.hpp"
#include "engine/nodes/AnimationPlayer.hpp"
#include "engine/nodes/AudioPlayer.hpp"
#include "game/art/Figure.hpp"
#include "game/office/VisitorOps.hpp"

namespace game {

inline constexpr const char* DDD_AGENT_NAME = "DDD_Angent";
inline constexpr engine::Vec2 AGENT_SPAWN_POS{100, 280};
inline constexpr double AGENT_TIME_ON_TWEEN = 1.5;
inline constexpr double AGENT_SFX_ADJUST_LEVEL = 10;  // footsteps this many dB under the voices

// The agent's lines, by language code (an empty list for a code outside 0 to 2).
const std::vector<std::string>& agent_cleaning_lines(int language);
const std::vector<std::string>& agent_briefing_lines(int language);
const std::vector<std::string>& agent_night_briefing_lines(int language);

class DDD_Agent final : public Visitor {
public:
    DDD_Agent();

    bool is_nightmare = false;  // the nightmare office's one-line briefing

    // 0 the cleaning report, 1 the briefing; any other code keeps the current lines.
    void change_current_text(int code) override;
    void play_random_sfx() override;
    void set_sfx_volume() override;
    void talk();
    // Walks back to the spawn point, asking for an interstitial unless `skip_ad` (the briefing);
    // 1.5 s later starts the office's wait and frees itself. A leaving agent ignores a second call.
    void delete_visitor(bool skip_ad = false) override;
    bool is_leaving() const { return leaving_; }

    void ready() override;

    // The agent's figure, known to the art kit under its name.
    static const art::FigureDescription& figure();

private:
    void build_figure();
    void _play_sfx(int n);

    engine::AnimationPlayer* animation_ = nullptr;
    engine::AnimationPlayer* talk_ = nullptr;
    engine::AnimatedSprite* mouth_ = nullptr;
    std::vector<engine::AudioPlayer*> voices_;
    engine::AudioPlayer* footsteps_ = nullptr;
    std::unique_ptr<engine::Random> random_;
    bool leaving_ = false;
};

}  // namespace game
