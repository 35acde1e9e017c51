// Uploading our straight-alpha RGBA pictures as renderer textures.
#pragma once

#include <cstdint>

#include "engine/core/Image.hpp"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

// A static texture of the picture in the given pixel format, blending on; null on failure
// (SDL_GetError says why).
SDL_Texture* upload_rgba(SDL_Renderer* renderer, uint32_t format, const Image& image);

}  // namespace engine
