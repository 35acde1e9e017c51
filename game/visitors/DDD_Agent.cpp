#include "game/visitors/DDD_Agent.hpp"

#include "engine/core/SceneTree.hpp"
#include "engine/core/Tween.hpp"
#include "engine/nodes/Sprite.hpp"
#include "game/state/Global.hpp"

namespace game {

namespace {

constexpr engine::Color OUTLINE = engine::Color::hex(0x1b1b1b);
constexpr engine::Color SUIT = engine::Color::hex(0x2e3438);
constexpr engine::Color SHIRT = engine::Color::hex(0xd8d2bc);
constexpr engine::Color SKIN = engine::Color::hex(0xc9a47e);
constexpr engine::Color HAT = engine::Color::hex(0x23262a);
constexpr engine::Color LENS = engine::Color::hex(0x262626);
constexpr engine::Color LIPS = engine::Color::hex(0x6e3b33);
constexpr double HEAD_Y = -40;

engine::ColorRect& block(engine::Node& parent, const std::string& name, engine::Vec2 at, engine::Vec2 size,
                         engine::Color color) {
    // A filled shape with its dark outline drawn as a slightly larger block behind it.
    auto& outline = parent.add<engine::ColorRect>(name + "_Outline", size + engine::Vec2{8, 8}, OUTLINE);
    outline.position = at - engine::Vec2{4, 4};
    auto& fill = parent.add<engine::ColorRect>(name, size, color);
    fill.position = at;
    return fill;
}

engine::Animation looped(double length, std::vector<engine::PropertyTrack> tracks) {
    engine::Animation a;
    a.length = length;
    a.loop = true;
    a.tracks = std::move(tracks);
    return a;
}

}  // namespace

DDD_Agent::DDD_Agent() : Visitor("DDD_Agent") {
    name_char = DDD_AGENT_NAME;
    current_text = {""};

    // Until the figure kit draws him: a grey suit, dark glasses and a hat, in flat blocks.
    auto& body = add<engine::Node2D>("Body");
    block(body, "Coat", {-115, 70}, {230, 430}, SUIT);
    block(body, "Shirt", {-28, 70}, {56, 150}, SHIRT);
    block(body, "Tie", {-10, 78}, {20, 130}, HAT);
    auto& head = add<engine::Node2D>("Head");
    head.position = {0, HEAD_Y};
    block(head, "Neck", {-28, 60}, {56, 60}, SKIN);
    block(head, "Face", {-62, -80}, {124, 150}, SKIN);
    block(head, "Glasses", {-54, -36}, {108, 28}, LENS);
    block(head, "Brim", {-98, -98}, {196, 20}, HAT);
    block(head, "Crown", {-66, -170}, {132, 76}, HAT);
    auto& mouth = head.add<engine::ColorRect>("Mouth", engine::Vec2{44, 8}, LIPS);
    mouth.position = {-22, 36};

    animation_ = &add<engine::AnimationPlayer>("Animation");
    animation_->add_animation("IDLE", looped(3.0, {{"Body", "position:y", {{0.0, 0.0}, {1.5, 3.0}, {3.0, 0.0}}},
                                                   {"Head", "position:y", {{0.0, HEAD_Y}, {1.5, HEAD_Y + 3}, {3.0, HEAD_Y}}}}));
    animation_->add_animation("WALK", looped(0.4, {{"Body", "position:y", {{0.0, 0.0}, {0.2, -8.0}, {0.4, 0.0}}},
                                                   {"Head", "position:y", {{0.0, HEAD_Y}, {0.2, HEAD_Y - 8}, {0.4, HEAD_Y}}}}));
    talk_ = &add<engine::AnimationPlayer>("Talk");
    talk_->add_animation("TALK", looped(0.24, {{"Head/Mouth", "scale:y", {{0.0, 1.0}, {0.12, 3.0}, {0.24, 1.0}}}}));

    for (int i = 1; i <= 4; ++i) {
        auto& voice = add<engine::AudioPlayer>("Voice_0" + std::to_string(i), "DDD_Agent_Voice_0" + std::to_string(i));
        voice.finished.connect(*this, [this] { play_random_sfx(); });
        voices_.push_back(&voice);
    }
    footsteps_ = &add<engine::AudioPlayer>("Footsteps", "Footsteps");
}

void DDD_Agent::ready() {
    random_ = tree()->make_random();
    random_->randomize();
    animation_->play("IDLE");
    set_sfx_volume();
}

void DDD_Agent::change_current_text(int code) {
    const int language = Global::of(*this).language;
    if (language < 0 || language > 2) return;
    if (code == 0) current_text = agent_cleaning_lines(language);
    else if (code == 1) current_text = is_nightmare ? agent_night_briefing_lines(language) : agent_briefing_lines(language);
}

void DDD_Agent::_play_sfx(int n) {
    if (n >= 0 && n < 4) voices_[static_cast<size_t>(n)]->play();
    else if (n == 4) footsteps_->play();
}

void DDD_Agent::talk() { talk_->play("TALK"); }

void DDD_Agent::play_random_sfx() {
    const OfficeOps* o = office();
    if (o && o->text_visible_ratio() != 1.0) {
        _play_sfx(random_ ? random_->randi_range(0, 3) : 0);
        talk();
        return;
    }
    talk_->stop();
    get<engine::ColorRect>("Head/Mouth").scale.y = 1.0;
}

void DDD_Agent::set_sfx_volume() {
    const double level = Global::of(*this).sound_level;
    for (auto* voice : voices_) voice->set_volume_db(level);
    footsteps_->set_volume_db(level - AGENT_SFX_ADJUST_LEVEL);
}

void DDD_Agent::delete_visitor(bool skip_ad) {
    if (leaving_) return;
    leaving_ = true;
    auto walk = tree()->create_tween(*this);
    walk->tween_property(*this, "position", AGENT_SPAWN_POS, AGENT_TIME_ON_TWEEN);
    animation_->play("WALK");
    _play_sfx(4);
    if (Global::of(*this).is_nightmare)
        if (OfficeOps* o = office()) o->entity();
    if (!skip_ad) Global::of(*this).Show_Intertitial();
    tree()->after(*this, AGENT_TIME_ON_TWEEN, [this] {
        if (OfficeOps* o = office()) o->start_time_between_char();
        queue_free();
    });
}

}  // namespace game
