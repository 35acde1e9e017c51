// Text items drawn with SDL_ttf: the font for the role (or the Chinese font for any text with
// Chinese characters), the layout of the whole text, and a texture of the revealed part. Textures
// are cached by text, style and visible count, and dropped after a while unused.
#pragma once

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
    };

    // Frames a text may go undrawn before its texture is dropped (two seconds at 60 Hz).
    static constexpr uint64_t KEEP_UNUSED_FRAMES = 120;

    SdlText(SDL_Renderer* renderer, GameFonts fonts);
    ~SdlText();
    SdlText(const SdlText&) = delete;
    SdlText& operator=(const SdlText&) = delete;

    // The texture for a text item, made on first use; null when the item shows nothing.
    const Rendered* render(const DrawItem& item, uint64_t frame);
    // Drops textures and layouts unused for KEEP_UNUSED_FRAMES.
    void evict(uint64_t frame);
    size_t cached_textures() const { return textures_.size(); }

    // The layout a text item gets (for tests and for measuring).
    TextLayout layout(const DrawItem& item);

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
    GameFonts fonts_;
    std::map<std::string, TTF_Font*> fonts_open_;
    std::unordered_map<std::string, CachedLayout> layouts_;
    std::unordered_map<std::string, Rendered> textures_;
};

}  // namespace engine
