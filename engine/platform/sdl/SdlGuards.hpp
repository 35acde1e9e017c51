// Scoped owners of the SDL libraries' global state, in the order main builds them: the core
// (video and events), then the font library, then the audio device. A failure to start the core or
// the fonts throws with the library's own message; a missing audio device is not an error.
#pragma once

namespace engine {

class SdlInit final {
public:
    SdlInit();
    ~SdlInit();
    SdlInit(const SdlInit&) = delete;
    SdlInit& operator=(const SdlInit&) = delete;
};

class TtfInit final {
public:
    TtfInit();
    ~TtfInit();
    TtfInit(const TtfInit&) = delete;
    TtfInit& operator=(const TtfInit&) = delete;
};

// Opens the mixer on the default audio device. Machines without sound (CI, servers) get one log
// line and a closed mixer; the game then plays nothing and still runs.
class MixerAudio final {
public:
    static constexpr int CHANNELS = 64;
    MixerAudio();
    ~MixerAudio();
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;
    bool is_open() const { return open_; }

private:
    bool subsystem_ = false;
    bool open_ = false;
};

}  // namespace engine
