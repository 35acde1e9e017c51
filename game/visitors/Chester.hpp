// Chester: a quiz master who comes to the window, says hello and asks six questions; a wrong answer
// ends the quiz, six right ones win his badge.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Math.hpp"
#include "engine/core/Random.hpp"
#include "game/Language.hpp"
#include "game/art/Figure.hpp"
#include "game/office/VisitorOps.hpp"

namespace engine {
class AnimatedSprite;
class AnimationPlayer;
class AudioPlayer;
}  // namespace engine

namespace game {

class Chester final : public Visitor {
public:
    Chester();

    static constexpr double VISIBLE_RATIO = 1.0;
    static constexpr engine::Vec2 CHAR_AT_SPAWN_POS{100, 240};
    static constexpr engine::Vec2 CHAR_AT_CENTER_WINDOW_POS{988, 240};
    static constexpr double TIME_ON_TWEEN = 1.5;
    static constexpr double SFX_ADJUTS_LEVEL = 10.0;
    static constexpr int LAST_TEXT = 8;

    int current_text_number = 0;
    bool is_question = false;
    bool is_last_text = false;
    bool flag_wrong_answer = false;
    bool speak_flag = true;
    bool is_evil = false;

    void ready() override;
    void change_current_text(int n) override;
    std::vector<std::string> get_text() override;
    void next_question() override;
    void test_answer(const std::string& answer, int question) override;
    int get_current_text_number() const override { return current_text_number; }
    bool get_if_is_last_text() const override { return is_last_text; }
    void play_random_sfx() override;
    void set_sfx_volume() override;
    void delete_visitor(bool skip_ad = false) override;
    void talk();
    void nightmare_mode() override;
    void _play_sfx(int n);

private:
    void _first_words();
    void _walk_to(engine::Vec2 to);
    void _close_mouth();

    std::unique_ptr<engine::Random> random_;
    engine::AnimationPlayer* animation_ = nullptr;
    engine::AnimationPlayer* talk_ = nullptr;
    engine::AnimatedSprite* mouth_ = nullptr;
    std::vector<engine::AudioPlayer*> voices_;
    engine::AudioPlayer* footsteps_ = nullptr;
    bool leaving_ = false;
};

// Chester's figure, for the game's figure registry, and his evil look on it.
const art::FigureDescription& chester_figure();
art::FigureState chester_night_look();

}  // namespace game
