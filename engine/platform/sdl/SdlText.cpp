/*
 * Turns text items into textures and keeps them between frames, so text that stays the same is not
 * rasterised again. A call to render builds a key from what affects the picture, and on a miss
 * picks the font file, opens or reuses the fonts, lays the text out, draws its lines into a CPU
 * canvas and uploads that. Textures, layouts and open fonts have separate caches. Evict drops the
 * first two by age, while fonts stay open until destruction.
 */
#include "engine/platform/sdl/SdlText.hpp"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>

#include "engine/core/Image.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Utf8.hpp"
#include "engine/platform/sdl/SdlTexture.hpp"

namespace engine {
namespace {

// Appends the value's bytes as they are in memory, so it suits scalars; a struct with padding
// could give different keys for equal values.
template <class T>
void append_raw(std::string& key, const T& v) {
    key.append(reinterpret_cast<const char*>(&v), sizeof v);
}

void append_color(std::string& key, const Color& c) {
    append_raw(key, c.r);
    append_raw(key, c.g);
    append_raw(key, c.b);
    append_raw(key, c.a);
}

// An outline with zero alpha counts as none, which spares a second font and a second drawing pass.
int outline_of(const TextStyle& s) {
    return s.outline_size > 0 && s.outline_color.a > 0 ? s.outline_size : 0;
}

// Zero stands for no wrapping, so unwrapped texts share a layout whatever their box width.
double wrap_width_of(const TextStyle& s) { return s.wrap && s.box_width > 0 ? s.box_width : 0; }

// Clamped before scaling, so an out-of-range channel saturates instead of wrapping: 1.2 gives 255,
// and 0.5 gives 127.5, rounded to 128.
uint8_t to_byte(double v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255.0)); }

SDL_Color sdl_color(const Color& c) { return {to_byte(c.r), to_byte(c.g), to_byte(c.b), to_byte(c.a)}; }

// Straight-alpha "over": glyph edges keep their colour on a transparent canvas, and the fill lies
// cleanly on its outline.
void blend_over(Image& dst, SDL_Surface* glyphs, int x0, int y0) {
    // RGBA32 fixes the byte order in memory as R, G, B, A on either endianness, which the indexing
    // below relies on.
    SDL_Surface* src = SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_RGBA32, 0);
    if (!src) return;
    SDL_LockSurface(src);
    for (int y = 0; y < src->h; ++y) {
        const int dy = y0 + y;
        if (dy < 0 || dy >= dst.height) continue;
        // Rows are stepped by pitch, since a surface row may be padded beyond its width times 4
        // bytes.
        const auto* row = static_cast<const uint8_t*>(src->pixels) + static_cast<ptrdiff_t>(y) * src->pitch;
        for (int x = 0; x < src->w; ++x) {
            const int dx = x0 + x;
            if (dx < 0 || dx >= dst.width) continue;
            const uint8_t* s = row + x * 4;
            // This also keeps the division below sound: with source and canvas both transparent,
            // oa would be 0.
            if (s[3] == 0) continue;
            uint8_t* d = dst.at(dx, dy);
            const double sa = s[3] / 255.0, da = d[3] / 255.0;
            const double oa = sa + da * (1 - sa);
            // White at alpha 128 over opaque black gives sa = 0.502 and oa = 1, so each channel
            // becomes 128. Over an empty pixel oa equals sa, so the glyph's own colour comes
            // through undarkened.
            for (int k = 0; k < 3; ++k)
                d[k] = static_cast<uint8_t>(std::lround((s[k] * sa + d[k] * da * (1 - sa)) / oa));
            d[3] = static_cast<uint8_t>(std::lround(oa * 255.0));
        }
    }
    SDL_UnlockSurface(src);
    SDL_FreeSurface(src);
}

}  // namespace

SdlText::SdlText(SDL_Renderer* renderer, GameFonts fonts, uint32_t texture_format, bool nearest)
    : renderer_(renderer), texture_format_(texture_format), nearest_(nearest), fonts_(std::move(fonts)) {
    // Open the faces now, so a broken font file stops the game at start-up, not mid-shift.
    for (const FontFile* f : {&fonts_.ui, &fonts_.paper, &fonts_.hand, &fonts_.cjk}) font(*f, 32, 0);
}

// Has to run while the renderer still exists and before TTF_Quit, since both kinds of handle
// depend on them.
SdlText::~SdlText() {
    for (auto& [key, r] : textures_) SDL_DestroyTexture(r.texture);
    for (auto& [key, f] : fonts_open_) TTF_CloseFont(f);
}

