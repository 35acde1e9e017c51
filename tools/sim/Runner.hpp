// Plays shifts of the day office (or nights of the nightmare office) headless with an automatic
// player: opens the office through the loading screen, plays each shift to its hand-over to the
// results screen, checks what the game counted, plays again, and writes one JSON line per shift
// and a summary line.
#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <string>

namespace sim {

struct RunOptions {
    uint64_t seed = 1;
    int shifts = 1;
    std::string policy = "perfect";
    std::string mode = "day";        // "day": the day office; "night": the nightmare office
    int language = -1;               // -1: whatever the data folder holds (English in a fresh one)
    std::filesystem::path data_dir;  // empty: a fresh temporary folder
    double max_shift_minutes = 30;   // simulated minutes before a shift counts as stuck
    bool draw = false;               // build every frame's draw list, as the real loop does
    bool trace = false;              // a line of the desk's state each simulated second, on stderr
    // "headless", or "sdl": the real window and renderer, every frame drawn and shown unpaced.
    std::string platform = "headless";
    // Over 0: the frames slower than this many milliseconds, listed in runs on the error output.
    double slow_frame_ms = 0;
    std::string renderer;  // with sdl: "software", "hardware", or empty for the game's own choice
};

// Exit codes: 0 every shift ended and agreed with itself; 1 a fault (a scene threw, a shift did not
// end in time, a counter contradicted the queue, a policy's expectation failed).
int run(const RunOptions& options, std::ostream& out);

}  // namespace sim
