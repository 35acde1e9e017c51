// The rotary dial's timing, shared by its sounds. Each hole has a base time t: the counted release
// sound lasts t (the dial turns home in t - 0.25 s, then its stop knocks and rings out), the short
// release lasts t / 2 (it comes home from part of the way), and the turning sound lasts t - 0.25 s,
// the time the dial takes to sweep that hole's arc.
#pragma once

#include <array>

namespace game::synth {

inline constexpr std::array<double, 9> DIAL_BASE_TIME = {0.56, 0.56, 0.66, 0.76, 0.93,
                                                         0.99, 1.11, 1.14, 1.25};
inline constexpr double DIAL_HOME_KNOCK_TIME = 0.25;  // the dial's turn home ends this long before the sound

// Lengths in seconds for hole `digit` 1..9.
constexpr double dial_turn_seconds(int digit) {
    return DIAL_BASE_TIME[static_cast<std::size_t>(digit - 1)] - DIAL_HOME_KNOCK_TIME;
}
constexpr double release_seconds(int digit) { return DIAL_BASE_TIME[static_cast<std::size_t>(digit - 1)]; }
constexpr double short_release_seconds(int digit) {
    return DIAL_BASE_TIME[static_cast<std::size_t>(digit - 1)] / 2.0;
}

// The ring-back: two rings, then a short hush; when it ends the call goes on.
inline constexpr double CALLING_TONE_SECONDS = 4.5;
inline constexpr double DIAL_TONE_SECONDS = 3.0;

}  // namespace game::synth
