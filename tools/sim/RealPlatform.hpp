// The game's real SDL platform for measuring the drawing path: SDL, its fonts and its mixer
// started, a fixed 1920x1080 window, and no wait for the screen, so frames come as fast as they can.
#pragma once

#include <memory>

#include "engine/platform/Platform.hpp"
#include "engine/platform/sdl/SdlGuards.hpp"

namespace sim {

enum class Renderer { Default, Software, Hardware };

class RealPlatform final {
public:
    RealPlatform();
    // Throws when no window or renderer can be made, or when the hardware renderer was asked
    // for and SDL drew in software instead.
    // plain: every item drawn the long way (what the renderer's shortcuts are compared with).
    std::unique_ptr<engine::Platform> make(Renderer renderer, bool plain = false);

private:
    // Started in this order and stopped in the reverse; they outlive the platform they serve.
    engine::SdlInit sdl_;
    engine::TtfInit ttf_;
    engine::MixerAudio mixer_;
};

}  // namespace sim
