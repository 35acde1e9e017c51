#include "engine/platform/sdl/SdlGuards.hpp"

#include <SDL.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

#include <stdexcept>
#include <string>

#include "engine/core/Log.hpp"
#include "engine/core/Sound.hpp"

namespace engine {

SdlInit::SdlInit() {
    // Touch and mouse are one pointer: the event converter reads fingers itself, so SDL must not
    // also turn them into mouse events (or the mouse into fingers), or every tap would count twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_APP_NAME, "Doorwatch");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0)
        throw std::runtime_error(std::string("cannot start SDL: ") + SDL_GetError());
}

SdlInit::~SdlInit() { SDL_Quit(); }

TtfInit::TtfInit() {
    if (TTF_Init() != 0)
        throw std::runtime_error(std::string("cannot start the font library: ") + TTF_GetError());
}

TtfInit::~TtfInit() { TTF_Quit(); }

MixerAudio::MixerAudio() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log_info(std::string("no audio device, playing silently: ") + SDL_GetError());
        return;
    }
    subsystem_ = true;
    // Mixed in the sounds' own format (mono, 16-bit, their rate), so a sound plays from its own
    // samples with no copy; SDL turns the mix into what the device takes.
    if (Mix_OpenAudioDevice(SAMPLE_RATE, AUDIO_S16SYS, 1, 1024, nullptr, 0) != 0) {
        log_info(std::string("no audio device, playing silently: ") + Mix_GetError());
        return;
    }
    open_ = true;
    Mix_AllocateChannels(CHANNELS);
}

MixerAudio::~MixerAudio() {
    if (open_) {
        Mix_HaltChannel(-1);
        Mix_CloseAudio();
    }
    if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace engine
