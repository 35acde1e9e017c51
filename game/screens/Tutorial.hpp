// Tutorial (scene 3): the D.D.D.'s instruction film for the new doorman: an old-film countdown, the
// logo, nineteen typed lines over simple animated pictures, a shock of eyes, and Henry, doorman of
// the month. Then the day office (or 0.5 s after Skip).
#pragma once

#include <memory>
#include <string>

#include "engine/core/Node2D.hpp"
#include "engine/core/Random.hpp"
#include "game/screens/ScreenKit.hpp"
#include "game/state/loading_screen.hpp"

namespace engine {
class AnimatedSprite;
class Button;
class Label;
class Timer;
}  // namespace engine

namespace game {

class Global;

class Tutorial final : public engine::Node2D {
public:
    Tutorial();

    static constexpr double CHAR_READ_RATE = 0.03;
    static constexpr double TIME_BETWEEN_TEXT = 4.0;
    static constexpr double TIME_BETWEEN_TEXT_ON_OFFICE_VISIBLE = 6.5;
    static constexpr double TWEEN_TIME = 0.3;
    static constexpr double LOGO_TWEEN_TIME = 0.5;
    static constexpr double VISIBLE_RATIO = 1.0;
    static constexpr int OFFICE_SCENE = scene_number::OFFICE;
    static constexpr const char* SKIP_ENGLISH = "Skip";
    static constexpr const char* SKIP_SPANISH = "Omitir";
    static constexpr const char* SKIP_CHINESE = "跳过场景";
    // How long the scene's own timers run.
    static constexpr double COUNT_LOOP_TIME = 1.0;
    static constexpr double LETTERS_TIME = 0.35;
    static constexpr double WHITE_NOISE_TIME = 0.08;
    static constexpr double TRIPO_TIME = 2.5;
    static constexpr double TRIPO_NOISE_OFF_TIME = 0.35;
    static constexpr double TRIPO_NOISE_ON_TIME = 0.12;

    int number_show = 5;
    int n_text = 0;
    std::string text = " ";

    void ready() override;
    void process(double dt) override;

    void _on_count_animation_looped();
    void _on_timer_timeout();
    void _on_timer_white_noise_timeout();
    void _on_timer_between_text_timeout();
    void _on_timer_tripo_timeout();
    void _on_timer_tripo_noise_on_timeout();
    void _on_timer_tripo_noise_timeout();
    void _on_skip_pressed();
    void _on_voice_finished();

    void _play_sfx(int n);
    void _text_selection(int n);
    void add_text();
    // The pause after a line typed in `typing` seconds (the language and the office diagram decide).
    static double pause_after(int language, double typing, bool office_shown);

private:
    void build();
    void _ddd_logo();
    void _tripo_show();
    void _mark_animation();
    void _leave();
    void _voice();
    void _play_random_sfx();
    void _caption(engine::Node2D& caption);
    void _later(double seconds, std::function<void()> fn);
    Global& global() const;

    std::unique_ptr<engine::Random> rng_;
    screens::SfxTable sfx_;
    screens::SceneExit exit_;
    engine::Label* label_ = nullptr;
    engine::Node2D* text_panel_ = nullptr;
    engine::Node2D* mark_ = nullptr;
    bool mark_moving_ = false;
};

}  // namespace game
