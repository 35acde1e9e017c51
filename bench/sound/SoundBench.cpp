#include <benchmark/benchmark.h>

#include <string>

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

}  // namespace
