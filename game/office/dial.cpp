/*
 * Turns pointer drags into a rotary phone dial that collects four digits and checks them against
 * the known phone numbers. A press on a hole picks the digit, input() adds up the angle swept
 * round the pivot, and process() applies that angle to the picture and stores the digit once the
 * release has marked it as complete. Releasing starts a tween back to rest, whose callback clears
 * the pull and either frees the holes or checks the number. The chosen digit and the flags are
 * shared by all these steps, so the digit must survive until the return ends. Sounds and
 * recognised calls go out through the host.
 */
#include "game/office/dial.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/SceneTree.hpp"
#include "engine/core/Tween.hpp"
#include "game/Language.hpp"
#include "game/art/OfficeLayout.hpp"
#include "game/art/PictureNames.hpp"
#include "game/office/OfficeLayers.hpp"
#include "game/state/Global.hpp"

namespace game {

namespace {

namespace pic = art::pictures;
namespace lay = art::layout;

// Close to the pivot a tiny movement swings the angle widely, which would make the dial jump.
constexpr double DEAD_CENTRE = 25;  // nearer the pivot than this, the pointer turns nothing
constexpr engine::Vec2 GO_BACK_SIZE{220, 110};
// Where the gloved hand waits before it shows the dial, and where its fingertip is in its picture
// (the fingertip meets hole 1 at GLOVES_PRESS_POSITION).
constexpr engine::Vec2 GLOVES_START_POS{1500, 250};
constexpr engine::Vec2 GLOVES_FINGERTIP{0, -135};

// Sixteen points, 22.5 degrees apart, stand in for a circle; the first is not repeated at the end.
std::vector<engine::Vec2> circle(double r) {
    std::vector<engine::Vec2> pts;
    for (int i = 0; i < 16; ++i) {
        const double a = i * M_PI / 8;
        pts.push_back({r * std::cos(a), r * std::sin(a)});
    }
    return pts;
}

std::string two_digits(int d) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02d", d);
    return buf;
}

}  // namespace

// Taking off 90 degrees makes angle 0 point up, as y grows downwards: a hole at angle 0 sits at
// (0, -radius).
engine::Vec2 Dial::hole_offset(int digit) {
    // The picture's holes, counted clockwise from the top; each sits its stop angle before the
    // finger stop, so pulling a hole onto the stop turns the dial by exactly that angle.
    const double a = (lay::roulette_hole_angle(digit) - 90.0) * M_PI / 180.0;
    return {lay::ROULETTE_HOLE_RADIUS * std::cos(a), lay::ROULETTE_HOLE_RADIUS * std::sin(a)};
}

// Converts a view position to the dial's own space, then measures from the centre of the roulette.
// Gives nothing outside the tree or inside the dead centre, so callers must handle a missing
// angle.
std::optional<double> Dial::pointer_angle(engine::Vec2 view) const {
    if (!tree()) return std::nullopt;
    const engine::Vec2 local = to_local(tree()->view_transform().inverse().apply(view)) - roulette_->position;
    if (local.length() < DEAD_CENTRE) return std::nullopt;
    return local.angle() * 180.0 / M_PI;
}

// The way back from pointer_angle: a hole's place in the view once the dial has turned by the
// given amount. Without a tree there is no view transform and the world position is returned.
engine::Vec2 Dial::hole_view_position(int digit, double turned) const {
    const engine::Vec2 local =
        roulette_->position + engine::Transform2D::make({}, turned, {1, 1}).apply(hole_offset(digit));
    const engine::Vec2 world = global_transform().apply(local);
    return tree() ? tree()->view_transform().apply(world) : world;
}

bool Dial::reaches_stop(double angle, int digit) {
    return static_cast<int>(std::lround(angle)) == stop_angle(digit);
}

