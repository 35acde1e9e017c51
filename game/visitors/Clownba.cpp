/*
 * Plays a card-game opponent at the window: his walks, lines, faces, hand of cards and sounds.
 * change_current_text() sets the text and the flags that steer him, and text_selection() then asks
 * the office to present it. Each finished voice returns to play_random_sfx(), which speaks on
 * until the text is fully shown, then clears the table once or sends him off after a last text.
 * Timed steps run as delays on the scene tree, so delete_visitor() cancels them before it starts
 * the walk away.
 */
#include "game/visitors/Clownba.hpp"

#include "engine/core/SceneTree.hpp"
#include "engine/nodes/AnimatedSprite.hpp"
#include "engine/nodes/AnimationPlayer.hpp"
#include "engine/nodes/AudioPlayer.hpp"
#include "engine/nodes/Sprite.hpp"
#include "game/Language.hpp"
#include "game/art/CardPictureNames.hpp"
#include "game/art/FigureNodes.hpp"
#include "game/sound/SoundNames.hpp"
#include "game/state/Global.hpp"
#include "game/visitors/Clownba_lines.hpp"
#include "game/visitors/VisitorMotion.hpp"

namespace game {

namespace {

// His sounds by number: footsteps, four voices, sad voice, laughter, honk, and the angry voice for
// any other number.
enum Sfx { FOOTSTEPS = 0, VOICE_1 = 1, VOICE_4 = 4, SAD = 5, LAUGHTER = 6, HONK = 7, ANGRY = 8 };

// FACE_RESET must not be longer than DEFEAT_STEP: defeat() relies on the face being reset before
// it brings back the sad eyes.
constexpr double HONK_GAP = 0.5, BEFORE_RETURN_WALK = 1.0, FIRST_WORDS_DELAY = 0.5, FACE_RESET = 1.0;
constexpr double ANNOUNCEMENT_DELAY = 2.5, DEFEAT_STEP = 1.0, GAME_OVER_DELAY = 2.5, KILL_DELAY = 3.0;
constexpr double LEAVE_DELAY = 3.0;

// The six hand sprites fanned in front of his chest, Card01 to Card06 from left to right; the order
// they are shown and hidden in makes the fan grow from the middle outward.
constexpr engine::Vec2 CARD_PLACES[6] = {{-120, 18}, {-72, 4}, {-24, -2}, {24, -2}, {72, 4}, {120, 18}};
constexpr double CARD_TURNS[6] = {-21, -13, -5, 5, 13, 21};
// This is SHOW_ORDER read backwards, so a hide undoes the latest show. Under card_check() the
// visible cards stay the first entries of SHOW_ORDER, as the starting four, Card01 to Card04,
// already are.
constexpr int HIDE_ORDER[6] = {5, 4, 3, 0, 1, 2};  // Card06, Card05, Card04, Card01, Card02; else Card03
constexpr int SHOW_ORDER[6] = {2, 1, 0, 3, 4, 5};  // Card03, Card02, Card01, Card04, Card05; else Card06

}  // namespace

Clownba::Clownba() : Visitor("Clownba") {
    name_char = "Clownba";
    current_text = {" "};
    art::build_figure(*this, clownba_figure());
    // The kit's own eyes give way to his three pairs.
    get<engine::Node2D>("Head/Eyes").visible = false;
    eyes_normal = &get<engine::Node2D>("Head/Eyes_Normal");
    eyes_sad = &get<engine::Node2D>("Head/Eyes_Sad");
    eyes_angry_ = &get<engine::Node2D>("Head/Eyes_Angry");
    mouth_ = &get<engine::AnimatedSprite>("Head/Mouth");
    // The sad mouth comes from a sprite of the figure. If that sprite is absent no SAD animation
    // is added here, and _mouth() skips a name the mouth lacks.
    if (const auto* sad = find_as<engine::Sprite>("Head/Mouth_Sad"))
        mouth_->add_animation("SAD", {{sad->texture}, 1.0, false});
    _mouth("CLOSE");

    auto& cards = get<engine::Node2D>("Body").add<engine::Node2D>("Cards");
    cards.position = {0, 130};
    cards.z_index = 6;
    cards.visible = false;
    for (int i = 0; i < CARD_SPRITES; ++i) {
        auto& card = cards.add<engine::Sprite>("Card0" + std::to_string(i + 1),
                                               std::string(art::pictures::CARD_BACK_SMALL));
        card.position = CARD_PLACES[i];
        card.rotation_degrees = CARD_TURNS[i];
        card.visible = i < 4;
        cards_[static_cast<size_t>(i)] = &card;
    }

    animation_ = &add_idle_and_walk(*this, {4.4, 5, 7, 0.012}, {0.45, -12, -12});
    talk_ = &add<engine::AnimationPlayer>("Talk");
    {
        engine::Animation talking;
        talking.length = 0.3;
        talking.loop = true;
        talking.tracks.push_back({"Head", "rotation_degrees", {{0.0, 0.0}, {0.15, 2.0}, {0.3, 0.0}}});
        talk_->add_animation("TALKING", std::move(talking));
        // He throws his head back and shakes with it.
        engine::Animation laughing;
        laughing.length = 0.24;
        laughing.loop = true;
        laughing.tracks.push_back({"Head", "rotation_degrees", {{0.0, -6.0}, {0.12, 4.0}, {0.24, -6.0}}});
        talk_->add_animation("LAUGH", std::move(laughing));
    }

    const std::string speaker(sound_names::CLOWN_SPEAKER);
    // The calls below must keep the order of Sfx, because its numbers index sfx_: the footsteps
    // land at 0, the voices at 1 to 4 and the angry voice at 8.
    auto add_sound = [this](const std::string& node, std::string sound) {
        sfx_.push_back(&add<engine::AudioPlayer>(node, std::move(sound)));
    };
    add_sound("Footsteps", std::string(sound_names::FOOTSTEPS));
    for (int i = 1; i <= 4; ++i) add_sound("Voice_0" + std::to_string(i), sound_names::voice(speaker, i));
    add_sound("Voice_Sad", std::string(sound_names::CLOWN_SAD));
    add_sound("Laughter", std::string(sound_names::CLOWN_LAUGHTER));
    add_sound("Honk", std::string(sound_names::HONK));
    add_sound("Voice_angry", std::string(sound_names::CLOWN_ANGRY));
    for (int i = VOICE_1; i <= VOICE_4; ++i)
        sfx_[static_cast<size_t>(i)]->finished.connect(*this, [this] { play_random_sfx(); });
    // LAUGH loops, so without this stop his head would go on shaking after the sound has ended.
    sfx_[LAUGHTER]->finished.connect(*this, [this] {
        animation_->play("IDLE");
        talk_->stop();
    });
    // Once he has won he speaks only in his angry voice, so that voice keeps his last line going.
    sfx_[ANGRY]->finished.connect(*this, [this] {
        if (Global::of(*this).killed_by_clown) play_random_sfx();
    });
}

void Clownba::ready() {
    random_ = tree()->make_random();
    random_->randomize();
    set_sfx_volume();
    walk();
}

// The host is looked for two levels up. If there is no such node, or it is not a ClownbaHost, the
// result is null, and each caller here tests for that.
ClownbaHost* Clownba::_host() const {
    const Node* chars = parent();
    return chars && chars->parent() ? dynamic_cast<ClownbaHost*>(chars->parent()) : nullptr;
}

void Clownba::walk() {
    if (leaving_) return;
    arrived_ = false;
    if (speak_flag) {
        _walk_to(CHAR_AT_CENTER_WINDOW_POS, true);
        return;
    }
    // Back from the agency's visit: two honks, a pause, then the walk.
    _play_sfx(HONK);
    // Counted from the first honk, the second comes at 0.5 seconds and the walk at 1.5.
    // speak_flag_2 makes _at_window() go on with the agreement.
    tree()->after(*this, HONK_GAP, [this] {
        _play_sfx(HONK);
        speak_flag_2 = true;
        tree()->after(*this, BEFORE_RETURN_WALK, [this] { _walk_to(CHAR_AT_CENTER_WINDOW_POS, true); });
    });
}

void Clownba::_walk_to(engine::Vec2 to, bool then_arrive) {
    // An older walk would otherwise go on pulling position towards its own target.
    tree()->kill_tweens_of(*this);
    tree()->create_tween(*this)->tween_property(*this, "position", to, TIME_ON_TWEEN);
    animation_->play("WALK");
    _play_sfx(FOOTSTEPS);
    tree()->after(*this, TIME_ON_TWEEN, [this, then_arrive] {
        animation_->play("IDLE");
        if (then_arrive) _at_window();
    });
}

void Clownba::_at_window() {
    // The walk ends exactly on his place; his first words, or straight on with the game.
    arrived_ = true;
    // Each flag is cleared as it is used, so its line is said once; with neither set he arrives
    // without a word.
    if (speak_flag) {
        speak_flag = false;
        change_current_text(clownba::QUESTION);
        tree()->after(*this, FIRST_WORDS_DELAY, [this] {
            if (OfficeOps* o = office()) o->text_selection();
        });
    } else if (speak_flag_2) {
        speak_flag_2 = false;
        change_current_text(clownba::AGREEMENT);
        if (OfficeOps* o = office()) o->text_selection();
    }
}

void Clownba::change_current_text(int n) {
    auto& g = Global::of(*this);
    // If there are no lines for this number and language the old text stays, though the flags
    // below are still set.
    if (const std::vector<std::string>* said = clownba::lines(n, g.language)) current_text = *said;
    switch (n) {
        case clownba::QUESTION:
            is_question = true;
            break;
        case clownba::IMPALED:
            is_question = false;
            is_impaled_text = true;
            break;
        case clownba::AGREEMENT:
            is_question = false;
            is_impaled_text = false;
            g.start_tutorial = true;
            break;
        // Listed so that they change no flag; in the default branch they would mark the last text
        // and send him away.
        case clownba::RULES:
        case clownba::NEXT_ROUND_I_START:
        case clownba::GAME_OVER:
        case clownba::NEXT_ROUND:
            break;
        case clownba::FAREWELL:
            almost_last_text = true;
            break;
        default:
            is_last_text = true;
    }
}

std::vector<std::string> Clownba::get_text() {
    if (ClownbaHost* h = _host()) h->reset_var_is_clownba_question(is_question);
    return current_text;
}

void Clownba::play_random_sfx() {
    if (leaving_) return;
    OfficeOps* o = office();
    const double ratio = o ? o->text_visible_ratio() : VISIBLE_RATIO;
    if (ratio != VISIBLE_RATIO) {
        if (Global::of(*this).killed_by_clown) {
            _play_sfx(ANGRY);
        } else {
            _play_sfx(random_->randi_range(VOICE_1, VOICE_4));
            talk();
        }
        return;
    }
    talk_->stop();
    _mouth("CLOSE");
    // While is_table_empty is unset, the first complete line that is neither the question nor the
    // impaled text, such as the agreement, has the table cleared; the flag stops a repeat.
    if (!is_table_empty && !is_question && !is_impaled_text) {
        is_table_empty = true;
        if (ClownbaHost* h = _host()) h->clean_table();
    }
    if (is_last_text) delete_visitor();
}

void Clownba::talk() {
    talk_->play("TALKING");
    _mouth("TALK");
}

void Clownba::_next_text(int n) {
    speak_flag_2 = false;
    change_current_text(n);
}

void Clownba::yes_option() {
    _next_text(clownba::AGREEMENT);
    if (OfficeOps* o = office()) o->text_selection();
}

// Unlike sad(), this plans no face reset, so the sad eyes stay until another call changes them.
void Clownba::no_option() {
    _play_sfx(SAD);
    _show_eyes(eyes_sad);
    _mouth("SAD");
}

void Clownba::impaled_text() { change_current_text(clownba::IMPALED); }

void Clownba::show_cards() { get<engine::Node2D>("Body/Cards").visible = true; }

void Clownba::card_check(int n) {
    // A negative n hides one card, any other shows one. From the opening four, card_check(-1)
    // passes Card06 and Card05, already hidden, and hides Card04; card_check(0) would then show
    // Card04 again. With nothing left to change the call does nothing.
    const int* order = n < 0 ? HIDE_ORDER : SHOW_ORDER;
    const bool want_visible = n < 0;  // the first card that is still in the state to change
    for (int k = 0; k < CARD_SPRITES; ++k) {
        engine::Node2D* card = cards_[static_cast<size_t>(order[k])];
        if (card->visible == want_visible) {
            card->visible = !want_visible;
            return;
        }
    }
}

int Clownba::cards_shown() const {
    int shown = 0;
    for (const auto* card : cards_) shown += card->visible ? 1 : 0;
    return shown;
}

void Clownba::_show_eyes(engine::Node2D* which) {
    // Exactly one pair is visible afterwards, provided which is one of the three; any other
    // pointer hides them all.
    for (engine::Node2D* eyes : {eyes_normal, eyes_sad, eyes_angry_}) eyes->visible = eyes == which;
}

void Clownba::_mouth(const char* animation) {
    if (mouth_->has_animation(animation)) mouth_->play(animation);
}

void Clownba::sad() {
    _play_sfx(SAD);
    _show_eyes(eyes_sad);
    _mouth("SAD");
    restart_face();
}

void Clownba::angry() {
    _show_eyes(eyes_angry_);
    _mouth("ANGRY");
    _play_sfx(ANGRY);
    restart_face();
}

void Clownba::laugh() {
    _play_sfx(LAUGHTER);
    talk_->play("LAUGH");
}

void Clownba::restart_face() {
    tree()->after(*this, FACE_RESET, [this] {
        _show_eyes(eyes_normal);
        _mouth("CLOSE");
    });
}

void Clownba::new_game(bool value, bool emotion) {
    // The text is replaced at once but presented 2.5 seconds later, after the sad or laughing
    // reaction has begun.
    change_current_text(value ? clownba::NEXT_ROUND_I_START : clownba::NEXT_ROUND);
    if (emotion)
        sad();
    else
        laugh();
    tree()->after(*this, ANNOUNCEMENT_DELAY, [this] {
        if (OfficeOps* o = office()) o->text_selection();
    });
}

void Clownba::defeat() {
    sad();
    // His face reset from sad() falls in the same moment and comes first: he keeps the sad eyes.
    tree()->after(*this, DEFEAT_STEP, [this] {
        // One second in, the reset has closed his mouth and shown the normal eyes; here the eyes
        // alone turn sad again. The farewell follows at two seconds.
        eyes_normal->visible = false;
        eyes_sad->visible = true;
        tree()->after(*this, DEFEAT_STEP, [this] {
            change_current_text(clownba::FAREWELL);
            if (OfficeOps* o = office()) o->text_selection();
        });
    });
}

void Clownba::winner() {
    laugh();
    tree()->after(*this, GAME_OVER_DELAY, [this] {
        get<engine::Node2D>("Body/Arms").visible = false;
        get<engine::Node2D>("Body/Arms_Open").visible = true;
        _show_eyes(eyes_angry_);
        // Set before the text is presented, so that play_random_sfx() answers with the angry
        // voice, whose end then calls it again.
        Global::of(*this).killed_by_clown = true;
        change_current_text(clownba::GAME_OVER);
        if (OfficeOps* o = office()) o->text_selection();
        // Counted from the final line: the laugh starts at 0, the line comes at 2.5 seconds and
        // kill_by_clown() at 5.5.
        tree()->after(*this, KILL_DELAY, [this] {
            if (ClownbaHost* h = _host()) h->kill_by_clown();
        });
    });
}

void Clownba::delete_visitor(bool) {
    if (leaving_) return;
    leaving_ = true;
    arrived_ = false;
    // Has to precede _walk_to(), whose own delay brings back IDLE, and the removal below.
    tree()->cancel_delays_of(*this);
    _walk_to(CHAR_AT_SPAWN_POS, false);
    if (OfficeOps* o = office()) o->on_neighbor_gone();
    tree()->after(*this, LEAVE_DELAY, [this] {
        if (OfficeOps* o = office()) o->start_time_between_char();
        queue_free();
    });
}

void Clownba::set_sfx_volume() {
    const double level = Global::of(*this).sound_level;
    for (size_t i = 0; i < sfx_.size(); ++i)
        sfx_[i]->set_volume_db(i == FOOTSTEPS || i == HONK ? level - SFX_ADJUTS_LEVEL : level);
}

void Clownba::_play_sfx(int n) {
    // Numbers 0 to 7 pass through and anything else, -1 or 12 for example, becomes 8, so the index
    // stays inside sfx_.
    const size_t i = static_cast<size_t>(n >= FOOTSTEPS && n < ANGRY ? n : static_cast<int>(ANGRY));
    sfx_[i]->play();
}

}  // namespace game
