/*
 * Speaks short utterances from hand-built voice descriptions and measures the samples that come
 * back for pitch, length and bass power. The later tests check how a monster's description is
 * derived from a human one, then compare the measured prints of the whole cast pair by pair.
 * Descriptions go in and measurements come out, so what counts is how a voice sounds and not how
 * it is synthesised.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "game/sound/Filters.hpp"
#include "game/sound/SoundAnalysis.hpp"
#include "game/sound/Voices.hpp"
#include "tests/sound/SignalProbe.hpp"

namespace {

using namespace game::synth;

// Length and seed are fixed, so two calls differ by nothing but the voice description, and their
// measurements can be compared directly.
Samples steady(const game::VoiceDescription& voice) {
    Speech speech;
    speech.seconds = 0.4;
    speech.seed = 11;
    return speak(voice, speech);
}

TEST(Voices, ASpeakerSpeaksAtTheirPitch) {
    for (double pitch : {100.0, 150.0, 230.0}) {
        game::VoiceDescription voice;
        voice.pitch = pitch;
        voice.intonation = 0.0;
        voice.roughness = 0.0;
        // Intonation and roughness are zeroed above so that the pitch holds still while it is
        // measured. The tolerance scales with the pitch: 6 Hz at 100 Hz, 13.8 Hz at 230 Hz.
        EXPECT_NEAR(pitch_hz({steady(voice)}), pitch, pitch * 0.06) << pitch;
    }
}

TEST(Voices, SpeechHasTheLengthAskedForAndAHandsetCutsTheBass) {
    game::VoiceDescription voice;
    voice.pitch = 110.0;
    Speech speech;
    speech.seconds = 0.2345;
    // At 44100 samples a second this is 10341.45 samples, not a whole number, so the expected size
    // comes from frames() and its rounding.
    EXPECT_EQ(speak(voice, speech).size(), frames(0.2345));

    // The first two harmonics' share of the power: a handset line carries neither.
    voice.intonation = 0.0;
    auto bass_share = [](const Samples& s) {
        // Dividing by the squared rms makes this a share, so a handset that merely lowered the
        // level would not pass. A pure 110 Hz sine gives about 0.5, not 1, because power_at yields
        // a quarter of the squared amplitude and the squared rms is half of it; the test therefore
        // compares two shares and never reads one alone.
        return (sound_test::power_at(s, 110.0) + sound_test::power_at(s, 220.0)) / (rms(s) * rms(s));
    };
    const double open = bass_share(steady(voice));
    voice.telephone = true;
    EXPECT_LT(bass_share(steady(voice)), open * 0.2);
}

TEST(Voices, TheMonsterIsLowerAndRougher) {
    game::VoiceDescription voice;
    voice.pitch = 200.0;
    voice.roughness = 0.1;
    const game::VoiceDescription monster = game::monster_of(voice);
    EXPECT_LT(monster.pitch, voice.pitch * 0.7);
    EXPECT_LT(monster.formant_shift, voice.formant_shift);
    EXPECT_GT(monster.roughness, voice.roughness);
    // Applying the change to a voice that is already a monster must still keep roughness within
    // its upper bound of 1.
    EXPECT_LE(game::monster_of(monster).roughness, 1.0);
    // Rougher speakers make rougher monsters, right up to the roughest: nothing flattens them
    // into one growl.
    game::VoiceDescription rough = voice, roughest = voice;
    rough.roughness = 0.55;
    roughest.roughness = 1.0;
    EXPECT_GT(game::monster_of(rough).roughness, monster.roughness);
    EXPECT_GT(game::monster_of(roughest).roughness, game::monster_of(rough).roughness);
    EXPECT_LT(game::monster_of(roughest).roughness, 1.0);
}

TEST(Voices, EverySpeakerOfTheCastHasAVoiceOfItsOwn) {
    // Humans are compared with humans and monsters with monsters; a likeness across the two groups
    // is not tested.
    for (bool monster : {false, true}) {
        const std::vector<VoicePrint> prints = cast_prints(monster);
        for (std::size_t i = 0; i < prints.size(); ++i) {
            const VoicePrint& a = prints[i];
            EXPECT_GT(a.pitch, 0.0) << a.speaker;
            // Levelled by loudness, so no speaker drowns another.
            EXPECT_NEAR(a.loudness, -15.0, 2.0) << a.speaker << (monster ? " as a monster" : "");
            for (std::size_t j = i + 1; j < prints.size(); ++j) {
                const VoicePrint& b = prints[j];
                EXPECT_FALSE(voices_alike(a, b))
                    << a.speaker << " (" << a.pitch << " Hz, centroid " << a.centroid << " Hz) and "
                    << b.speaker << " (" << b.pitch << " Hz, centroid " << b.centroid << " Hz)"
                    << (monster ? " as monsters" : "");
            }
        }
    }
}

}  // namespace
