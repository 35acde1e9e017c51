// Clown: the silent messenger of the desk's seventh paper. He walks to the window, has the office
// put the flyer on the desk, waits until it has been read and put away, and walks off.
#pragma once

#include "engine/core/Math.hpp"
#include "game/art/Figure.hpp"
#include "game/office/VisitorOps.hpp"

namespace engine {
class AnimationPlayer;
class AudioPlayer;
}  // namespace engine

namespace game {

class Clown final : public Visitor {
public:
    Clown();

    static constexpr engine::Vec2 CHAR_AT_SPAWN_POS{100, 280};
    static constexpr engine::Vec2 CHAR_AT_CENTER_WINDOW_POS{980, 280};
    static constexpr double TIME_ON_TWEEN = 1.5;
    static constexpr double SFX_ADJUTS_LEVEL = 10.0;

    void ready() override;
    void change_current_text(int) override {}  // he says nothing
    void set_sfx_volume() override;
    void delete_visitor(bool skip_ad = false) override;
    // His nightmare costume.
    void nightmare_mode() override;
    void _play_sfx(int n);

private:
    void _walk_to(engine::Vec2 to);

    engine::AnimationPlayer* animation_ = nullptr;
    engine::AudioPlayer* footsteps_ = nullptr;
    bool leaving_ = false;
};

// The clown's figure, for the game's figure registry, and his nightmare costume on it.
const art::FigureDescription& clown_figure();
art::FigureState clown_night_look();

}  // namespace game
