#include "game/sound/DialSounds.hpp"

#include <cmath>
#include <string>

#include "game/sound/Envelopes.hpp"
#include "game/sound/Filters.hpp"
#include "game/sound/Foley.hpp"
#include "game/sound/Noise.hpp"
#include "game/sound/Recipes.hpp"
#include "game/sound/SoundNames.hpp"

namespace game::synth {

namespace {

// The spring and the governor's whir under the ratchet, as long as the dial moves.
Samples whir(double seconds, double pitch, std::uint64_t seed) {
    Samples s = noise(Colour::Pink, seconds, seed);
    filter(s, Biquad::Kind::Band, pitch, 4.0);
    apply_gain(s, 0.5);
    fade_in(s, 0.01);
    fade_out(s, std::min(0.03, seconds / 3));
    return s;
}

// The ratchet clicks as the finger pulls the dial round to its stop.
Samples turn(int digit) {
    const double seconds = dial_turn_seconds(digit);
    const auto seed = seed_of(sound_names::DIAL[static_cast<std::size_t>(digit - 1)]);
    Samples s = whir(seconds, 900.0, seed);
    apply_gain(s, 0.4);
    const int teeth = 2 + digit * 2;
    for (int k = 0; k < teeth; ++k) {
        const double at = seconds * (0.04 + 0.9 * k / teeth);
        mix_into(s, click(3200.0 + 150.0 * (k % 3), 0.004, 0.6, seed + static_cast<std::uint64_t>(k)), at,
                 0.5);
    }
    set_length(s, seconds);
    normalise(s, 0.6);
    return s;
}

// The dial running home: the pulse contacts tick once per step it travels, the governor whirs, and
// the stop knocks at the moment the dial is home.
Samples run_home(double seconds, int pulses, std::uint64_t seed) {
    const double travel = std::max(seconds - DIAL_HOME_KNOCK_TIME, 0.0);
    Samples s = travel > 0.0 ? whir(travel, 650.0, seed) : Samples{};
    for (int k = 0; k < pulses && travel > 0.0; ++k) {
        const double at = travel * (k + 0.5) / pulses;
        mix_into(s, click(2100.0, 0.006, 0.5, seed + static_cast<std::uint64_t>(k)), at, 0.7);
    }
    Samples knock = thump(180.0, 0.03);
    mix_into(knock, click(1400.0, 0.012, 0.4, seed ^ 0xD1A1ull), 0.0, 0.8);
    mix_into(s, knock, travel, 1.0);
    set_length(s, seconds);
    normalise(s, 0.7);
    return s;
}

Samples release(int digit) {
    return run_home(release_seconds(digit), digit,
                    seed_of(sound_names::RELEASE[static_cast<std::size_t>(digit - 1)]));
}

Samples release_short(int digit) {
    return run_home(short_release_seconds(digit), std::max(1, digit / 2),
                    seed_of(sound_names::RELEASE_NOT_DIAL[static_cast<std::size_t>(digit - 1)]));
}

// Ring-back: two one-second rings two seconds apart, then the hush before someone answers.
Samples calling_tone() {
    Samples s = silence(CALLING_TONE_SECONDS);
    // The two rings are alike: made once.
    Samples ring_burst = line_tone(440.0, 480.0, 1.0);
    fade_in(ring_burst, 0.01);
    fade_out(ring_burst, 0.02);
    for (double at : {0.0, 3.0}) mix_into(s, ring_burst, at, 0.4);
    set_length(s, CALLING_TONE_SECONDS);
    return s;
}

Samples dial_tone() {
    Samples s = line_tone(350.0, 440.0, DIAL_TONE_SECONDS);
    fade_in(s, 0.01);
    fade_out(s, 0.05);
    // About as loud as the dial's own clicks and whir, not a blast in the ear after them.
    level(s, -24.0);
    return s;
}

}  // namespace

RecipeList dial_recipes() {
    RecipeList list;
    for (int d = 1; d <= 9; ++d) {
        const auto i = static_cast<std::size_t>(d - 1);
        list.push_back({std::string(sound_names::DIAL[i]), [d] { return turn(d); }});
        list.push_back({std::string(sound_names::RELEASE[i]), [d] { return release(d); }});
        list.push_back({std::string(sound_names::RELEASE_NOT_DIAL[i]), [d] { return release_short(d); }});
    }
    list.push_back({std::string(sound_names::CALLING_TONE), calling_tone});
    list.push_back({std::string(sound_names::DIAL_TONE), dial_tone});
    return list;
}

}  // namespace game::synth
