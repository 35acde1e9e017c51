#include <benchmark/benchmark.h>

#include <algorithm>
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

// Every sound a played seed-1 shift of the perfect player makes, as the game makes them: the
// office's effects (each of its sound players claims one), the office's and the results' music, and
// the whole voice set of every visitor heard (a visitor's players claim all eight clips).
std::vector<std::string> one_shift_sound_names() {
    std::vector<std::string> names;
    auto add = [&](const std::string& name) {
        if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    };
    for (std::string_view name : names::OFFICE_SFX) add(std::string(name));
    add(std::string(names::MUSIC_OFFICE));
    add(std::string(names::MUSIC_RESULTS));
    for (const std::string& made : bench::one_shift_made().sounds) {
        add(made);
        if (made.rfind("voice/", 0) != 0) continue;
        const std::string speaker = made.substr(6, made.find('/', 6) - 6);
        for (int clip = 1; clip <= 4; ++clip) {
            add(names::voice(speaker, clip));
            add(names::monster_voice(speaker, clip));
        }
    }
    return names;
}

// A fresh library each round: each sound made once, as a shift makes it.
void OneShift(benchmark::State& state) {
    const std::vector<std::string> names = one_shift_sound_names();
    for (auto _ : state) {
        engine::SoundLibrary library;
        game::install_game_sounds(library);
        for (const std::string& name : names) benchmark::DoNotOptimize(library.get(name));
    }
    state.counters["sounds"] = static_cast<double>(names.size());
}
BENCHMARK(OneShift)->Unit(benchmark::kMillisecond);

}  // namespace
