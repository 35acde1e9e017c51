// Sounds play on mixer channels through voice ids; without an audio device nothing plays and
// nothing fails.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Sound.hpp"
#include "engine/platform/sdl/SdlAudio.hpp"
#include "engine/platform/sdl/SdlGuards.hpp"

namespace {

std::shared_ptr<engine::SoundBuffer> beep(double seconds) {
    return std::make_shared<engine::SoundBuffer>(
        std::vector<float>(static_cast<size_t>(seconds * engine::SAMPLE_RATE), 0.25f));
}

// SDL, the mixer and our audio on the named SDL audio driver; the dummy driver again afterwards.
struct AudioOn {
    explicit AudioOn(const char* driver) : driver_set(::setenv("SDL_AUDIODRIVER", driver, 1) == 0) {}
    ~AudioOn() { ::setenv("SDL_AUDIODRIVER", "dummy", 1); }
    bool driver_set;
    engine::SdlInit sdl;
    engine::MixerAudio mixer;
    engine::SdlAudio audio{mixer.is_open()};
};

TEST(SdlAudio, WithoutADeviceNothingPlaysAndNothingFails) {
    AudioOn a("no-such-driver");
    EXPECT_FALSE(a.mixer.is_open());
    const int voice = a.audio.play(beep(0.1), 1.0, false);
    EXPECT_EQ(voice, 0);
    a.audio.set_volume(voice, 0.5);
    a.audio.set_paused(voice, true);
    a.audio.stop(voice);
}

TEST(SdlAudio, AStoppedVoiceNoLongerControlsItsReusedChannel) {
    AudioOn a("dummy");
    ASSERT_TRUE(a.mixer.is_open());
    engine::SdlAudio& audio = a.audio;
    const auto sound = beep(5.0);
    const int first = audio.play(sound, 1.0, false);
    ASSERT_GT(first, 0);
    audio.stop(first);
    const int second = audio.play(sound, 0.5, true);
    ASSERT_GT(second, 0);
    EXPECT_NE(first, second);
    audio.stop(first);  // late stop of a finished voice
    const auto faded = [] {
        SDL_Delay(engine::SdlAudio::STOP_FADE_MS + engine::SdlAudio::FADE_GRACE_MS + 100);
    };
    faded();
    EXPECT_EQ(Mix_Playing(-1), 1);
    audio.set_volume(second, 5.0);  // above the boost cap: clamped, not wrapped
    audio.stop(second);
    faded();
    EXPECT_EQ(Mix_Playing(-1), 0);
    // A paused sound stopped is gone at once: its fade would never run.
    const int paused = audio.play(sound, 1.0, true);
    audio.set_paused(paused, true);
    audio.stop(paused);
    EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST(SdlAudio, ASoundLetGoIsFreedOnceNoChannelPlaysIt) {
    AudioOn a("dummy");
    ASSERT_TRUE(a.mixer.is_open());
    engine::SdlAudio& audio = a.audio;
    auto looping = beep(5.0), short_one = beep(5.0);
    const int loop = audio.play(looping, 1.0, true);
    audio.stop(audio.play(short_one, 1.0, false));
    SDL_Delay(engine::SdlAudio::STOP_FADE_MS + engine::SdlAudio::FADE_GRACE_MS + 100);
    looping.reset();  // the library lets both go; only the loop still plays
    short_one.reset();
    const auto kept = beep(0.1);
    audio.play(kept, 1.0, false);
    EXPECT_EQ(audio.held_count(), 2u);  // the loop and the new one
    audio.stop(loop);
    SDL_Delay(engine::SdlAudio::STOP_FADE_MS + engine::SdlAudio::FADE_GRACE_MS + 100);
    audio.play(kept, 1.0, false);
    EXPECT_EQ(audio.held_count(), 1u);
}

// Runs `play` on SDL's file-writing audio driver and reads back what the device received (16-bit).
std::vector<int16_t> heard(const std::function<void(engine::SdlAudio&)>& play) {
    const auto file = std::filesystem::temp_directory_path() /
                      ("doorwatch-audio-test-" + std::to_string(::getpid()) + ".raw");
    std::filesystem::remove(file);
    ::setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    {
        AudioOn a("disk");
        EXPECT_TRUE(a.mixer.is_open());
        play(a.audio);
    }
    std::ifstream in(file, std::ios::binary);
    std::vector<int16_t> samples;
    int16_t v = 0;
    while (in.read(reinterpret_cast<char*>(&v), sizeof v)) samples.push_back(v);
    std::filesystem::remove(file);
    return samples;
}

// The loudest sample the device received for a steady tone of 0.25 at the given volume.
int loudest_heard(double volume) {
    const std::vector<int16_t> samples = heard([volume](engine::SdlAudio& audio) {
        EXPECT_GT(audio.play(beep(0.2), volume, false), 0);
        SDL_Delay(400);
    });
    int loudest = 0;
    for (int16_t s : samples) loudest = std::max(loudest, std::abs(static_cast<int>(s)));
    return loudest;
}

TEST(SdlAudio, ASoundReachesTheDeviceAtItsVolumeWithASmallBoostAllowed) {
    struct Case {
        double volume;
        int level;  // 0.25 full scale is 8192
    };
    const Case cases[] = {{0.0, 0}, {0.5, 4096}, {1.0, 8192}, {2.0, 16384}, {10.0, 16384}};
    for (const Case& c : cases) EXPECT_NEAR(loudest_heard(c.volume), c.level, 80) << c.volume;
}

TEST(SdlAudio, AStoppedLoopFadesOutInsteadOfClicking) {
    const std::vector<int16_t> samples = heard([](engine::SdlAudio& audio) {
        const int voice = audio.play(beep(0.2), 1.0, true);
        EXPECT_GT(voice, 0);
        SDL_Delay(250);
        audio.stop(voice);
        SDL_Delay(150);
    });
    // Between the tone's level (8192) and silence a cut leaves nothing; a fade passes every level.
    const auto between = std::count_if(samples.begin(), samples.end(), [](int16_t s) {
        const int level = std::abs(static_cast<int>(s));
        return level > 800 && level < 7400;
    });
    EXPECT_GT(between, 200) << samples.size() << " samples, loudest "
                            << (samples.empty() ? 0 : *std::max_element(samples.begin(), samples.end()));
}

}  // namespace
