// The SDL back end's speed: one frame of a busy scene (200 sprites, 30 labels, a full-view
// background) at 1920x1080 on the software renderer, and the time from start to the first frame,
// both inside the process (everything main does, then one step and one frame) and for the whole
// game binary (exec to the first frame shown). Runs offscreen on SDL's dummy driver.
// The frame is measured for two sprite sizes, upright and with half the sprites turning: the
// software renderer's cost is in the pixels it blends, and turned pictures take its slow path.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/LogicStep.hpp"
#include "engine/core/SceneTree.hpp"
#include "engine/nodes/Label.hpp"
#include "engine/nodes/Sprite.hpp"
#include "engine/platform/sdl/SdlGuards.hpp"
#include "engine/platform/sdl/SdlPlatform.hpp"
#include "game/content.hpp"
#include "game/register_scenes.hpp"
#include "game/state/autoloads.hpp"

extern char** environ;

namespace {

constexpr double STEP = engine::LOGIC_STEP;
constexpr int SPRITES = 200;
constexpr int LABELS = 30;

void offscreen() {
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    ::setenv("DOORWATCH_DATA_DIR", "/tmp/doorwatch-bench", 1);
    ::setenv("DOORWATCH_ADS", "none", 1);
    ::setenv("DOORWATCH_POLL_URL", "http://127.0.0.1:9/", 1);  // the game it starts stays on this machine
}

std::shared_ptr<engine::Image> flat_picture(int w, int h, uint8_t r, uint8_t g, uint8_t b, bool round) {
    auto img = std::make_shared<engine::Image>(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t* p = img->at(x, y);
            const double dx = (x + 0.5) / w - 0.5, dy = (y + 0.5) / h - 0.5;
            const bool in = !round || dx * dx + dy * dy < 0.25;
            p[0] = r;
            p[1] = g;
            p[2] = static_cast<uint8_t>(b ^ (x & 16));
            p[3] = in ? 255 : 0;
        }
    return img;
}

class BusyScene final : public engine::Node2D {
public:
    explicit BusyScene(bool turning) : Node2D("Busy"), turning_(turning) {}
    void ready() override {
        add<engine::Sprite>("Background", "bench/background").centered = false;
        for (int i = 0; i < SPRITES; ++i) {
            auto& s = add<engine::Sprite>("S" + std::to_string(i), i % 2 ? "bench/round" : "bench/square");
            s.modulate = {1, 1, 1, i % 4 == 0 ? 0.6 : 1.0};
            sprites_.push_back(&s);
        }
        for (int i = 0; i < LABELS; ++i) {
            auto& l =
                add<engine::Label>("L" + std::to_string(i), "Resident " + std::to_string(i) +
                                                                " — apartment " + std::to_string(100 + i));
            l.position = {40.0 + (i % 3) * 620, 40.0 + (i / 3) * 100};
            l.size = {600, 90};
            l.style.size = 30;
            l.style.role = i % 2 ? engine::FontRole::Paper : engine::FontRole::UI;
            l.style.outline_size = i % 5 == 0 ? 2 : 0;
            l.style.outline_color = {0, 0, 0, 1};
        }
    }
    void process(double dt) override {
        t_ += dt;
        for (size_t i = 0; i < sprites_.size(); ++i) {
            const double k = static_cast<double>(i);
            sprites_[i]->position = {960 + 800 * std::sin(t_ * 0.3 + k),
                                     540 + 440 * std::cos(t_ * 0.4 + k * 1.3)};
            if (turning_ && i % 2) sprites_[i]->rotation_degrees = t_ * 30 + k;
        }
    }

private:
    std::vector<engine::Sprite*> sprites_;
    bool turning_;
    double t_ = 0;
};

struct Offscreen {
    Offscreen() : platform(options(), mixer) {}
    static engine::SdlOptions options() {
        engine::SdlOptions o;
        o.software_renderer = true;
        o.fixed_window = true;
        o.hidden = true;
        o.vsync = false;
        return o;
    }
    engine::SdlInit sdl;
    engine::TtfInit ttf;
    engine::MixerAudio mixer;
    engine::SdlPlatform platform;
};

void BM_SoftwareFrame_200Sprites30Labels(benchmark::State& state) {
    offscreen();
    Offscreen o;
    engine::TextureLibrary textures;
    engine::SoundLibrary sounds;
    engine::SceneRegistry registry;
    textures.put("bench/background", flat_picture(1920, 1080, 40, 58, 58, false));
    const int side = static_cast<int>(state.range(0));
    textures.put("bench/square", flat_picture(side, side, 200, 180, 120, false));
    textures.put("bench/round", flat_picture(side, side, 120, 40, 40, true));
    engine::SceneTree tree(o.platform, textures, sounds, registry);
    tree.change_scene_to(std::make_unique<BusyScene>(state.range(1) != 0));
    tree.step(STEP);
    tree.draw();  // uploads and text textures are made once, before timing
    for (auto _ : state) {
        tree.step(STEP);
        tree.draw();
    }
    state.SetLabel(o.platform.renderer_name() + (state.range(1) ? ", half turning" : ", upright"));
}
// Args: sprite side in pixels, whether half the sprites turn.
BENCHMARK(BM_SoftwareFrame_200Sprites30Labels)
    ->ArgNames({"side", "turning"})
    ->Args({64, 0})
    ->Args({128, 0})
    ->Args({64, 1})
    ->Args({128, 1})
    ->Unit(benchmark::kMillisecond);

// Everything main does before the first frame, inside one process: libraries, fonts, window,
// the game's content, scenes and autoloads, its first scene, one step and one frame. Closing down
// (the audio device takes longest) is not counted.
void BM_StartToFirstFrame_InProcess(benchmark::State& state) {
    offscreen();
    struct Game {
        Offscreen o;
        engine::TextureLibrary textures;
        engine::SoundLibrary sounds;
        engine::SceneRegistry registry;
        std::unique_ptr<engine::SceneTree> tree;
    };
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        auto g = std::make_unique<Game>();
        game::install_content(g->textures, g->sounds);
        game::register_game_scenes(g->registry);
        g->tree = std::make_unique<engine::SceneTree>(g->o.platform, g->textures, g->sounds, g->registry);
        for (auto& node : game::make_autoloads()) g->tree->add_autoload(std::move(node));
        if (g->registry.has("Scenes/Loading_screen")) g->tree->change_scene("Scenes/Loading_screen");
        g->tree->step(STEP);
        g->tree->draw();
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        g->tree.reset();
    }
}
BENCHMARK(BM_StartToFirstFrame_InProcess)->Unit(benchmark::kMillisecond)->Iterations(10)->UseManualTime();

