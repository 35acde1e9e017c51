#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "game/sound/Effects.hpp"
#include "game/sound/Envelopes.hpp"
#include "game/sound/Filters.hpp"
#include "game/sound/Foley.hpp"
#include "game/sound/Noise.hpp"
#include "game/sound/Oscillators.hpp"
#include "game/sound/Samples.hpp"
#include "game/sound/SoundAnalysis.hpp"
#include "game/sound/Tables.hpp"
#include "tests/sound/SignalProbe.hpp"

namespace {

using namespace game::synth;
using sound_test::power_at;

TEST(Synth, EveryWaveformRunsAtItsFrequency) {
    for (Wave wave : {Wave::Sine, Wave::Saw, Wave::Square, Wave::Triangle}) {
        const Samples s = tone(wave, 440.0, 1.0);
        ASSERT_EQ(s.size(), 44100u);
        EXPECT_GT(power_at(s, 440.0), 100.0 * power_at(s, 500.0)) << static_cast<int>(wave);
        EXPECT_LE(peak(s), 1.1f);
    }
    // A sweep keeps its phase: no jump where the frequency changes.
    const Samples glide = sweep(
        Wave::Sine, [](double t) { return t < 0.5 ? 300.0 : 600.0; }, 1.0);
    for (std::size_t i = 1; i < glide.size(); ++i) ASSERT_LT(std::fabs(glide[i] - glide[i - 1]), 0.1f) << i;
}

// The drone's bank turns many sines at once; each must come out exactly as its own phasor would,
// through the renormalisations too.
TEST(Synth, APhasorBankGivesEachSineAsItsOwnPhasor) {
    const std::array<double, 3> freqs{55.0, 82.5, 3000.0}, phases{0.0, 0.25, 0.6};
    SinePhasorBank<3> bank(freqs, phases);
    std::vector<SinePhasor> own;
    for (std::size_t k = 0; k < 3; ++k) own.emplace_back(freqs[k], phases[k]);
    std::array<float, 3> now{};
    for (int i = 0; i < 5000; ++i) {
        bank.next(now);
        for (std::size_t k = 0; k < 3; ++k) ASSERT_EQ(now[k], own[k].next()) << k << " at " << i;
    }
}

// Sines a block at a time are the phasors' sines, and cosines, however many blocks on.
TEST(Synth, SinesInBlocksAreThePhasorsSines) {
    const std::array<double, 3> freqs{55.0, 82.5, 3000.0}, phases{0.0, 0.25, 0.6};
    SineBlocks<3, 50> blocks(freqs, phases);
    SinePhasorBank<3> phasors(freqs, phases);
    const auto &sines = blocks.sines(), &cosines = blocks.cosines();
    for (int block = 0; block < 2000; ++block) {
        blocks.next();
        for (std::size_t j = 0; j < 50; ++j) {
            std::array<double, 3> s, c;
            phasors.next(s, c);
            for (std::size_t k = 0; k < 3; ++k) {
                ASSERT_NEAR(sines[k][j], s[k], 1e-9) << k << " in block " << block;
                ASSERT_NEAR(cosines[k][j], c[k], 1e-9) << k << " in block " << block;
            }
        }
    }
}

// The tables stand in for sin and tanh once a sample: they must stay well under the 16-bit step
// (3e-5) everywhere, at the wrap of a turn and past the ends of the clip's table too.
TEST(Synth, TablesMatchTheFunctionsTheyReplace) {
    for (double turns : {0.0, 0.25, 0.5, 1.0, 1e-9, 0.999999999, -0.3, -1.75, 123.456, -98765.4321, 2e15}) {
        EXPECT_NEAR(sine_turns(turns), std::sin(2.0 * std::numbers::pi * turns), 1e-6) << turns;
    }
    for (double x : {0.0, 0.3, -0.3, 1.6, -2.5, 9.999, -9.999, 10.0, -10.0, 40.0, -1e300})
        EXPECT_NEAR(soft_clip(x), std::tanh(x), 1e-6) << x;
    double worst = 0.0;
    for (int i = -20000; i <= 20000; ++i) {
        const double u = i * 0.000737;
        worst = std::max({worst, std::fabs(sine_turns(u) - std::sin(2.0 * std::numbers::pi * u)),
                          std::fabs(soft_clip(u) - std::tanh(u))});
    }
    EXPECT_LT(worst, 1e-6);
    EXPECT_TRUE(std::isnan(soft_clip(std::nan(""))));
    EXPECT_TRUE(std::isnan(sine_turns(std::nan(""))));
}

TEST(Synth, FiltersPassTheirBandAndCutTheRest) {
    struct Case {
        Biquad::Kind kind;
        double corner, passed, cut;
    };
    const Case cases[] = {
        {Biquad::Kind::Low, 1000.0, 200.0, 6000.0},
        {Biquad::Kind::High, 1000.0, 6000.0, 150.0},
        {Biquad::Kind::Band, 1000.0, 1000.0, 6000.0},
        {Biquad::Kind::Band, 1000.0, 1000.0, 120.0},
    };
    for (const Case& c : cases) {
        Samples pass = tone(Wave::Sine, c.passed, 0.5), stop = tone(Wave::Sine, c.cut, 0.5);
        filter(pass, c.kind, c.corner, c.kind == Biquad::Kind::Band ? 2.0 : 0.707);
        filter(stop, c.kind, c.corner, c.kind == Biquad::Kind::Band ? 2.0 : 0.707);
        EXPECT_GT(rms(pass), 0.6) << c.passed;
        EXPECT_LT(rms(stop), 0.1) << c.cut;
    }
    Samples low = tone(Wave::Sine, 100.0, 0.5), high = tone(Wave::Sine, 8000.0, 0.5);
    one_pole(low, OnePole::Kind::Low, 500.0);
    one_pole(high, OnePole::Kind::Low, 500.0);
    EXPECT_GT(rms(low), 5.0 * rms(high));
}

// Each filter of a bank, set and run in runs of any length, gives what a Biquad of its own would, to
// the bit (three filters leave one without a partner).
template <std::size_t N>
void expect_bank_of_biquads(BiquadKind kind) {
    SCOPED_TRACE(testing::Message() << N << " filters");
    BiquadBank<N> bank(kind, RATE / 4);
    std::vector<Biquad> alone;
    for (std::size_t k = 0; k < N; ++k) alone.emplace_back(kind, 300.0 * (k + 1), 0.9, RATE / 4);
    for (std::size_t k = 0; k < N; ++k) bank.set(k, 300.0 * (k + 1), 0.9);
    std::vector<Samples> inputs;
    for (std::size_t k = 0; k < N; ++k) inputs.push_back(noise(Colour::White, 0.01, 40 + k));
    const std::size_t n = inputs[0].size();
    std::vector<std::array<float, N>> in(n), out(n);
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t k = 0; k < N; ++k) in[i][k] = inputs[k][i];
    for (std::size_t start = 0, run = 1; start < n; start += run, run = run * 3 % 41 + 1) {
        const std::size_t count = std::min(run, n - start);
        bank.process(in.data() + start, out.data() + start, count);
        for (std::size_t i = start; i < start + count; ++i)
            for (std::size_t k = 0; k < N; ++k) ASSERT_EQ(out[i][k], alone[k].process(in[i][k])) << i;
        // A sweep re-tunes one filter now and then, its state kept.
        const std::size_t k = start % N;
        bank.set(k, 200.0 + static_cast<double>(start), 2.0);
        alone[k].set(200.0 + static_cast<double>(start), 2.0);
    }
}

