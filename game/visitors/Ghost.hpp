// Ghost: on a haunted night it comes to the window in place of everyone else, says its one line
// and waits until the door lets it in. Only a visit that ends through the door counts; after the
// third the night's own visitors come again.
#pragma once

#include "engine/core/Math.hpp"
#include "game/art/Figure.hpp"
#include "game/visitors/WindowVisitor.hpp"

namespace game {

class Ghost final : public WindowVisitor {
public:
    Ghost();

    static constexpr engine::Vec2 CHAR_AT_CENTER_WINDOW_POS{990, 260};
    static constexpr engine::Vec2 CHAR_AT_DELETE_POS{1900, 260};
    static constexpr const char* TEXT_ENGLISH = "Three times. Three times. Three times.";
    static constexpr const char* TEXT_SPANISH = "Tres veces. Tres veces. Tres veces.";
    static constexpr const char* TEXT_CHINESE = "三次。三次。三次。";

    // Whatever is asked, its one line.
    void change_current_text(int n) override;
    // Its footsteps are as loud as its voice.
    void set_sfx_volume() override;
    void talk();
    // 0..3 one of its chords, 4 the footsteps.
    void _play_sfx(int n);

protected:
    void record_visit(bool walked_in) override;
    void _first_words() override;
    void _voice(int n) override { _play_sfx(n); }
    void _talking(bool on) override;

private:
    engine::AudioPlayer* voices_[4] = {};
};

// The ghost's figure, for the game's figure registry.
const art::FigureDescription& ghost_figure();

}  // namespace game
