// Draws a frame's DrawList with an SDL renderer: pictures uploaded once per name (again when the
// library replaces one), every item placed by its full affine transform, with its modulate colour
// and straight-alpha blending. Items that miss the view are skipped, and nothing is drawn under
// the last opaque item that covers the whole view. On the software renderer, pictures that are
// only moved, scaled or mirrored are copied one to one: the mirrored or scaled picture is made once
// (per scale) and kept while it is drawn, and only the part inside the view is copied.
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
    // A scaled or mirrored copy goes after this many frames undrawn (two seconds at 60 Hz).
    static constexpr uint64_t KEEP_UNUSED_COPY_FRAMES = 120;

    // plain: every item through the general path, with nothing skipped or copied ahead (what the
    // faster paths are checked against).
    SdlRenderer(SDL_Renderer* renderer, GameFonts fonts, bool plain = false);
    ~SdlRenderer();
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    // Clears the target (unless an opaque item covers it) and draws the list in order (does not
    // present it).
    void draw(const DrawList& list, TextureLibrary& textures);
    SdlText& text() { return text_; }
    size_t uploaded_count() const { return uploaded_.size(); }
    size_t copy_count() const { return copies_.size(); }
    // Items the last frame drew, after those that miss the view or lie under an opaque cover.
    size_t drawn_count() const { return drawn_; }

private:
    struct Uploaded {
        SDL_Texture* texture = nullptr;  // made when first drawn as it is; null until then
        uint64_t generation = 0;
        Vec2 size;
        bool opaque = false;  // every pixel fully opaque: drawn without blending when untinted
        bool failed = false;  // no picture, or it could not be uploaded
    };
    // A picture scaled and/or mirrored ahead of time, drawn one to one.
    struct Copy {
        SDL_Texture* texture = nullptr;
        uint64_t generation = 0;
        int width = 0, height = 0;
        bool opaque = false;
        uint64_t last_used = 0;
    };
    Uploaded& picture(const std::string& name, TextureLibrary& textures);
    SDL_Texture* base_texture(const std::string& name, Uploaded& u, TextureLibrary& textures);
    // Copies an item that is only moved, scaled or mirrored one to one; false when it is not such
    // an item or its copy is not made yet.
    bool blit(const DrawItem& item, Uploaded& u, TextureLibrary& textures, SDL_Color c);
    Copy* copy_for(const std::string& name, const Uploaded& u, TextureLibrary& textures, double kx,
                   double ky);
    // Draws a turned picture as a turned copy; false when the transform is not a turn.
    bool turned_copy(SDL_Texture* texture, const Transform2D& t, Vec2 origin, Vec2 size, Rect uv,
                     SDL_Color c);
    void quad(SDL_Texture* texture, const Transform2D& t, Vec2 origin, Vec2 size, Rect uv, Color color,
              bool opaque = false);
    // The index of the last item that covers the whole view with opaque pixels; 0 when none does.
    size_t first_visible(const DrawList& list, TextureLibrary& textures, bool& covered);
    void evict_copies();

    SDL_Renderer* renderer_;
    bool software_;
    bool plain_;
    uint32_t texture_format_;  // the renderer's own pixel format, so drawing never converts
    SdlText text_;
    std::unordered_map<std::string, Uploaded> uploaded_;
    std::unordered_map<std::string, Copy> copies_;
    // When each scaled or mirrored use of a picture was last seen: a copy is made only for a use
    // seen two frames running, so a picture being zoomed does not make a copy every frame.
    std::unordered_map<std::string, uint64_t> seen_;
    uint64_t frame_ = 0;
    size_t drawn_ = 0;
};

}  // namespace engine