// A sweep's settings are worked out where they fall due and blended between, asked in order or not.
TEST(Synth, ASweepsSettingsAreWorkedOutAndBlended) {
    const auto at = [](std::size_t i) { return 300.0 + 2.0 * static_cast<double>(i); };
    SweptCoefficients swept(BiquadKind::Band, 1.5, RATE, 64, at);
    for (const std::size_t i : {0u, 8u, 64u, 72u, 640u, 8u, 127u, 128u, 1000u}) {
        const BiquadCoefficients c = swept(i),
                                 worked_out = biquad_coefficients(BiquadKind::Band, at(i), 1.5, RATE);
        const BiquadCoefficients from = biquad_coefficients(BiquadKind::Band, at(i / 64 * 64), 1.5, RATE);
        const BiquadCoefficients to = biquad_coefficients(BiquadKind::Band, at(i / 64 * 64 + 64), 1.5, RATE);
        const double k = static_cast<double>(i % 64) / 64.0;
        for (const auto member : {&BiquadCoefficients::b0, &BiquadCoefficients::b1, &BiquadCoefficients::b2,
                                  &BiquadCoefficients::a1, &BiquadCoefficients::a2}) {
            if (i % 64 == 0) {
                ASSERT_EQ(c.*member, worked_out.*member) << i;
            }
            ASSERT_DOUBLE_EQ(c.*member, from.*member + (to.*member - from.*member) * k) << i;
            ASSERT_NEAR(c.*member, worked_out.*member, 1e-4) << i;
        }
    }
}

