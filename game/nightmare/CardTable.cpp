// The card table's flow: invitation, clearing, rules, rounds and the end of the match.
#include "game/nightmare/CardTable.hpp"

#include "engine/core/SceneTree.hpp"
#include "engine/nodes/AnimationPlayer.hpp"
#include "engine/nodes/Button.hpp"
#include "engine/nodes/Label.hpp"
#include "engine/nodes/Sprite.hpp"
#include "game/art/CardPictureNames.hpp"
#include "game/state/Global.hpp"
#include "game/visitors/Clownba.hpp"
#include "game/visitors/Clownba_lines.hpp"

namespace game {

using cardgame::Next;
using cardgame::Side;

namespace {

constexpr int SOUND_PAPER = 4, SOUND_FOLDER = 5;
constexpr engine::Color DIMMED{0.62, 0.62, 0.6, 1};

}  // namespace

CardTable::CardTable(CardTableHost& host) : engine::Node2D("Card_Game"), host_(host) {}

// Paths passed here start at office_, not at this node, so "Camera/Text" means the office's own
// speech box.
engine::Node2D& CardTable::_node(const char* path) const { return office_->get<engine::Node2D>(path); }

// Setting the flag moves the phase on only from Away. In a later phase the flag changes but the
// game stays where it is, and passing false never takes a phase back.
void CardTable::reset_var_is_clownba_question(bool value) {
    is_clownba_question = value;
    if (value && phase_ == CardPhase::Away) phase_ = CardPhase::Asking;
}

// Tells the caller whether the speech box must stay open. The question branch fires once, because
// it moves the phase from Asking to Panel; a further call falls through to the Impaled check,
// which answers true for as long as that picture is up.
bool CardTable::keeps_speech_box() {
    if (is_clownba_question && phase_ == CardPhase::Asking) {
        host_.stop_speech();
        _node("Camera/Text").visible = true;
        _node("Camera/Clownba_Question").visible = true;
        phase_ = CardPhase::Panel;
        return true;
    }
    if (_node("Impaled").visible) {
        host_.stop_speech();
        _node("Camera/Text").visible = true;
        impaled_talk_->play("CLOSE");
        return true;
    }
    return false;
}

// The next deal waits for two things: the pause set in _round_taken, which raises can_start, and
// the end of a speech, which leads here. The flag is lowered before dealing so that one pause
// gives one deal.
void CardTable::after_speech() {
    if (can_start && phase_ == CardPhase::BetweenRounds) {
        can_start = false;
        // Parity of the game number picks the opening: 2 passes true and the table state is judged
        // first, 3 passes false and the player's hand opens.
        _restart_card_game(game_->game_number % 2 == 0);
    }
}

void CardTable::_hide_panel() {
    _node("Camera/Clownba_Question").visible = false;
    is_clownba_question = false;
}

void CardTable::_on_yes_button_pressed() { _answer(true); }

void CardTable::_on_no_button_pressed() { _answer(false); }

// Leaving Panel at once makes a second click, on either button, do nothing. A yes must end in
// Accepting, the one phase from which clean_table will start.
void CardTable::_answer(bool yes) {
    if (phase_ != CardPhase::Panel) return;
    _node("Camera/Text").visible = false;
    _hide_panel();
    phase_ = yes ? CardPhase::Accepting : CardPhase::Refused;
    Clownba* clown = host_.clownba();
    if (clown && yes) clown->yes_option();
    if (clown && !yes) clown->no_option();
}

// The test relies on the order in which CardPhase declares its values: phases after Impaled refuse
// the call, while Impaled and those before it let it through.
void CardTable::impale() {
    Clownba* clown = host_.clownba();
    if (!clown || phase_ > CardPhase::Impaled) return;
    // The agency may come while the question or the panel is still up: both go.
    host_.stop_speech();
    _hide_panel();
    phase_ = CardPhase::Impaled;
    clown->eyes_normal->visible = true;
    clown->eyes_sad->visible = false;
    _node("Impaled").visible = true;
    tree()->after(*this, IMPALED_SPEAKS, [this] {
        // The clown is looked up again here and in the other delayed steps, since he may be gone
        // by the time the delay runs out.
        Clownba* c = host_.clownba();
        if (!c) return;
        impaled_talk_->play("TALKING");
        c->impaled_text();
        host_.text_selection();
    });
}

void CardTable::_on_impaled_animation_finished() {
    if (phase_ != CardPhase::Impaled) return;
    _node("Impaled").visible = false;
    _node("Camera/Text").visible = false;
    // The phase remains Impaled during this wait, so clean_table still refuses. It turns to
    // Accepting just before the clown walks, even if there is no clown left to walk.
    tree()->after(*this, RETURN_AFTER_IMPALED, [this] {
        phase_ = CardPhase::Accepting;
        if (Clownba* clown = host_.clownba()) clown->walk();
    });
}

// Remembers which of the two card views was up before hiding both. A second call without
// show_after_pause in between would record both as hidden and lose the view.
void CardTable::hide_for_pause() {
    auto& hand = _node("Camera/Cards");
    auto& table = _node("Background/Work_Area/Cards");
    cards_flag = hand.visible;
    cards_table_flag = table.visible;
    hand.visible = table.visible = false;
}

void CardTable::show_after_pause() {
    auto& hand = _node("Camera/Cards");
    auto& table = _node("Background/Work_Area/Cards");
    // The saved view comes back only if both are still hidden. If something has opened one of them
    // meanwhile, that one stands and the saved flags are simply dropped.
    if (!hand.visible && !table.visible) {
        hand.visible = cards_flag;
        table.visible = cards_table_flag;
    }
    cards_flag = cards_table_flag = false;
}

void CardTable::clean_table() {
    if (phase_ != CardPhase::Accepting) return;
    phase_ = CardPhase::Clearing;
    // The acceptance line's pause must not run out into a deal, nor any earlier step of the game.
    host_.stop_speech();
    // This has to come before the delay below is set, or it would cancel the clearing itself.
    tree()->cancel_delays_of(*this);
    tree()->after(*this, CLEAN_STEP, [this] {
        host_.play_sfx(SOUND_FOLDER);
        host_.play_sfx(SOUND_PAPER);
        host_.clear_desk_for_cards();
        clownba_clean = true;
        _node("Background/Work_Area/Rules").visible = true;
        _node("Background/Work_Area/Cards").visible = true;
        _node("Background/Work_Area/Card_pool").visible = true;
        // The second step is nested in the first, so the briefing begins two CLEAN_STEPs after the
        // call, with the desk already cleared.
        tree()->after(*this, CLEAN_STEP, [this] {
            host_.show_skip(true);
            _show_rules();
        });
    });
}

void CardTable::_show_rules() {
    Clownba* clown = host_.clownba();
    if (!clown) return;
    phase_ = CardPhase::Rules;
    clown->change_current_text(clownba::RULES);
    host_.text_selection();
}

// Returns true only when it was the briefing that ended, so a caller can tell that the call was
// used. In any other phase nothing changes.
bool CardTable::end_rules() {
    if (phase_ != CardPhase::Rules) return false;
    phase_ = CardPhase::Playing;
    skip_rules();
    return true;
}

void CardTable::skip_rules() {
    // Nothing reads the briefing's flag until the first round is scored, which clears it anyway.
    Global::of(*this).start_tutorial = false;
    host_.stop_speech();
    host_.show_skip(false);
    _node("Background/Work_Area/Cards/Button").visible = true;
    _node("Background/Work_Area/Cards/Border2").visible = true;
    _start_card_game();
}

void CardTable::_start_card_game() {
    Clownba* clown = host_.clownba();
    if (!clown) return;
    phase_ = CardPhase::Playing;
    // A fresh CardGame replaces any earlier one, so scores and hands from a former match do not
    // carry over.
    game_ = std::make_unique<cardgame::CardGame>(host_.draws());
    clown->show_cards();
    game_->deal_first();
    // Goes through all slots, not just the dealt ones, because _show_slot is also what hides the
    // empty ones.
    for (int slot = 0; slot < cardgame::HAND_LIMIT; ++slot) _show_slot(slot);
    _show_top_card();
    _on_hand_button_pressed();
}

void CardTable::_restart_card_game(bool value) {
    Clownba* clown = host_.clownba();
    if (!clown) return;
    phase_ = CardPhase::Playing;
    // Takes away one shown card for each left in the clown's hand, then adds the new deal: with 3
    // left, three calls of -1 and then DEALT_CARDS calls of 1. The count must be read before
    // deal_next changes the hand.
    for (size_t i = 0; i < game_->clown_cards.size(); ++i) clown->card_check(-1);
    for (int i = 0; i < cardgame::DEALT_CARDS; ++i) clown->card_check(1);
    game_->deal_next(value);
    for (int slot = 0; slot < cardgame::HAND_LIMIT; ++slot) _show_slot(slot);
    _show_top_card();
    if (value)
        test_game_state();
    else
        _on_hand_button_pressed();
}

void CardTable::_show_slot(int slot) {
    engine::Button& b = *card_buttons_[static_cast<size_t>(slot)];
    const cardgame::Card& card = game_->slots[static_cast<size_t>(slot)];
    b.visible = card.value != cardgame::EMPTY_SLOT;
    const std::string face = art::pictures::card_face(card.value, card.palo);
    // With no face name the old texture stays.
    if (!face.empty()) b.get<engine::Sprite>("Face").texture = face;
    _lift_card(slot, false);
}

void CardTable::_lift_card(int slot, bool up) {
    auto& face = card_buttons_[static_cast<size_t>(slot)]->get<engine::Sprite>("Face");
    // Raised, the face sits at CARD_H / 2; at rest CARD_LIFT is added to that.
    face.position.y = (up ? 0 : CARD_LIFT) + art::pictures::CARD_H / 2.0;
}

void CardTable::_show_top_card() {
    const std::string face = art::pictures::card_face(game_->top_card_value, game_->top_card_palo);
    if (!face.empty()) top_card_->texture = face;
}

void CardTable::_set_play_cards() {
    for (int slot = 0; slot < cardgame::HAND_LIMIT; ++slot) {
        engine::Button& b = *card_buttons_[static_cast<size_t>(slot)];
        b.disabled = !game_->slot_playable(slot);
        // A card that may not be laid lies dimmed.
        b.get<engine::Sprite>("Face").modulate = b.disabled ? DIMMED : engine::Color{1, 1, 1, 1};
    }
}

void CardTable::_on_hand_button_pressed() {
    if (phase_ != CardPhase::Playing || game_->clown_turn) return;
    host_.play_sfx(SOUND_PAPER);
    _node("Background/Work_Area/Cards").visible = false;
    _node("Camera/Cards").visible = true;
    _set_play_cards();
}

void CardTable::_on_card_pressed(int slot) {
    // Playability is asked of the game again here, not left to the button's disabled state.
    if (phase_ != CardPhase::Playing || game_->clown_turn || !game_->slot_playable(slot)) return;
    host_.play_sfx(SOUND_PAPER);
    engine::Button& b = *card_buttons_[static_cast<size_t>(slot)];
    b.disabled = true;
    b.visible = false;
    game_->play_slot(slot);
    // Reads the top card from the game, so it must follow play_slot.
    _show_top_card();
    _on_table_button_pressed();
}

void CardTable::_on_table_button_pressed() {
    if (phase_ != CardPhase::Playing) return;
    host_.play_sfx(SOUND_PAPER);
    _node("Background/Work_Area/Cards").visible = true;
    _node("Camera/Cards").visible = false;
    auto& see_cards = _node("Background/Work_Area/Cards/Button");
    auto& border = _node("Background/Work_Area/Cards/Border2");
    if (!game_->clown_turn && game_->can_play_card()) {
        // The deck is locked while the player holds a card that can be laid: drawing is no way
        // around a playable hand.
        deck_->disabled = true;
        see_cards.visible = border.visible = true;
    } else if (!game_->clown_turn && game_->cards_left < cardgame::HAND_LIMIT) {
        // Nothing can be laid but there is room, for example HAND_LIMIT - 1 cards: the deck opens.
        deck_->disabled = false;
        see_cards.visible = true;
    } else {
        // The clown's turn, or a full hand with nothing to lay: the player passes.
        game_->clown_turn = true;
        see_cards.visible = border.visible = false;
        deck_->disabled = true;
        test_game_state();
    }
}

void CardTable::_on_deck_pressed() {
    if (phase_ != CardPhase::Playing || game_->clown_turn || deck_->disabled) return;
    const int slot = game_->add_card();
    // A negative slot means no card was added. The hand opens either way, which judges each slot
    // again, the new card included.
    if (slot >= 0) _show_slot(slot);
    _on_hand_button_pressed();
}

void CardTable::_on_card_mouse_entered(int slot) {
    // Lowers all the other cards too, so just one is raised even if the pointer enters a card
    // before leaving its neighbour.
    for (int s = 0; s < cardgame::HAND_LIMIT; ++s) _lift_card(s, s == slot);
}

void CardTable::_on_card_mouse_exited(int slot) { _lift_card(slot, false); }

void CardTable::test_game_state() {
    if (phase_ != CardPhase::Playing) return;
    const cardgame::Verdict v = game_->test_game_state();
    // The next step is copied into the lambda because the verdict is a local that is gone when a
    // delayed go_on runs. The clown's forced draw does not change that step.
    auto go_on = [this, next = v.next] {
        switch (next) {
            case Next::ClownMoves:
                _clown_ai();
                break;
            case Next::PlayerMoves:
                _on_hand_button_pressed();
                break;
            case Next::PlayerTakesRound:
                _round_taken(Side::Player);
                break;
            case Next::ClownTakesRound:
                _round_taken(Side::Clown);
                break;
        }
    };
    if (!v.clown_draws_first) return go_on();
    // The player laid the clown card: he must draw first.
    if (Clownba* clown = host_.clownba()) clown->angry();
    tree()->after(*this, CLOWN_THINKS, [this, go_on] {
        host_.play_sfx(SOUND_PAPER);
        game_->clown_draw();
        if (Clownba* clown = host_.clownba()) clown->card_check(1);
        go_on();
    });
}

void CardTable::_clown_ai() {
    tree()->after(*this, CLOWN_THINKS, [this] {
        Clownba* clown = host_.clownba();
        if (!clown || phase_ != CardPhase::Playing) return;
        // The move is already carried out in the game when this returns; the switch below only
        // shows it through sounds, faces and cards.
        const cardgame::ClownPlay play = game_->clown_move();
        switch (play.move.action) {
            case cardgame::ClownAction::DeadlockJack:
                break;
            case cardgame::ClownAction::Pass:
                clown->sad();
                break;
            case cardgame::ClownAction::Draw:
                clown->sad();
                host_.play_sfx(SOUND_PAPER);
                clown->card_check(1);
                break;
            case cardgame::ClownAction::LayClownCard:
            case cardgame::ClownAction::Lay:
                host_.play_sfx(SOUND_PAPER);
                clown->card_check(-1);
                _show_top_card();
                if (play.laughs) clown->laugh();
                if (play.player_drew_slot >= 0) _show_slot(play.player_drew_slot);
                // A laid card skips the face-restoring delay: one more CLOWN_THINKS passes before
                // the state is judged, against two when he could not lay.
                return _after_clown_move();
        }
        // He could not lay: his face comes back after a second, and the turn goes on after another.
        tree()->after(*this, CLOWN_THINKS, [this] {
            if (Clownba* c = host_.clownba()) c->restart_face();
            _after_clown_move();
        });
    });
}

// Closes the loop of play: each clown move leads back to test_game_state, which names who goes
// next.
void CardTable::_after_clown_move() {
    tree()->after(*this, CLOWN_THINKS, [this] { test_game_state(); });
}

void CardTable::_round_taken(Side taker) {
    Clownba* clown = host_.clownba();
    if (!clown) return;
    // Scoring comes first, since the label and the match state below both depend on it.
    const cardgame::RoundScore s = game_->score_round(taker);
    score_->text = game_->score_label();
    _node("Camera/Cards").visible = false;
    _node("Background/Work_Area/Cards").visible = true;
    _node("Background/Work_Area/Cards/Button").visible = false;
    _node("Background/Work_Area/Cards/Border2").visible = false;
    deck_->disabled = true;
    if (s.state == cardgame::MatchState::PlayerWon) {
        phase_ = CardPhase::Won;
        clown->defeat();
    } else if (s.state == cardgame::MatchState::ClownWon) {
        phase_ = CardPhase::Lost;
        clown->winner();
    } else {
        phase_ = CardPhase::BetweenRounds;
        Global::of(*this).start_tutorial = false;
        tree()->after(*this, BETWEEN_ROUNDS, [this, s] {
            if (Clownba* c = host_.clownba()) c->new_game(s.clown_opens_next, s.player_took_last);
            // Raised only after the clown has been given his line for the new round, so a speech
            // that ends earlier cannot trigger the deal.
            can_start = true;
        });
    }
}

void CardTable::end_card_game() {
    Clownba* clown = host_.clownba();
    // Only a match the player won gets this farewell; after Lost the call does nothing.
    if (!clown || phase_ != CardPhase::Won) return;
    for (size_t i = 0; i < game_->clown_cards.size(); ++i) clown->card_check(-1);
    // Cleared after the loop, which needs the hand's size to know how many shown cards to take
    // away.
    game_->clown_cards.clear();
    clown->change_current_text(clownba::GOODBYE);
    clown->almost_last_text = false;
    host_.text_selection();
}

}  // namespace game
