// Ghost: on a haunted night it comes to the window in place of everyone else, says its one line
// and waits until the door lets it in. Only a visit that ends through the door counts; after the
// third the night's own visitors come again.
#pragma once

#include <memory>

#include "engine/core/Math.hpp"
#include "engine/core/Random.hpp"
#include "game/art/Figure.hpp"
#include "game/residents/ResidentVisitor.hpp"

namespace game {

class Ghost final : public ResidentVisitor {
public:
    Ghost();

    static constexpr double VISIBLE_RATIO = 1.0;
    static constexpr engine::Vec2 CHAR_AT_CENTER_WINDOW_POS{990, 260};
    static constexpr engine::Vec2 CHAR_AT_DELETE_POS{1900, 260};
    static constexpr const char* TEXT_ENGLISH = "Three times. Three times. Three times.";
    static constexpr const char* TEXT_SPANISH = "Tres veces. Tres veces. Tres veces.";
    static constexpr const char* TEXT_CHINESE = "三次。三次。三次。";

    bool speak_flag = true;

    void ready() override;
    void process(double dt) override;
    // Whatever is asked, its one line.
    void change_current_text(int n) override;
    void play_random_sfx() override;
    // Its footsteps are as loud as its voice.
    void set_sfx_volume() override;
    void talk();
    // 0..3 one of its chords, 4 the footsteps.
    void _play_sfx(int n);

protected:
    void record_visit(bool walked_in) override;
    void on_voice_finished() override { play_random_sfx(); }

private:
    void _first_words();

    std::unique_ptr<engine::Random> random_;
    engine::AudioPlayer* voices_[4] = {};
};

// The ghost's figure, for the game's figure registry.
const art::FigureDescription& ghost_figure();

}  // namespace game
