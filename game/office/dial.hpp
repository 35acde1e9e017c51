// The desk phone's rotary dial: the dial view `Phone` (the turning `Roulette` with its nine finger
// holes and the finger cursor, the card of numbers, the hang-up button and the tutorial gloves).
// The player grabs a hole and pulls it round, clockwise about the dial's centre, to the finger
// stop; the dial turns with the pointer, stops at that digit's stop, and springs back when let
// go. The digit counts only when the pull reached the stop. Four digits make a number: a number
// of the building rings, any other gives the dial tone.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/core/Control.hpp"
#include "engine/core/Input.hpp"
#include "engine/core/Node2D.hpp"
#include "engine/nodes/Button.hpp"
#include "engine/nodes/Sprite.hpp"
#include "game/sound/SoundNames.hpp"

namespace game {

// Where each digit's hole stops and how long its spring-back lasts (seconds). Digit 9 stops one
// degree further than the even 34-degree spacing would put it.
struct DialDigit {
    int stop_angle;
    double base_time;
};
inline constexpr std::array<DialDigit, 9> DIAL_DIGITS{{
    {40, 0.56},
    {74, 0.56},
    {108, 0.66},
    {142, 0.76},
    {176, 0.93},
    {210, 0.99},
    {244, 1.11},
    {278, 1.14},
    {313, 1.25},
}};
inline constexpr double ADJUST_SFX_TWEEN_TIME = 0.25;
inline constexpr double UNDISABLE_SFX_TWEEN_TIME = 0.9;

// The office's sound numbers the dial plays: turning 10-18, counted release 19-27, short release
// 28-36 (digit 1 first), then the ring-back and the dial tone.
inline constexpr int SFX_DIAL_TURN = office_sound_number(OfficeSound::DialTurn1);
inline constexpr int SFX_DIAL_RELEASE = office_sound_number(OfficeSound::DialRelease1);
inline constexpr int SFX_DIAL_RELEASE_SHORT = office_sound_number(OfficeSound::DialShortRelease1);
inline constexpr int SFX_CALLING_TONE = office_sound_number(OfficeSound::CallingTone);
inline constexpr int SFX_DIAL_TONE = office_sound_number(OfficeSound::DialTone);

// Where the tutorial's gloved hand presses hole 1 and lets the dial go (the dial view's space).
inline constexpr engine::Vec2 GLOVES_PRESS_POSITION{1400, 500};
inline constexpr double GLOVES_ROTATION_VALUE = -25;
inline constexpr engine::Vec2 GLOVES_FINAL_POSITION{1430, 800};

// What the dial needs from the office.
class DialHost {
public:
    virtual ~DialHost() = default;
    // Plays the office's sound number n. The office adds the captions of 19-38 and plays 37 and 38
    // 0.5 s after the call (the caller goes on at once).
    virtual void play_sfx(int n) = 0;
    // A complete number of Global.phone_numbers has been dialled: choose who answers (the calls).
    virtual void _call_event(int number) = 0;
};

// The dial view, node `Phone` (the office puts it under `Background`). Paths below it:
// `Roulette`, `Roulette/Button_01`..`Button_09` each with its pointer zone `Collision`,
// `Roulette/Cursor`, `Numbers`, `Go_Back_Button`, `Gloves`. While the view is shown the dial
// does its own per-frame work and watches every pointer release.
class Dial final : public engine::Node2D {
public:
    explicit Dial(DialHost& host);

    // --- nodes ---
    engine::Sprite& roulette() const { return *roulette_; }
    engine::Sprite& cursor() const { return *cursor_; }
    engine::Sprite& numbers() const { return *numbers_; }
    engine::Button& go_back_button() const { return *go_back_; }
    engine::Sprite& gloves() const { return *gloves_; }
    engine::PointerZone& hole(int digit) const { return *holes_.at(static_cast<size_t>(digit - 1)); }
    // The centre of a digit's hole in the dial's own (unturned) space.
    static engine::Vec2 hole_offset(int digit);

    // --- state (all back to these values for every new office) ---
    int number_on_phone_pressed = -1;  // digit held or springing back; -1 none
    bool did_click = false;
    bool is_dragging = false;
    double drag_angle = 0.0;  // how far the pointer has pulled the hole round, 0 to its stop
    double last_rotation_degrees = 0.0;
    bool save_input_number_flag = false;
    bool is_rotating = false;
    bool can_sound_flag = true;
    std::vector<int> call_number;

    // --- operations ---
    // A hole's pointer event (press only, in the frame the click was pressed).
    void _on_button_input_event(int digit, const engine::InputEvent& event);
    // The letting-go of a held hole.
    void _release();
    void _phone_roulette_rotation();
    // The held digit's turning sound, once per pull, as soon as the dial first turns.
    void _phone_buttons_sfx();
    // End of the spring-back.
    void _set_last_rotation_degrees();
    void _verify_calling_number();
    // All nine holes at once: shape off and hidden (true), or back (false).
    void _buttons_roulette_disabled(bool value);
    bool holes_disabled() const;
    void set_hang_up_disabled(bool value) { go_back_->disabled = value; }
    // Hanging up: the number is emptied, the dial is put back at rest and any spring-back dropped.
    void hang_up_reset();
    // The card of numbers in the player's language (Spanish has its own card).
    void set_language(int language);
    // The pictures the dial shows as soon as the phone is picked up.
    std::vector<std::string> pictures_shown() const;
    // Where a digit's hole is, in view units, with the dial turned `turned` degrees (what a finger
    // follows when it pulls the hole round).
    engine::Vec2 hole_view_position(int digit, double turned) const;
    // Angle of a digit's stop, and whether a dial angle counts as reaching it.
    static int stop_angle(int digit) { return DIAL_DIGITS.at(static_cast<size_t>(digit - 1)).stop_angle; }
    static bool reaches_stop(double angle, int digit);

    void process(double dt) override;
    void input(const engine::InputEvent& event) override;

private:
    // The pointer's angle about the dial's centre (degrees, clockwise on screen), or nothing
    // when the pointer is too near the centre to tell.
    std::optional<double> pointer_angle(engine::Vec2 view) const;

    DialHost& host_;
    double last_pointer_angle_ = 0.0;
    engine::Sprite* roulette_ = nullptr;
    engine::Sprite* cursor_ = nullptr;
    engine::Sprite* numbers_ = nullptr;
    engine::Button* go_back_ = nullptr;
    engine::Sprite* gloves_ = nullptr;
    std::array<engine::PointerZone*, 9> holes_{};
};

}  // namespace game
