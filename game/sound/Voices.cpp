#include "game/sound/Voices.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "game/sound/Effects.hpp"
#include "game/sound/Filters.hpp"
#include "game/sound/Noise.hpp"
#include "game/sound/Oscillators.hpp"
#include "game/sound/SoundNames.hpp"
#include "game/sound/SynthRandom.hpp"

namespace game {

VoiceDescription monster_of(const VoiceDescription& voice) {
    VoiceDescription m = voice;
    m.pitch = voice.pitch * 0.55;
    m.formant_shift = voice.formant_shift * 0.8;
    m.roughness = 0.5 + 0.45 * std::clamp(voice.roughness, 0.0, 1.0);
    m.breathiness = 0.3 + 0.6 * std::clamp(voice.breathiness, 0.0, 1.0);
    m.brightness = voice.brightness * 0.8;
    // Above the voice and out of tune with it, so it rings like metal rather than wobbling.
    if (m.ring <= 0.0) m.ring = m.pitch * 2.7;
    return m;
}

namespace synth {

namespace {

enum class Consonant { None, S, Sh, H, Plosive, Nasal };

struct Syllable {
    double start = 0.0;      // s
    double consonant = 0.0;  // s of consonant at the start
    double length = 0.0;     // s, consonant included
    Consonant kind = Consonant::None;
    VowelName vowel = VowelName::A;
    double pitch = 1.0;  // pitch factor at this syllable
};

constexpr VowelName VOWELS[] = {VowelName::A, VowelName::E, VowelName::I,
                                VowelName::O, VowelName::U, VowelName::Schwa};

std::vector<Syllable> plan(const VoiceDescription& voice, const Speech& speech, SynthRandom& random) {
    std::vector<Syllable> out;
    double t = 0.0;
    int n = 0;
    while (t < speech.seconds) {
        Syllable s;
        s.start = t;
        if (speech.laugh) {
            s.length = 0.16 / voice.speed;
            s.kind = Consonant::H;
            s.consonant = 0.04 / voice.speed;
            s.vowel = n % 3 == 2 ? VowelName::E : VowelName::A;
            s.pitch = 1.25 - 0.06 * n;
        } else {
            s.length = random.range(0.085, 0.15) / voice.speed;
            const int c = random.pick(0, 7);
            s.kind = c <= 1   ? Consonant::None
                     : c == 2 ? Consonant::S
                     : c == 3 ? Consonant::Sh
                     : c == 4 ? Consonant::H
                     : c <= 6 ? Consonant::Plosive
                              : Consonant::Nasal;
            s.consonant = s.kind == Consonant::None ? 0.0 : random.range(0.018, 0.04) / voice.speed;
            s.vowel = VOWELS[random.pick(0, 5)];
            s.pitch = 1.0 + voice.intonation * random.bipolar();
        }
        out.push_back(s);
        t += s.length + random.range(0.0, 0.025) / voice.speed;
        ++n;
    }
    // A statement falls at its end.
    if (!out.empty() && !speech.laugh) out.back().pitch *= 1.0 - voice.intonation * 0.6;
    return out;
}

double smooth_towards(double current, double target, double rate) {
    return current + (target - current) * rate;
}

}  // namespace

Samples speak(const VoiceDescription& described, const Speech& speech) {
    const VoiceDescription voice = speech.monster ? monster_of(described) : described;
    SynthRandom random(speech.seed);
    const std::vector<Syllable> syllables = plan(voice, speech, random);
    const std::size_t n = frames(speech.seconds);
    Samples out(n, 0.0f);

    Oscillator glottis(Wave::Saw);
    OnePole tilt(OnePole::Kind::Low, voice.brightness);
    NoiseSource air(Colour::White, speech.seed ^ 0xA1Aull);
    NoiseSource hiss(Colour::White, speech.seed ^ 0xB2Bull);
    NoiseSource growl(Colour::Brown, speech.seed ^ 0xC3Cull);
    Biquad fricative(Biquad::Kind::Band, 5500.0, 2.0);
    FormantFilter mouth;
    Vowel previous = vowel(VowelName::Schwa);
    mouth.set(previous, voice.formant_shift);

    double voicing = 0.0, noise_level = 0.0, pitch_factor = syllables.empty() ? 1.0 : syllables[0].pitch;
    double jitter = 0.0, shimmer = 1.0, last_phase = 0.0;
    bool odd_period = false;
    std::size_t current = 0;
    const double smooth = 1.0 - std::exp(-1.0 / (0.006 * RATE));
    const double glide = 1.0 - std::exp(-1.0 / (0.04 * RATE));
    const double vibrato_rate = 5.0 + 1.5 * random.uniform();

    // The syllable's swell, sin(pi * into / length), and the vibrato as turning vectors: no sine
    // a sample.
    SinePhasor vibrato(vibrato_rate);
    std::size_t shaped = syllables.size();  // the syllable the swell is set for: none yet
    SinePhasor swell(0.0);
    // A block of samples between settings of the mouth at a time: the voice's controls sample by
    // sample, then its source over the block (a loop with no call in it, so the glottis, the noises
    // and their draws stay in registers), then the mouth's formants over the block (their states
    // held in registers through it), then the hiss and growl on top, each sample as it was made one
    // by one.
    constexpr std::size_t BLOCK = 32;
    std::array<float, BLOCK> excitation{}, voiced{}, hiss_in{}, breath{}, rasp{};
    std::array<double, BLOCK> hiss_level{}, growl_in{}, voiced_level{}, steady_f0{};
    std::array<bool, BLOCK> hissing{};
    for (std::size_t block = 0; block < n; block += BLOCK) {
        const std::size_t count = std::min(BLOCK, n - block);
        for (std::size_t j = 0; j < count; ++j) {
            const std::size_t i = block + j;
            const double t = static_cast<double>(i) / RATE;
            while (current + 1 < syllables.size() && t >= syllables[current + 1].start) {
                previous = vowel(syllables[current].vowel);
                ++current;
            }
            const Syllable& syl = syllables[current];
            const double into = t - syl.start;
            if (shaped != current) {
                shaped = current;
                swell = SinePhasor(0.5 / syl.length, 0.5 * into / syl.length);
            }
            const double shape = swell.next();
            const bool in_syllable = into < syl.length;
            const bool in_consonant = in_syllable && into < syl.consonant;

            double voiced_target = 0.0, noise_target = 0.0;
            if (in_syllable) {
                if (!in_consonant) {
                    voiced_target = 1.0;
                } else {
                    switch (syl.kind) {
                        case Consonant::Nasal:
                            voiced_target = 0.35;
                            break;
                        case Consonant::Plosive:
                            noise_target = into < 0.012 ? 0.0 : 0.3;
                            break;
                        case Consonant::H:
                            noise_target = 0.12;
                            break;
                        case Consonant::S:
                        case Consonant::Sh:
                            noise_target = 0.14;
                            break;
                        case Consonant::None:
                            break;
                    }
                }
                // Each syllable swells and fades, so the babble does not sound like one long vowel.
                voiced_target *= 0.35 + 0.65 * shape;
            }
            voicing = smooth_towards(voicing, voiced_target, smooth);
            noise_level = smooth_towards(noise_level, noise_target, smooth * 2.0);
            pitch_factor =
                smooth_towards(pitch_factor, syl.pitch * (speech.melody ? speech.melody(t) : 1.0), glide);

            if (j == 0) {
                const double k =
                    std::clamp((into - syl.consonant) / std::max(0.03, syl.length * 0.4), 0.0, 1.0);
                mouth.set(blend(previous, vowel(syl.vowel), k), voice.formant_shift);
                const double centre = syl.kind == Consonant::S    ? 6200.0
                                      : syl.kind == Consonant::Sh ? 2900.0
                                                                  : 1800.0;
                fricative.set(centre * std::sqrt(voice.formant_shift), syl.kind == Consonant::H ? 0.7 : 2.0);
            }

            // The pitch but for the glottis's own unsteadiness, which the source draws.
            steady_f0[j] = voice.pitch * pitch_factor * (1.0 + 0.012 * vibrato.next());
            voiced_level[j] = voicing;
            // The hiss of a consonant only while one sounds: most of a clip is voiced.
            hissing[j] = noise_level > 1e-4 || noise_target > 0.0;
            if (hissing[j]) hiss_level[j] = noise_level;
        }
        air.fill(breath.data(), count);
        if (speech.monster) growl.fill(rasp.data(), count);
        for (std::size_t j = 0; j < count; ++j) {
            const double f0 = steady_f0[j] * (1.0 + jitter);
            double source = glottis.next_of<Wave::Saw>(f0);
            if (glottis.phase() < last_phase) {
                // A new glottal period: draw its unsteadiness.
                jitter = voice.roughness * 0.04 * random.bipolar();
                shimmer = 1.0 - voice.roughness * 0.35 * random.uniform();
                odd_period = !odd_period;
            }
            last_phase = glottis.phase();
            // Creak: every other period weaker, which the ear hears as a rough half-pitch.
            const double creak = odd_period ? 1.0 - voice.roughness * 0.25 : 1.0;
            source = tilt.process(static_cast<float>(source)) * shimmer * creak;
            source += voice.breathiness * 0.6 * breath[j];
            excitation[j] = static_cast<float>(source * voiced_level[j]);
            if (hissing[j]) hiss_in[j] = hiss.next();
            if (speech.monster) growl_in[j] = rasp[j] * 0.15 * voiced_level[j] * voice.roughness;
        }
        mouth.process(excitation.data(), voiced.data(), count);
        for (std::size_t j = 0; j < count; ++j) {
            double y = voiced[j] * 1.6;
            if (hissing[j]) y += fricative.process(hiss_in[j]) * hiss_level[j];
            if (speech.monster) y += growl_in[j];
            out[block + j] = static_cast<float>(y);
        }
    }

    if (speech.monster) {
        ring_modulate(out, voice.ring, 0.35);
        filter(out, Biquad::Kind::Low, 4500.0);
        distort(out, 2.5);
    }
    if (voice.telephone) {
        // The earpiece's grit first, then the line's band, so the grit cannot bring the bass back.
        distort(out, 1.5);
        filter(out, Biquad::Kind::High, 320.0);
        filter(out, Biquad::Kind::High, 320.0);
        filter(out, Biquad::Kind::Low, 3300.0);
    } else {
        filter(out, Biquad::Kind::High, 70.0);
    }
    fade_in(out, 0.004);
    fade_out(out, 0.02);
    // Levelled by loudness, not by peak: a clipped monster and a breathy ghost carry alike.
    level(out, -15.0, 0.9);
    return out;
}

Samples voice_clip(const VoiceDescription& voice, std::string_view speaker, int clip, bool monster) {
    const std::string name =
        monster ? sound_names::monster_voice(speaker, clip) : sound_names::voice(speaker, clip);
    Speech speech;
    speech.seed = seed_of(name);
    speech.monster = monster;
    SynthRandom random(speech.seed ^ 0x1E57ull);
    // Slow talkers and monsters get the longer clips; each clip stays within the mouth's limits.
    const double base = random.range(0.17, 0.34) / std::sqrt(voice.speed) * (monster ? 1.1 : 1.0);
    speech.seconds = std::clamp(base, VOICE_CLIP_MIN_SECONDS, VOICE_CLIP_MAX_SECONDS);
    return speak(voice, speech);
}

}  // namespace synth

std::shared_ptr<const engine::SoundBuffer> voice_set_sound(const std::string& speaker,
                                                           const VoiceDescription& voice,
                                                           const std::string& name) {
    // Every source is asked about every name: most are turned away without building eight.
    std::string own = sound_names::voice(speaker, 1);
    own.pop_back();
    if (name.rfind(own, 0) != 0) return nullptr;
    for (int clip = 1; clip <= 4; ++clip) {
        if (name == sound_names::voice(speaker, clip))
            return synth::to_buffer(synth::voice_clip(voice, speaker, clip, false));
        if (name == sound_names::monster_voice(speaker, clip))
            return synth::to_buffer(synth::voice_clip(voice, speaker, clip, true));
    }
    return nullptr;
}

}  // namespace game
