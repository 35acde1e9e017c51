// How long the game art takes to draw from nothing: every office, paper and screen picture, the
// twenty residents' parts and photos, and what one shift draws (its art and sound together should
// take under half a second).
#include <benchmark/benchmark.h>

#include "bench/shift/OneShift.hpp"
#include "engine/core/Image.hpp"
#include "game/art/FigureRegistry.hpp"
#include "game/art/GameArt.hpp"
#include "game/art/SampleFigures.hpp"
#include "game/content.hpp"

namespace art = game::art;

namespace {

void office_pictures(benchmark::State& state) {
    for (auto _ : state)
        for (const std::string& name : art::office_picture_names())
            benchmark::DoNotOptimize(art::office_picture(name));
    state.counters["pictures"] = static_cast<double>(art::office_picture_names().size());
}

// A fresh registry each round, so nothing is kept from the round before.
void resident_figures(benchmark::State& state) {
    for (auto _ : state) {
        art::FigureRegistry registry;
        for (const auto& f : art::sample_figures()) registry.add(f);
        for (const std::string& name : registry.picture_names())
            benchmark::DoNotOptimize(registry.picture(name));
    }
}

// What a shift needs at once: the still part pictures and the three photos of each resident.
void resident_photos(benchmark::State& state) {
    for (auto _ : state) {
        art::FigureRegistry registry;
        for (const auto& f : art::sample_figures()) registry.add(f);
        for (const std::string& name : registry.photo_names())
            benchmark::DoNotOptimize(registry.picture(name));
    }
}

// Every picture of one resident: every part with its frames and every photo, its doppelgangers'
// included (all that a visit of it, genuine or not, may show).
void one_visitor(benchmark::State& state) {
    art::FigureRegistry& figures = game::game_figures();
    const std::vector<std::string> names = figures.picture_names_of("Roman");
    for (auto _ : state)
        for (const std::string& name : names) benchmark::DoNotOptimize(figures.picture(name));
    state.counters["pictures"] = static_cast<double>(names.size());
}

void everything(benchmark::State& state) {
    for (auto _ : state) {
        for (const std::string& name : art::office_picture_names())
            benchmark::DoNotOptimize(art::office_picture(name));
        art::FigureRegistry registry;
        for (const auto& f : art::sample_figures()) registry.add(f);
        for (const std::string& name : registry.picture_names())
            benchmark::DoNotOptimize(registry.picture(name));
    }
}

// The pictures one seed-1 shift of the perfect player makes on the game's own window and renderer:
// the office, the visitors of its queue, and the results, folders and dial it opens. A fresh
// library each round: each picture drawn once (the shift's count of pictures made again after
// being let go of is beside it).
void one_shift(benchmark::State& state) {
    const std::vector<std::string>& names = bench::one_shift_made().pictures;
    for (auto _ : state) {
        engine::TextureLibrary library;
        art::install_game_art(library, game::game_figures());
        for (const std::string& name : names) benchmark::DoNotOptimize(library.get(name));
    }
    state.counters["pictures"] = static_cast<double>(names.size());
    state.counters["made_in_shift"] = static_cast<double>(bench::one_shift_made().pictures_made);
}

}  // namespace

BENCHMARK(one_shift)->Unit(benchmark::kMillisecond);
BENCHMARK(office_pictures)->Unit(benchmark::kMillisecond);
BENCHMARK(resident_figures)->Unit(benchmark::kMillisecond);
BENCHMARK(resident_photos)->Unit(benchmark::kMillisecond);
BENCHMARK(one_visitor)->Unit(benchmark::kMillisecond);
BENCHMARK(everything)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
