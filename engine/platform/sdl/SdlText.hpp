// Text items drawn with SDL_ttf: the font for the role (or the Chinese font for any text with
// Chinese characters), the layout of the whole text, and a texture of the revealed part. Textures
// are cached by text, style and visible count, and dropped after a while unused.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>

#include "engine/core/DrawList.hpp"
#include "engine/platform/sdl/FontFinder.hpp"
#include "engine/platform/sdl/TextLayout.hpp"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace engine {

class SdlText final {
public:
    // A text texture and where its top-left corner lies in the item's own space.
    struct Rendered {
        SDL_Texture* texture = nullptr;
        Vec2 offset;
        Vec2 size;
        uint64_t last_used = 0;
        bool partial = false;  // a step of a reveal
    };

    // Frames a text may go undrawn before its texture is dropped (two seconds at 60 Hz). A step of
    // a reveal is dropped almost at once: the reveal moves on, and a long line revealed letter by
    // letter would otherwise hold a texture for every letter.
    static constexpr uint64_t KEEP_UNUSED_FRAMES = 120;
    static constexpr uint64_t KEEP_UNUSED_REVEAL_FRAMES = 2;

    SdlText(SDL_Renderer* renderer, GameFonts fonts, uint32_t texture_format, bool nearest);
    ~SdlText();
    SdlText(const SdlText&) = delete;
    SdlText& operator=(const SdlText&) = delete;

    // The texture for a text item, made on first use; null when the item shows nothing.
    // pixel_scale is output pixels per view unit: text is drawn at the size it appears on screen,
    // so it stays sharp in a large window, while its place and size in view units stay the same.
    const Rendered* render(const DrawItem& item, uint64_t frame, double pixel_scale = 1.0);
    // Drops textures and layouts unused for longer than they are kept.
    void evict(uint64_t frame);
    size_t cached_textures() const { return textures_.size(); }

private:
    struct CachedLayout {
        TextLayout layout;
        uint64_t last_used = 0;
    };
    const FontFile& font_file_for(const DrawItem& item) const;
    TTF_Font* font(const FontFile& file, int size, int outline);
    const TextLayout& cached_layout(const DrawItem& item, TTF_Font* fill, uint64_t frame);
    Rendered make_texture(const DrawItem& item, const TextLayout& layout, TTF_Font* fill, TTF_Font* outline);

    SDL_Renderer* renderer_;
    uint32_t texture_format_;
    bool nearest_;
    GameFonts fonts_;
    std::map<std::string, TTF_Font*> fonts_open_;
    std::unordered_map<std::string, CachedLayout> layouts_;
    std::unordered_map<std::string, Rendered> textures_;
};

}  // namespace engine
