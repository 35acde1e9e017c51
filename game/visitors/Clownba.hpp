// Clownba: the card-game clown who closes every night. He walks to the window and asks whether the
// player wants to play a game; after Yes (or after the agency has been called on him and he has come
// back) he has the office clear the desk, explains the rules and plays a best-of-three match, showing
// his hand and reacting with face and voice. Beaten, he says farewell and walks off; winning, he has
// the office end the night with his kill.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/Math.hpp"
#include "engine/core/Random.hpp"
#include "game/art/Figure.hpp"
#include "game/office/VisitorOps.hpp"

namespace engine {
class AnimatedSprite;
class AnimationPlayer;
class AudioPlayer;
}  // namespace engine

namespace game {

// What the card-game clown asks of the night office besides the usual visitor calls.
class ClownbaHost {
public:
    virtual ~ClownbaHost() = default;
    // Whether his current lines are his yes/no question (with every get_text()).
    virtual void reset_var_is_clownba_question(bool value) = 0;
    // Once a visit, when his agreement line has been fully shown: clear the desk for the match.
    virtual void clean_table() = 0;
    // He has won the match: the night ends with his kill.
    virtual void kill_by_clown() = 0;
};

class Clownba final : public Visitor {
public:
    Clownba();

    static constexpr double VISIBLE_RATIO = 1.0;
    static constexpr engine::Vec2 CHAR_AT_SPAWN_POS{100, 280};
    static constexpr engine::Vec2 CHAR_AT_CENTER_WINDOW_POS{980, 280};
    static constexpr double TIME_ON_TWEEN = 1.5;
    static constexpr double SFX_ADJUTS_LEVEL = 10.0;
    static constexpr int CARD_SPRITES = 6;

    // --- fields (start values of every visit) ---
    bool is_question = false;
    bool is_impaled_text = false;
    bool speak_flag = true;
    bool speak_flag_2 = false;
    bool is_last_text = false;
    bool is_table_empty = false;
    bool almost_last_text = false;
    engine::Node2D* eyes_normal = nullptr;
    engine::Node2D* eyes_sad = nullptr;

    void ready() override;
    // The walk to the window: the first from the spawn point, a return after the agency with two
    // honks first.
    void walk();
    void change_current_text(int n) override;
    std::vector<std::string> get_text() override;
    void play_random_sfx() override;
    void set_sfx_volume() override;
    void talk();
    void yes_option();
    void no_option();
    void impaled_text();
    void show_cards();
    // One of his hand sprites shown (n >= 0) or hidden (n < 0), filling from the middle outward.
    void card_check(int n);
    void sad();
    void angry();
    void laugh();
    void restart_face();
    // The next round's announcement: he opens it (`value`), the player took the last (`emotion`).
    void new_game(bool value, bool emotion);
    void defeat();
    void winner();
    // He leaves after "See you later." (once).
    void delete_visitor(bool skip_ad = false) override;
    void _play_sfx(int n);

    // How many of his hand sprites show.
    int cards_shown() const;
    bool arrived() const { return arrived_; }

private:
    void _walk_to(engine::Vec2 to, bool then_arrive);
    void _at_window();
    void _next_text(int n);
    void _show_eyes(engine::Node2D* which);
    void _mouth(const char* animation);
    ClownbaHost* _host() const;

    std::unique_ptr<engine::Random> random_;
    engine::AnimationPlayer* animation_ = nullptr;
    engine::AnimationPlayer* talk_ = nullptr;
    engine::AnimatedSprite* mouth_ = nullptr;
    engine::Node2D* eyes_angry_ = nullptr;
    std::array<engine::Node2D*, CARD_SPRITES> cards_{};
    std::vector<engine::AudioPlayer*> sfx_;  // by his sound number 0 to 8
    bool arrived_ = false;
    bool leaving_ = false;
};

// The card-game clown's figure, for the game's figure registry.
const art::FigureDescription& clownba_figure();

}  // namespace game
