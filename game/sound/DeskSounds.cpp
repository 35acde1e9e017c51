// Desk, door, window, handset and interface sounds: short and dry, as heard from the guard's chair.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "game/sound/Effects.hpp"
#include "game/sound/Envelopes.hpp"
#include "game/sound/Filters.hpp"
#include "game/sound/Foley.hpp"
#include "game/sound/Noise.hpp"
#include "game/sound/Oscillators.hpp"
#include "game/sound/Recipes.hpp"
#include "game/sound/SoundNames.hpp"
#include "game/sound/Tables.hpp"

namespace game::synth {

namespace {

using namespace sound_names;

// A plastic push button: the press and, a moment later, the spring pushing it back.
Samples buttons_door() {
    Samples s;
    mix_into(s, click(2600.0, 0.006, 0.6, seed_of(BUTTONS_DOOR)), 0.0);
    mix_into(s, thump(240.0, 0.012), 0.0, 0.5);
    mix_into(s, click(3100.0, 0.004, 0.6, seed_of(BUTTONS_DOOR) + 1), 0.07, 0.5);
    return finish(s, 0.15);
}

Samples button_micro() {
    Samples s = click(3800.0, 0.004, 0.5, seed_of(BUTTON_MICRO));
    mix_into(s, click(4200.0, 0.003, 0.5, seed_of(BUTTON_MICRO) + 1), 0.045, 0.4);
    return finish(s, 0.1, 0.6);
}

// The big red button: a heavy clunk with a spring's twang.
Samples button_emergency() {
    Samples s = thump(110.0, 0.05);
    mix_into(s, click(1800.0, 0.01, 0.5, seed_of(BUTTON_EMERGENCY)), 0.0, 0.7);
    Samples spring = ring(420.0, {1.0, 2.76, 5.4}, 0.08, 0.3);
    mix_into(s, spring, 0.01, 0.15);
    return finish(s, 0.35);
}

// The glass case over the button: a hinge snap and the glass's brief ring.
Samples case_emergency() {
    Samples s = click(1500.0, 0.008, 0.6, seed_of(CASE_EMERGENCY));
    mix_into(s, thump(300.0, 0.02), 0.0, 0.5);
    mix_into(s, ring(3150.0, {1.0, 1.48, 2.31, 3.07}, 0.09, 0.4), 0.004, 0.25);
    return finish(s, 0.4, 0.7);
}

Samples pick_up_folder() {
    Samples s = rustle(0.32, 2600.0, 90.0, seed_of(PICK_UP_FOLDER));
    fade_in(s, 0.02);
    fade_out(s, 0.12);
    return finish(s, 0.32, 0.6);
}

// A cardboard folder: a short slide of paper, then the cover landing on the desk.
Samples put_back_folder() {
    Samples s = rustle(0.25, 1800.0, 60.0, seed_of(PUT_BACK_FOLDER));
    fade_in(s, 0.03);
    fade_out(s, 0.08);
    Samples land = thump(150.0, 0.03);
    mix_into(land, rustle(0.06, 900.0, 400.0, seed_of(PUT_BACK_FOLDER) + 1), 0.0, 0.8);
    mix_into(s, land, 0.22, 1.4);
    return finish(s, 0.45, 0.7);
}

// The handset leaves its cradle: the hook switch clacks and the bell inside gives a faint tap.
Samples pick_up_phone() {
    Samples s = click(1200.0, 0.01, 0.5, seed_of(PICK_UP_PHONE));
    mix_into(s, thump(200.0, 0.02), 0.0, 0.6);
    mix_into(s, click(2400.0, 0.006, 0.5, seed_of(PICK_UP_PHONE) + 1), 0.09, 0.5);
    mix_into(s, ring(1046.0, {1.0, 2.4, 3.9}, 0.18, 0.3), 0.09, 0.08);
    return finish(s, 0.4);
}

Samples hang_down_phone() {
    Samples s = thump(130.0, 0.04);
    mix_into(s, click(900.0, 0.015, 0.6, seed_of(HANG_DOWN_PHONE)), 0.0, 0.8);
    mix_into(s, click(1600.0, 0.008, 0.5, seed_of(HANG_DOWN_PHONE) + 1), 0.05, 0.5);
    mix_into(s, ring(1046.0, {1.0, 2.4, 3.9}, 0.25, 0.4), 0.0, 0.12);
    return finish(s, 0.45);
}

// The steel shutter of the window running in its rails (0.5 s) and hitting the end.
Samples window_sfx() {
    const double run = 0.5;
    Samples s = noise(Colour::Pink, run, seed_of(WINDOW_SFX));
    filter(s, Biquad::Kind::Band, 1100.0, 1.5);
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / RATE;
        // The slats rattle over the rail joints.
        s[i] *= static_cast<float>(0.55 + 0.45 * sine_turns(33.0 * t));
    }
    ring_modulate(s, 170.0, 0.3);
    fade_in(s, 0.05);
    fade_out(s, 0.03);
    Samples stop = thump(90.0, 0.05);
    mix_into(stop, ring(520.0, {1.0, 2.63, 4.1, 5.9}, 0.15, 0.3), 0.0, 0.3);
    mix_into(s, stop, run, 1.2);
    return finish(s, 0.8);
}

// The door's electric strike buzzes while it releases, then the bolt draws back.
Samples open_door() {
    const double buzz_len = 0.8;
    Samples buzz = tone(Wave::Square, 120.0, buzz_len);
    Samples hum = tone(Wave::Saw, 240.0, buzz_len);
    mix_into(buzz, hum, 0.0, 0.4);
    filter(buzz, Biquad::Kind::Band, 900.0, 0.9);
    distort(buzz, 2.0);
    fade_in(buzz, 0.01);
    fade_out(buzz, 0.03);
    Samples s = buzz;
    apply_gain(s, 0.5);
    Samples bolt = thump(160.0, 0.03);
    mix_into(bolt, click(1300.0, 0.012, 0.6, seed_of(OPEN_DOOR)), 0.0, 0.8);
    mix_into(bolt, ring(700.0, {1.0, 2.2, 3.7}, 0.1, 0.3), 0.0, 0.2);
    mix_into(s, bolt, buzz_len - 0.05, 1.0);
    return finish(s, 1.15);
}

// The bolt shot home: a slam with the door's metal frame ringing after it.
Samples close_door() {
    Samples s = thump(95.0, 0.06);
    mix_into(s, click(1100.0, 0.015, 0.7, seed_of(CLOSE_DOOR)), 0.0, 0.9);
    mix_into(s, ring(610.0, {1.0, 2.4, 3.3, 5.1}, 0.16, 0.5), 0.005, 0.25);
    set_length(s, 0.6);
    reverb(s, 0.3, 0.15);
    return finish(s, 0.6);
}

// Interface: a soft tick on hover, a small rising blip on a press.
Samples select() {
    Samples s = tone(Wave::Sine, 1320.0, 0.07);
    apply_decay(s, 0.015, 0.002);
    return finish(s, 0.07, 0.45);
}

Samples accept() {
    Samples s = tone(Wave::Triangle, 660.0, 0.06);
    apply_decay(s, 0.03, 0.002);
    Samples up = tone(Wave::Triangle, 990.0, 0.12);
    apply_decay(up, 0.04, 0.002);
    mix_into(s, up, 0.05);
    mix_into(s, click(2500.0, 0.003, 0.6, seed_of(ACCEPT)), 0.0, 0.3);
    return finish(s, 0.18, 0.55);
}

// A pen mark on the checklist: two quick scratchy strokes.
Samples check_write() {
    Samples s;
    for (int k = 0; k < 2; ++k) {
        const double len = k == 0 ? 0.08 : 0.12;
        Samples stroke = noise(Colour::White, len, seed_of(CHECK_WRITE) + static_cast<std::uint64_t>(k));
        filter_sweep(
            stroke, Biquad::Kind::Band, [k](double t) { return 3000.0 + (k ? 1500.0 : -800.0) * t * 8; },
            2.0);
        // The nib catches on the paper's grain.
        SynthRandom grain(seed_of(CHECK_WRITE) + 7 + static_cast<std::uint64_t>(k));
        double level = 1.0;
        for (std::size_t i = 0; i < stroke.size(); ++i) {
            if (i % 160 == 0) level = 0.4 + 0.6 * grain.uniform();
            stroke[i] *= static_cast<float>(level);
        }
        fade_in(stroke, 0.01);
        fade_out(stroke, 0.03);
        mix_into(s, stroke, k == 0 ? 0.0 : 0.1);
    }
    return finish(s, 0.26, 0.5);
}

}  // namespace

RecipeList desk_recipes() {
    return {
        {std::string(BUTTONS_DOOR), buttons_door},
        {std::string(BUTTON_MICRO), button_micro},
        {std::string(BUTTON_EMERGENCY), button_emergency},
        {std::string(CASE_EMERGENCY), case_emergency},
        {std::string(PICK_UP_FOLDER), pick_up_folder},
        {std::string(PUT_BACK_FOLDER), put_back_folder},
        {std::string(PICK_UP_PHONE), pick_up_phone},
        {std::string(HANG_DOWN_PHONE), hang_down_phone},
        {std::string(WINDOW_SFX), window_sfx},
        {std::string(OPEN_DOOR), open_door},
        {std::string(CLOSE_DOOR), close_door},
        {std::string(SELECT), select},
        {std::string(ACCEPT), accept},
        {std::string(CHECK_WRITE), check_write},
    };
}

}  // namespace game::synth
