// The D.D.D.'s films: one player for every film, one script per film. The player runs the old-film
// countdown, the logo, the grain, the strip, the white noise, the typing and its voice babble, the
// shock picture after the first line, the two closing captions about Henry and Skip; the script
// gives the lines, the pictures and what each step does. The day's film (scene 3, DAY_FILM) shows
// nineteen lines and a shock of eyes, then the day office; the nightmare film (scene 9) is its twin.
#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>

#include "engine/core/Node2D.hpp"
#include "engine/core/Random.hpp"
#include "game/Language.hpp"
#include "game/screens/ScreenKit.hpp"
#include "game/state/loading_screen.hpp"

namespace engine {
class AnimatedSprite;
class Button;
class Label;
class Timer;
class Tween;
}  // namespace engine

namespace game {

class Global;
class Tutorial;

// What one film is: its lines, its pictures, its steps, where it leaves for.
struct FilmScript {
    const char* node_name;
    int office_scene;      // the scene the film leaves for
    int end_step;          // the step that leaves at once; a step above it leaves too
    int text_panel_until;  // steps below this show the text panel
    const char* music;
    const char* shock;  // the picture shown for Timer_Tripo's length at step 1, under the film
    // Adds the film's pictures under `logos` and its shock picture (hidden) under the film.
    std::function<void(Tutorial& film, engine::Node2D& logos)> build;
    // Step n of the film (the line, the voice, the pictures).
    std::function<void(Tutorial& film, int n)> step;
    // The pause after a line typed in `typing` seconds, counted from the start of the typing.
    std::function<double(const Tutorial& film, int language, double typing)> pause;
};

// The day's film.
extern const FilmScript DAY_FILM;

class Tutorial final : public engine::Node2D {
public:
    explicit Tutorial(const FilmScript& script = DAY_FILM);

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
    // Sound numbers of the films.
    static constexpr int SFX_SELECT = 0, SFX_ACCEPT = 1, SFX_INTERFERENCE = 2, SFX_FILM_NOISE = 3,
                         SFX_PIP = 4, SFX_TRYPO = 5, SFX_VOICE_FIRST = 6, SFX_VOICE_LAST = 9,
                         SFX_DDD_VOICE = 10;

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

    // --- what the scripts use ---
    const FilmScript& script() const { return script_; }
    // Line k (from 1) of `lines` in the player's language becomes the text typed next.
    void line(std::span<const Texts> lines, int k);
    // The text and the label become a single blank.
    void blank_line();
    // A picture under Logos.
    engine::Node2D& picture(const std::string& name);
    std::shared_ptr<engine::Tween> tween();
    void _later(double seconds, std::function<void()> fn);
    void _voice();
    void _caption(engine::Node2D& caption);
    // Step 1: the shock picture for Timer_Tripo's length (`shown` false keeps it hidden but the time).
    void show_shock(bool shown);
    void _leave();
    // The closing steps every film shares, from two before its end step: the two captions about
    // Henry, then the interference and the exit; a step outside the film leaves too.
    void closing_step(int n);
    engine::Node2D& text_panel() const { return *text_panel_; }
    engine::Random& rng() const { return *rng_; }
    Global& global() const;

private:
    void build();
    void _ddd_logo();
    void _mark_animation();
    void _play_random_sfx();

    const FilmScript& script_;

    std::unique_ptr<engine::Random> rng_;
    screens::SfxTable sfx_;
    screens::SceneExit exit_;
    engine::Label* label_ = nullptr;
    engine::Node2D* text_panel_ = nullptr;
    engine::Node2D* mark_ = nullptr;
    bool mark_moving_ = false;
};

}  // namespace game
