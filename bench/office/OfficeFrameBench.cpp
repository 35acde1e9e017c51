// The office frame on the real drawing path: the day office with a resident at the window, each
// frame stepped, drawn by SDL's renderer and shown, at 1920x1080 with no wait for the screen.
// Software (the machine without a graphics card) and hardware when there is one; `Plain` draws
// every item the long way, to show what the renderer's shortcuts save. Run under a display (for
// example xvfb-run -s "-screen 0 1920x1080x24") to include showing the frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "engine/core/Random.hpp"
#include "tools/sim/FrameStats.hpp"
#include "tools/sim/HeadlessGame.hpp"
#include "tools/sim/OfficeAtWindow.hpp"
#include "tools/sim/RealPlatform.hpp"

namespace {

void office_frame(benchmark::State& state, sim::Renderer renderer, bool plain) {
    engine::Random::set_seed_source(11);
    sim::RealPlatform real;
    std::unique_ptr<engine::Platform> platform;
    try {
        platform = real.make(renderer, plain);
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
        return;
    }
    sim::HeadlessGame game({}, std::move(platform));
    if (!sim::office_with_visitor(game)) {
        state.SkipWithError("no visitor came to the window");
        return;
    }
    for (int i = 0; i < 5; ++i) game.frame(true);  // pictures uploaded, copies made
    sim::FrameStats frames;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        game.frame(true);
        frames.add(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    state.counters["median_ms"] = frames.quantile_ms(0.5);
    state.counters["p99_ms"] = frames.quantile_ms(0.99);
    state.counters["peak_mb"] = sim::peak_memory_mb();
}

void BM_OfficeFrame_Software(benchmark::State& s) { office_frame(s, sim::Renderer::Software, false); }
void BM_OfficeFrame_Software_Plain(benchmark::State& s) { office_frame(s, sim::Renderer::Software, true); }
void BM_OfficeFrame_Hardware(benchmark::State& s) { office_frame(s, sim::Renderer::Hardware, false); }
BENCHMARK(BM_OfficeFrame_Software)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_OfficeFrame_Software_Plain)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_OfficeFrame_Hardware)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
