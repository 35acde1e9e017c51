// doorwatch-sim: plays shifts of the day office (or nights of the nightmare office) headless with an
// automatic player and reports each shift as one JSON line. See Runner.hpp for what is checked.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <stdexcept>
#include <string>

#include "tools/sim/Policy.hpp"
#include "tools/sim/Runner.hpp"

namespace {

// Goes to standard output for --help and to the error output after a usage error. The names,
// ranges and defaults are written out by hand, so a change in parse or RunOptions has to be
// repeated here.
const char* const USAGE =
    "usage: doorwatch-sim [--seed N] [--shifts N] [--policy perfect|careless|random] [--language 0|1|2]\n"
    "                     [--mode day|night]\n"
    "                     [--data-dir DIR] [--max-minutes M] [--draw] [--trace]\n"
    "                     [--platform headless|sdl] [--renderer software|hardware] [--slow-frames MS]\n"
    "  --seed N         seeds every scene's random draws and the player's own (default 1)\n"
    "  --shifts N       shifts to play, each followed by \"Play again\" (default 1)\n"
    "  --policy P       perfect: reads each visitor's truth and plays right; careless: opens the\n"
    "                   door for everyone; random: random clicks, drags and keys, then settles\n"
    "  --mode M         day (default): the day office; night: the nightmare office, each night\n"
    "                   checked for the way it ended (queue, doppelganger let in, entity, card game)\n"
    "  --language L     0 English, 1 Spanish, 2 Simplified Chinese (saved in the data folder)\n"
    "  --data-dir DIR   the game's data folder (default: a fresh temporary folder, removed after)\n"
    "  --max-minutes M  simulated minutes before a shift counts as stuck (default 30)\n"
    "  --draw           build each frame's draw list too, as the real game does\n"
    "  --trace          one line of the desk's state each simulated second, on the error output\n"
    "  --platform P     headless (default), or sdl: the game's real window and renderer, every\n"
    "                   frame drawn and shown as fast as it can, with no wait for the screen\n"
    "  --renderer R     with sdl: software or hardware (default: hardware when there is one)\n"
    "  --slow-frames MS the frames over MS milliseconds in runs, on the error output: the scene,\n"
    "                   the view's changed area, the items drawn and what made them slow\n"
    "The summary line gives the frame times (step, draw and present) and the peak memory.\n"
    "Exit status: 0 all shifts ended and agreed with themselves, 1 a fault, 2 a usage error.\n";

// A type of its own, so main can answer a bad command line with the usage text and code 2, apart
// from failures of the run itself.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The whole text has to be the number: "12x" stops at the x and is refused. Empty text is tested
// separately, because strtoll would return 0 with `end` on the terminator. A number too big for
// long long is clamped to the type's limit, which lies outside the ranges passed below and so is
// refused too.
long long number(const std::string& option, const std::string& text, long long lo, long long hi) {
    char* end = nullptr;
    const long long v = std::strtoll(text.c_str(), &end, 10);
    if (text.empty() || !end || *end != '\0' || v < lo || v > hi)
        throw UsageError(option + " needs a whole number from " + std::to_string(lo) + " to " +
                         std::to_string(hi));
    return v;
}

// Reads from left to right, so a repeated option takes its last value. Names are checked after the
// loop, which lets --renderer stand before --platform.
sim::RunOptions parse(int argc, char** argv) {
    sim::RunOptions o;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Takes the next argument and moves the loop past it: for "--seed 5" at 1, `i` becomes 2
        // here and 3 by the loop. Whatever follows is taken as the value, even if it starts with
        // dashes.
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) throw UsageError(arg + " needs a value");
            return argv[++i];
        };
        if (arg == "--seed")
            o.seed = static_cast<uint64_t>(number(arg, value(), 0, 1LL << 62));
        else if (arg == "--shifts")
            o.shifts = static_cast<int>(number(arg, value(), 1, 100000));
        else if (arg == "--policy")
            o.policy = value();
        else if (arg == "--mode")
            o.mode = value();
        else if (arg == "--language")
            o.language = static_cast<int>(number(arg, value(), 0, 2));
        else if (arg == "--data-dir")
            o.data_dir = value();
        else if (arg == "--max-minutes")
            o.max_shift_minutes = static_cast<double>(number(arg, value(), 1, 24 * 60));
        else if (arg == "--draw")
            o.draw = true;
        else if (arg == "--trace")
            o.trace = true;
        else if (arg == "--platform")
            o.platform = value();
        else if (arg == "--slow-frames")
            o.slow_frame_ms = static_cast<double>(number(arg, value(), 1, 10000));
        else if (arg == "--renderer")
            o.renderer = value();
        else if (arg == "--help" || arg == "-h") {
            std::fputs(USAGE, stdout);
            // Ends the program at once, so later arguments are not looked at. An unknown option
            // before --help still throws first.
            std::exit(0);
        } else {
            throw UsageError("unknown option " + arg);
        }
    }
    // Builds a policy just to see whether the name is known, then drops it, so the list of names
    // need not be repeated here. The seed does not matter for that.
    if (!sim::make_policy(o.policy, 0)) throw UsageError("unknown policy " + o.policy);
    if (o.mode != "day" && o.mode != "night") throw UsageError("unknown mode " + o.mode);
    if (o.platform != "headless" && o.platform != "sdl") throw UsageError("unknown platform " + o.platform);
    if (!o.renderer.empty() && o.renderer != "software" && o.renderer != "hardware")
        throw UsageError("unknown renderer " + o.renderer);
    // The renderer's name is used only when the sdl platform is made, so the option is refused
    // where it would have no effect.
    if (!o.renderer.empty() && o.platform != "sdl") throw UsageError("--renderer needs --platform sdl");
    return o;
}

}  // namespace

int main(int argc, char** argv) {
    sim::RunOptions options;
    try {
        options = parse(argc, argv);
    } catch (const UsageError& e) {
        std::fprintf(stderr, "doorwatch-sim: %s\n%s", e.what(), USAGE);
        return 2;
    }
    try {
        // The status comes from the session: 0 when all shifts ended without a fault, otherwise 1.
        return sim::run(options, std::cout);
    } catch (const std::exception& e) {
        // Reached by exceptions thrown outside a shift, such as while the game is being built or
        // the first scene opened. Those thrown during a shift are caught in Session::run and
        // reported as a fault on its line.
        std::fprintf(stderr, "doorwatch-sim: %s\n", e.what());
        return 1;
    }
}
