// Sounds of events: the alarm, footsteps, the bite, the rewards, the caller on the phone, the
// nightmare office's entity and broken glass, the clown's horn and voices, and the intro films'.
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "game/sound/Effects.hpp"
#include "game/sound/Envelopes.hpp"
#include "game/sound/Filters.hpp"
#include "game/sound/Foley.hpp"
#include "game/sound/Noise.hpp"
#include "game/sound/Oscillators.hpp"
#include "game/sound/Recipes.hpp"
#include "game/sound/SoundNames.hpp"
#include "game/sound/Tables.hpp"
#include "game/sound/VoiceCast.hpp"

namespace game::synth {

namespace {

using namespace sound_names;

constexpr double TWO_PI = 2.0 * std::numbers::pi;

// The alarm: a wailing siren that rises and falls every 1.6 s; it loops without a seam.
Samples siren() {
    const double cycle = 1.6, loop = 2 * cycle, overlap = 0.1;
    auto freq = [cycle](double t) {
        const double k = 0.5 - 0.5 * sine_turns(t / cycle + 0.25);
        return 520.0 + 520.0 * k;
    };
    // A saw and a square a little sharper, both sweeping along the one curve, worked out once a
    // sample for the two: a block of the curve first, then the two waves over it, a loop with no
    // call in it, so their phases stay in registers.
    const std::size_t n = frames(loop + overlap);
    Samples s(n), sq(n);
    Oscillator saw(Wave::Saw), square(Wave::Square);
    constexpr std::size_t BLOCK = 256;
    std::array<double, BLOCK> f;
    for (std::size_t start = 0; start < n; start += BLOCK) {
        const std::size_t count = std::min(BLOCK, n - start);
        for (std::size_t j = 0; j < count; ++j) f[j] = freq(static_cast<double>(start + j) / RATE);
        for (std::size_t j = 0; j < count; ++j) {
            s[start + j] = saw.next_of<Wave::Saw>(f[j]);
            sq[start + j] = square.next_of<Wave::Square>(f[j] * 1.005);
        }
    }
    mix_into(s, sq, 0.0, 0.5);
    filter(s, Biquad::Kind::Band, 1100.0, 0.7);
    distort(s, 1.8);
    reverb(s, 0.4, 0.2);
    make_loop(s, loop, overlap);
    normalise(s, 0.8);
    return s;
}

// One walk (1.5 s): three unhurried steps on a hard floor, about half a second apart. Each is a
// heel's sharp click, the sole's scuff a moment after, and only a little of the floor's thud, so
// the step is heard on a laptop's speakers and not just felt.
Samples footsteps() {
    Samples s;
    SynthRandom random(seed_of(FOOTSTEPS) + 9);
    double at = 0.05;
    for (int k = 0; k < 3; ++k) {
        const auto seed = seed_of(FOOTSTEPS) + static_cast<std::uint64_t>(k);
        Samples step = click(2300.0 + 250.0 * k, 0.004, 0.7, seed);
        Samples heel = noise(Colour::White, 0.05, seed ^ 0x4EE1ull);
        filter(heel, Biquad::Kind::Band, 3200.0, 0.8);
        apply_decay(heel, 0.006, 0.0005);
        mix_into(step, heel, 0.0, 0.8);
        mix_into(step, thump(130.0 + 8.0 * k, 0.02), 0.0, 0.45);
        Samples sole = noise(Colour::Pink, 0.15, seed ^ 0xF00Dull);
        filter(sole, Biquad::Kind::Band, 1500.0, 0.8);
        apply_decay(sole, 0.035, 0.004);
        mix_into(step, sole, 0.05, 0.9);
        mix_into(s, step, at, k % 2 ? 0.85 : 1.0);
        at += 0.48 + 0.05 * random.uniform();
    }
    set_length(s, 1.5);
    reverb(s, 0.35, 0.12);
    return finish(s, 1.5, 0.7);
}

// The bite on the black screen: bone cracking between teeth in a quick run of sharp snaps, a wet
// tear under them, and the blow of the jaws closing.
Samples bite() {
    Samples s = thump(90.0, 0.05);
    apply_gain(s, 0.5);
    SynthRandom random(seed_of(BITE) + 1);
    for (int k = 0; k < 14; ++k) {
        const double at = 0.01 + 0.32 * std::pow(random.uniform(), 1.4);
        Samples snap = click(random.range(1800.0, 4200.0), random.range(0.002, 0.006), 0.85,
                             seed_of(BITE) + 10 + static_cast<std::uint64_t>(k));
        mix_into(s, snap, at, random.range(0.5, 1.0) * (1.0 - at));
    }
    Samples crunch = noise(Colour::White, 0.5, seed_of(BITE));
    double level = 0.0;
    for (std::size_t i = 0; i < crunch.size(); ++i) {
        if (random.uniform() < 300.0 / RATE) level = 0.5 + 0.5 * random.uniform();
        level *= 0.997;
        crunch[i] *= static_cast<float>(level);
    }
    filter(crunch, Biquad::Kind::Band, 2400.0, 0.7);
    apply_decay(crunch, 0.14, 0.002);
    mix_into(s, crunch, 0.01, 0.7);
    Samples squelch = noise(Colour::Pink, 0.5, seed_of(BITE) + 2);
    filter_sweep(
        squelch, Biquad::Kind::Band, [](double t) { return 1400.0 - 1600.0 * t; }, 3.0);
    apply_decay(squelch, 0.12, 0.01);
    mix_into(s, squelch, 0.12, 0.9);
    distort(s, 1.6);
    set_length(s, 0.8);
    reverb(s, 0.3, 0.12);
    return finish(s, 0.8, 0.9);
}

// The quiz badge: a bright struck medal.
Samples badge() {
    Samples s = ring(1318.5, {1.0, 2.0, 2.76, 4.07, 5.4}, 0.45, 1.3);
    mix_into(s, click(4000.0, 0.004, 0.5, seed_of(BADGE)), 0.0, 0.3);
    reverb(s, 0.6, 0.25);
    return finish(s, 1.3, 0.7);
}

// Magic dust: a rising shower of small chimes.
Samples magic_dust() {
    Samples s;
    SynthRandom random(seed_of(MAGIC_DUST));
    constexpr double SCALE[] = {1.0, 1.122, 1.26, 1.498, 1.682};
    for (int k = 0; k < 26; ++k) {
        const double at = 0.05 * k + 0.02 * random.uniform();
        const double octave = std::pow(2.0, std::floor(k / 9.0));
        const double f = 1046.5 * octave * SCALE[random.pick(0, 4)];
        Samples chime = ring(f, {1.0, 2.01, 3.9}, 0.12, 0.35);
        mix_into(s, chime, at, 0.35 + 0.3 * random.uniform());
    }
    Samples air = noise(Colour::White, 1.4, seed_of(MAGIC_DUST) + 1);
    filter(air, Biquad::Kind::High, 7000.0);
    apply_adsr(air, {0.3, 0.4, 0.4, 0.6});
    mix_into(s, air, 0.0, 0.08);
    set_length(s, 1.8);
    reverb(s, 0.7, 0.35);
    return finish(s, 1.8, 0.7);
}

// Collecting the badge: a quick rising arpeggio.
Samples pickup() {
    Samples s;
    constexpr double NOTES[] = {784.0, 1046.5, 1318.5, 1568.0};
    for (int k = 0; k < 4; ++k) {
        Samples note = tone(Wave::Square, NOTES[k], 0.12);
        filter(note, Biquad::Kind::Low, 5000.0);
        apply_decay(note, 0.05, 0.002);
        mix_into(s, note, 0.055 * k, 0.6);
    }
    return finish(s, 0.4, 0.6);
}

// The caller on the phone: short clips of babble through the handset.
Samples phone_voice(int clip) {
    return voice_clip(*find_voice(PHONE_CALLER_SPEAKER), PHONE_CALLER_SPEAKER, clip, false);
}

// The doppelganger's voice as it takes the guard (end of a lost shift).
Samples voice_05() {
    Speech speech;
    speech.seconds = 1.8;
    speech.seed = seed_of(VOICE_05);
    speech.monster = true;
    speech.melody = [](double t) { return 1.1 - 0.3 * t; };
    VoiceDescription voice = *find_voice(DDD_AGENT_SPEAKER);
    voice.speed = 0.6;
    Samples s = speak(voice, speech);
    reverb(s, 0.6, 0.3);
    return finish(s, 1.8, 0.85);
}

// The entity's scream as it strikes: a shriek high in a human's range that climbs and breaks,
// doubled a little out of tune and torn at the edges.
Samples voice_07() {
    Speech speech;
    speech.seconds = 1.6;
    speech.seed = seed_of(VOICE_07);
    speech.melody = [](double t) { return 1.0 + 0.9 * std::sin(std::numbers::pi * std::min(t / 1.3, 1.0)); };
    VoiceDescription shriek{560.0, 0.35, 1.3, 0.7, 0.45, 0.04, false};
    shriek.brightness = 6000.0;
    Samples s = speak(shriek, speech);
    VoiceDescription second = shriek;
    second.pitch *= 1.06;
    speech.seed ^= 0x5C4Eull;
    mix_into(s, speak(second, speech), 0.0, 0.6);
    // Thin the chest out of it: a scream lives in the ear's most sensitive octaves.
    filter(s, Biquad::Kind::High, 900.0);
    ring_modulate(s, 170.0, 0.2);
    distort(s, 2.8);
    reverb(s, 0.7, 0.3);
    return finish(s, 1.6, 0.9);
}

// The entity: a roar from something far too large, beating against itself.
Samples entity() {
    const double seconds = 2.6;
    Samples s = sweep(
        Wave::Saw, [](double t) { return 48.0 + 10.0 * sine_turns(0.7 * t) + 6.0 * t; }, seconds);
    const Samples second = sweep(
        Wave::Saw, [](double t) { return 71.0 + 8.0 * sine_turns(1.1 * t); }, seconds);
    mix_into(s, second, 0.0, 0.7);
    Samples breath = noise(Colour::Brown, seconds, seed_of(ENTITY));
    mix_into(s, breath, 0.0, 0.6);
    FormantFilter throat;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / RATE;
        if (i % 32 == 0)
            throat.set(blend(vowel(VowelName::O), vowel(VowelName::A), std::min(t / 1.5, 1.0)), 0.6, 5.0);
        s[i] = throat.process(s[i]);
    }
    ring_modulate(s, 31.0, 0.5);
    distort(s, 3.5);
    apply_adsr(s, {0.25, 0.5, 0.8, 0.9});
    reverb(s, 0.8, 0.3);
    return finish(s, seconds, 0.9);
}

// The entity growing in the background: slow wet squelches and a stretching creak. The next visitor
// waits for its end, so it outlasts the agent's 1.5 s walk-out and the 2 s wait after it.
Samples squishy() {
    const double seconds = 4.0;
    Samples s;
    SynthRandom random(seed_of(SQUISHY));
    for (int k = 0; k < 12; ++k) {
        const double len = random.range(0.18, 0.4);
        Samples blob = noise(Colour::Brown, len, seed_of(SQUISHY) + static_cast<std::uint64_t>(k));
        const double f0 = random.range(250.0, 600.0), f1 = random.range(900.0, 1800.0);
        filter_sweep(
            blob, Biquad::Kind::Band, [=](double t) { return f0 + (f1 - f0) * t / len; }, 6.0);
        apply_adsr(blob, {0.03, 0.05, 0.7, len * 0.5});
        mix_into(s, blob, random.range(0.0, seconds - 0.45), 0.7 + 0.3 * random.uniform());
    }
    Samples creak = sweep(
        Wave::Saw, [](double t) { return 38.0 + 8.0 * sine_turns(0.5 * t); }, seconds);
    filter(creak, Biquad::Kind::Band, 600.0, 3.0);
    apply_adsr(creak, {0.8, 0.5, 0.6, 1.0});
    mix_into(s, creak, 0.0, 0.35);
    set_length(s, seconds);
    reverb(s, 0.5, 0.25);
    set_length(s, seconds);
    fade_out(s, 0.3);
    return finish(s, seconds, 0.8);
}

// The security window shattering: a crack, a burst, and shards falling on the desk.
Samples window_break() {
    const double seconds = 1.8;
    Samples s = click(2200.0, 0.01, 0.9, seed_of(WINDOW_BREAK));
    apply_gain(s, 1.5);
    Samples burst = noise(Colour::White, 0.5, seed_of(WINDOW_BREAK) + 1);
    filter(burst, Biquad::Kind::High, 2500.0);
    apply_decay(burst, 0.09, 0.001);
    mix_into(s, burst, 0.005, 1.0);
    SynthRandom random(seed_of(WINDOW_BREAK) + 2);
    for (int k = 0; k < 40; ++k) {
        const double at = 0.02 + std::pow(random.uniform(), 1.6) * 1.3;
        const double f = random.range(2500.0, 7500.0);
        Samples shard = ring(f, {1.0, 1.53, 2.37}, random.range(0.02, 0.07), 0.25);
        mix_into(s, shard, at, random.range(0.1, 0.4) * (1.4 - at / 1.4));
    }
    mix_into(s, thump(80.0, 0.05), 0.0, 0.8);
    set_length(s, seconds);
    reverb(s, 0.5, 0.2);
    return finish(s, seconds, 0.9);
}

// The card-game clown's horn: a rubber bulb squeezed twice.
Samples honk() {
    Samples s;
    for (int k = 0; k < 2; ++k) {
        Samples h = sweep(
            Wave::Saw, [k](double t) { return (k ? 330.0 : 392.0) * (1.0 + 0.03 * sine_turns(9 * t)); }, 0.2);
        filter(h, Biquad::Kind::Band, 1200.0, 1.2);
        distort(h, 2.5);
        apply_adsr(h, {0.01, 0.05, 0.8, 0.05});
        mix_into(s, h, 0.24 * k);
    }
    return finish(s, 0.5, 0.7);
}

Samples clown_speech(double seconds, std::string_view name, std::function<double(double)> melody, bool laugh,
                     bool monster) {
    Speech speech;
    speech.seconds = seconds;
    speech.seed = seed_of(name);
    speech.melody = std::move(melody);
    speech.laugh = laugh;
    speech.monster = monster;
    return speak(*find_voice(CLOWN_SPEAKER), speech);
}

// The film's countdown pip, a white-noise burst of a bad splice, and the projector's rattle.
Samples countdown_pip() {
    Samples s = tone(Wave::Sine, 1000.0, 0.18);
    fade_in(s, 0.003);
    fade_out(s, 0.01);
    return finish(s, 0.18, 0.35);
}

Samples interference() {
    const double seconds = 1.0;
    Samples s = noise(Colour::White, seconds, seed_of(FILM_INTERFERENCE));
    filter(s, Biquad::Kind::Band, 2500.0, 0.5);
    Samples squeal = sweep(
        Wave::Sine, [](double t) { return 3200.0 - 2000.0 * t + 300.0 * sine_turns(13 * t); }, seconds);
    mix_into(s, squeal, 0.0, 0.25);
    ring_modulate(s, 50.0, 0.4);
    apply_adsr(s, {0.01, 0.2, 0.7, 0.3});
    return finish(s, seconds, 0.7);
}

Samples film_noise() {
    const double loop = 4.0, overlap = 0.1;
    Samples s = noise(Colour::Pink, loop + overlap, seed_of(FILM_NOISE));
    filter(s, Biquad::Kind::Band, 3000.0, 0.5);
    apply_gain(s, 0.3);
    // The claw pulls the film on 24 times a second.
    for (int k = 0; k < static_cast<int>((loop + overlap) * 24.0); ++k)
        mix_into(s, click(1800.0, 0.003, 0.7, seed_of(FILM_NOISE) + static_cast<std::uint64_t>(k % 5)),
                 k / 24.0, 0.5);
    Samples crackle = noise(Colour::White, loop + overlap, seed_of(FILM_NOISE) + 99);
    SynthRandom random(seed_of(FILM_NOISE) + 100);
    for (float& x : crackle) x = random.uniform() < 12.0 / RATE ? x * 4.0f : 0.0f;
    mix_into(s, crackle, 0.0, 0.5);
    make_loop(s, loop, overlap);
    normalise(s, 0.8);
    return s;
}

// The eyes picture: a stabbing cluster of clashing tones over rising noise.
Samples trypophobia() {
    const double seconds = 2.5;
    Samples s;
    for (double f : {233.1, 246.9, 349.2, 370.0, 493.9}) {
        Samples v = sweep(
            Wave::Saw, [f](double t) { return f * (1.0 + 0.004 * sine_turns(6.3 * t)); }, seconds);
        mix_into(s, v, 0.0, 0.25);
    }
    filter(s, Biquad::Kind::Low, 3000.0);
    Samples rush = noise(Colour::White, seconds, seed_of(FILM_TRYPOPHOBIA));
    filter_sweep(
        rush, Biquad::Kind::Band, [](double t) { return 500.0 + 2500.0 * t; }, 2.0);
    mix_into(s, rush, 0.0, 0.4);
    apply_adsr(s, {0.005, 0.3, 0.6, 1.2});
    reverb(s, 0.7, 0.3);
    return finish(s, seconds, 0.8);
}

// The agency's announcer opening the film: a longer run of babble through an old loudspeaker.
Samples film_voice_05() {
    Speech speech;
    speech.seconds = 2.2;
    speech.seed = seed_of(FILM_VOICE_05);
    VoiceDescription voice = *find_voice(DDD_AGENT_SPEAKER);
    voice.telephone = true;
    voice.intonation = 0.2;
    Samples s = speak(voice, speech);
    // The hall's loudspeakers answer each other.
    echo(s, 0.11, 0.3, 0.3);
    reverb(s, 0.4, 0.15);
    return finish(s, 2.2, 0.8);
}

}  // namespace

