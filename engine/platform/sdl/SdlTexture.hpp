// Uploading our straight-alpha RGBA pictures as renderer textures.
#pragma once

#include <cstdint>

#include "engine/core/Image.hpp"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

// A static texture of the picture in the given pixel format, blending on; null on failure
// (SDL_GetError says why). Nearest sampling for the software renderer, whose smooth scaling and
// turning cost several times more; smooth sampling elsewhere.
SDL_Texture* upload_rgba(SDL_Renderer* renderer, uint32_t format, const Image& image, bool nearest);
// The same for a picture no longer needed afterwards: converted in its own buffer where it can be,
// rather than through a second copy of its size.
SDL_Texture* upload_rgba(SDL_Renderer* renderer, uint32_t format, Image&& image, bool nearest);

}  // namespace engine
