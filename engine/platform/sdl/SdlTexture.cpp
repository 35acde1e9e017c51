/*
 * Turns RGBA pictures into static, blended SDL textures. Both public overloads end in one helper,
 * which is told the byte layout the pixels are in and the format the texture needs, and converts
 * only when the two differ. The texture returned belongs to the caller, since nothing here keeps
 * or destroys it.
 */
#include "engine/platform/sdl/SdlTexture.hpp"

#include <SDL.h>

#include <utility>
#include <vector>

namespace engine {

namespace {

// A texture of `format` filled from pixels laid out in `layout`.
SDL_Texture* upload_laid_out(SDL_Renderer* renderer, uint32_t layout, const Image& image, bool nearest,
                             uint32_t format) {
    SDL_Texture* t = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_STATIC, image.width, image.height);
    if (!t) return nullptr;
    const int pitch = image.width * 4;
    if (format == layout) {
        SDL_UpdateTexture(t, nullptr, image.pixels.data(), pitch);
    } else {
        // Size and pitch carry over unchanged, so `format` has to take four bytes a pixel as well.
        std::vector<uint8_t> converted(image.pixels.size());
        SDL_ConvertPixels(image.width, image.height, layout, image.pixels.data(), pitch, format,
                          converted.data(), pitch);
        SDL_UpdateTexture(t, nullptr, converted.data(), pitch);
    }
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, nearest ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    return t;
}

}  // namespace

SDL_Texture* upload_rgba(SDL_Renderer* renderer, uint32_t format, const Image& image, bool nearest) {
    return upload_laid_out(renderer, SDL_PIXELFORMAT_RGBA32, image, nearest, format);
}

SDL_Texture* upload_rgba(SDL_Renderer* renderer, uint32_t format, Image&& image, bool nearest) {
    // ARGB8888 is B, G, R, A in memory on a little-endian machine: red and blue change places.
    if (format == SDL_PIXELFORMAT_ARGB8888 && SDL_BYTEORDER == SDL_LIL_ENDIAN) {
        // Bytes 10 20 30 FF become 30 20 10 FF in the caller's own buffer, which stays swapped.
        // Layout and format now match, so the helper uploads without a second buffer.
        for (size_t i = 0; i < image.pixels.size(); i += 4) std::swap(image.pixels[i], image.pixels[i + 2]);
        return upload_laid_out(renderer, format, image, nearest, format);
    }
    return upload_laid_out(renderer, SDL_PIXELFORMAT_RGBA32, image, nearest, format);
}

}  // namespace engine
