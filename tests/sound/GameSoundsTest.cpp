/*
 * Checks the game's generated sounds by measuring them: duration, peak, loudness, share of energy
 * above a pitch, beat period, and the join where a loop starts over. One SoundLibrary is filled by
 * install_game_sounds before the first test and shared by the tests, which fetch sounds from it by
 * name. A fetched buffer gives its duration directly and its levels for the other measurements.
 * Several loops run over the game's own name tables, so a name added to such a table is held to
 * the same limits. The repeat test fills a second library and compares its samples with the first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <string>

#include "engine/core/Sound.hpp"
#include "game/sound/DialSounds.hpp"
#include "game/sound/Filters.hpp"
#include "game/sound/GameSounds.hpp"
#include "game/sound/SoundAnalysis.hpp"
#include "game/sound/SoundNames.hpp"
#include "game/sound/VoiceCast.hpp"
#include "tests/sound/SignalProbe.hpp"

namespace {

namespace names = game::sound_names;

// One library for the whole suite: sounds are made once and kept, as in the game.
class GameSounds : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        shared = std::make_unique<engine::SoundLibrary>();
        game::install_game_sounds(*shared);
    }
    static void TearDownTestSuite() { shared.reset(); }

    // A missing name is reported here, but EXPECT does not stop the test, so the lookup still
    // runs.
    std::shared_ptr<const engine::SoundBuffer> sound(std::string_view name) {
        EXPECT_TRUE(library.has(std::string(name))) << name;
        return library.get(std::string(name));
    }
    // Seconds a sound lasts, exactly as the audio player will time it.
    double length(std::string_view name) { return sound(name)->duration(); }

    static inline std::unique_ptr<engine::SoundLibrary> shared;
    // Bound anew in each test's fixture, which is built after SetUpTestSuite has set shared and is
    // gone before TearDownTestSuite frees it.
    engine::SoundLibrary& library = *shared;
};

// Root mean square of the levels from one time to another, in seconds. The end is cut to the
// sound's length, but the span must still hold at least one sample, because the sum is divided by
// b - a.
double rms_between(const engine::SoundBuffer& s, double from, double to) {
    double sum = 0.0;
    const game::synth::Samples levels = s.levels();
    const auto a = static_cast<std::size_t>(from * engine::SAMPLE_RATE);
    const auto b = std::min(levels.size(), static_cast<std::size_t>(to * engine::SAMPLE_RATE));
    for (std::size_t i = a; i < b; ++i) sum += levels[i] * levels[i];
    return std::sqrt(sum / static_cast<double>(b - a));
}

TEST_F(GameSounds, TheOfficeTableNamesItsSoundsInOrder) {
    // Where names are numbered in a run, both ends are pinned: Dial_01 to Dial_09 fill 10 to 18,
    // so an entry added or lost inside the run would move its end and fail here.
    const std::pair<int, std::string_view> anchors[] = {
        {0, "Buttons_Door"},
        {3, "Case_Emergency"},
        {8, "Window_SFX"},
        {9, "Siren"},
        {10, "Dial_01"},
        {18, "Dial_09"},
        {19, "Release_01"},
        {27, "Release_09"},
        {28, "Release_Not_Dial_01"},
        {36, "Release_Not_Dial_09"},
        {37, "Calling_Tone"},
        {38, "Dial_Tone"},
        {39, "Open_Door"},
        {40, "Close_Door"},
        {43, "Check_Write"},
        {44, "Voice_01"},
        {47, "Voice_04"},
        {48, "Voice_05"},
        {49, "Bite"},
        {52, "Pickup"},
    };
    for (const auto& [n, name] : anchors) EXPECT_EQ(names::office_sfx(n), name) << n;
    // Numbers 53 to 56 are answered only when the second argument is true; without it the table
    // ends at 52. Numbers outside the range give an empty name rather than a neighbour's.
    EXPECT_EQ(names::office_sfx(53, true), "Entity");
    EXPECT_EQ(names::office_sfx(56, true), "Window_break");
    for (int n : {-1, 53, 57, 1000}) EXPECT_TRUE(names::office_sfx(n).empty()) << n;
    EXPECT_TRUE(names::office_sfx(57, true).empty());
    EXPECT_TRUE(names::office_sfx(-1, true).empty());
}

TEST_F(GameSounds, EveryOfficeSoundExistsAndIsHeard) {
    std::vector<std::string_view> office(names::OFFICE_SFX.begin(), names::OFFICE_SFX.end());
    office.insert(office.end(), names::NIGHT_OFFICE_EXTRA_SFX.begin(), names::NIGHT_OFFICE_EXTRA_SFX.end());
    for (std::string_view name : office) {
        const auto s = sound(name);
        EXPECT_GT(s->duration(), 0.05) << name;
        EXPECT_GT(game::synth::peak(s->levels()), 0.1f) << name;
        EXPECT_LE(game::synth::peak(s->levels()), 1.0f) << name;
    }
    // The library must refuse names just outside its tables, such as a tenth dial hole or a
    // speaker who does not exist; otherwise the checks that a sound exists would prove nothing.
    EXPECT_FALSE(library.has("Dial_10"));
    EXPECT_FALSE(library.has("voice/Nobody/1"));
}

TEST_F(GameSounds, DialSoundsLastAsLongAsTheDialTakes) {
    // Each hole's spring-back base time: the counted release lasts it, a short release half of it,
    // and the turn it the dial's quarter-second knock less.
    const double base[9] = {0.56, 0.56, 0.66, 0.76, 0.93, 0.99, 1.11, 1.14, 1.25};
    // A sound is a whole number of samples, so its length may miss the exact time by a rounding of
    // up to one sample.
    const double one_sample = 1.0 / engine::SAMPLE_RATE;
    for (std::size_t i = 0; i < 9; ++i) {
        EXPECT_NEAR(length(names::RELEASE[i]), base[i], one_sample) << names::RELEASE[i];
        EXPECT_NEAR(length(names::RELEASE_NOT_DIAL[i]), base[i] / 2.0, one_sample)
            << names::RELEASE_NOT_DIAL[i];
        // For the first hole, 0.56 gives a release of 0.56, a short release of 0.28 and a turn of
        // 0.31 seconds; for the last, 1.25 gives 1.25, 0.625 and 1.0.
        EXPECT_NEAR(length(names::DIAL[i]), base[i] - 0.25, one_sample) << names::DIAL[i];
    }
    // A higher digit runs home with more pulses: its release is busier before the knock.
    auto clicks = [this](std::string_view name) {
        const auto& s = sound(name)->levels();
        int count = 0;
        // Counts only the step from below the threshold to above it, so a run of loud samples is
        // one click: 0.1, 0.5, 0.4, 0.2, -0.6 gives 2.
        bool above = false;
        for (float x : s) {
            const bool now = std::fabs(x) > 0.3f;
            if (now && !above) ++count;
            above = now;
        }
        return count;
    };
    EXPECT_LT(clicks(names::RELEASE[0]), clicks(names::RELEASE[8]));
}

TEST_F(GameSounds, TheRingBackRingsTwiceAndEnds) {
    const auto s = sound(names::CALLING_TONE);
    EXPECT_NEAR(s->duration(), game::synth::CALLING_TONE_SECONDS, 1e-9);
    EXPECT_GT(s->duration(), 3.0);
    EXPECT_LT(s->duration(), 8.0);
    // Sound is expected in the first and fourth seconds and silence in between and after. The
    // spans stay 0.1 seconds clear of each change, so a fade or an echo there does not matter.
    EXPECT_GT(rms_between(*s, 0.1, 0.9), 0.1);
    EXPECT_LT(rms_between(*s, 1.1, 2.9), 0.001);
    EXPECT_GT(rms_between(*s, 3.1, 3.9), 0.1);
    EXPECT_LT(rms_between(*s, 4.1, s->duration()), 0.001);
    // The line's ring-back pair of tones, heard through a handset.
    const game::synth::Samples levels = s->levels();
    // The first second alone, which holds the whole first ring and none of the silence that would
    // thin out its power.
    game::synth::Samples ring(levels.begin(), levels.begin() + engine::SAMPLE_RATE);
    // Of the pair only 440 Hz is measured; 1000 Hz serves as a pitch the ring should hardly
    // contain.
    EXPECT_GT(sound_test::power_at(ring, 440.0), 50.0 * sound_test::power_at(ring, 1000.0));
    EXPECT_GT(length(names::DIAL_TONE), 0.5);
}

TEST_F(GameSounds, TheDialToneIsAsLoudAsTheDialAroundIt) {
    // Each of the nine releases must lie within 4 dB of the tone, either way, which is a factor of
    // about 1.6 in amplitude.
    const double tone = game::synth::loudness_db(sound(names::DIAL_TONE)->levels());
    for (std::string_view release : names::RELEASE)
        EXPECT_NEAR(tone, game::synth::loudness_db(sound(release)->levels()), 4.0) << release;
}

TEST_F(GameSounds, StepsBiteAndScreamCarryOnSmallSpeakers) {
    using game::synth::energy_share_above;
    // Share of the energy above 1 kHz, where a laptop's speakers still play.
    const std::pair<std::string_view, double> bright[] = {
        {names::FOOTSTEPS, 0.3}, {names::BITE, 0.4}, {names::VOICE_07, 0.3}};
    // The shares are lower limits: 0.3 asks for more than 30 percent of the sound's energy above
    // 1000 Hz.
    for (const auto& [name, share] : bright)
        EXPECT_GT(energy_share_above(sound(name)->levels(), 1000.0), share) << name;
    // A walk, not a hurry: about half a second from step to step.
    EXPECT_NEAR(game::synth::beat_period(sound(names::FOOTSTEPS)->levels(), 0.3, 0.7, engine::SAMPLE_RATE),
                0.5, 0.05);
}

TEST_F(GameSounds, EveryVoiceClipIsShortEnoughForAMouthToClose) {
    std::set<std::string_view> speakers;
    // The insert reports false for a speaker already in the set, so a cast member listed twice
    // fails here.
    for (const game::CastMember& member : game::voice_cast()) {
        EXPECT_TRUE(speakers.insert(member.speaker).second) << "twice: " << member.speaker;
        // Eight clips for each speaker: four in the own voice and four as the monster, all under
        // the same length limits.
        for (int clip = 1; clip <= 4; ++clip) {
            for (const std::string& name :
                 {names::voice(member.speaker, clip), names::monster_voice(member.speaker, clip)}) {
                const double d = length(name);
                EXPECT_GE(d, game::VOICE_CLIP_MIN_SECONDS) << name;
                EXPECT_LE(d, game::VOICE_CLIP_MAX_SECONDS) << name;
                EXPECT_GT(game::synth::peak(sound(name)->levels()), 0.1f) << name;
            }
        }
    }
    // The day residents by their keys, the special visitors and the films' narrator all have voices.
    for (std::string_view key : {"Roman_Dadurudu",
                                 "Voze_Dadurudu",
                                 "Margarette_Bubbles",
                                 "Alf_Cappuccin",
                                 "Elenois_Sverchzt",
                                 "Selenne_Sverchzt",
                                 "Izaack_Gauss",
                                 "Rafttelyn_Cappuccin",
                                 "Arnold_Schmicht",
                                 "Gloria_Schmicht",
                                 "Robertosky_Peachman",
                                 "Albertosky_Peachman",
                                 "Mia_Stone",
                                 "Dr_W_Afton",
                                 "Angus_Ciprianni",
                                 "Francis_Mosses",
                                 "Anastacha_Mikaelys",
                                 "Nacha_Mikaelys",
                                 "Steven_Rudboys",
                                 "Mclooy_Rudboys",
                                 "DDD_Agent",
                                 "Chester",
                                 "Clownba",
                                 "Ghost",
                                 "Visitor",
                                 "Film"})
        EXPECT_NE(game::find_voice(key), nullptr) << key;
    // The phone voices are named in a table of their own, not by speaker and clip, so their
    // lengths are checked separately.
    for (std::string_view phone : names::PHONE_VOICE) {
        EXPECT_GE(length(phone), game::VOICE_CLIP_MIN_SECONDS) << phone;
        EXPECT_LE(length(phone), game::VOICE_CLIP_MAX_SECONDS) << phone;
    }
}

TEST_F(GameSounds, MonsterClipsSitLowerThanTheSpeakersOwn) {
    // Energy below 300 Hz against the whole clip, over a speaker's four clips.
    auto low_share = [this](const std::string& name) {
        // Works on a copy, because the filter changes the samples in place and the library's sound
        // is shared by the other tests. The level of the whole clip must be taken before the
        // filter runs.
        game::synth::Samples s = sound(name)->levels();
        const double all = game::synth::rms(s);
        game::synth::filter(s, game::synth::Biquad::Kind::Low, 300.0);
        // A ratio of levels, not of energies: 0.5 means a quarter of the clip's energy. It also
        // cancels the loudness, so a clip is not judged low just for being loud.
        return game::synth::rms(s) / all;
    };
    for (std::string_view speaker : {"Voze_Dadurudu", "Roman_Dadurudu", "Chester"}) {
        double own = 0.0, monster = 0.0;
        for (int clip = 1; clip <= 4; ++clip) {
            own += low_share(names::voice(speaker, clip));
            monster += low_share(names::monster_voice(speaker, clip));
        }
        // The sums over four clips are compared, so one clip may go the other way as long as the
        // speaker's total is higher.
        EXPECT_GT(monster, own) << speaker;
    }
}

TEST_F(GameSounds, EverySoundComesOutTheSameOnEveryRun) {
    engine::SoundLibrary other;
    game::install_game_sounds(other);
    // A mix of kinds: plain effects, a voice and its monster form, a film sound and music. The
    // first library has served other requests by now when the whole suite runs, so equal samples
    // also show that the order of requests does not change a sound.
    for (const std::string name : {"Pick_Up_Folder", "Release_07", "Bite", "Squishy", "voice/Mia_Stone/3",
                                   "voice/Mia_Stone/monster_3", "Voice_02", "film/Film_noise", "music/menu"})
        EXPECT_EQ(library.get(name)->samples, other.get(name)->samples) << name;
    // And clips of one speaker differ from each other.
    EXPECT_NE(library.get("voice/Mia_Stone/1")->samples, library.get("voice/Mia_Stone/2")->samples);
}

TEST_F(GameSounds, LoopsRunOnWithoutASeam) {
    // The seam is judged on the levels alone, for every name in the table, whether music or a
    // plain effect.
    for (std::string_view name : names::LOOPING_SOUNDS)
        EXPECT_LT(game::synth::loop_seam(sound(name)->levels()), game::synth::MAX_LOOP_SEAM) << name;
    for (std::string_view music : {names::MUSIC_OFFICE, names::MUSIC_MENU}) {
        // Only these two pieces are held to 20 to 40 seconds; the table's other loops may have any
        // length as far as this test goes.
        EXPECT_GE(length(music), 20.0) << music;
        EXPECT_LE(length(music), 40.0) << music;
        // Quiet under the voices.
        EXPECT_LT(game::synth::peak(sound(music)->levels()), 0.6f) << music;
    }
}

TEST_F(GameSounds, MusicCarriesOnSmallSpeakersAndKeepsTime) {
    using game::synth::energy_share_above;
    for (std::string_view music : names::LOOPING_SOUNDS) {
        // The table also holds loops that are not music, and the limits below are not meant for
        // them.
        if (!music.starts_with("music/")) continue;
        const auto& s = sound(music)->levels();
        // A laptop plays little below 300 Hz: the loop must not live down there.
        EXPECT_GT(energy_share_above(s, 300.0), 0.15) << music;
        EXPECT_GT(energy_share_above(s, 1000.0), 0.005) << music;
        EXPECT_LT(std::fabs(game::synth::dc_offset(s)), game::synth::MAX_DC_OFFSET) << music;
    }

    // The night's heart beats slowly, a whole number of times in its loop, so the seam never
    // skips a beat.
    const auto& night = sound(names::MUSIC_NIGHT_OFFICE)->levels();
    // The search from 0.6 to 2.0 seconds is wider than the 1.0 to 1.6 accepted below, so a beat
    // that is too fast or too slow can be found and reported.
    const double period = game::synth::beat_period(night, 0.6, 2.0);
    EXPECT_GT(period, 1.0);
    EXPECT_LT(period, 1.6);
    // A loop of 30 seconds with a beat every 1.25 holds 24 beats and passes; one of 30.5 seconds
    // would hold 24.4 and fail, as the beat would stumble at each restart.
    const double beats = game::synth::seconds_of(night) / period;
    EXPECT_NEAR(beats, std::round(beats), 0.05) << beats;
}

TEST_F(GameSounds, EveryListedNameIsAnswered) {
    const std::vector<std::string> all = game::game_sound_names();
    // A set drops duplicates, so equal sizes mean that no name is listed twice.
    EXPECT_EQ(std::set<std::string>(all.begin(), all.end()).size(), all.size());
    for (const std::string& name : all) {
        if (name.starts_with("music/")) continue;  // made in the loop test
        const auto s = sound(name);
        EXPECT_GT(s->duration(), 0.05) << name;
        // Half the peak asked of the office sounds, since this loop also takes in the quieter
        // kinds.
        EXPECT_GT(game::synth::peak(s->levels()), 0.05f) << name;
        // Off centre, a sound thumps in and out and crowds the speaker's travel.
        EXPECT_LT(std::fabs(game::synth::dc_offset(s->levels())), game::synth::MAX_DC_OFFSET) << name;
    }
}

}  // namespace