Dial::Dial(DialHost& host) : engine::Node2D("Phone"), host_(host) {
    visible = false;  // on the hook until the phone is picked up

    add<engine::Sprite>("Roulette_Plate", std::string(pic::ROULETTE_PLATE)).position = lay::ROULETTE;
    roulette_ = &add<engine::Sprite>("Roulette", std::string(pic::ROULETTE));
    roulette_->position = lay::ROULETTE;
    // The holes are children of the roulette and so turn with it. Digit d lives at index d - 1 of
    // holes_.
    for (int d = 1; d <= 9; ++d) {
        auto& button = roulette_->add<engine::Node2D>("Button_" + two_digits(d));
        button.position = hole_offset(d);
        auto& zone = button.add<engine::PointerZone>("Collision");
        zone.set_polygon(circle(lay::ROULETTE_HOLE_SIZE / 2));
        zone.input_event.connect(*this,
                                 [this, d](const engine::InputEvent& e) { _on_button_input_event(d, e); });
        holes_[static_cast<size_t>(d - 1)] = &zone;
    }
    cursor_ = &roulette_->add<engine::Sprite>("Cursor", std::string(pic::ROULETTE_CURSOR));
    cursor_->visible = false;
    cursor_->z_index = LAYER_DIAL_CURSOR;

    numbers_ = &add<engine::Sprite>("Numbers", std::string(pic::PHONE_NUMBERS));
    numbers_->position = lay::NUMBERS;

    go_back_ = &add<engine::Button>("Go_Back_Button");
    go_back_->texture_normal = std::string(pic::GO_BACK_BUTTON);
    go_back_->texture_hover = pic::look(pic::GO_BACK_BUTTON, pic::HOVER);
    go_back_->texture_pressed = pic::look(pic::GO_BACK_BUTTON, pic::PRESSED);
    go_back_->texture_disabled = pic::look(pic::GO_BACK_BUTTON, pic::DISABLED);
    // The layout gives the button's centre while position is its top left corner, hence half the
    // size, (110, 55), is taken off.
    go_back_->position = lay::GO_BACK_BUTTON - GO_BACK_SIZE / 2;
    go_back_->size = GO_BACK_SIZE;
    go_back_->disabled = true;

    gloves_ = &add<engine::Sprite>("Gloves", std::string(pic::GLOVES));
    gloves_->position = GLOVES_START_POS;
    // Chosen so that the fingertip lands on hole 1 when the sprite's position equals
    // GLOVES_PRESS_POSITION: position, offset and fingertip then add up to the hole's place.
    gloves_->offset = roulette_->position + hole_offset(1) - GLOVES_PRESS_POSITION - GLOVES_FINGERTIP;
    gloves_->visible = false;
    gloves_->z_index = LAYER_DIAL_GLOVES;
}

std::vector<std::string> Dial::pictures_shown() const {
    return {std::string(pic::ROULETTE_PLATE), roulette_->texture, numbers_->texture, go_back_->texture_normal,
            go_back_->texture_disabled};
}

void Dial::set_language(int language) {
    numbers_->texture =
        std::string(language == SPANISH_VALUE ? pic::PHONE_NUMBERS_SPANISH : pic::PHONE_NUMBERS);
}

// Hides each hole's button along with disabling its zone. The cursor hangs from the roulette
// itself, so it stays visible during a pull.
void Dial::_buttons_roulette_disabled(bool value) {
    for (auto* zone : holes_) {
        zone->disabled = value;
        if (auto* button = dynamic_cast<engine::Node2D*>(zone->parent())) button->visible = !value;
    }
}

bool Dial::holes_disabled() const {
    return std::all_of(holes_.begin(), holes_.end(),
                       [](const engine::PointerZone* z) { return z->disabled; });
}

void Dial::_on_button_input_event(int digit, const engine::InputEvent& event) {
    if (!event.is_action_pressed("mouse_click") || !tree() ||
        !tree()->input().is_action_just_pressed("mouse_click"))
        return;
    did_click = true;
    number_on_phone_pressed = digit;
    drag_angle = 0;
    // A press in the dead centre has no angle, so 0 is taken as the start.
    last_pointer_angle_ = pointer_angle(event.position).value_or(0.0);
    // Set in the roulette's space, so the cursor rides round with the hole without further
    // updates.
    cursor_->position = hole_offset(digit);
    cursor_->visible = true;
    tree()->set_pointer_visible(false);
}

void Dial::input(const engine::InputEvent& event) {
    if (event.type == engine::InputEvent::Type::PointerButton) is_dragging = event.pressed;
    if (is_dragging && did_click) {
        // Other kinds of event carry no pointer position of their own, so the current one is asked
        // for.
        const bool has_position = event.type == engine::InputEvent::Type::PointerButton ||
                                  event.type == engine::InputEvent::Type::PointerMotion;
        const engine::Vec2 at = has_position ? event.position : tree()->pointer_view_position();
        // Follow the pointer round: each step adds the angle it swept, clockwise, never past the
        // stop nor back beyond rest, as a finger turns a real dial.
        if (const auto a = pointer_angle(at)) {
            // Angles jump at 180 degrees: going from 170 to -170 gives -340, which the loops below
            // bring back to the real step of 20.
            double swept = *a - last_pointer_angle_;
            while (swept > 180) swept -= 360;
            while (swept <= -180) swept += 360;
            // Updated even when the clamp discards the step, so after overshooting the stop the
            // dial follows as soon as the pointer turns back.
            last_pointer_angle_ = *a;
            if (number_on_phone_pressed != -1)
                drag_angle = std::clamp(drag_angle + swept, 0.0,
                                        static_cast<double>(stop_angle(number_on_phone_pressed)));
        }
    }
    // The digit stays set during the return, so is_rotating is what keeps a second release from
    // starting another one.
    if (event.is_action_released("mouse_click") && number_on_phone_pressed != -1 && !is_rotating) _release();
}

