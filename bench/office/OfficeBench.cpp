// The day office on the headless platform: one frame with a resident standing at the window
// (the 1/60 s step, the draw list of the 1920x1080 view, and both together), the change from the
// loading screen into a fresh office and from the office to the results screen, and the headless
// runner's shifts per second as a whole process (start-up, shifts, exit).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Random.hpp"
#include "game/office/Office.hpp"
#include "game/state/Global.hpp"
#include "tools/sim/HeadlessGame.hpp"
#include "tools/sim/OfficeAtWindow.hpp"

extern char** environ;

namespace {

constexpr int OFFICE = 4;
constexpr int RESULTS = 5;

using sim::office_of;
using sim::office_with_visitor;

enum class Part { Step, DrawList, Both };

void office_frame(benchmark::State& state, Part part) {
    engine::Random::set_seed_source(11);
    sim::HeadlessGame game;
    if (!office_with_visitor(game)) {
        state.SkipWithError("no visitor came to the window");
        return;
    }
    size_t items = 0;
    for (auto _ : state) {
        if (part != Part::DrawList) game.tree().step(sim::FRAME);
        if (part != Part::Step) {
            auto list = game.tree().build_draw_list();
            items = list.size();
            benchmark::DoNotOptimize(list);
        }
    }
    if (part != Part::Step) state.counters["draw_items"] = static_cast<double>(items);
}

void BM_OfficeFrameWithVisitor_Step(benchmark::State& state) { office_frame(state, Part::Step); }
void BM_OfficeFrameWithVisitor_DrawList(benchmark::State& state) { office_frame(state, Part::DrawList); }
void BM_OfficeFrameWithVisitor_StepAndDrawList(benchmark::State& state) { office_frame(state, Part::Both); }
BENCHMARK(BM_OfficeFrameWithVisitor_Step)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OfficeFrameWithVisitor_DrawList)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OfficeFrameWithVisitor_StepAndDrawList)->Unit(benchmark::kMicrosecond);

// The frame in which the loading screen hands over to a fresh office: the loading screen is freed
// and the office builds its whole scene, its shift and its briefing agent. Warm: the pictures and
// sounds it uses were made by an earlier office of the run. Cold: the run's first office, which
// draws and synthesises them on the way.
bool change_to_office(sim::HeadlessGame& game, benchmark::State& state) {
    state.PauseTiming();
    game.open_scene(OFFICE);
    game.frame(false);  // the loading screen is in; its timer has not run out
    state.ResumeTiming();
    game.tree().change_scene("Scenes/Office");
    game.frame(false);
    if (office_of(game)) return true;
    state.SkipWithError("the office did not open");
    return false;
}

void BM_SceneChange_LoadingToOffice_Warm(benchmark::State& state) {
    engine::Random::set_seed_source(12);
    sim::HeadlessGame game;
    game.global().is_first_load = false;
    game.open_scene(OFFICE);
    while (!office_of(game)) game.frame(false);
    for (auto _ : state)
        if (!change_to_office(game, state)) break;
}
BENCHMARK(BM_SceneChange_LoadingToOffice_Warm)->Unit(benchmark::kMillisecond);

void BM_SceneChange_LoadingToOffice_Cold(benchmark::State& state) {
    engine::Random::set_seed_source(12);
    for (auto _ : state) {
        state.PauseTiming();
        auto game = std::make_unique<sim::HeadlessGame>();
        game->global().is_first_load = false;
        state.ResumeTiming();
        if (!change_to_office(*game, state)) break;
        state.PauseTiming();
        game.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SceneChange_LoadingToOffice_Cold)->Unit(benchmark::kMillisecond)->Iterations(5);

// The frame in which a finished office is freed and the loading screen takes its place.
void BM_SceneChange_OfficeToLoading(benchmark::State& state) {
    engine::Random::set_seed_source(13);
    sim::HeadlessGame game;
    game.global().is_first_load = false;
    for (auto _ : state) {
        state.PauseTiming();
        game.open_scene(OFFICE);
        while (!office_of(game)) game.frame(false);
        game.global().scene = RESULTS;
        game.tree().change_scene("Scenes/Loading_screen");
        state.ResumeTiming();
        game.frame(false);
    }
}
BENCHMARK(BM_SceneChange_OfficeToLoading)->Unit(benchmark::kMillisecond);

// doorwatch-sim as a whole process: start-up, `shifts` shifts of one policy, the report, the exit.
void BM_SimShiftsPerSecond(benchmark::State& state, const char* policy) {
    const std::string shifts = std::to_string(state.range(0));
    double seconds = 0;
    for (auto _ : state) {
        std::vector<std::string> args = {DOORWATCH_SIM_BINARY, "--policy", policy, "--seed", "21",
                                         "--shifts",           shifts};
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t quiet;
        posix_spawn_file_actions_init(&quiet);
        posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
        const auto start = std::chrono::steady_clock::now();
        pid_t pid = 0;
        const int spawned = posix_spawn(&pid, DOORWATCH_SIM_BINARY, &quiet, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&quiet);
        if (spawned != 0) {
            state.SkipWithError("cannot start doorwatch-sim");
            break;
        }
        int status = 0;
        waitpid(pid, &status, 0);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("doorwatch-sim reported a fault");
            break;
        }
    }
    if (seconds > 0)
        state.counters["shifts_per_second"] =
            static_cast<double>(state.iterations()) * static_cast<double>(state.range(0)) / seconds;
}
BENCHMARK_CAPTURE(BM_SimShiftsPerSecond, perfect, "perfect")
    ->Arg(4)
    ->Iterations(3)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_SimShiftsPerSecond, careless, "careless")
    ->Arg(4)
    ->Iterations(3)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_SimShiftsPerSecond, random, "random")
    ->Arg(4)
    ->Iterations(3)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