TEST(Synth, ABankRunsEachFilterAsItsOwnBiquad) {
    expect_bank_of_biquads<3>(BiquadKind::Band);
    expect_bank_of_biquads<4>(BiquadKind::Low);

    // Mixed, the bank's filters hear one input and their outputs are summed with their gains.
    BiquadBank<3> bank(BiquadKind::Band);
    std::vector<Biquad> alone;
    const std::array<double, 3> gains{1.0, 0.45, 0.3};
    for (std::size_t k = 0; k < 3; ++k) {
        bank.set(k, 500.0 * (k + 1), 8.0);
        alone.emplace_back(BiquadKind::Band, 500.0 * (k + 1), 8.0);
    }
    const Samples in = noise(Colour::White, 0.005, 3);
    Samples out(in.size());
    bank.process_mixed(in.data(), out.data(), 100, gains);
    bank.process_mixed(in.data() + 100, out.data() + 100, in.size() - 100, gains);
    for (std::size_t i = 0; i < in.size(); ++i) {
        double sum = 0.0;
        for (std::size_t k = 0; k < 3; ++k) sum += gains[k] * alone[k].process(in[i]);
        ASSERT_EQ(out[i], static_cast<float>(sum)) << i;
    }
}

TEST(Synth, FormantsGiveEachVowelItsColour) {
    const Samples buzz = tone(Wave::Saw, 100.0, 0.5);
    auto through = [&buzz](VowelName v) {
        Samples s = buzz;
        FormantFilter f;
        f.set(vowel(v), 1.0);
        for (float& x : s) x = f.process(x);
        return s;
    };
    const Samples a = through(VowelName::A), i = through(VowelName::I);
    // "a" is open (high first formant), "i" closed with a high second formant.
    EXPECT_GT(power_at(a, 800.0), 5.0 * power_at(i, 800.0));
    EXPECT_GT(power_at(i, 2300.0), 3.0 * power_at(a, 2300.0));
    // A bigger head moves every formant down.
    Samples deep = buzz;
    FormantFilter f;
    f.set(vowel(VowelName::A), 0.5);
    for (float& x : deep) x = f.process(x);
    EXPECT_GT(power_at(deep, 400.0), 5.0 * power_at(a, 400.0));
}

TEST(Synth, NoiseIsSeededAndColoured) {
    EXPECT_EQ(noise(Colour::Pink, 0.2, 7), noise(Colour::Pink, 0.2, 7));
    EXPECT_NE(noise(Colour::Pink, 0.2, 7), noise(Colour::Pink, 0.2, 8));
    // Share of the energy below 200 Hz: white least, brown most.
    auto low_share = [](Colour c) {
        Samples s = noise(c, 2.0, 42);
        const double all = rms(s);
        filter(s, Biquad::Kind::Low, 200.0);
        return rms(s) / all;
    };
    EXPECT_LT(low_share(Colour::White), low_share(Colour::Pink));
    EXPECT_LT(low_share(Colour::Pink), low_share(Colour::Brown));
    for (Colour c : {Colour::White, Colour::Pink, Colour::Brown}) EXPECT_LE(peak(noise(c, 2.0, 3)), 1.5f);
}

TEST(Synth, EnvelopesShapeTheLevel) {
    const Adsr env{0.1, 0.1, 0.5, 0.2};
    EXPECT_DOUBLE_EQ(adsr_level(env, 1.0, 0.0), 0.0);
    EXPECT_DOUBLE_EQ(adsr_level(env, 1.0, 0.1), 1.0);
    EXPECT_DOUBLE_EQ(adsr_level(env, 1.0, 0.5), 0.5);
    EXPECT_NEAR(adsr_level(env, 1.0, 1.1), 0.25, 1e-9);
    EXPECT_DOUBLE_EQ(adsr_level(env, 1.0, 1.3), 0.0);
    // Released during the attack: the release starts from where the attack got to.
    EXPECT_NEAR(adsr_level(env, 0.05, 0.15), 0.25, 1e-9);

    // Drawn a run at a time, straight between the corners: each level as asked one by one, in runs
    // of odd lengths that start, end and straddle every corner (and of one sample).
    for (const double gate : {1.0, 0.05, 0.15}) {
        const double dt = 1.0 / 1000.0;
        for (std::size_t start = 0, run = 1; start < 1500; start += run, run = run * 7 % 61 + 1) {
            std::vector<float> levels(run);
            adsr_levels(env, gate, static_cast<double>(start) * dt, dt, run, levels.data());
            for (std::size_t j = 0; j < run; ++j)
                ASSERT_NEAR(levels[j], adsr_level(env, gate, static_cast<double>(start + j) * dt), 1e-7)
                    << "gate " << gate << " at " << start + j;
        }
    }

    Samples s(frames(1.0), 1.0f);
    apply_decay(s, 0.1);
    EXPECT_NEAR(s[frames(0.1)], std::exp(-1.0), 0.01);
    EXPECT_NEAR(s[frames(0.5)], std::exp(-5.0), 0.001);
    EXPECT_EQ(s.back(), 0.0f);
}

