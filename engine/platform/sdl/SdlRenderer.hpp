// Draws a frame's DrawList with an SDL renderer: pictures uploaded once per name (again when the
// library replaces one), every item placed by its full affine transform as two triangles, with
// its modulate colour and straight-alpha blending.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

#include "engine/core/DrawList.hpp"
#include "engine/platform/sdl/SdlText.hpp"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Color;

namespace engine {

class TextureLibrary;

class SdlRenderer final {
public:
    SdlRenderer(SDL_Renderer* renderer, GameFonts fonts);
    ~SdlRenderer();
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    // Clears the target and draws the list in order (does not present it).
    void draw(const DrawList& list, TextureLibrary& textures);
    SdlText& text() { return text_; }
    size_t uploaded_count() const { return uploaded_.size(); }

private:
    struct Uploaded {
        SDL_Texture* texture = nullptr;  // null when the picture could not be uploaded
        uint64_t generation = 0;
        Vec2 size;
        bool opaque = false;  // every pixel fully opaque: drawn without blending when untinted
    };
    const Uploaded& picture(const std::string& name, TextureLibrary& textures);
    // Draws a turned picture as a turned copy; false when the transform is not a turn.
    bool turned_copy(SDL_Texture* texture, const Transform2D& t, Vec2 origin, Vec2 size, Rect uv,
                     SDL_Color c);
    void quad(SDL_Texture* texture, const Transform2D& t, Vec2 origin, Vec2 size, Rect uv, Color color,
              bool opaque = false);

    SDL_Renderer* renderer_;
    bool software_;
    uint32_t texture_format_;  // the renderer's own pixel format, so drawing never converts
    SdlText text_;
    std::unordered_map<std::string, Uploaded> uploaded_;
    uint64_t frame_ = 0;
};

}  // namespace engine
