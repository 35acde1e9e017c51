// Sounds play on mixer channels through voice ids; without an audio device nothing plays and
// nothing fails.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdlib>
#include <memory>

#include "engine/core/Sound.hpp"
#include "engine/platform/sdl/SdlAudio.hpp"
#include "engine/platform/sdl/SdlGuards.hpp"

namespace {

std::shared_ptr<engine::SoundBuffer> beep(double seconds) {
    auto s = std::make_shared<engine::SoundBuffer>();
    s->samples.assign(static_cast<size_t>(seconds * engine::SAMPLE_RATE), 0.25f);
    return s;
}

TEST(SdlAudio, WithoutADeviceNothingPlaysAndNothingFails) {
    ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    engine::SdlInit sdl;
    {
        engine::MixerAudio mixer;
        EXPECT_FALSE(mixer.is_open());
        engine::SdlAudio audio(mixer.is_open());
        const int voice = audio.play(beep(0.1), 1.0, false);
        EXPECT_EQ(voice, 0);
        audio.set_volume(voice, 0.5);
        audio.set_paused(voice, true);
        audio.stop(voice);
    }
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
}

TEST(SdlAudio, AStoppedVoiceNoLongerControlsItsReusedChannel) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    engine::SdlInit sdl;
    engine::MixerAudio mixer;
    ASSERT_TRUE(mixer.is_open());
    engine::SdlAudio audio(mixer.is_open());
    const auto sound = beep(5.0);
    const int first = audio.play(sound, 1.0, false);
    ASSERT_GT(first, 0);
    audio.stop(first);
    const int second = audio.play(sound, 0.5, true);
    ASSERT_GT(second, 0);
    EXPECT_NE(first, second);
    audio.stop(first);  // late stop of a finished voice
    EXPECT_EQ(Mix_Playing(-1), 1);
    audio.set_volume(second, 5.0);  // above the boost cap: clamped, not wrapped
    audio.stop(second);
    EXPECT_EQ(Mix_Playing(-1), 0);
}

}  // namespace
