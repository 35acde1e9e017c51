#include "engine/platform/sdl/SdlAudio.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/Log.hpp"
#include "engine/core/Sound.hpp"

namespace engine {

// The mixer was opened for 16-bit samples (MixerAudio), so that is what the stream holds.
void SdlAudio::channel_effect(int channel, void* stream, int len, void* self) {
    auto* audio = static_cast<SdlAudio*>(self);
    if (channel < 0 || channel >= static_cast<int>(audio->boost_.size())) return;
    const auto ch = static_cast<size_t>(channel);
    auto* s = static_cast<int16_t*>(stream);
    const int count = len / 2;
    const float gain = audio->boost_[ch].load(std::memory_order_relaxed);
    if (gain > 1.0f)
        for (int i = 0; i < count; ++i)
            s[i] = static_cast<int16_t>(std::clamp(static_cast<float>(s[i]) * gain, -32768.0f, 32767.0f));
    // A stopped sound ramps down sample by sample, then stays silent until the mixer lets it go.
    int left = audio->fade_left_[ch].load(std::memory_order_relaxed);
    if (left < 0) return;
    const int total = audio->fade_frames_, width = std::max(1, audio->device_channels_);
    for (int i = 0; i < count; i += width) {
        const float k = static_cast<float>(left) / static_cast<float>(total);
        for (int c = i; c < std::min(count, i + width); ++c)
            s[c] = static_cast<int16_t>(static_cast<float>(s[c]) * k);
        if (left > 0) --left;
    }
    audio->fade_left_[ch].store(left, std::memory_order_relaxed);
}

SdlAudio::SdlAudio(bool mixer_open) : open_(mixer_open) {
    for (auto& b : boost_) b.store(1.0f);
    for (auto& f : fade_left_) f.store(-1);
    if (!open_) return;
    voice_on_channel_.assign(static_cast<size_t>(Mix_AllocateChannels(-1)), 0);
    int freq = 0, channels = 0;
    Uint16 format = 0;
    if (Mix_QuerySpec(&freq, &format, &channels) != 0) {
        device_channels_ = channels;
        fade_frames_ = std::max(1, freq * STOP_FADE_MS / 1000);
    }
}

SdlAudio::~SdlAudio() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    for (auto& [ptr, c] : converted_) Mix_FreeChunk(c.chunk);
}

Mix_Chunk* SdlAudio::chunk_for(const std::shared_ptr<const SoundBuffer>& sound) {
    if (auto it = converted_.find(sound.get()); it != converted_.end()) return it->second.chunk;
    int freq = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&freq, &format, &channels);
    Converted c;
    c.source = sound;
    const size_t in_bytes = sound->samples.size() * sizeof(int16_t);
    // The mixer only reads a chunk (its effects work on a copy), so the samples are lent as they are.
    auto* data = reinterpret_cast<Uint8*>(const_cast<int16_t*>(sound->samples.data()));
    Uint32 out_len = static_cast<Uint32>(in_bytes);
    if (freq != SAMPLE_RATE || format != AUDIO_S16SYS || channels != 1) {
        SDL_AudioCVT cvt;
        if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, 1, SAMPLE_RATE, format, static_cast<Uint8>(channels),
                              freq) < 0) {
            log_error(std::string("cannot convert a sound for the mixer: ") + SDL_GetError());
            return nullptr;
        }
        c.bytes.resize(std::max<size_t>(4, in_bytes * static_cast<size_t>(std::max(1, cvt.len_mult))));
        std::memcpy(c.bytes.data(), sound->samples.data(), in_bytes);
        cvt.buf = c.bytes.data();
        cvt.len = static_cast<int>(in_bytes);
        if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
            log_error(std::string("cannot convert a sound for the mixer: ") + SDL_GetError());
            return nullptr;
        }
        out_len = cvt.needed ? static_cast<Uint32>(cvt.len_cvt) : static_cast<Uint32>(in_bytes);
        c.bytes.resize(out_len);
        data = c.bytes.data();
    }
    if (out_len == 0) return nullptr;  // an empty sound plays as nothing
    // The chunk borrows the bytes (Mix_FreeChunk leaves them alone).
    c.chunk = Mix_QuickLoad_RAW(data, out_len);
    if (!c.chunk) return nullptr;
    return converted_.emplace(sound.get(), std::move(c)).first->second.chunk;
}