// The CJK check comes before the role, so one such character moves the whole text to that face and
// no line mixes fonts.
const FontFile& SdlText::font_file_for(const DrawItem& item) const {
    if (has_cjk(item.text)) return fonts_.cjk;
    switch (item.style.role) {
        case FontRole::Paper:
            return fonts_.paper;
        case FontRole::Hand:
            return fonts_.hand;
        case FontRole::UI:
            break;
    }
    return fonts_.ui;
}

// The outline is part of the key because it is a setting of the open font itself: fill and outline
// need two handles, or setting one would change the other. A failed open throws before anything is
// stored.
TTF_Font* SdlText::font(const FontFile& file, int size, int outline) {
    std::string key = file.path;
    append_raw(key, file.index);
    append_raw(key, size);
    append_raw(key, outline);
    if (auto it = fonts_open_.find(key); it != fonts_open_.end()) return it->second;
    // SDL_ttf sizes are points at 72 dpi, which is pixels at scene scale.
    TTF_Font* f = TTF_OpenFontIndex(file.path.c_str(), size, file.index);
    if (!f) throw std::runtime_error("cannot open the font " + file.path + ": " + TTF_GetError());
    if (outline > 0) TTF_SetFontOutline(f, outline);
    fonts_open_[key] = f;
    return f;
}

// The key leaves out colour, alignment and the count of visible characters, so every step of a
// text being revealed shares one layout. The font pointer stands for face and size, which works
// because fonts are not closed before the destructor.
const TextLayout& SdlText::cached_layout(const DrawItem& item, TTF_Font* fill, uint64_t frame) {
    std::string key = item.text;
    append_raw(key, fill);
    append_raw(key, wrap_width_of(item.style));
    CachedLayout& c = layouts_[key];
    if (c.last_used == 0) {
        // The view is copied into a string because TTF_SizeUTF8 needs a terminated one.
        c.layout = layout_text(item.text, wrap_width_of(item.style), [fill](std::string_view s) {
            int w = 0, h = 0;
            TTF_SizeUTF8(fill, std::string(s).c_str(), &w, &h);
            return static_cast<double>(w);
        });
    }
    c.last_used = frame + 1;  // 0 marks a fresh entry
    return c.layout;
}

// Works wholly in output pixels, as the item passed in is already scaled. The result has a null
// texture when nothing was drawn or the upload failed.
SdlText::Rendered SdlText::make_texture(const DrawItem& item, const TextLayout& layout, TTF_Font* fill,
                                        TTF_Font* outline_font) {
    const TextStyle& st = item.style;
    const int outline = outline_font ? outline_of(st) : 0;
    const double skip = TTF_FontLineSkip(fill) * st.line_spacing;
    // The last line adds its full height rather than a skip: 3 lines with a skip of 30 and a
    // height of 32 make 92.
    const double text_h = (static_cast<double>(layout.lines.size()) - 1) * skip + TTF_FontHeight(fill);
    const double block_w = st.box_width > 0 ? st.box_width : layout.width;
    const double box_h = st.box_height > 0 ? st.box_height : text_h;
    // Whole pixels, so the glyphs are not blurred by a half-pixel placement.
    const double top = std::floor(st.valign == VAlign::Top      ? 0
                                  : st.valign == VAlign::Center ? (box_h - text_h) / 2
                                                                : box_h - text_h);
    auto line_x = [&](const TextLine& l) {
        return st.align == HAlign::Left     ? 0.0
               : st.align == HAlign::Center ? std::floor((block_w - l.width) / 2)
                                            : block_w - l.width;
    };
    // The texture spans every line of the whole text, revealed or not, so its place never moves.
    double min_x = 1e9, max_x = -1e9;
    for (const TextLine& l : layout.lines) {
        if (l.text.empty()) continue;
        min_x = std::min(min_x, line_x(l));
        max_x = std::max(max_x, line_x(l) + l.width);
    }
    Rendered r;
    // Still at their starting values when every line is empty, so there is nothing to size a
    // canvas from.
    if (max_x < min_x) return r;
    min_x = std::floor(min_x);
    // Room for the outline on both sides plus 2 spare pixels for rounding: lines spanning 10 to
    // 110 with an outline of 2 give a width of 106.
    Image canvas(static_cast<int>(std::ceil(max_x - min_x)) + 2 * outline + 2,
                 static_cast<int>(std::ceil(text_h)) + 2 * outline + 2);
    bool drew = false;
    for (size_t i = 0; i < layout.lines.size(); ++i) {
        const TextLine& l = layout.lines[i];
        const std::string part = visible_part(l, item.visible_characters);
        if (part.empty()) continue;
        // Placed by the full line's width, not the visible part's, so centred or right-aligned
        // text does not shift as it is revealed.
        const int x = static_cast<int>(std::lround(line_x(l) - min_x)) + outline;
        const int y = static_cast<int>(std::lround(static_cast<double>(i) * skip)) + outline;
        if (outline_font) {
            if (SDL_Surface* s =
                    TTF_RenderUTF8_Blended(outline_font, part.c_str(), sdl_color(st.outline_color))) {
                // The outlined surface extends beyond the glyphs by the outline on each side, so
                // it starts that much earlier to sit evenly around the fill.
                blend_over(canvas, s, x - outline, y - outline);
                SDL_FreeSurface(s);
            }
        }
        if (SDL_Surface* s = TTF_RenderUTF8_Blended(fill, part.c_str(), sdl_color(st.color))) {
            blend_over(canvas, s, x, y);
            SDL_FreeSurface(s);
            drew = true;
        }
    }
    if (!drew) return r;
    r.texture = upload_rgba(renderer_, texture_format_, canvas, nearest_);
    if (!r.texture) {
        log_error(std::string("cannot make a text texture: ") + SDL_GetError());
        return r;
    }
    // Undoes the shift by min_x and outline made when drawing, so the texture lands where the
    // layout put the text.
    r.offset = {min_x - outline, top - outline};
    r.size = {static_cast<double>(canvas.width), static_cast<double>(canvas.height)};
    return r;
}

