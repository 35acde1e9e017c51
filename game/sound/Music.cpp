// The music: quiet ambient loops of slow chords over a drone, air and, by scene, chimes, a clock or
// a heartbeat. The chords and drone carry harmonics a laptop's speakers still play, and open and
// close twice a loop; the bed is rendered a little longer than its loop and folded back onto its
// start, so the end runs on into the beginning without a seam. The clock and the heart repeat
// exactly, so they are laid over the folded loop in whole cycles instead, with no fade to lift them.
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "game/sound/Effects.hpp"
#include "game/sound/Envelopes.hpp"
#include "game/sound/Filters.hpp"
#include "game/sound/Foley.hpp"
#include "game/sound/Noise.hpp"
#include "game/sound/Oscillators.hpp"
#include "game/sound/Recipes.hpp"
#include "game/sound/SoundNames.hpp"
#include "game/sound/Tables.hpp"

namespace game::synth {

namespace {

constexpr double TWO_PI = 2.0 * std::numbers::pi;
constexpr double FOLD = 2.0;  // s rendered past the loop and folded back

struct AmbientSpec {
    std::string_view name;
    double seconds;
    double root;                           // Hz of the drone; chords sit an octave above
    std::vector<std::vector<int>> chords;  // semitones over root * 2, one chord per equal share
    double brightness;                     // pad filter cutoff in Hz at its most open
    double air;                            // level of the wind noise
    double chimes_per_second;
    int chime_octaves;              // chimes sit this many octaves over the root
    double clock_ticks_per_second;  // the office clock; 0 for none
    int heartbeats;                 // beats in one loop; 0 for none
};

double semitones(double base, int n) { return base * std::pow(2.0, n / 12.0); }

// The chords, drone and air carry nothing much above a few kHz, so they are made at a quarter of
// the rate and stretched back once by linear interpolation: a quarter of the work for the longest
// sounds we make.
constexpr int SLOWDOWN = 4;
constexpr double SLOW_RATE = RATE / SLOWDOWN;

// How open the bed is at time t: it brightens and darkens twice a loop, the same at the seam.
double openness(const AmbientSpec& spec, double t) {
    return 0.6 + 0.4 * (0.5 - 0.5 * sine_turns(2.0 * t / spec.seconds + 0.25));
}

// The pad's saw phases are 64-bit fractions of a turn: the sum wraps by itself, so a sample's phase
// waits on one integer addition and no branch (a saw's wrap comes at no steady beat the processor
// could foresee).
std::uint64_t turn_fraction(double turns) { return static_cast<std::uint64_t>(turns * 0x1p64); }
// 2 * phase - 1, the saw's level, from the phase's upper half taken as a signed fraction: a float
// holds no more of it than that.
#if defined(__SSE2__)
// For four phases, two to a register: the processor turns the four halves into floats at once.
__m128 saw_levels(__m128i first_two, __m128i last_two) {
    const __m128i upper = _mm_castps_si128(
        _mm_shuffle_ps(_mm_castsi128_ps(first_two), _mm_castsi128_ps(last_two), _MM_SHUFFLE(3, 1, 3, 1)));
    return _mm_mul_ps(_mm_cvtepi32_ps(_mm_xor_si128(upper, _mm_set1_epi32(static_cast<int>(0x80000000u)))),
                      _mm_set1_ps(0x1p-31f));
}
#else
float saw_level(std::uint64_t phase) {
    return static_cast<float>(
               static_cast<std::int32_t>(static_cast<std::uint32_t>(phase >> 32) ^ 0x80000000u)) *
           0x1p-31f;
}
#endif

// One chord of the pad: each note two saws a little apart in tune for the chorus, and a third an
// octave up for the shine, through a low pass that wobbles on its own and opens with the bed. The
// notes share their start, length and envelope; they run in groups of four side by side, each lane
// a note, so the processor turns their phases, saws and filters at once. A group short of four
// fills with silent lanes.
void add_chord(Samples& slow, const AmbientSpec& spec, const std::vector<double>& freqs, double start,
               double length, std::uint64_t first_seed) {
    constexpr std::size_t LANES = 4;
    const auto first = static_cast<std::size_t>(start * SLOW_RATE);
    const auto n =
        std::min(static_cast<std::size_t>(length * SLOW_RATE), slow.size() - std::min(first, slow.size()));
    const double swell = std::min(3.0, length / 3.0);
    const Adsr env{swell, 0.5, 0.85, swell};
    // A block of samples at a time between filter settings: the saws, then the filters over the
    // block, then the envelope and the mix. The settings are worked out every few blocks and
    // blended between.
    constexpr std::size_t BLOCK = 32, WORKED_OUT = 4 * BLOCK;
    for (std::size_t group = 0; group < freqs.size(); group += LANES) {
        std::array<double, LANES> lfo_rate{}, lfo_turns{};
        std::array<float, LANES> gain{};
        std::array<std::uint64_t, LANES> p1{}, p2{}, p3{}, d1{}, d2{}, d3{};
        BiquadBank<LANES> low(BiquadKind::Low, SLOW_RATE);
        for (std::size_t k = 0; k < LANES && group + k < freqs.size(); ++k) {
            const double f = freqs[group + k];
            SynthRandom random(first_seed + group + k);
            lfo_rate[k] = random.range(0.05, 0.12);
            lfo_turns[k] = random.range(0.0, TWO_PI) / TWO_PI;
            p1[k] = turn_fraction(random.uniform());
            p2[k] = turn_fraction(random.uniform());
            p3[k] = turn_fraction(random.uniform());
            d1[k] = turn_fraction(f * 1.003 / SLOW_RATE);
            d2[k] = turn_fraction(f * 0.997 / SLOW_RATE);
            d3[k] = turn_fraction(f * 2.002 / SLOW_RATE);
            gain[k] = 0.12f;
        }
        auto cutoff_of = [&spec, start, &lfo_rate, &lfo_turns](std::size_t k) {
            return [&spec, start, &lfo_rate, &lfo_turns, k](std::size_t i) {
                const double t = static_cast<double>(i) / SLOW_RATE;
                const double wobble = 0.85 + 0.15 * sine_turns(lfo_rate[k] * t + lfo_turns[k]);
                return spec.brightness * wobble * openness(spec, start + t);
            };
        };
        using Cutoff = decltype(cutoff_of(0));
        std::array<SweptCoefficients<Cutoff>, LANES> cutoffs{
            SweptCoefficients(BiquadKind::Low, 0.9, SLOW_RATE, WORKED_OUT, cutoff_of(0)),
            SweptCoefficients(BiquadKind::Low, 0.9, SLOW_RATE, WORKED_OUT, cutoff_of(1)),
            SweptCoefficients(BiquadKind::Low, 0.9, SLOW_RATE, WORKED_OUT, cutoff_of(2)),
            SweptCoefficients(BiquadKind::Low, 0.9, SLOW_RATE, WORKED_OUT, cutoff_of(3))};
        std::array<std::array<float, LANES>, BLOCK> saws{}, filtered{};
        std::array<float, BLOCK> level{};
        for (std::size_t block = 0; block < n; block += BLOCK) {
            const std::size_t count = std::min(BLOCK, n - block);
            for (std::size_t k = 0; k < LANES; ++k) low.set(k, cutoffs[k](block));
#if defined(__SSE2__)
            auto load = [](const std::array<std::uint64_t, LANES>& a, std::size_t pair) {
                return _mm_loadu_si128(reinterpret_cast<const __m128i*>(&a[pair]));
            };
            __m128i q1a = load(p1, 0), q1b = load(p1, 2), q2a = load(p2, 0), q2b = load(p2, 2),
                    q3a = load(p3, 0), q3b = load(p3, 2);
            const __m128i e1a = load(d1, 0), e1b = load(d1, 2), e2a = load(d2, 0), e2b = load(d2, 2),
                          e3a = load(d3, 0), e3b = load(d3, 2);
            const __m128 shine = _mm_set1_ps(0.4f);
            for (std::size_t j = 0; j < count; ++j) {
                const __m128 sum = _mm_add_ps(_mm_add_ps(saw_levels(q1a, q1b), saw_levels(q2a, q2b)),
                                              _mm_mul_ps(shine, saw_levels(q3a, q3b)));
                _mm_storeu_ps(saws[j].data(), sum);
                q1a = _mm_add_epi64(q1a, e1a);
                q1b = _mm_add_epi64(q1b, e1b);
                q2a = _mm_add_epi64(q2a, e2a);
                q2b = _mm_add_epi64(q2b, e2b);
                q3a = _mm_add_epi64(q3a, e3a);
                q3b = _mm_add_epi64(q3b, e3b);
            }
            auto store = [](std::array<std::uint64_t, LANES>& a, std::size_t pair, __m128i q) {
                _mm_storeu_si128(reinterpret_cast<__m128i*>(&a[pair]), q);
            };
            store(p1, 0, q1a);
            store(p1, 2, q1b);
            store(p2, 0, q2a);
            store(p2, 2, q2b);
            store(p3, 0, q3a);
            store(p3, 2, q3b);
#else
            for (std::size_t j = 0; j < count; ++j) {
                for (std::size_t k = 0; k < LANES; ++k) {
                    saws[j][k] = saw_level(p1[k]) + saw_level(p2[k]) + 0.4f * saw_level(p3[k]);
                    p1[k] += d1[k];
                    p2[k] += d2[k];
                    p3[k] += d3[k];
                }
            }
#endif
            low.process(saws.data(), filtered.data(), count);
            adsr_levels(env, length - swell, static_cast<double>(block) / SLOW_RATE, 1.0 / SLOW_RATE, count,
                        level.data());
            float* into = slow.data() + first + block;
            for (std::size_t j = 0; j < count; ++j) {
                const std::array<float, LANES>& y = filtered[j];
                into[j] += (y[0] * gain[0] + y[1] * gain[1] + (y[2] * gain[2] + y[3] * gain[3])) * level[j];
            }
        }
    }
}

// The drone: root and fifth with their first harmonics, so a small speaker that cannot play the
// root still gives its pitch; it breathes with a period that divides the loop, and its upper
// harmonics follow the bed's opening.
void add_drone(Samples& slow, const AmbientSpec& spec) {
    // Four sines turn: the root, the fifth, the breath and the opening (openness() as a
    // quarter-turned sine: the same curve without a cosine per sample). The harmonics are the root's
    // and the fifth's multiple angles, a few products from their sine and cosine rather than five
    // more turning sines.
    constexpr std::size_t ROOT = 0, FIFTH = 1, BREATH = 2, OPENING = 3;
    const double r = spec.root * SLOWDOWN;
    // A block at a time: the sines, then the harmonics and the mix over the whole block in floats,
    // which the compiler runs four to a register.
    constexpr std::size_t BLOCK = 64;
    SineBlocks<4, BLOCK> sines({r, r * 1.5, 4.0 / spec.seconds * SLOWDOWN, 2.0 / spec.seconds * SLOWDOWN},
                               {0, 0, 0, 0.25});
    const auto &sin = sines.sines(), &cos = sines.cosines();
    std::array<float, BLOCK> drone{};
    for (std::size_t start = 0; start < slow.size(); start += BLOCK) {
        sines.next();
        for (std::size_t j = 0; j < BLOCK; ++j) {
            const auto s1 = static_cast<float>(sin[ROOT][j]), c1 = static_cast<float>(cos[ROOT][j]);
            const auto s5 = static_cast<float>(sin[FIFTH][j]);
            const float s2 = 2.0f * s1 * c1, c2 = c1 * c1 - s1 * s1;
            const float s3 = s1 * (3.0f - 4.0f * s1 * s1), c3 = c1 * (4.0f * c1 * c1 - 3.0f);
            const float s4 = 2.0f * s2 * c2, s6 = 2.0f * s3 * c3;
            const float s15 = s5 * (3.0f - 4.0f * s5 * s5);  // the fifth's third harmonic: 4.5 times the root
            const float open = 0.8f - 0.2f * static_cast<float>(sin[OPENING][j]);
            const float lower = 0.7f * s1 + 0.4f * s5;
            const float upper = 0.5f * s2 + 0.33f * s3 + 0.22f * s4 + 0.15f * s15 + 0.12f * s6;
            const float level = 0.55f + 0.45f * static_cast<float>(sin[BREATH][j]);
            drone[j] = 0.14f * level * (lower + open * upper);
        }
        const std::size_t count = std::min(BLOCK, slow.size() - start);
        for (std::size_t j = 0; j < count; ++j) slow[start + j] += drone[j];
    }
}

// Air moving through the building, and then nothing below hearing: the rumble would only push the
// speaker about. Both in one pass: the two filters share a register, the high pass a few samples
// behind the band pass, so it hears each sample with its air in and neither filter's chain waits on
// the other's.
void add_air_and_cut_rumble(Samples& slow, const AmbientSpec& spec, std::uint64_t seed) {
    NoiseSource brown(Colour::Brown, seed);
    const bool airy = spec.air > 0.0;
    // The band's centre wanders slowly: re-tuned every few samples, worked out every few dozen.
    constexpr std::size_t RETUNE = 8;
    SweptCoefficients band(BiquadKind::Band, 1.5, SLOW_RATE, 8 * RETUNE, [&spec](std::size_t i) {
        return 350.0 + 250.0 * sine_turns(static_cast<double>(i) / SLOW_RATE / spec.seconds * 3);
    });
    // The rumble's cut: a high pass at 30 Hz.
    constexpr double CUT = 30.0, CUT_Q = 0.707;
    const std::size_t n = slow.size();
#if defined(__SSE2__)
    const BiquadCoefficients high = biquad_coefficients(BiquadKind::High, CUT, CUT_Q, SLOW_RATE);
    // Lane 0 the band pass at sample i, lane 1 the high pass at sample i - BEHIND; the sums in a
    // Biquad's order. The high pass's input comes round from the band pass's output through the
    // air's sum and memory, dozens of cycles: that far behind, the band pass never waits for it.
    constexpr std::size_t BEHIND = 16;
    __m128d x1 = _mm_setzero_pd(), x2 = x1, y1 = x1, y2 = x1;
    // A run of samples at a time: its noise and its settings first, then the filters over it, a
    // loop with no call in it, so the noise's walk and the filters' states stay in registers.
    constexpr std::size_t RUN = 32 * RETUNE;
    std::array<float, RUN> noise{};
    std::array<BiquadCoefficients, RUN / RETUNE> settings{};
    for (std::size_t from = 0; from < n + BEHIND; from += RUN) {
        const std::size_t count = std::min(RUN, n + BEHIND - from);
        for (std::size_t j = 0; j < count; ++j) noise[j] = airy && from + j < n ? brown.next() : 0.0f;
        for (std::size_t j = 0; j < count; j += RETUNE)
            if (from + j < n) settings[j / RETUNE] = band(from + j);
        __m128d b0 = _mm_setzero_pd(), b1 = b0, b2 = b0, a1 = b0, a2 = b0;
        for (std::size_t j = 0; j < count; ++j) {
            const std::size_t i = from + j;
            if (j % RETUNE == 0) {
                const BiquadCoefficients& c = settings[j / RETUNE];
                b0 = _mm_set_pd(high.b0, c.b0);
                b1 = _mm_set_pd(high.b1, c.b1);
                b2 = _mm_set_pd(high.b2, c.b2);
                a1 = _mm_set_pd(high.a1, c.a1);
                a2 = _mm_set_pd(high.a2, c.a2);
            }
            const float aired = i >= BEHIND ? slow[i - BEHIND] : 0.0f;
            const __m128d x = _mm_cvtps_pd(_mm_set_ps(0.0f, 0.0f, aired, noise[j]));
            const __m128d y = _mm_sub_pd(
                _mm_sub_pd(_mm_add_pd(_mm_add_pd(_mm_mul_pd(b0, x), _mm_mul_pd(b1, x1)), _mm_mul_pd(b2, x2)),
                           _mm_mul_pd(a2, y2)),
                _mm_mul_pd(a1, y1));
            x2 = x1;
            x1 = x;
            y2 = y1;
            y1 = y;
            const __m128 out = _mm_cvtpd_ps(y);
            if (i >= BEHIND) slow[i - BEHIND] = _mm_cvtss_f32(_mm_shuffle_ps(out, out, 1));
            if (airy && i < n) slow[i] += static_cast<float>(spec.air * _mm_cvtss_f32(out));
        }
    }
#else
    Biquad air(BiquadKind::Band, 350.0, 1.5, SLOW_RATE), rumble(BiquadKind::High, CUT, CUT_Q, SLOW_RATE);
    for (std::size_t i = 0; i < n; ++i) {
        if (airy) {
            if (i % RETUNE == 0) air.set(band(i));
            slow[i] += static_cast<float>(spec.air * air.process(brown.next()));
        }
        slow[i] = rumble.process(slow[i]);
    }
#endif
}

Samples stretch(const Samples& slow, std::size_t n) {
    Samples out(n, 0.0f);
    // SLOWDOWN samples out for each one in, with no division a sample (past the slow samples' end
    // the last step repeats). A whole step's samples are written as one group, which the compiler
    // runs in the processor's lanes.
    constexpr auto share = [] {
        std::array<float, SLOWDOWN> steps{};
        for (int m = 0; m < SLOWDOWN; ++m)
            steps[static_cast<std::size_t>(m)] = static_cast<float>(m) / SLOWDOWN;
        return steps;
    }();
    const std::size_t last = slow.size() - 2;
    std::size_t i = 0, j = 0;
    for (; j + SLOWDOWN <= n; ++i, j += SLOWDOWN) {
        const std::size_t from = std::min(i, last);
        const float a = slow[from], rise = slow[from + 1] - a;
        for (std::size_t m = 0; m < SLOWDOWN; ++m) out[j + m] = a + rise * share[m];
    }
    const std::size_t from = std::min(i, last);
    for (std::size_t m = 0; j < n; ++j, ++m) out[j] = slow[from] + (slow[from + 1] - slow[from]) * share[m];
    return out;
}

// Events that repeat every `cycle` seconds (a clock, a heart), heard in the room as though they had
// always been going: three cycles run through the reverb and the last is laid end to end over the
// loop, which the cycle divides.
void add_repeating(Samples& loop, const Samples& one_cycle, double cycle) {
    const std::size_t n = frames(cycle), run_length = 3 * n;
    Samples run(run_length, 0.0f);
    for (std::size_t k = 0; k < 3; ++k) {
        std::size_t at = k * n;
        for (float x : one_cycle) {
            run[at] += x;
            if (++at == run_length) at = 0;
        }
    }
    reverb(run, 0.85, 0.35, 0.5);
    // A thump's swing is lopsided; the cycle is laid on centred.
    double mean = 0.0;
    for (std::size_t i = 2 * n; i < run_length; ++i) mean += run[i];
    const auto offset = static_cast<float>(mean / static_cast<double>(n));
    // The last cycle centred once, then added over the loop a cycle at a time.
    Samples centred(run.begin() + static_cast<std::ptrdiff_t>(2 * n), run.end());
    for (float& x : centred) x -= offset;
    for (std::size_t start = 0; start < loop.size(); start += n)
        add_scaled(loop.data() + start, centred.data(), std::min(n, loop.size() - start), 1.0f);
}

// The office clock: a tick and a slightly lower tock, one a second.
void add_clock(Samples& loop, const AmbientSpec& spec, std::uint64_t seed) {
    const double cycle = 2.0 / spec.clock_ticks_per_second;
    Samples pair;
    for (int k = 0; k < 2; ++k)
        mix_into(pair, click(k ? 2600.0 : 3000.0, 0.004, 0.6, seed + 50 + static_cast<std::uint64_t>(k)),
                 k * cycle / 2.0, 0.05);
    add_repeating(loop, pair, cycle);
}

// A slow heart, lub-dub: the low blow and the valve's knock above it, which small speakers play.
void add_heartbeat(Samples& loop, const AmbientSpec& spec) {
    Samples beat = thump(55.0, 0.07);
    mix_into(beat, thump(150.0, 0.025), 0.0, 0.5);
    Samples valve = click(420.0, 0.012, 0.3, seed_of(spec.name) + 60);
    filter(valve, Biquad::Kind::Low, 900.0);
    mix_into(beat, valve, 0.0, 0.25);
    Samples second = thump(50.0, 0.06);
    mix_into(second, thump(135.0, 0.02), 0.0, 0.4);
    mix_into(beat, second, 0.24, 0.7);
    apply_gain(beat, 0.5);
    add_repeating(loop, beat, spec.seconds / spec.heartbeats);
}

Samples ambient(const AmbientSpec& spec) {
    const double total = spec.seconds + FOLD;
    const auto seed = seed_of(spec.name);

    // Chords, each swelling in before the last has faded, over the drone and the air.
    Samples slow(static_cast<std::size_t>(total * SLOW_RATE) + 2, 0.0f);
    const double share = spec.seconds / static_cast<double>(spec.chords.size());
    for (std::size_t c = 0; c < spec.chords.size(); ++c) {
        const double start = share * static_cast<double>(c);
        std::vector<double> freqs;
        for (int note : spec.chords[c]) freqs.push_back(semitones(spec.root * 2.0, note));
        add_chord(slow, spec, freqs, start, std::min(share + 3.0, total - start), seed + c * 16);
    }
    add_drone(slow, spec);
    add_air_and_cut_rumble(slow, spec, seed + 1);
    Samples out = stretch(slow, frames(total));

    // Chimes on the chord's notes, a few octaves up, each rung where it sounds.
    SynthRandom random(seed + 2);
    if (spec.chimes_per_second > 0.0) {
        const int count = static_cast<int>(spec.seconds * spec.chimes_per_second);
        for (int k = 0; k < count; ++k) {
            const double at = spec.seconds * (k + random.range(0.0, 0.6)) / count;
            const auto& chord =
                spec.chords[std::min(spec.chords.size() - 1, static_cast<std::size_t>(at / share))];
            const double f = semitones(
                spec.root * std::pow(2.0, spec.chime_octaves),
                chord[static_cast<std::size_t>(random.pick(0, static_cast<int>(chord.size()) - 1))]);
            // High chimes are the sparse bright events of a dark loop, and a little louder.
            const double loud = spec.chime_octaves > 3 ? 1.6 : 1.0;
            ring_into(out, frames(at), loud * (0.05 + 0.04 * random.uniform()), f, {1.0, 2.0, 3.01, 4.2}, 1.2,
                      3.0);
        }
    }

    reverb(out, 0.85, 0.35, 0.5);
    make_loop(out, spec.seconds, FOLD);
    if (spec.clock_ticks_per_second > 0.0) add_clock(out, spec, seed);
    if (spec.heartbeats > 0) add_heartbeat(out, spec);
    // Quiet under the voices: the music level setting does the rest.
    normalise(out, 0.45);
    return out;
}

std::vector<AmbientSpec> specs() {
    using namespace sound_names;
    return {
        {.name = MUSIC_OFFICE,
         .seconds = 32.0,
         .root = 55.0,
         .chords = {{0, 3, 7, 14}, {1, 5, 8, 13}, {-2, 3, 5, 10}, {0, 3, 6, 12}},
         .brightness = 1400.0,
         .air = 0.25,
         .chimes_per_second = 0.15,
         .chime_octaves = 4,
         .clock_ticks_per_second = 1.0,
         .heartbeats = 0},
        {.name = MUSIC_NIGHT_OFFICE,
         .seconds = 32.0,
         .root = 49.0,
         .chords = {{0, 1, 6, 12}, {-1, 3, 6, 11}, {0, 3, 6, 13}, {-2, 1, 4, 10}},
         .brightness = 1200.0,
         .air = 0.35,
         .chimes_per_second = 0.15,
         .chime_octaves = 4,
         .clock_ticks_per_second = 0.0,
         .heartbeats = 24},
        {.name = MUSIC_MENU,
         .seconds = 24.0,
         .root = 65.41,
         .chords = {{0, 3, 7, 10}, {-4, 0, 3, 7}, {-2, 2, 5, 9}, {-5, -1, 2, 7}},
         .brightness = 1800.0,
         .air = 0.12,
         .chimes_per_second = 0.5,
         .chime_octaves = 3,
         .clock_ticks_per_second = 0.0,
         .heartbeats = 0},
        {.name = MUSIC_RESULTS,
         .seconds = 24.0,
         .root = 73.42,
         .chords = {{0, 3, 7, 12}, {-3, 0, 4, 9}, {-5, 0, 3, 7}, {-2, 2, 5, 10}},
         .brightness = 1900.0,
         .air = 0.1,
         .chimes_per_second = 0.7,
         .chime_octaves = 3,
         .clock_ticks_per_second = 0.0,
         .heartbeats = 0},
        {.name = MUSIC_RECORDS,
         .seconds = 24.0,
         .root = 61.74,
         .chords = {{0, 3, 7, 10}, {-2, 2, 5, 10}, {-4, 0, 3, 8}, {-5, -1, 2, 7}},
         .brightness = 1800.0,
         .air = 0.1,
         .chimes_per_second = 0.4,
         .chime_octaves = 4,
         .clock_ticks_per_second = 0.0,
         .heartbeats = 0},
        {.name = MUSIC_FILM,
         .seconds = 32.0,
         .root = 87.31,
         .chords = {{0, 4, 7, 12}, {5, 9, 12, 17}, {2, 5, 9, 14}, {7, 11, 14, 19}},
         .brightness = 2200.0,
         .air = 0.05,
         .chimes_per_second = 1.5,
         .chime_octaves = 3,
         .clock_ticks_per_second = 0.0,
         .heartbeats = 0},
        {.name = MUSIC_NIGHT_FILM,
         .seconds = 28.0,
         .root = 58.27,
         .chords = {{0, 3, 7, 12}, {1, 4, 8, 13}, {-2, 3, 5, 10}, {0, 3, 6, 11}},
         .brightness = 1500.0,
         .air = 0.15,
         .chimes_per_second = 0.8,
         .chime_octaves = 3,
         .clock_ticks_per_second = 0.0,
         .heartbeats = 0},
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