bool SdlAudio::playing(const Mix_Chunk* chunk) const {
    for (size_t ch = 0; ch < voice_on_channel_.size(); ++ch)
        if (Mix_Playing(static_cast<int>(ch)) && Mix_GetChunk(static_cast<int>(ch)) == chunk) return true;
    return false;
}

void SdlAudio::forget_let_go() {
    std::erase_if(converted_, [this](auto& entry) {
        const Converted& c = entry.second;
        if (c.source.use_count() > 1 || playing(c.chunk)) return false;
        Mix_FreeChunk(c.chunk);
        return true;
    });
}

int SdlAudio::channel_of(int voice) const {
    if (voice <= 0) return -1;
    for (size_t ch = 0; ch < voice_on_channel_.size(); ++ch)
        if (voice_on_channel_[ch] == voice) return static_cast<int>(ch);
    return -1;
}

void SdlAudio::apply_volume(int channel, double volume) {
    const double gain = std::clamp(std::isfinite(volume) ? volume : 0.0, 0.0, MAX_GAIN);
    Mix_Volume(channel, static_cast<int>(std::lround(std::min(gain, 1.0) * MIX_MAX_VOLUME)));
    if (static_cast<size_t>(channel) < boost_.size())
        boost_[static_cast<size_t>(channel)].store(static_cast<float>(std::max(gain, 1.0)));
}

int SdlAudio::play(const std::shared_ptr<const SoundBuffer>& sound, double volume, bool loop) {
    if (!open_ || !sound || sound->samples.empty()) return 0;
    forget_let_go();
    Mix_Chunk* chunk = chunk_for(sound);
    if (!chunk) return 0;
    const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0) return 0;  // every channel is busy
    // Effects end with the sound that was on the channel, so ours is registered each time, after
    // the channel's fade is cleared.
    if (static_cast<size_t>(channel) < fade_left_.size()) fade_left_[static_cast<size_t>(channel)].store(-1);
    Mix_RegisterEffect(channel, channel_effect, nullptr, this);
    apply_volume(channel, volume);
    const int voice = next_voice_++;
    if (static_cast<size_t>(channel) >= voice_on_channel_.size())
        voice_on_channel_.resize(static_cast<size_t>(channel) + 1, 0);
    voice_on_channel_[static_cast<size_t>(channel)] = voice;
    return voice;
}

void SdlAudio::stop(int voice) {
    const int ch = channel_of(voice);
    if (ch < 0) return;
    // Cut mid-swing, a sound clicks; it fades out over a few milliseconds instead (the mixer's own
    // fade steps once a buffer, which clicks too), and the channel is let go once it is silent. A
    // paused channel would never run its fade, so it is halted.
    if (Mix_Paused(ch) || static_cast<size_t>(ch) >= fade_left_.size()) {
        Mix_HaltChannel(ch);
    } else {
        fade_left_[static_cast<size_t>(ch)].store(fade_frames_);
        Mix_ExpireChannel(ch, STOP_FADE_MS + FADE_GRACE_MS);
    }
    voice_on_channel_[static_cast<size_t>(ch)] = 0;
}

void SdlAudio::set_volume(int voice, double volume) {
    if (const int ch = channel_of(voice); ch >= 0) apply_volume(ch, volume);
}

void SdlAudio::set_paused(int voice, bool paused) {
    const int ch = channel_of(voice);
    if (ch < 0) return;
    if (paused)
        Mix_Pause(ch);
    else
        Mix_Resume(ch);
}

}  // namespace engine