// Returns null when there is nothing to draw. Otherwise the pointer leads into the cache, so it
// must not be kept across a call to evict.
const SdlText::Rendered* SdlText::render(const DrawItem& item, uint64_t frame, double pixel_scale) {
    if (item.text.empty() || item.visible_characters == 0) return nullptr;
    // Eighths, so a window being dragged to a new size does not re-render every text each frame.
    const double k = std::max(0.125, std::round(pixel_scale * 8.0) / 8.0);
    const TextStyle& st = item.style;
    std::string key = item.text;
    // The key holds the unscaled style plus k, which together determine the scaled one. A style
    // field that newly affects the drawing must be added here, or stale textures would be
    // returned.
    key.push_back('\0');
    append_raw(key, k);
    append_raw(key, st.role);
    append_raw(key, st.size);
    append_color(key, st.color);
    append_color(key, st.outline_color);
    append_raw(key, st.outline_size);
    append_raw(key, st.align);
    append_raw(key, st.valign);
    append_raw(key, st.box_width);
    append_raw(key, st.box_height);
    append_raw(key, st.wrap);
    append_raw(key, st.line_spacing);
    append_raw(key, item.visible_characters);
    auto it = textures_.find(key);
    if (it == textures_.end()) {
        // Lay out and draw in output pixels, then give the texture's place back in view units.
        DrawItem px = item;
        // At least 1, so tiny scales still ask for a usable size: 20 at k = 1.25 gives 25, and an
        // outline of 1 at k = 0.25 stays 1 instead of vanishing.
        px.style.size = std::max(1, static_cast<int>(std::lround(st.size * k)));
        px.style.outline_size =
            outline_of(st) > 0 ? std::max(1, static_cast<int>(std::lround(st.outline_size * k))) : 0;
        px.style.box_width = st.box_width * k;
        px.style.box_height = st.box_height * k;
        const FontFile& file = font_file_for(px);
        TTF_Font* fill = font(file, px.style.size, 0);
        TTF_Font* outline =
            outline_of(px.style) > 0 ? font(file, px.style.size, px.style.outline_size) : nullptr;
        Rendered r = make_texture(px, cached_layout(px, fill, frame), fill, outline);
        r.offset = r.offset / k;
        r.size = r.size / k;
        // A negative count is not partial; 3 visible of 10 is, and evict then applies the other
        // lifetime.
        r.partial = item.visible_characters >= 0 &&
                    static_cast<size_t>(item.visible_characters) < utf8_length(item.text);
        // Stored even without a texture, so text that draws nothing is not laid out and tried
        // again every frame.
        it = textures_.emplace(key, r).first;
    }
    it->second.last_used = frame;
    return it->second.texture ? &it->second : nullptr;
}

// Ages are compared by adding to last_used, as subtracting from an unsigned frame number would
// wrap in the first frames. With a keep of 10, a texture used at frame 100 stays through 110 and
// goes at 111.
void SdlText::evict(uint64_t frame) {
    std::erase_if(textures_, [&](auto& kv) {
        const uint64_t keep = kv.second.partial ? KEEP_UNUSED_REVEAL_FRAMES : KEEP_UNUSED_FRAMES;
        if (kv.second.last_used + keep >= frame) return false;
        if (kv.second.texture) SDL_DestroyTexture(kv.second.texture);
        return true;
    });
    // Layouts store frame + 1, so they last one frame longer than a full text's texture last used
    // at the same time.
    std::erase_if(layouts_, [&](auto& kv) { return kv.second.last_used + KEEP_UNUSED_FRAMES < frame; });
}

}  // namespace engine
