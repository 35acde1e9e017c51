#include "engine/platform/sdl/SdlRenderer.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Image.hpp"
#include "engine/core/Log.hpp"
#include "engine/platform/sdl/SdlTexture.hpp"

namespace engine {
namespace {

uint8_t to_byte(double v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255.0)); }

// The renderer's first 32-bit format with alpha; pictures converted to it once at upload blit
// without a per-pixel conversion (which the software renderer would otherwise do every frame).
uint32_t native_format(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) == 0)
        for (Uint32 i = 0; i < info.num_texture_formats; ++i) {
            const Uint32 f = info.texture_formats[i];
            if (SDL_BITSPERPIXEL(f) == 32 && SDL_ISPIXELFORMAT_ALPHA(f) && !SDL_ISPIXELFORMAT_FOURCC(f)) return f;
        }
    return SDL_PIXELFORMAT_ARGB8888;
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, GameFonts fonts)
    : renderer_(renderer), texture_format_(native_format(renderer)), text_(renderer, std::move(fonts), texture_format_) {}

SdlRenderer::~SdlRenderer() {
    for (auto& [name, u] : uploaded_)
        if (u.texture) SDL_DestroyTexture(u.texture);
}

const SdlRenderer::Uploaded& SdlRenderer::picture(const std::string& name, TextureLibrary& textures) {
    const uint64_t generation = textures.generation(name);
    auto it = uploaded_.find(name);
    if (it != uploaded_.end() && it->second.generation == generation) return it->second;
    Uploaded& u = uploaded_[name];
    if (u.texture) SDL_DestroyTexture(u.texture);
    u = Uploaded{nullptr, generation, {}};
    const std::shared_ptr<const Image> image = textures.get(name);
    if (!image || image->empty()) return u;
    u.size = {static_cast<double>(image->width), static_cast<double>(image->height)};
    u.texture = upload_rgba(renderer_, texture_format_, *image);
    if (!u.texture) {
        log_error("cannot upload the picture '" + name + "': " + SDL_GetError());
        return u;
    }
    u.opaque = true;
    for (size_t i = 3; i < image->pixels.size() && u.opaque; i += 4) u.opaque = image->pixels[i] == 255;
    return u;
}

void SdlRenderer::quad(SDL_Texture* texture, const Transform2D& t, Vec2 origin, Vec2 size, Rect uv, Color color, bool opaque) {
    const SDL_Color c{to_byte(color.r), to_byte(color.g), to_byte(color.b), to_byte(color.a)};
    if (c.a == 0) return;
    if (texture) SDL_SetTextureBlendMode(texture, opaque && c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    const Vec2 corners[4] = {origin, origin + Vec2{size.x, 0}, origin + size, origin + Vec2{0, size.y}};
    const SDL_FPoint tex[4] = {{static_cast<float>(uv.x), static_cast<float>(uv.y)},
                               {static_cast<float>(uv.x + uv.w), static_cast<float>(uv.y)},
                               {static_cast<float>(uv.x + uv.w), static_cast<float>(uv.y + uv.h)},
                               {static_cast<float>(uv.x), static_cast<float>(uv.y + uv.h)}};
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) {
        const Vec2 p = t.apply(corners[i]);
        v[i] = SDL_Vertex{{static_cast<float>(p.x), static_cast<float>(p.y)}, c, tex[i]};
    }
    static const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, texture, v, 4, indices, 6);
}

void SdlRenderer::draw(const DrawList& list, TextureLibrary& textures) {
    ++frame_;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    float sx = 1, sy = 1;
    SDL_RenderGetScale(renderer_, &sx, &sy);
    const double pixel_scale = std::min(sx, sy);
    for (const DrawItem& item : list) {
        switch (item.kind) {
            case DrawItem::Kind::Rect:
                quad(nullptr, item.transform, {}, item.size, {}, item.color);
                break;
            case DrawItem::Kind::Texture: {
                const Uploaded& u = picture(item.texture, textures);
                if (!u.texture) break;
                Rect uv{0, 0, 1, 1};
                if (item.region.w > 0 && u.size.x > 0 && u.size.y > 0)
                    uv = {item.region.x / u.size.x, item.region.y / u.size.y, item.region.w / u.size.x, item.region.h / u.size.y};
                const Vec2 size = item.size.x > 0 ? item.size : u.size;
                quad(u.texture, item.transform, {}, size, uv, item.color, u.opaque);
                break;
            }
            case DrawItem::Kind::Text:
                if (const SdlText::Rendered* r = text_.render(item, frame_, pixel_scale))
                    quad(r->texture, item.transform, r->offset, r->size, {0, 0, 1, 1}, item.color);
                break;
        }
    }
    text_.evict(frame_);
}

}  // namespace engine
