// The language choice: the first screen of a fresh install. The player picks English, Spanish or
// Simplified Chinese; the choice is saved with the other settings and the warning screen follows.
#pragma once

#include "engine/core/Node2D.hpp"
#include "game/Language.hpp"
#include "game/screens/ScreenKit.hpp"
#include "game/state/loading_screen.hpp"

namespace game::screens {

class Language final : public engine::Node2D {
public:
    static constexpr int WARNING_SCENE = scene_number::WARNING;
    static constexpr double LEAVE_DELAY = 0.5;

    Language();
    void ready() override;

    void _set_sound_music_level();
    void _play_sfx(int n) { sfx_.play(n); }
    void _on_english_pressed() { choose(ENGLISH_VALUE); }
    void _on_spanish_pressed() { choose(SPANISH_VALUE); }
    void _on_s_chinese_pressed() { choose(CHINESE_VALUE); }

private:
    void build_scene();
    void choose(int language);

    SfxTable sfx_;
    SceneExit exit_;
};

}  // namespace game::screens
