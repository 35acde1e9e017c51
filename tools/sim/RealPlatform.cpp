/*
 * Builds the SDL platform with a fixed window and no vsync on the already started SDL, font and
 * mixer members.
 */
#include "tools/sim/RealPlatform.hpp"

#include <stdexcept>
#include <string>

#include "engine/core/Log.hpp"
#include "engine/platform/sdl/SdlPlatform.hpp"
#include "tools/sim/HeadlessGame.hpp"

namespace sim {

RealPlatform::RealPlatform() = default;

std::unique_ptr<engine::Platform> RealPlatform::make(Renderer renderer, bool plain) {
    engine::SdlOptions o;
    o.software_renderer = renderer == Renderer::Software;
    o.fixed_window = true;
    o.vsync = false;
    o.plain_drawing = plain;
    // The platform logs before the game is made; standard output carries the runner's report only.
    engine::set_log_hook(print_game_line);
    auto platform = std::make_unique<engine::SdlPlatform>(o, mixer_);
    // Only Software is forced through the options. Hardware can be checked only once the platform
    // exists, so a fallback to software is turned into an error here.
    if (renderer == Renderer::Hardware && platform->software())
        throw std::runtime_error("no hardware renderer here (SDL draws with its " +
                                 platform->renderer_name() + " renderer)");
    return platform;
}

}  // namespace sim
