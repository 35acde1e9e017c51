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
    };
    const Uploaded& picture(const std::string& name, TextureLibrary& textures);
    void quad(SDL_Texture* texture, const Transform2D& t, Vec2 origin, Vec2 size, Rect uv, Color color);

    SDL_Renderer* renderer_;
    SdlText text_;
    std::unordered_map<std::string, Uploaded> uploaded_;
    uint64_t frame_ = 0;
};

}  // namespace engine