RecipeList event_recipes() {
    RecipeList list = {
        {std::string(SIREN), siren},
        {std::string(FOOTSTEPS), footsteps},
        {std::string(BITE), bite},
        {std::string(BADGE), badge},
        {std::string(MAGIC_DUST), magic_dust},
        {std::string(PICKUP), pickup},
        {std::string(VOICE_05), voice_05},
        {std::string(VOICE_07), voice_07},
        {std::string(ENTITY), entity},
        {std::string(SQUISHY), squishy},
        {std::string(WINDOW_BREAK), window_break},
        {std::string(HONK), honk},
        {std::string(CLOWN_SAD),
         [] {
             return clown_speech(
                 0.9, CLOWN_SAD, [](double t) { return 1.2 - 0.55 * t; }, false, false);
         }},
        {std::string(CLOWN_LAUGHTER), [] { return clown_speech(1.4, CLOWN_LAUGHTER, {}, true, false); }},
        {std::string(CLOWN_ANGRY),
         [] {
             return clown_speech(
                 1.0, CLOWN_ANGRY, [](double) { return 0.9; }, false, true);
         }},
        {std::string(FILM_COUNTDOWN_PIP), countdown_pip},
        {std::string(FILM_INTERFERENCE), interference},
        {std::string(FILM_NOISE), film_noise},
        {std::string(FILM_TRYPOPHOBIA), trypophobia},
        {std::string(FILM_VOICE_05), film_voice_05},
    };
    for (int clip = 1; clip <= 4; ++clip)
        list.push_back({std::string(PHONE_VOICE[static_cast<std::size_t>(clip - 1)]),
                        [clip] { return phone_voice(clip); }});
    return list;
}

}  // namespace game::synth
