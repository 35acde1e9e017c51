#include "engine/platform/sdl/SdlRenderer.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Image.hpp"
#include "engine/core/Log.hpp"

namespace engine {
namespace {

uint8_t to_byte(double v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255.0)); }

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, GameFonts fonts) : renderer_(renderer), text_(renderer, std::move(fonts)) {}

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
    u.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image->width, image->height);
    if (!u.texture) {
        log_error("cannot upload the picture '" + name + "': " + SDL_GetError());
        return u;
    }
    SDL_UpdateTexture(u.texture, nullptr, image->pixels.data(), image->width * 4);
    SDL_SetTextureBlendMode(u.texture, SDL_BLENDMODE_BLEND);
    return u;
}

void SdlRenderer::quad(SDL_Texture* texture, const Transform2D& t, Vec2 origin, Vec2 size, Rect uv, Color color) {
    const SDL_Color c{to_byte(color.r), to_byte(color.g), to_byte(color.b), to_byte(color.a)};
    if (c.a == 0) return;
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
                quad(u.texture, item.transform, {}, size, uv, item.color);
                break;
            }
            case DrawItem::Kind::Text:
                if (const SdlText::Rendered* r = text_.render(item, frame_))
                    quad(r->texture, item.transform, r->offset, r->size, {0, 0, 1, 1}, item.color);
                break;
        }
    }
    text_.evict(frame_);
}

}  // namespace engine
