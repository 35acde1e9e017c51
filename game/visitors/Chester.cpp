/*
 * Runs a visitor who walks to the window and holds a spoken quiz. Text 0 is the greeting, 1 to 6
 * the questions, 7 the praise and 8 the farewell; next_question() moves along them, and
 * test_answer() records a miss that sends the next step straight to 8. While a line is still being
 * revealed, the end of each voice starts another through play_random_sfx(), which, once the line
 * is complete, schedules the next text, waits for an answer or makes him leave. is_evil switches
 * questions, voices and mouth animations together.
 */
#include "game/visitors/Chester.hpp"

#include "engine/core/SceneTree.hpp"
#include "engine/nodes/AnimatedSprite.hpp"
#include "engine/nodes/AnimationPlayer.hpp"
#include "engine/nodes/AudioPlayer.hpp"
#include "game/art/FigureNodes.hpp"
#include "game/art/FigureRegistry.hpp"
#include "game/sound/SoundNames.hpp"
#include "game/state/Global.hpp"
#include "game/visitors/Chester_quiz.hpp"
#include "game/visitors/VisitorMotion.hpp"

namespace game {

namespace {

constexpr const char* SPEAKER = "Chester";

}  // namespace

// A schoolmaster gone to seed: round glasses, a neat moustache, thinning hair and a bow of a tie.
const art::FigureDescription& chester_figure() {
    // Built once, on the first call, and kept for the whole run, so the returned reference stays
    // valid.
    static const art::FigureDescription description = [] {
        art::FigureDescription f;
        f.name = "Chester";
        f.head = art::HeadShape::Long;
        f.skin = {0.87, 0.76, 0.62};
        f.hair = art::HairStyle::Short;
        f.hair_color = {0.55, 0.52, 0.48};
        f.eyes.shape = art::EyeShape::Almond;
        f.eyes.right.iris = {0.30, 0.42, 0.55};
        f.eyes.left.iris = {0.30, 0.42, 0.55};
        f.eyebrows.shape = art::BrowShape::Bushy;
        f.nose.shape = art::NoseShape::Long;
        f.mouth.shape = art::MouthShape::Smile;
        f.mouth.lips = art::LipStyle::Thin;
        f.mustache = art::MustacheStyle::Small;
        f.glasses.style = art::GlassesStyle::Round;
        f.clothes.style = art::ClothesStyle::Cardigan;
        f.clothes.main = {0.45, 0.36, 0.22};
        f.clothes.accent = {0.86, 0.83, 0.74};
        f.clothes.tie = true;
        f.build = art::Build::Slim;
        f.mouth_animations.doppel_talk = "Talking_evil";
        f.mouth_animations.doppel_close = "Close_evil";
        // The evil head and body wait, hidden, for the night: grey flesh gone slack over the
        // skull, horns through the thinning hair, eyes gone wrong, and a black coat.
        art::FigureDescription evil = f;
        // evil was copied before the extras were added, so it keeps the head shape, hair and
        // glasses set above and holds no extras itself; changes here leave f's daytime skin and
        // clothes alone.
        evil.skin = {0.55, 0.58, 0.50};
        evil.clothes.style = art::ClothesStyle::Coat;
        evil.clothes.main = {0.12, 0.10, 0.11};
        evil.clothes.accent = {0.45, 0.05, 0.05};
        f.extras.push_back(art::alternate("Head/Head2", art::PartKind::Face, evil));
        f.extras.push_back(art::alternate("Body/Body", art::PartKind::Body, evil));
        f.extras.push_back(art::monster("Head/Evil_Eyes", art::PartKind::MonsterEyes));
        f.extras.push_back(art::monster("Head/Horns", art::PartKind::Horns));
        f.extras.push_back(art::monster("Head/Veins", art::PartKind::Veins));
        return f;
    }();
    return description;
}

Chester::Chester() : Visitor("Chester") {
    name_char = "Chester";
    art::build_figure(*this, chester_figure());
    mouth_ = find_as<engine::AnimatedSprite>("Head/Mouth");
    animation_ = &add_idle_and_walk(*this, {3.0, 3, 3}, {0.4, -8, -8});
    talk_ = &add_talk(*this, [this] {
        const auto& names = chester_figure().mouth_animations;
        const std::string& want = is_evil ? names.doppel_talk : names.talk;
        if (mouth_ && mouth_->animation() != want) mouth_->play(want);
    });
    // His evil voices are made only at night, when he speaks with them.
    for (int i = 1; i <= 8; ++i) {
        auto& voice = add<engine::AudioPlayer>("Voice_0" + std::to_string(i),
                                               i <= 4 ? sound_names::voice(SPEAKER, i) : "");
        // Closes the speaking loop: a finished voice calls play_random_sfx(), which may start the
        // next one.
        voice.finished.connect(*this, [this] { play_random_sfx(); });
        voices_.push_back(&voice);
    }
    footsteps_ = &add<engine::AudioPlayer>("Footsteps", std::string(sound_names::FOOTSTEPS));
}

void Chester::ready() {
    random_ = tree()->make_random();
    random_->randomize();
    set_sfx_volume();
    _walk_to(CHAR_AT_CENTER_WINDOW_POS);
    // He arrives when the walk ends exactly on his place at the window.
    tree()->after(*this, TIME_ON_TWEEN, [this] {
        animation_->play("IDLE");
        _first_words();
    });
}

void Chester::_walk_to(engine::Vec2 to) {
    tree()->create_tween(*this)->tween_property(*this, "position", to, TIME_ON_TWEEN);
    animation_->play("WALK");
    _play_sfx(4);
}

void Chester::_first_words() {
    if (!speak_flag) return;
    speak_flag = false;
    tree()->after(*this, 0.5, [this] {
        change_current_text(0);
        if (OfficeOps* o = office()) o->text_selection();
    });
}

void Chester::change_current_text(int n) {
    const int lang = Global::of(*this).language;
    // An unknown language leaves current_text as it was, while the flags below still change.
    const bool known = lang >= ENGLISH_VALUE && lang <= CHINESE_VALUE;
    auto say = [&](const chester::Line& line) {
        if (known) current_text = {line.in(lang)};
    };
    if (n == 0) {
        say(chester::HELLO);
    } else if (n >= 1 && n <= 6) {
        // Texts 1 to 6 map to array places 0 to 5: text 4 of the day quiz is questions()[3], the
        // hexagon.
        const size_t i = static_cast<size_t>(n - 1);
        say(is_evil ? chester::evil_questions()[i].text : chester::questions()[i].text);
        is_question = true;
    } else if (n == 7) {
        say(chester::ALL_CORRECT);
        is_question = false;
        if (OfficeOps* o = office()) o->reset_var_is_all_question_ok(true);
    } else {
        say(chester::GOODBYE);
        is_last_text = true;
        is_question = false;
    }
}

std::vector<std::string> Chester::get_text() {
    if (OfficeOps* o = office()) o->reset_var_is_chester_question(is_question);
    return current_text;
}

void Chester::next_question() {
    if (OfficeOps* o = office()) o->reset_var_answer(false);
    current_text_number += 1;
    // A miss overrides the count: after a wrong answer to question 2 the number goes to 3 and then
    // to 8, so the farewell follows. Without a miss, question 6 leads to 7.
    if (flag_wrong_answer) current_text_number = LAST_TEXT;
    change_current_text(current_text_number);
    if (OfficeOps* o = office()) o->text_selection();
}

void Chester::test_answer(const std::string& answer, int question) {
    if (question < 1 || question > 6) return;
    // The typed text is brought to the form of the accepted lists, so "a dozen" becomes "ADOZEN"
    // and matches in English; the comparison is for the whole string.
    const std::string typed = chester::_convert_string(answer);
    const int lang = Global::of(*this).language;
    const size_t i = static_cast<size_t>(question - 1);
    const std::vector<std::string>& accepted =
        is_evil ? chester::evil_questions()[i].accepted : chester::questions()[i].accepted(lang);
    bool right = false;
    for (const std::string& a : accepted) right = right || a == typed;
    if (!right) flag_wrong_answer = true;
    if (lang >= ENGLISH_VALUE && lang <= CHINESE_VALUE)
        current_text = {(right ? chester::CORRECT : chester::INCORRECT).in(lang)};
    if (OfficeOps* o = office()) {
        o->reset_var_answer(true);
        o->text_selection();
    }
}

void Chester::play_random_sfx() {
    OfficeOps* o = office();
    // With no office to ask, the line counts as fully shown, so the voices stop instead of
    // repeating without end.
    const double ratio = o ? o->text_visible_ratio() : VISIBLE_RATIO;
    if (ratio != VISIBLE_RATIO) {
        _play_sfx(random_->randi_range(0, 3));
        talk();
        return;
    }
    // Stopped before the mouth is closed, since the callback given to add_talk() puts the mouth
    // back on its talking animation.
    talk_->stop();
    _close_mouth();
    // The greeting and the praise move on by themselves after 3 seconds. A question does not, and
    // neither does its verdict, because test_answer() leaves is_question set.
    if (!is_last_text && !is_question) {
        tree()->after(*this, 3.0, [this] { next_question(); });
    } else if (is_last_text) {
        delete_visitor();
    }
}

void Chester::talk() {
    talk_->play("TALK");
    const auto& names = chester_figure().mouth_animations;
    if (mouth_) mouth_->play(is_evil ? names.doppel_talk : names.talk);
}

void Chester::_close_mouth() {
    const auto& names = chester_figure().mouth_animations;
    if (mouth_) mouth_->play(is_evil ? names.doppel_close : names.close);
}

void Chester::set_sfx_volume() {
    const double level = Global::of(*this).sound_level;
    for (auto* v : voices_) v->set_volume_db(level);
    // Footsteps are 10 dB quieter: at a level of -5 the voices get -5 and the steps -15.
    footsteps_->set_volume_db(level - SFX_ADJUTS_LEVEL);
}

void Chester::_play_sfx(int n) {
    // Numbers 0 to 3 pick a voice from the day half or, four places on, the evil half: 2 plays
    // voices_[2] by day and voices_[6] when evil. 4 is the footsteps; other numbers play nothing.
    if (n >= 0 && n <= 3)
        voices_[static_cast<size_t>(n + (is_evil ? 4 : 0))]->play();
    else if (n == 4)
        footsteps_->play();
}

art::FigureState chester_night_look() {
    // His everyday face and eyes give way to the evil head.
    return art::FigureState()
        .hide("Head/Face")
        .hide("Head/Eyes")
        .hide("Head/Glasses")
        .show("Head/Head2")
        .show("Head/Evil_Eyes")
        .show("Head/Horns")
        .show("Head/Veins")
        .show("Body/Body");
}

void Chester::nightmare_mode() {
    if (!is_evil)
        for (int i = 0; i < 4; ++i) {
            voices_[static_cast<size_t>(i)]->set_sound({});
            voices_[static_cast<size_t>(i + 4)]->set_sound(sound_names::monster_voice(SPEAKER, i + 1));
        }
    // Set before _close_mouth(), which picks the evil animation by it.
    is_evil = true;
    art::apply_figure_state(*this, chester_figure(), chester_night_look());
    _close_mouth();
}

void Chester::delete_visitor(bool) {
    // play_random_sfx() can ask for this again while he walks off; the flag keeps a second
    // departure from starting.
    if (leaving_) return;
    leaving_ = true;
    // Drops a waiting next_question(), and comes before the removal is scheduled below, which it
    // would otherwise cancel too.
    tree()->cancel_delays_of(*this);
    if (OfficeOps* o = office()) {
        o->reset_var_is_chester_question(false);
        o->reset_var_answer(false);
    }
    _walk_to(CHAR_AT_SPAWN_POS);
    if (OfficeOps* o = office()) o->on_neighbor_gone();
    tree()->after(*this, 3.0, [this] {
        if (OfficeOps* o = office()) o->start_time_between_char();
        queue_free();
    });
}

}  // namespace game
