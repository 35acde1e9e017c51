#include "engine/platform/sdl/SdlTexture.hpp"

#include <SDL.h>

#include <vector>

namespace engine {

SDL_Texture* upload_rgba(SDL_Renderer* renderer, uint32_t format, const Image& image, bool nearest) {
    SDL_Texture* t = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_STATIC, image.width, image.height);
    if (!t) return nullptr;
    const int pitch = image.width * 4;
    if (format == SDL_PIXELFORMAT_RGBA32) {
        SDL_UpdateTexture(t, nullptr, image.pixels.data(), pitch);
    } else {
        std::vector<uint8_t> converted(image.pixels.size());
        SDL_ConvertPixels(image.width, image.height, SDL_PIXELFORMAT_RGBA32, image.pixels.data(), pitch,
                          format, converted.data(), pitch);
        SDL_UpdateTexture(t, nullptr, converted.data(), pitch);
    }
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, nearest ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    return t;
}

}  // namespace engine
