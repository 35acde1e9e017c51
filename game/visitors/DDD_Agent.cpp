/*
 * Runs the agent's visit: the constructor builds the figure, its animations and its sounds,
 * ready() starts the idle motion, and the office picks the lines by code. Speech sustains itself,
 * because each voice that ends calls play_random_sfx(), which starts another until the text box is
 * full. Leaving is a one-way step that walks the agent out and then hands control back to the
 * office.
 */
#include "game/visitors/DDD_Agent.hpp"

#include "engine/core/SceneTree.hpp"
#include "engine/core/Tween.hpp"
#include "game/Language.hpp"
#include "game/sound/SoundNames.hpp"
#include "game/sound/VoiceCast.hpp"
#include "game/state/Global.hpp"
#include "game/visitors/VisitorMotion.hpp"

namespace game {

DDD_Agent::DDD_Agent() : Visitor("DDD_Agent") {
    name_char = DDD_AGENT_NAME;
    current_text = {""};

    // The figure has to be built before the lookup below, which searches the nodes for the mouth.
    build_figure();
    mouth_ = find_as<engine::AnimatedSprite>("Head/Mouth");
    // Slow breathing at the window, a bob while walking; the mouth moves while "TALK" plays.
    animation_ = &add_idle_and_walk(*this, {3.0, 3, 3}, {0.4, -8, -8});
    talk_ = &add_talk(*this, [this] {
        if (mouth_ && mouth_->animation() != figure().mouth_animations.talk)
            mouth_->play(figure().mouth_animations.talk);
    });

    // Voices are numbered from 1 but stored from 0, so _play_sfx(0) plays Voice_01 and
    // _play_sfx(3) plays Voice_04.
    for (int i = 1; i <= 4; ++i) {
        auto& voice =
            add<engine::AudioPlayer>("Voice_0" + std::to_string(i), sound_names::voice(DDD_AGENT_SPEAKER, i));
        voice.finished.connect(*this, [this] { play_random_sfx(); });
        voices_.push_back(&voice);
    }
    footsteps_ = &add<engine::AudioPlayer>("Footsteps", std::string(sound_names::FOOTSTEPS));
}

void DDD_Agent::ready() {
    random_ = tree()->make_random();
    random_->randomize();
    animation_->play("IDLE");
    set_sfx_volume();
}

void DDD_Agent::change_current_text(int code) {
    const int language = Global::of(*this).language;
    if (!known_language(language)) return;
    if (code == 0)
        current_text = agent_cleaning_lines(language);
    else if (code == 1)
        // The night office's agent is a night agent even before the office marks it so.
        current_text = is_nightmare || Global::of(*this).is_nightmare ? agent_night_briefing_lines(language)
                                                                      : agent_briefing_lines(language);
}

void DDD_Agent::_play_sfx(int n) {
    if (n >= 0 && n < 4)
        voices_[static_cast<size_t>(n)]->play();
    else if (n == 4)
        footsteps_->play();
}

void DDD_Agent::talk() { talk_->play("TALK"); }

void DDD_Agent::play_random_sfx() {
    const OfficeOps* o = office();
    // A ratio of exactly 1.0 ends the chain, as does having no office; at 0.6 another voice starts
    // and the mouth keeps moving.
    if (o && o->text_visible_ratio() != 1.0) {
        _play_sfx(random_ ? random_->randi_range(0, 3) : 0);
        talk();
        return;
    }
    talk_->stop();
    if (mouth_) mouth_->play(figure().mouth_animations.close);
}

void DDD_Agent::set_sfx_volume() {
    const double level = Global::of(*this).sound_level;
    for (auto* voice : voices_) voice->set_volume_db(level);
    // At a sound level of -5 the voices play at -5 dB and the footsteps at -15 dB.
    footsteps_->set_volume_db(level - AGENT_SFX_ADJUST_LEVEL);
}

void DDD_Agent::delete_visitor(bool skip_ad) {
    // Without this guard a second call would start another walk and make the office begin its wait
    // twice.
    if (leaving_) return;
    leaving_ = true;
    auto walk = tree()->create_tween(*this);
    walk->tween_property(*this, "position", AGENT_SPAWN_POS, AGENT_TIME_ON_TWEEN);
    animation_->play("WALK");
    _play_sfx(4);
    if (Global::of(*this).is_nightmare)
        if (OfficeOps* o = office()) o->entity();
    if (!skip_ad) Global::of(*this).Show_Intertitial();
    // The delay equals the length of the tween, so the agent is freed only when the walk is due to
    // end. The office is told first, while this node still exists.
    tree()->after(*this, AGENT_TIME_ON_TWEEN, [this] {
        if (OfficeOps* o = office()) o->start_time_between_char();
        queue_free();
    });
}

}  // namespace game
