// The music: quiet ambient loops of slow chords, a low drone, air and, by scene, a clock, a heartbeat
// or a few chimes. Each is rendered a little longer than its loop and folded back onto its start, so
// the end runs on into the beginning without a seam.
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "game/sound/Effects.hpp"
#include "game/sound/Envelopes.hpp"
#include "game/sound/Filters.hpp"
#include "game/sound/Foley.hpp"
#include "game/sound/Noise.hpp"
#include "game/sound/Oscillators.hpp"
#include "game/sound/Recipes.hpp"
#include "game/sound/SoundNames.hpp"

namespace game::synth {

namespace {

constexpr double TWO_PI = 2.0 * std::numbers::pi;
constexpr double FOLD = 2.0;  // s rendered past the loop and folded back

struct AmbientSpec {
    std::string_view name;
    double seconds;
    double root;                           // Hz of the drone; chords sit an octave above
    std::vector<std::vector<int>> chords;  // semitones over root * 2, one chord per equal share
    double brightness;                     // pad filter cutoff in Hz
    double air;                            // level of the wind noise
    double chimes_per_second;
    double clock_ticks_per_second;  // the office clock; 0 for none
    double heartbeat_bpm;           // 0 for none
};

double semitones(double base, int n) { return base * std::pow(2.0, n / 12.0); }

// Pads carry nothing much above a couple of kHz, so they are made at a quarter of the rate and
// stretched back by linear interpolation: a quarter of the work for the longest sounds we make.
constexpr int PAD_SLOWDOWN = 4;

void add_pad_note(Samples& out, double freq, double start, double length, double cutoff, std::uint64_t seed) {
    SynthRandom random(seed);
    const double rate = RATE / PAD_SLOWDOWN;
    const auto n = static_cast<std::size_t>(length * rate);
    const double lfo_rate = random.range(0.05, 0.12), lfo_phase = random.range(0.0, TWO_PI);
    const double swell = std::min(3.0, length / 3.0);
    const Adsr env{swell, 0.5, 0.85, swell};
    Biquad low(Biquad::Kind::Low, cutoff, 0.9, rate);
    double p1 = random.uniform(), p2 = random.uniform();
    const double d1 = freq * 1.003 / rate, d2 = freq * 0.997 / rate;
    Samples slow(n + 1, 0.0f);
    for (std::size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / rate;
        if (i % 16 == 0) low.set(cutoff * (0.7 + 0.3 * std::sin(TWO_PI * lfo_rate * t + lfo_phase)), 0.9);
        const double saws = (2.0 * p1 - 1.0) + (2.0 * p2 - 1.0);
        p1 += d1;
        p2 += d2;
        if (p1 >= 1.0) p1 -= 1.0;
        if (p2 >= 1.0) p2 -= 1.0;
        slow[i] =
            static_cast<float>(low.process(static_cast<float>(saws)) * adsr_level(env, length - swell, t));
    }
    const std::size_t first = frames(start);
    const std::size_t count = std::min(n * PAD_SLOWDOWN, out.size() > first ? out.size() - first : 0);
    for (std::size_t j = 0; j < count; ++j) {
        const std::size_t i = j / PAD_SLOWDOWN;
        const float k = static_cast<float>(j % PAD_SLOWDOWN) / PAD_SLOWDOWN;
        out[first + j] += 0.12f * (slow[i] + (slow[i + 1] - slow[i]) * k);
    }
}

Samples ambient(const AmbientSpec& spec) {
    const double total = spec.seconds + FOLD;
    const auto seed = seed_of(spec.name);
    Samples out(frames(total), 0.0f);

    // Chords, each swelling in before the last has faded.
    const double share = spec.seconds / static_cast<double>(spec.chords.size());
    for (std::size_t c = 0; c < spec.chords.size(); ++c) {
        const double start = share * static_cast<double>(c);
        for (std::size_t k = 0; k < spec.chords[c].size(); ++k)
            add_pad_note(out, semitones(spec.root * 2.0, spec.chords[c][k]), start,
                         std::min(share + 3.0, total - start), spec.brightness, seed + c * 16 + k);
    }

    // Drone: root and fifth, breathing with a period that divides the loop.
    SinePhasor breath(4.0 / spec.seconds), root(spec.root), fifth(spec.root * 1.5);
    for (float& x : out) {
        const double level = 0.55 + 0.45 * breath.next();
        x += static_cast<float>(0.16 * level * (root.next() + 0.4 * fifth.next()));
    }

    // Air moving through the building.
    if (spec.air > 0.0) {
        Samples wind = noise(Colour::Brown, total, seed + 1);
        filter_sweep(
            wind, Biquad::Kind::Band,
            [&spec](double t) { return 350.0 + 250.0 * std::sin(TWO_PI * t / spec.seconds * 3); }, 1.5);
        mix_into(out, wind, 0.0, spec.air);
    }

    // Chimes on the chord's notes, two octaves up.
    SynthRandom random(seed + 2);
    if (spec.chimes_per_second > 0.0) {
        const int count = static_cast<int>(spec.seconds * spec.chimes_per_second);
        for (int k = 0; k < count; ++k) {
            const double at = spec.seconds * (k + random.range(0.0, 0.6)) / count;
            const auto& chord =
                spec.chords[std::min(spec.chords.size() - 1, static_cast<std::size_t>(at / share))];
            const double f = semitones(
                spec.root * 8.0,
                chord[static_cast<std::size_t>(random.pick(0, static_cast<int>(chord.size()) - 1))]);
            Samples chime = ring(f, {1.0, 2.0, 3.01, 4.2}, 1.2, 3.0);
            mix_into(out, chime, at, 0.05 + 0.04 * random.uniform());
        }
    }

    if (spec.clock_ticks_per_second > 0.0) {
        const int ticks = static_cast<int>(total * spec.clock_ticks_per_second);
        for (int k = 0; k < ticks; ++k) {
            Samples tick =
                click(k % 2 ? 2600.0 : 3000.0, 0.004, 0.6, seed + 50 + static_cast<std::uint64_t>(k % 2));
            mix_into(out, tick, k / spec.clock_ticks_per_second, 0.05);
        }
    }

    if (spec.heartbeat_bpm > 0.0) {
        const double beat = 60.0 / spec.heartbeat_bpm;
        for (double at = 0.0; at < total - 0.5; at += beat) {
            mix_into(out, thump(55.0, 0.06), at, 0.25);
            mix_into(out, thump(50.0, 0.07), at + 0.22, 0.18);
        }
    }

    reverb(out, 0.85, 0.35, 0.5);
    filter(out, Biquad::Kind::High, 30.0);
    make_loop(out, spec.seconds, FOLD);
    // Quiet under the voices: the music level setting does the rest.
    normalise(out, 0.45);
    return out;
}

std::vector<AmbientSpec> specs() {
    using namespace sound_names;
    return {
        {MUSIC_OFFICE,
         32.0,
         55.0,
         {{0, 3, 7, 14}, {1, 5, 8, 13}, {-2, 3, 5, 10}, {0, 3, 6, 12}},
         650.0,
         0.25,
         0.0,
         1.0,
         0.0},
        {MUSIC_NIGHT_OFFICE,
         32.0,
         49.0,
         {{0, 1, 6, 12}, {-1, 3, 6, 11}, {0, 3, 6, 13}, {-2, 1, 4, 10}},
         480.0,
         0.35,
         0.0,
         0.0,
         46.0},
        {MUSIC_MENU,
         24.0,
         65.41,
         {{0, 3, 7, 10}, {-4, 0, 3, 7}, {-2, 2, 5, 9}, {-5, -1, 2, 7}},
         1100.0,
         0.12,
         0.5,
         0.0,
         0.0},
        {MUSIC_RESULTS,
         24.0,
         73.42,
         {{0, 3, 7, 12}, {-3, 0, 4, 9}, {-5, 0, 3, 7}, {-2, 2, 5, 10}},
         1200.0,
         0.1,
         0.7,
         0.0,
         0.0},
        {MUSIC_RECORDS,
         24.0,
         61.74,
         {{0, 3, 7, 10}, {-2, 2, 5, 10}, {-4, 0, 3, 8}, {-5, -1, 2, 7}},
         1000.0,
         0.1,
         0.4,
         0.0,
         0.0},
        {MUSIC_FILM,
         32.0,
         87.31,
         {{0, 4, 7, 12}, {5, 9, 12, 17}, {2, 5, 9, 14}, {7, 11, 14, 19}},
         1500.0,
         0.05,
         1.5,
         0.0,
         0.0},
        {MUSIC_NIGHT_FILM,
         28.0,
         58.27,
         {{0, 3, 7, 12}, {1, 4, 8, 13}, {-2, 3, 5, 10}, {0, 3, 6, 11}},
         900.0,
         0.15,
         0.8,
         0.0,
         0.0},
    };
}

}  // namespace

RecipeList music_recipes() {
    RecipeList list;
    for (const AmbientSpec& spec : specs())
        list.push_back({std::string(spec.name), [spec] { return ambient(spec); }});
    return list;
}

}  // namespace game::synth