void Dial::process(double) {
    if (!is_visible_in_tree()) return;
    _phone_roulette_rotation();
    if (drag_angle > 0 && can_sound_flag) _phone_buttons_sfx();
}

void Dial::_phone_roulette_rotation() {
    // Set by _release for a full pull and consumed here once. It must run before the return ends,
    // since the tween's callback clears both the flag and the digit.
    if (save_input_number_flag) {
        call_number.push_back(number_on_phone_pressed);
        save_input_number_flag = false;
    }
    // _release clears did_click, so from then on only the tween moves the roulette.
    if (is_dragging && did_click && number_on_phone_pressed != -1) {
        _buttons_roulette_disabled(true);
        const double angle = drag_angle + last_rotation_degrees;
        roulette_->rotation_degrees =
            std::clamp(angle, 0.0, static_cast<double>(stop_angle(number_on_phone_pressed)));
    }
}

void Dial::_phone_buttons_sfx() {
    if (number_on_phone_pressed == -1) return;
    host_.play_sfx(SFX_DIAL_TURN + number_on_phone_pressed - 1);
    // One turning sound per pull; the flag is raised again when the dial is back at rest or the
    // phone is hung up.
    can_sound_flag = false;
}

void Dial::_release() {
    const int digit = number_on_phone_pressed;
    cursor_->visible = false;
    if (tree()) tree()->set_pointer_visible(true);
    did_click = false;
    // Judged by the rotation that process() last applied, not by drag_angle.
    const double angle = roulette_->rotation_degrees;
    last_rotation_degrees = angle;
    double t = DIAL_DIGITS.at(static_cast<size_t>(digit - 1)).base_time;

    if (angle == 0.0) {
        // Pressed and let go without turning: the hole is free again at once.
        _buttons_roulette_disabled(false);
        number_on_phone_pressed = -1;
        drag_angle = 0;
        can_sound_flag = true;
        return;
    }
    if (reaches_stop(angle, digit)) {
        save_input_number_flag = true;
        host_.play_sfx(SFX_DIAL_RELEASE + digit - 1);
    } else {
        host_.play_sfx(SFX_DIAL_RELEASE_SHORT + digit - 1);
        // A pull that fell short records no digit and returns in half the digit's base time,
        // however far it got.
        t /= 2;
    }
    is_rotating = true;
    // Created on the dial, not on the roulette, so that hang_up_reset can stop it with
    // kill_tweens_of(*this).
    auto tween = tree()->create_tween(*this);
    tween->tween_property(*roulette_, "rotation_degrees", 0.0, t - ADJUST_SFX_TWEEN_TIME);
    if (t - UNDISABLE_SFX_TWEEN_TIME > 0) tween->tween_interval(t - UNDISABLE_SFX_TWEEN_TIME);
    tween->tween_callback([this] { _set_last_rotation_degrees(); });
}

void Dial::_set_last_rotation_degrees() {
    last_rotation_degrees = 0;
    drag_angle = 0;
    save_input_number_flag = false;
    is_rotating = false;
    number_on_phone_pressed = -1;
    can_sound_flag = true;
    // With four digits the holes stay disabled and the number is checked; with fewer they open for
    // the next digit.
    if (call_number.size() > 3)
        _verify_calling_number();
    else
        _buttons_roulette_disabled(false);
}

void Dial::_verify_calling_number() {
    go_back_->disabled = true;
    // Digits 3, 5, 1, 2 become 3512. Needs at least four entries, which the caller has checked.
    const int number = call_number[0] * 1000 + call_number[1] * 100 + call_number[2] * 10 + call_number[3];
    const auto& known = Global::of(*this).phone_numbers;
    if (std::find(known.begin(), known.end(), number) != known.end()) {
        host_.play_sfx(SFX_CALLING_TONE);
        host_._call_event(number);
    } else {
        host_.play_sfx(SFX_DIAL_TONE);
        // Only an unknown number gives the Go Back button back here; for a known one the host
        // takes over through _call_event.
        go_back_->disabled = false;
    }
}

void Dial::hang_up_reset() {
    // Must come first in effect: a surviving callback would later run _set_last_rotation_degrees
    // on a dial already reset. The holes and the Go Back button keep their state.
    if (tree()) tree()->kill_tweens_of(*this);
    call_number.clear();
    roulette_->rotation_degrees = 0;
    cursor_->visible = false;
    number_on_phone_pressed = -1;
    did_click = false;
    drag_angle = 0;
    last_rotation_degrees = 0;
    save_input_number_flag = false;
    is_rotating = false;
    can_sound_flag = true;
}

}  // namespace game
