/*
 * Shows a timed notice and then opens the menu. The constructor builds the nodes with the texts
 * and rule at zero alpha, and ready() fills in the texts and starts the fade-in. From there each
 * stage starts the next: the tween's end starts the timer, the timer's end starts the fade-out,
 * and that tween's end leaves. Without a click this takes 1 + 4 + 1 = 6 seconds. process() runs
 * alongside and offers the earlier way out; both ways go through exit_ to go_to_menu().
 */
#include "game/screens/Warning.hpp"

#include "engine/core/SceneTree.hpp"
#include "game/art/ScreenArtNodes.hpp"
#include "game/state/Global.hpp"

namespace game::screens {

namespace {

const Texts WARNING_TEXT{"     WARNING", "ADVERTENCIA", "           警告"};
const Texts BODY_TEXT{
    "This game contains flashing lights.\n"
    "All characters and entities in it are fictitious; any resemblance to reality is pure coincidence.",
    "Este juego contiene luces intermitentes.\n"
    "Todos sus personajes y entidades son ficticios; cualquier parecido con la realidad es pura "
    "coincidencia.",
    "本游戏包含闪烁的灯光。\n"
    "游戏中的所有角色与实体均属虚构，如与现实相似，纯属巧合。",
};

}  // namespace

Warning::Warning() : engine::Node2D("Warning") { build_scene(); }

// Scene description: a dark wall and a red-ruled notice in the middle; both texts start invisible.
void Warning::build_scene() {
    art::add_screen_picture(*this, "Background", art::screen_pictures::WARNING_BACK, {0, 0});
    auto& rule = art::add_screen_picture(*this, "Rule", art::screen_pictures::WARNING_RULE, {500, 404});
    rule.modulate.a = 0;

    warning_ =
        &add_label(*this, "Warning", {360, 250}, {1200, 150}, 120, look::DANGER_RED, engine::HAlign::Center);
    warning_->style.outline_color = look::OUTLINE;
    warning_->style.outline_size = 8;
    warning_->style.wrap = false;
    text_ = &add_label(*this, "Text", {360, 480}, {1200, 400}, 48, look::PAPER, engine::HAlign::Center);
    text_->style.line_spacing = 1.3;
    warning_->modulate.a = 0;
    text_->modulate.a = 0;

    // Only created here; _tween_finish() starts it, so the 4 seconds count from the end of the
    // fade-in.
    timer_ = &add<engine::Timer>("Timer", SHOWN_TIME, true);
    timer_->timeout.connect(*this, [this] { _on_timer_timeout(); });
    accept_ = &add<engine::AudioPlayer>("Accept", std::string(sound_names::ACCEPT));
}

void Warning::ready() {
    // Language and volume are read from Global once, here, so a later change does not reach this
    // screen.
    const int language = Global::of(*this).language;
    warning_->text = WARNING_TEXT.in(language);
    text_->text = BODY_TEXT.in(language);
    _first_tween();
    accept_->set_volume_db(Global::of(*this).sound_level);
}

void Warning::_first_tween() {
    auto t = tree()->create_tween(*this);
    t->tween_property(*warning_, "modulate:a", 1.0, TWEEN_TIME);
    // parallel() runs this fade together with the one before it, so the three take one second, not
    // three.
    t->parallel().tween_property(*text_, "modulate:a", 1.0, TWEEN_TIME);
    t->parallel().tween_property(get("Rule"), "modulate:a", 1.0, TWEEN_TIME);
    t->tween_callback([this] { _tween_finish(); });
}

void Warning::_tween_finish() { timer_->start(); }

void Warning::_on_timer_timeout() {
    auto t = tree()->create_tween(*this);
    t->tween_property(*warning_, "modulate:a", 0.0, TWEEN_TIME);
    t->parallel().tween_property(*text_, "modulate:a", 0.0, TWEEN_TIME);
    t->parallel().tween_property(get("Rule"), "modulate:a", 0.0, TWEEN_TIME);
    t->tween_callback([this] { exit_.leave_now([this] { go_to_menu(); }); });
}

// A held button counts too, so a press carried over from the language screen leads on at once.
void Warning::process(double) {
    if (!click_flag || !tree()->input().is_action_pressed("mouse_click")) return;
    // Cleared before leaving, since a button held over several frames would otherwise replay the
    // sound and ask to leave again on each one.
    click_flag = false;
    accept_->play();
    exit_.leave_after(*this, LEAVE_DELAY, [this] { go_to_menu(); });
}

void Warning::go_to_menu() { open_scene(*this, MENU_SCENE); }

}  // namespace game::screens