TEST(Synth, RingModulationMovesATonesEnergyToSumAndDifference) {
    Samples s = tone(Wave::Sine, 1000.0, 0.5);
    ring_modulate(s, 200.0, 1.0);
    EXPECT_LT(power_at(s, 1000.0), 0.01 * power_at(s, 800.0));
    EXPECT_NEAR(power_at(s, 800.0), power_at(s, 1200.0), 0.05 * power_at(s, 800.0));
}

TEST(Synth, DistortionAddsOddHarmonicsWithinFullScale) {
    Samples s = tone(Wave::Sine, 200.0, 0.5);
    const double third_before = power_at(s, 600.0);
    distort(s, 4.0);
    EXPECT_GT(power_at(s, 600.0), 1000.0 * third_before + 1e-4);
    // Near full scale: the offset filter lets a clipped square lean a few per cent past it.
    EXPECT_LE(peak(s), 1.1f);

    // A lopsided wave clips unevenly, and the offset that leaves is taken out within a few
    // hundredths of a second.
    Samples lopsided = tone(Wave::Sine, 200.0, 0.5);
    for (float& x : lopsided) x = x * 0.7f + 0.6f * x * x;
    distort(lopsided, 3.0);
    const Samples settled(lopsided.begin() + static_cast<std::ptrdiff_t>(frames(0.1)), lopsided.end());
    EXPECT_LT(std::fabs(dc_offset(settled)), 0.002);
}

// A ring is its partials' decaying sines, however its work is grouped: from the attack through the
// fade at the end, at lengths that end mid-group, and one partial dying away before the end; rung
// into a longer sound, it is that times the gain, where it was placed.
TEST(Synth, ARingIsItsPartialsDecayingSines) {
    const std::vector<double> ratios{1.0, 2.3, 3.9};
    for (const double tau : {0.3, 0.01}) {
        for (const double seconds : {0.0011, 0.1003, 0.4507}) {
            SCOPED_TRACE(testing::Message() << seconds << " s, tau " << tau);
            const Samples s = ring(700.0, ratios, tau, seconds);
            const std::size_t n = frames(seconds), attack = std::min(frames(0.0008), n);
            const std::size_t fade = std::min(frames(std::min(0.05, seconds / 4.0)), n);
            ASSERT_EQ(s.size(), n);
            for (std::size_t i = 0; i < n; ++i) {
                double expected = 0.0;
                for (std::size_t k = 0; k < ratios.size(); ++k) {
                    const double decay = std::exp(-1.0 / (tau / (1.0 + 0.6 * static_cast<double>(k)) * RATE));
                    const double w = 2.0 * std::numbers::pi * 700.0 * ratios[k] / RATE;
                    if (std::pow(decay, static_cast<double>(i)) < 1e-5) continue;
                    expected += std::pow(decay, static_cast<double>(i)) *
                                std::sin(w * static_cast<double>(i)) / (1.0 + static_cast<double>(k));
                }
                if (i < attack) expected *= static_cast<double>(i) / static_cast<double>(attack);
                if (fade >= 2 && i >= n - fade)
                    expected *= static_cast<double>(n - 1 - i) / static_cast<double>(fade - 1);
                ASSERT_NEAR(s[i], expected, 2e-6) << i;
            }
            Samples into(n + 30, 0.25f);
            ring_into(into, 7, 0.5, 700.0, ratios, tau, seconds);
            for (std::size_t i = 0; i < into.size(); ++i) {
                const float placed = i >= 7 && i < n + 7 ? s[i - 7] : 0.0f;
                ASSERT_NEAR(into[i], 0.25f + 0.5f * placed, 1e-6) << i;
            }
        }
    }
    // One rung past the end of a sound lengthens it.
    Samples shorter(10, 0.0f);
    ring_into(shorter, 5, 1.0, 700.0, ratios, 0.3, 0.01);
    EXPECT_EQ(shorter.size(), 5 + frames(0.01));
}

