// Tables for the curves the synthesiser evaluates once a sample: a sine and a soft clip, read with
// linear interpolation. Their error (under 1e-6) is a thirtieth of the 16-bit step the engine plays
// at, so a sound made through them is the sound made with the library's functions, several times
// faster. Built once as the program starts and only read after that, so any worker thread may share
// them, and a loop that reads them holds no call to build them (which would keep its values out of
// registers).
#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <numbers>

namespace game::synth {

namespace tables {

// 4096 steps a turn: the sine's interpolation error is at most (2 pi / 4096)^2 / 8, about 3e-7.
inline constexpr std::size_t SINE_STEPS = 4096;
// tanh is within 1e-8 of +-1 beyond 10; 8192 steps over -10..10 keep its error under 6e-7.
inline constexpr double CLIP_RANGE = 10.0;
inline constexpr std::size_t CLIP_STEPS = 8192;

extern const std::array<double, SINE_STEPS + 1> SINE;
extern const std::array<double, CLIP_STEPS + 1> CLIP;

// In the header, so a sample's look-up is not a call: the synthesiser reads them once a sample.
inline const std::array<double, SINE_STEPS + 1>& sine() { return SINE; }
inline const std::array<double, CLIP_STEPS + 1>& clip() { return CLIP; }

// A table of N steps read at a position in steps, 0 <= pos (a fault's NaN goes through as NaN).
template <std::size_t N>
double read(const std::array<double, N + 1>& table, double pos) {
    if (!(pos < static_cast<double>(N))) return pos == pos ? table[N] : pos;
    const auto i = static_cast<std::size_t>(pos);
    return table[i] + (table[i + 1] - table[i]) * (pos - static_cast<double>(i));
}

}  // namespace tables

// sin(2 pi turns), for any turns.
inline double sine_turns(double turns) {
    if (!(std::fabs(turns) < 1e15)) return std::sin(2.0 * std::numbers::pi * turns);
    // The fraction of a turn without a call to floor.
    double u = turns - static_cast<double>(static_cast<long long>(turns));
    if (u < 0.0) u += 1.0;
    return tables::read<tables::SINE_STEPS>(tables::sine(), u * tables::SINE_STEPS);
}

// tanh(x), for any x.
inline double soft_clip(double x) {
    using namespace tables;
    if (x >= CLIP_RANGE) return 1.0;
    if (x <= -CLIP_RANGE) return -1.0;
    return read<CLIP_STEPS>(clip(),
                            (x + CLIP_RANGE) * (static_cast<double>(CLIP_STEPS) / (2.0 * CLIP_RANGE)));
}

}  // namespace game::synth
