// Doorwatch: parses the command line, starts the SDL platform, builds the scene tree and runs the
// fixed-step loop until the window closes or the game quits.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/test_scene.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/LogicStep.hpp"
#include "engine/core/SceneTree.hpp"
#include "engine/platform/sdl/SdlGuards.hpp"
#include "engine/platform/sdl/SdlPlatform.hpp"
#include "engine/storage/PngFile.hpp"
#include "game/content.hpp"
#include "game/register_scenes.hpp"
#include "game/state/autoloads.hpp"

namespace {

// The game's logic runs at exactly 60 steps a second whatever the screen's refresh rate: every
// duration in the game is counted in these steps, and tests step the same 1/60 s.
using engine::LOGIC_STEP;
// After a stall (a window drag, a slow disk) the loop catches up at most this many steps in one
// frame and lets the rest of the lost time go, so the game slows down rather than freezing.
constexpr int MAX_CATCH_UP_STEPS = 5;

const char* const FIRST_SCENE = "Scenes/Loading_screen";

struct Args {
    std::optional<std::filesystem::path> screenshot;
    int frames = 0;  // 0: run until closed
    bool test_scene = false;
    bool windowed = false;
};

const char* const USAGE =
    "usage: doorwatch [--windowed] [--test-scene] [--frames N] [--screenshot FILE.png]\n"
    "  --windowed     a 1920x1080 window; the saved window settings are ignored\n"
    "  --test-scene   show the engine's test scene instead of the game\n"
    "  --frames N     run N frames (one logic step each), then quit\n"
    "  --screenshot F save the last frame as a PNG picture (needs --frames)\n";

struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

Args parse_args(int argc, char** argv) {
    Args a;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) throw UsageError(arg + " needs a value");
            return argv[++i];
        };
        if (arg == "--windowed")
            a.windowed = true;
        else if (arg == "--test-scene")
            a.test_scene = true;
        else if (arg == "--screenshot")
            a.screenshot = value();
        else if (arg == "--frames") {
            const std::string v = value();
            char* end = nullptr;
            const long n = std::strtol(v.c_str(), &end, 10);
            if (!end || *end != '\0' || n <= 0 || n > 1000000)
                throw UsageError("--frames needs a positive count");
            a.frames = static_cast<int>(n);
        } else if (arg == "--help" || arg == "-h") {
            std::fputs(USAGE, stdout);
            std::exit(0);
        } else {
            throw UsageError("unknown option " + arg);
        }
    }
    if (a.screenshot && a.frames == 0) throw UsageError("--screenshot needs --frames");
    return a;
}

int run(const Args& args) {
    engine::SdlInit sdl;
    engine::TtfInit ttf;
    engine::MixerAudio mixer;
    engine::SdlOptions options;
    options.fixed_window = args.windowed;
    engine::SdlPlatform platform(options, mixer);

    engine::TextureLibrary textures;
    engine::SoundLibrary sounds;
    textures.set_make_ahead(true);      // a scene's pictures are made on workers while the loading
    sounds.set_make_ahead(true);        // screen shows, as is its music
    sounds.set_let_go_unclaimed(true);  // and a visitor's voices are let go once it has gone
    engine::SceneRegistry registry;
    game::install_content(textures, sounds);
    game::register_game_scenes(registry);
    engine::SceneTree tree(platform, textures, sounds, registry);
    for (auto& node : game::make_autoloads()) tree.add_autoload(std::move(node));
    if (!args.test_scene && registry.has(FIRST_SCENE))
        tree.change_scene(FIRST_SCENE);
    else
        tree.change_scene_to(app::make_test_scene(textures, sounds));

    // A fixed number of frames is for tests: each frame is then exactly one step, so the picture
    // taken at the end shows the same moment on a fast machine and a slow one.
    const bool counted = args.frames > 0;
    double last = engine::SdlPlatform::clock_seconds();
    double pending = LOGIC_STEP;  // the first frame steps once before it draws
    int presented = 0;
    std::vector<engine::InputEvent> events;
    while (true) {
        events.clear();
        const bool open = platform.poll_events(events);
        for (const auto& e : events) tree.push_event(e);
        if (!open) break;

        const double now = engine::SdlPlatform::clock_seconds();
        pending += now - last;
        last = now;
        int steps = 0;
        if (counted) {
            tree.step(LOGIC_STEP);
            steps = 1;
        } else {
            while (pending >= LOGIC_STEP && steps < MAX_CATCH_UP_STEPS) {
                tree.step(LOGIC_STEP);
                pending -= LOGIC_STEP;
                ++steps;
            }
            if (pending >= LOGIC_STEP) pending = 0;  // too far behind: drop the rest
        }
        if (tree.quit_requested()) break;

        if (args.screenshot && presented + 1 == args.frames) platform.capture_next_frame();
        if (steps > 0 || platform.has_vsync()) {
            tree.draw();
            ++presented;
        }
        if (counted && presented >= args.frames) break;
        if (counted) continue;
        // Without a refresh to wait on, sleep until the next step is due instead of spinning; a
        // driver that claims vsync but returns at once gets a short sleep too.
        const double busy = engine::SdlPlatform::clock_seconds() - now;
        if (!platform.has_vsync()) {
            const double wait = LOGIC_STEP - pending - busy;
            if (wait > 0.001) engine::SdlPlatform::sleep_seconds(wait);
        } else if (busy < 0.001) {
            engine::SdlPlatform::sleep_seconds(0.001);
        }
    }
    if (args.screenshot) {
        auto frame = platform.take_capture();
        if (!frame) throw std::runtime_error("the game closed before the frame to save was drawn");
        if (!engine::write_png(*args.screenshot, *frame)) return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    Args args;
    try {
        args = parse_args(argc, argv);
    } catch (const UsageError& e) {
        std::fprintf(stderr, "doorwatch: %s\n%s", e.what(), USAGE);
        return 2;
    }
    try {
        return run(args);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "doorwatch: %s\n", e.what());
        return 1;
    }
}
