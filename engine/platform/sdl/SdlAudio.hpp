// Sounds played through SDL_mixer channels. The mixer runs in the sounds' own format, so a chunk
// plays straight from its buffer's samples (a mixer of another format gets a converted copy). A
// buffer is held while it may play; once the sound library has let it go and no channel plays it,
// its chunk goes too. Without an open mixer (no audio device) nothing plays and every call is a
// no-op.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/platform/Platform.hpp"
#include "engine/platform/sdl/SdlGuards.hpp"

struct Mix_Chunk;

namespace engine {

class SdlAudio final : public AudioOut {
public:
    // Gains above 1 are allowed up to this (+6 dB), applied on the mixing thread with clipping.
    static constexpr double MAX_GAIN = 2.0;
    // A stopped sound fades out over this long rather than stopping dead; its channel is free
    // again a little after.
    static constexpr int STOP_FADE_MS = 25;
    static constexpr int FADE_GRACE_MS = 60;

    explicit SdlAudio(bool mixer_open);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    int play(const std::shared_ptr<const SoundBuffer>& sound, double volume, bool loop) override;
    void stop(int voice) override;
    void set_volume(int voice, double volume) override;
    void set_paused(int voice, bool paused) override;
    bool enabled() const { return open_; }
    // Sounds the mixer holds a chunk of.
    size_t held_count() const { return converted_.size(); }

private:
    struct Converted {
        std::shared_ptr<const SoundBuffer> source;  // the samples the chunk may borrow
        std::vector<uint8_t> bytes;                 // a copy in the mixer's format, when it differs
        Mix_Chunk* chunk = nullptr;
    };
    // Runs on the mixing thread: scales one channel's samples by its boost, with clipping, and
    // ramps a stopped one down to silence.
    static void channel_effect(int channel, void* stream, int len, void* self);
    Mix_Chunk* chunk_for(const std::shared_ptr<const SoundBuffer>& sound);
    // Frees the chunks of buffers no one else holds any more that no channel plays.
    void forget_let_go();
    bool playing(const Mix_Chunk* chunk) const;
    int channel_of(int voice) const;
    void apply_volume(int channel, double volume);

    bool open_;
    std::unordered_map<const SoundBuffer*, Converted> converted_;
    std::vector<int> voice_on_channel_;  // which voice each channel last played
    int next_voice_ = 1;
    // The gain above unity for each channel, read by the mixing thread.
    std::array<std::atomic<float>, MixerAudio::CHANNELS> boost_{};
    // Frames left in each channel's stop fade, -1 for none; read and written by the mixing thread.
    std::array<std::atomic<int>, MixerAudio::CHANNELS> fade_left_{};
    int fade_frames_ = 1;
    int device_channels_ = 1;
};

}  // namespace engine
