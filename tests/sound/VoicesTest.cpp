#include <gtest/gtest.h>

#include <cmath>

#include "game/sound/Filters.hpp"
#include "game/sound/Voices.hpp"
#include "tests/sound/SignalProbe.hpp"

namespace {

using namespace game::synth;

// The strongest period between 2.5 and 15 ms (400 Hz to 67 Hz), by autocorrelation.
double measured_pitch(const Samples& s) {
    const std::size_t lo = static_cast<std::size_t>(RATE / 400), hi = static_cast<std::size_t>(RATE / 67);
    double best = -1.0;
    std::size_t best_lag = lo;
    for (std::size_t lag = lo; lag <= hi; ++lag) {
        double sum = 0.0;
        for (std::size_t i = 0; i + lag < s.size(); ++i) sum += static_cast<double>(s[i]) * s[i + lag];
        if (sum > best) {
            best = sum;
            best_lag = lag;
        }
    }
    return RATE / static_cast<double>(best_lag);
}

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
        EXPECT_NEAR(measured_pitch(steady(voice)), pitch, pitch * 0.06) << pitch;
    }
}

TEST(Voices, SpeechHasTheLengthAskedForAndAHandsetCutsTheBass) {
    game::VoiceDescription voice;
    voice.pitch = 110.0;
    Speech speech;
    speech.seconds = 0.2345;
    EXPECT_EQ(speak(voice, speech).size(), frames(0.2345));

    // The first two harmonics' share of the power: a handset line carries neither.
    voice.intonation = 0.0;
    auto bass_share = [](const Samples& s) {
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
    EXPECT_LE(game::monster_of(monster).roughness, 1.0);
}

}  // namespace