TEST(Synth, EchoAndReverbRepeatAnImpulse) {
    Samples s(frames(1.0), 0.0f);
    s[0] = 1.0f;
    Samples e = s;
    echo(e, 0.25, 0.5, 1.0);
    EXPECT_FLOAT_EQ(e[frames(0.25)], 1.0f);
    EXPECT_FLOAT_EQ(e[frames(0.5)], 0.5f);
    EXPECT_FLOAT_EQ(e[frames(0.1)], 0.0f);
    reverb(s, 0.5, 0.5);
    double tail = 0.0;
    for (std::size_t i = frames(0.1); i < frames(0.5); ++i) tail += std::fabs(s[i]);
    EXPECT_GT(tail, 1.0);
}

// The room a sample at a time, each delay line a ring read and written one slot at a time: what the
// reverb must give, to the bit, however it groups its work.
Samples reverb_sample_by_sample(Samples s, double size, double mix, double damping) {
    constexpr std::array<std::size_t, 4> comb_lengths{1557, 1617, 1491, 1422};
    constexpr std::array<std::size_t, 2> pass_lengths{556, 441};
    const auto feedback = static_cast<float>(0.7 + 0.28 * size);
    const auto damp = static_cast<float>(damping), keep = 1.0f - damp;
    const auto wet_share = static_cast<float>(mix), dry_share = 1.0f - wet_share;
    std::array<std::vector<float>, 4> combs;
    std::array<std::vector<float>, 2> passes;
    for (std::size_t c = 0; c < 4; ++c) combs[c].assign(comb_lengths[c], 0.0f);
    for (std::size_t a = 0; a < 2; ++a) passes[a].assign(pass_lengths[a], 0.0f);
    std::array<float, 4> low{};
    for (std::size_t i = 0; i < s.size(); ++i) {
        const float in = s[i] * 0.25f;
        float wet = 0.0f;
        for (std::size_t c = 0; c < 4; ++c) {
            float& slot = combs[c][i % comb_lengths[c]];
            const float out = slot;
            low[c] = out * keep + low[c] * damp;
            slot = in + low[c] * feedback;
            wet += out;
        }
        for (std::size_t a = 0; a < 2; ++a) {
            float& slot = passes[a][i % pass_lengths[a]];
            const float held = slot;
            slot = wet + held * 0.5f;
            wet = held - wet;
        }
        s[i] = s[i] * dry_share + wet * wet_share;
    }
    return s;
}

TEST(Synth, ReverbIsTheRoomSampleBySample) {
    // Lengths about the block and the rings' wrap, and long enough for every line to come round
    // several times.
    for (const std::size_t n : {1u, 255u, 256u, 257u, 441u, 2047u, 2049u, 9000u}) {
        for (const auto& [size, mix, damping] : {std::array{0.5, 0.5, 0.3}, std::array{0.85, 0.35, 0.5}}) {
            SCOPED_TRACE(testing::Message() << n << " samples, size " << size);
            Samples s = noise(Colour::White, static_cast<double>(n) / RATE, 7);
            s.resize(n, 0.0f);
            const Samples expected = reverb_sample_by_sample(s, size, mix, damping);
            reverb(s, size, mix, damping);
            ASSERT_EQ(s, expected);
        }
    }
}

TEST(Synth, LengthsMixingAndLoops) {
    Samples s = tone(Wave::Sine, 440.0, 0.3);
    set_length(s, 0.1);
    EXPECT_EQ(s.size(), frames(0.1));
    EXPECT_EQ(s.back(), 0.0f);
    set_length(s, 0.2);
    EXPECT_EQ(s.size(), frames(0.2));

    Samples dst(10, 1.0f);
    mix_into(dst, Samples(5, 1.0f), 8.0 / RATE, 0.5);
    ASSERT_EQ(dst.size(), 13u);
    EXPECT_FLOAT_EQ(dst[7], 1.0f);
    EXPECT_FLOAT_EQ(dst[8], 1.5f);
    EXPECT_FLOAT_EQ(dst[12], 0.5f);

    normalise(dst, 0.5);
    EXPECT_FLOAT_EQ(peak(dst), 0.5f);
    Samples quiet(10, 0.0f);
    normalise(quiet);
    EXPECT_EQ(peak(quiet), 0.0f);

    // 440 Hz does not fit a 0.5013 s loop a whole number of times; folded, it still runs on.
    Samples loop = tone(Wave::Sine, 440.0, 0.6013);
    EXPECT_GT(std::fabs(loop[frames(0.5013) - 1] - loop[0]), 0.2f);
    make_loop(loop, 0.5013, 0.1);
    ASSERT_EQ(loop.size(), frames(0.5013));
    EXPECT_LT(std::fabs(loop.back() - loop.front()), 0.07f);
}

}  // namespace