// The whole game binary, from exec to its first frame on the screen: SDL's dummy driver writes each
// presented frame to a file when asked, so the probe times the first file's appearance.
void BM_StartToFirstFrame_WholeProcess(benchmark::State& state) {
    offscreen();
    ::setenv("DOORWATCH_SOFTWARE_RENDERER", "1", 1);
    ::setenv("SDL_VIDEO_DUMMY_SAVE_FRAMES", "1", 1);
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("doorwatch-first-frame-" + std::to_string(::getpid()));
    for (auto _ : state) {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        char* argv[] = {const_cast<char*>(DOORWATCH_BINARY), const_cast<char*>("--windowed"),
                        const_cast<char*>("--frames"), const_cast<char*>("1"), nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addchdir_np(&actions, dir.c_str());
        const auto start = std::chrono::steady_clock::now();
        pid_t pid = 0;
        const int spawned = posix_spawn(&pid, DOORWATCH_BINARY, &actions, nullptr, argv, environ);
        posix_spawn_file_actions_destroy(&actions);
        if (spawned != 0) {
            state.SkipWithError("cannot start the game binary");
            break;
        }
        bool seen = false;
        while (!seen && std::chrono::steady_clock::now() - start < std::chrono::seconds(10)) {
            seen = !std::filesystem::is_empty(dir);
            if (!seen) ::usleep(200);
        }
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        int status = 0;
        waitpid(pid, &status, 0);
        if (!seen || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the game binary showed no frame or failed");
            break;
        }
        state.SetIterationTime(seconds);
    }
    std::filesystem::remove_all(dir);
    ::unsetenv("SDL_VIDEO_DUMMY_SAVE_FRAMES");
    ::unsetenv("DOORWATCH_SOFTWARE_RENDERER");
}
BENCHMARK(BM_StartToFirstFrame_WholeProcess)->Unit(benchmark::kMillisecond)->Iterations(10)->UseManualTime();

}  // namespace

BENCHMARK_MAIN();
