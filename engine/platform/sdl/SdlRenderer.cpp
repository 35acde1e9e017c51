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
            if (SDL_BITSPERPIXEL(f) == 32 && SDL_ISPIXELFORMAT_ALPHA(f) && !SDL_ISPIXELFORMAT_FOURCC(f))
                return f;
        }
    return SDL_PIXELFORMAT_ARGB8888;
}

bool is_software(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, GameFonts fonts)
    : renderer_(renderer),
      software_(is_software(renderer)),
      texture_format_(native_format(renderer)),
      text_(renderer, std::move(fonts), texture_format_, software_) {}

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
    u.texture = upload_rgba(renderer_, texture_format_, *image, software_);
    if (!u.texture) {
        log_error("cannot upload the picture '" + name + "': " + SDL_GetError());
        return u;
    }
    u.opaque = true;
    for (size_t i = 3; i < image->pixels.size() && u.opaque; i += 4) u.opaque = image->pixels[i] == 255;
    return u;
}

bool SdlRenderer::turned_copy(SDL_Texture* texture, const Transform2D& t, Vec2 origin, Vec2 size, Rect uv,
                              SDL_Color c) {
    const double sx = std::hypot(t.a, t.b), sy = std::hypot(t.c, t.d);
    const bool turned = std::abs(t.b) > 1e-9 || std::abs(t.c) > 1e-9;
    // Only turns, scales and mirrors: a skewed picture has no rectangle to copy.
    if (!turned || std::abs(t.a * t.c + t.b * t.d) > 1e-6 * sx * sy || sx == 0 || sy == 0) return false;
    int tw = 0, th = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    const SDL_Rect src{static_cast<int>(std::lround(uv.x * tw)), static_cast<int>(std::lround(uv.y * th)),
                       std::max(1, static_cast<int>(std::lround(uv.w * tw))),
                       std::max(1, static_cast<int>(std::lround(uv.h * th)))};
    const double angle = std::atan2(t.b, t.a);
    const bool mirrored = t.a * t.d - t.b * t.c < 0;
    // SDL turns the copy about its top-left corner; a mirrored picture is flipped top to bottom
    // inside its rectangle first, so that corner moves to where the picture's bottom edge turns.
    Vec2 corner = t.apply(origin);
    if (mirrored) corner -= Vec2{-std::sin(angle), std::cos(angle)} * (size.y * sy);
    const SDL_FRect dst{static_cast<float>(corner.x), static_cast<float>(corner.y),
                        static_cast<float>(size.x * sx), static_cast<float>(size.y * sy)};
    const SDL_FPoint pivot{0, 0};
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
    SDL_RenderCopyExF(renderer_, texture, &src, &dst, angle * 180.0 / M_PI, &pivot,
                      mirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
    return true;
}

void SdlRenderer::quad(SDL_Texture* texture, const Transform2D& t, Vec2 origin, Vec2 size, Rect uv,
                       Color color, bool opaque) {
    const SDL_Color c{to_byte(color.r), to_byte(color.g), to_byte(color.b), to_byte(color.a)};
    if (c.a == 0) return;
    if (texture)
        SDL_SetTextureBlendMode(texture, opaque && c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    // The software renderer fills turned triangles several times slower than it copies a turned
    // rectangle, so there turned pictures are copied.
    if (texture && software_ && turned_copy(texture, t, origin, size, uv, c)) return;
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
                    uv = {item.region.x / u.size.x, item.region.y / u.size.y, item.region.w / u.size.x,
                          item.region.h / u.size.y};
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
