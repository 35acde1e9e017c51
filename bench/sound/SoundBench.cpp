#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/shift/OneShift.hpp"
#include "engine/core/Sound.hpp"
#include "game/sound/GameSounds.hpp"
#include "game/sound/SoundNames.hpp"

namespace {

namespace names = game::sound_names;

// Every effect of the day office's table, from an empty library (the first shift of a run).
void OfficeEffects(benchmark::State& state) {
    for (auto _ : state) {
        engine::SoundLibrary library;
        game::install_game_sounds(library);
        for (std::string_view name : names::OFFICE_SFX)
            benchmark::DoNotOptimize(library.get(std::string(name)));
    }
}
BENCHMARK(OfficeEffects)->Unit(benchmark::kMillisecond);

void OneVisitorsVoices(benchmark::State& state) {
    for (auto _ : state) {
        engine::SoundLibrary library;
        game::install_game_sounds(library);
        for (int clip = 1; clip <= 4; ++clip) {
            benchmark::DoNotOptimize(library.get(names::voice("Roman_Dadurudu", clip)));
            benchmark::DoNotOptimize(library.get(names::monster_voice("Roman_Dadurudu", clip)));
        }
        benchmark::DoNotOptimize(library.get(std::string(names::FOOTSTEPS)));
    }
}
BENCHMARK(OneVisitorsVoices)->Unit(benchmark::kMillisecond);

void OfficeMusic(benchmark::State& state) {
    for (auto _ : state) {
        engine::SoundLibrary library;
        game::install_game_sounds(library);
        benchmark::DoNotOptimize(library.get(std::string(names::MUSIC_OFFICE)));
    }
}
BENCHMARK(OfficeMusic)->Unit(benchmark::kMillisecond);

// A fresh library each round: each sound made once, as a shift makes it.
// Every sound a played seed-1 shift of the perfect player makes on the game's own platform.
void OneShift(benchmark::State& state) {
    const std::vector<std::string>& names = bench::one_shift_made().sounds;
    for (auto _ : state) {
        engine::SoundLibrary library;
        game::install_game_sounds(library);
        for (const std::string& name : names) benchmark::DoNotOptimize(library.get(name));
    }
    state.counters["sounds"] = static_cast<double>(names.size());
    state.counters["made_in_shift"] = static_cast<double>(bench::one_shift_made().sounds_made);
}
BENCHMARK(OneShift)->Unit(benchmark::kMillisecond);

}  // namespace
