// The night office's side of the card game against the clown: the Yes/No panel, the impaled figure,
// the clearing of the desk, the rules speech, the deals, the player's six card buttons with the deck
// and the two views, the clown's timed moves, the score and the hand-over at the end of the match.
//
// The game's state is one phase value, so the question, the acceptance line, the clearing of the desk,
// the rules and the rounds never overlap: every step checks the phase it belongs to, clearing the desk
// stops the text pacing, and every delayed step of the game is owned by this node, so that cancelling
// its delays cancels them all. The Yes/No panel is hidden on every way out of the question.
#pragma once

#include <array>
#include <memory>

#include "engine/core/Node2D.hpp"
#include "game/cardgame/CardGame.hpp"

namespace engine {
class AnimationPlayer;
class Button;
class Label;
class Random;
class Sprite;
}  // namespace engine

namespace game {

class Clownba;

// What the card table needs of the night office.
class CardTableHost {
public:
    virtual ~CardTableHost() = default;
    virtual void play_sfx(int n) = 0;
    // Shows the clown's current lines through the dialogue box.
    virtual void text_selection() = 0;
    // Ends the speech under way at once (its pause and the lines still to come).
    virtual void stop_speech() = 0;
    // Puts the desk away for the match: papers closed, the desk's controls, the phone and the door
    // panel hidden.
    virtual void clear_desk_for_cards() = 0;
    virtual void show_skip(bool visible) = 0;
    // The clown at the window, or null.
    virtual Clownba* clownba() const = 0;
    // The office's random draws (tests script them).
    virtual engine::Random& draws() = 0;
};

enum class CardPhase {
    Away,           // no card-game clown at the window yet
    Asking,         // his question is being said
    Panel,          // the Yes/No panel waits
    Refused,        // No: he waits, sad, for the agency
    Impaled,        // the agency's visit: the impaled figure speaks, then he comes back
    Accepting,      // his agreement line
    Clearing,       // the desk is being cleared (3 s)
    Rules,          // the rules speech
    Playing,        // a round is under way
    BetweenRounds,  // his announcement of the next round
    Won,            // the player took two rounds: farewell, goodbye, he leaves
    Lost,           // he took two rounds: his kill
};

class CardTable final : public engine::Node2D {
public:
    explicit CardTable(CardTableHost& host);

    static constexpr double CLEAN_STEP = 1.5;    // each of the clearing's two waits
    static constexpr double CLOWN_THINKS = 1.0;  // each wait of his move
    static constexpr double BETWEEN_ROUNDS = 0.5;
    static constexpr double IMPALED_SPEAKS = 1.0, RETURN_AFTER_IMPALED = 0.5;
    static constexpr double CARD_LIFT = 150;

    // Adds the game's nodes under the office (its camera, background and work area).
    void build(engine::Node2D& office);
    void set_language(int language);

    CardPhase phase() const { return phase_; }
    const cardgame::CardGame& game() const { return *game_; }
    bool is_clownba_question = false;
    bool clownba_clean = false;
    bool can_start = false;

    // --- the night office's text pacing and cleaning ---
    void reset_var_is_clownba_question(bool value);
    // When the clown's speech has ended: true when the step is this table's and the dialogue box must
    // stay (the Yes/No panel comes, or the impaled figure closes its mouth).
    bool keeps_speech_box();
    // Once the box is hidden: the next deal when his announcement of it has ended.
    void after_speech();
    // Skip or the rules' last line while the rules are under way; false outside the rules.
    bool end_rules();
    // The agency's visit for the clown (the office has moved him off and turned the alarm off): the
    // impaled figure speaks his report, then he comes back.
    void impale();
    // His farewell after a lost match has been shown: his hand goes, and his goodbye.
    void end_card_game();

    // The pause: the hand and table views go, remembered, and come back on Continue (unless the game
    // has opened one of them again meanwhile).
    void hide_for_pause();
    void show_after_pause();
    bool cards_flag = false, cards_table_flag = false;

    // --- the clown's calls ---
    void clean_table();

    // --- the player's controls ---
    void _on_yes_button_pressed();
    void _on_no_button_pressed();
    void _on_impaled_animation_finished();
    void _on_hand_button_pressed();
    void _on_table_button_pressed();
    void _on_deck_pressed();
    void _on_card_pressed(int slot);
    void _on_card_mouse_entered(int slot);
    void _on_card_mouse_exited(int slot);

private:
    void _show_rules();
    void skip_rules();
    void _start_card_game();
    void _restart_card_game(bool value);
    void _show_slot(int slot);
    void _lift_card(int slot, bool up);
    void _show_top_card();
    void _set_play_cards();
    void test_game_state();
    void _clown_ai();
    void _after_clown_move();
    void _round_taken(cardgame::Side taker);
    void _hide_panel();
    void _answer(bool yes);
    engine::Node2D& _node(const char* path) const;

    CardTableHost& host_;
    engine::Node2D* office_ = nullptr;
    CardPhase phase_ = CardPhase::Away;
    std::unique_ptr<cardgame::CardGame> game_;
    std::array<engine::Button*, cardgame::HAND_LIMIT> card_buttons_{};
    engine::Sprite* top_card_ = nullptr;
    engine::Button* deck_ = nullptr;
    engine::Label* score_ = nullptr;
    engine::AnimationPlayer* impaled_talk_ = nullptr;
};

}  // namespace game
