#include "engine/platform/sdl/SdlRenderer.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Image.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Resample.hpp"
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

bool all_opaque(const Image& image) {
    for (size_t i = 3; i < image.pixels.size(); i += 4)
        if (image.pixels[i] != 255) return false;
    return true;
}

// Only moved, scaled or mirrored: no turn and no skew (a half turn is a mirror both ways).
bool axis_aligned(const Transform2D& t) { return std::abs(t.b) < 1e-9 && std::abs(t.c) < 1e-9; }

// The view's bounding box of an item's rectangle (origin to origin + size in its own space).
struct Bounds {
    double x0, y0, x1, y1;
};
Bounds bounds_of(const Transform2D& t, Vec2 origin, Vec2 size) {
    const Vec2 corners[4] = {t.apply(origin), t.apply(origin + Vec2{size.x, 0}), t.apply(origin + size),
                             t.apply(origin + Vec2{0, size.y})};
    Bounds b{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
    for (const Vec2& p : corners) {
        b.x0 = std::min(b.x0, p.x);
        b.y0 = std::min(b.y0, p.y);
        b.x1 = std::max(b.x1, p.x);
        b.y1 = std::max(b.y1, p.y);
    }
    return b;
}

struct ViewSize {
    int w, h;
};
ViewSize view_size(SDL_Renderer* renderer) {
    int w = 0, h = 0;
    SDL_RenderGetLogicalSize(renderer, &w, &h);
    if (w <= 0 || h <= 0) SDL_GetRendererOutputSize(renderer, &w, &h);
    return {w, h};
}

bool misses(const Bounds& b, ViewSize v) { return b.x1 <= 0 || b.y1 <= 0 || b.x0 >= v.w || b.y0 >= v.h; }
bool covers(const Bounds& b, ViewSize v) {
    return b.x0 <= 0.5 && b.y0 <= 0.5 && b.x1 >= v.w - 0.5 && b.y1 >= v.h - 0.5;
}

// The item's part of its picture in pixels, and the size it is drawn at in its own space.
Rect region_px(const DrawItem& item, Vec2 picture) {
    return item.region.w > 0 ? item.region : Rect{0, 0, picture.x, picture.y};
}
Vec2 item_size(const DrawItem& item, Vec2 picture) { return item.size.x > 0 ? item.size : picture; }

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, GameFonts fonts, bool plain)
    : renderer_(renderer),
      software_(is_software(renderer)),
      plain_(plain),
      texture_format_(native_format(renderer)),
      text_(renderer, std::move(fonts), texture_format_, software_) {}

SdlRenderer::~SdlRenderer() {
    for (auto& [name, u] : uploaded_)
        if (u.texture) SDL_DestroyTexture(u.texture);
    for (auto& [key, c] : copies_)
        if (c.texture) SDL_DestroyTexture(c.texture);
}

SdlRenderer::Uploaded& SdlRenderer::picture(const std::string& name, TextureLibrary& textures) {
    const uint64_t generation = textures.generation(name);
    auto it = uploaded_.find(name);
    if (it != uploaded_.end() && it->second.generation == generation) return it->second;
    Uploaded& u = uploaded_[name];
    if (u.texture) SDL_DestroyTexture(u.texture);
    u = Uploaded{};
    u.generation = generation;
    const std::shared_ptr<const Image> image = textures.get(name);
    if (!image || image->empty()) {
        u.failed = true;
        return u;
    }
    u.size = {static_cast<double>(image->width), static_cast<double>(image->height)};
    u.opaque = all_opaque(*image);
    return u;
}

SDL_Texture* SdlRenderer::base_texture(const std::string& name, Uploaded& u, TextureLibrary& textures) {
    if (u.texture || u.failed) return u.texture;
    const std::shared_ptr<const Image> image = textures.get(name);
    if (image && !image->empty()) u.texture = upload_rgba(renderer_, texture_format_, *image, software_);
    if (!u.texture) {
        u.failed = true;
        log_error("cannot upload the picture '" + name + "': " + SDL_GetError());
    }
    return u.texture;
}

SdlRenderer::Copy* SdlRenderer::copy_for(const std::string& name, const Uploaded& u, TextureLibrary& textures,
                                         double kx, double ky) {
    const int w = std::max(1, static_cast<int>(std::lround(u.size.x * std::abs(kx))));
    const int h = std::max(1, static_cast<int>(std::lround(u.size.y * std::abs(ky))));
    const bool mirror_x = kx < 0, mirror_y = ky < 0;
    const std::string key = name + '\x1f' + std::to_string(w) + 'x' + std::to_string(h) +
                            (mirror_x ? "m" : "") + (mirror_y ? "v" : "");
    if (auto it = copies_.find(key); it != copies_.end() && it->second.generation == u.generation) {
        it->second.last_used = frame_;
        return &it->second;
    }
    auto [seen, fresh] = seen_.try_emplace(key, frame_);
    const bool settled = !fresh && seen->second + 1 >= frame_;
    seen->second = frame_;
    if (!settled) return nullptr;
    const std::shared_ptr<const Image> image = textures.get(name);
    if (!image || image->empty()) return nullptr;
    const Image scaled = resampled(*image, w, h, mirror_x, mirror_y);
    SDL_Texture* texture = upload_rgba(renderer_, texture_format_, scaled, true);
    if (!texture) return nullptr;
    Copy& c = copies_[key];
    if (c.texture) SDL_DestroyTexture(c.texture);
    c = Copy{texture, u.generation, w, h, all_opaque(scaled), frame_};
    return &c;
}

bool SdlRenderer::blit(const DrawItem& item, Uploaded& u, TextureLibrary& textures, SDL_Color c) {
    const Transform2D& t = item.transform;
    if (!axis_aligned(t)) return false;
    const Rect r = region_px(item, u.size);
    const Vec2 s = item_size(item, u.size);
    if (r.w <= 0 || r.h <= 0 || u.size.x <= 0 || u.size.y <= 0) return false;
    // Picture pixels to view units, with the sign of a mirror.
    const double kx = t.a * s.x / r.w, ky = t.d * s.y / r.h;
    const bool unit = std::abs(kx - 1) < 1e-4 && std::abs(ky - 1) < 1e-4;
    SDL_Texture* texture = nullptr;
    double per_px_x = 1, per_px_y = 1;  // drawn texture's pixels per picture pixel
    int tw = static_cast<int>(u.size.x), th = static_cast<int>(u.size.y);
    bool opaque = u.opaque;
    if (unit) {
        texture = base_texture(item.texture, u, textures);
    } else if (Copy* copy = copy_for(item.texture, u, textures, kx, ky)) {
        texture = copy->texture;
        per_px_x = copy->width / u.size.x;
        per_px_y = copy->height / u.size.y;
        tw = copy->width;
        th = copy->height;
        opaque = copy->opaque;
        copy->last_used = frame_;
    }
    if (!texture) return false;
    double rx = r.x * per_px_x, ry = r.y * per_px_y;
    const double rw = r.w * per_px_x, rh = r.h * per_px_y;
    if (kx < 0) rx = tw - rx - rw;
    if (ky < 0) ry = th - ry - rh;
    const double x0 = std::min(t.tx, t.tx + t.a * s.x), y0 = std::min(t.ty, t.ty + t.d * s.y);
    SDL_Rect src{static_cast<int>(std::lround(rx)), static_cast<int>(std::lround(ry)),
                 static_cast<int>(std::lround(rw)), static_cast<int>(std::lround(rh))};
    SDL_Rect dst{static_cast<int>(std::lround(x0)), static_cast<int>(std::lround(y0)), 0, 0};
    // Only the part inside the view and inside the picture is copied.
    const ViewSize v = view_size(renderer_);
    const int cut_left = std::max({0, -dst.x, -src.x}), cut_top = std::max({0, -dst.y, -src.y});
    src.x += cut_left;
    dst.x += cut_left;
    src.w -= cut_left;
    src.y += cut_top;
    dst.y += cut_top;
    src.h -= cut_top;
    src.w = std::min({src.w, v.w - dst.x, tw - src.x});
    src.h = std::min({src.h, v.h - dst.y, th - src.y});
    if (src.w <= 0 || src.h <= 0) return true;
    dst.w = src.w;
    dst.h = src.h;
    SDL_SetTextureBlendMode(texture, opaque && c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
    SDL_RenderCopy(renderer_, texture, &src, &dst);
    return true;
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

size_t SdlRenderer::first_visible(const DrawList& list, TextureLibrary& textures, bool& covered) {
    covered = false;
    const ViewSize v = view_size(renderer_);
    for (size_t i = list.size(); i-- > 0;) {
        const DrawItem& item = list[i];
        if (item.color.a < 1.0 || !axis_aligned(item.transform)) continue;
        bool opaque = false;
        Vec2 size = item.size;
        if (item.kind == DrawItem::Kind::Rect) {
            opaque = true;
        } else if (item.kind == DrawItem::Kind::Texture) {
            const Uploaded& u = picture(item.texture, textures);
            opaque = !u.failed && u.opaque;
            size = item_size(item, u.size);
        }
        if (opaque && covers(bounds_of(item.transform, {}, size), v)) {
            covered = true;
            return i;
        }
    }
    return 0;
}

void SdlRenderer::evict_copies() {
    std::erase_if(seen_, [&](const auto& entry) { return entry.second + 1 < frame_; });
    std::erase_if(copies_, [&](auto& entry) {
        if (entry.second.last_used + KEEP_UNUSED_COPY_FRAMES >= frame_) return false;
        SDL_DestroyTexture(entry.second.texture);
        return true;
    });
}

void SdlRenderer::draw(const DrawList& list, TextureLibrary& textures) {
    ++frame_;
    drawn_ = 0;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    bool covered = false;
    const size_t first = plain_ ? 0 : first_visible(list, textures, covered);
    if (!covered) {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
    }
    float sx = 1, sy = 1;
    SDL_RenderGetScale(renderer_, &sx, &sy);
    const double pixel_scale = std::min(sx, sy);
    const ViewSize v = view_size(renderer_);
    for (size_t i = first; i < list.size(); ++i) {
        const DrawItem& item = list[i];
        if (to_byte(item.color.a) == 0) continue;
        switch (item.kind) {
            case DrawItem::Kind::Rect:
                if (!plain_ && misses(bounds_of(item.transform, {}, item.size), v)) break;
                quad(nullptr, item.transform, {}, item.size, {}, item.color);
                ++drawn_;
                break;
            case DrawItem::Kind::Texture: {
                Uploaded& u = picture(item.texture, textures);
                if (u.failed) break;
                const Vec2 size = item_size(item, u.size);
                if (!plain_ && misses(bounds_of(item.transform, {}, size), v)) break;
                ++drawn_;
                const SDL_Color c{to_byte(item.color.r), to_byte(item.color.g), to_byte(item.color.b),
                                  to_byte(item.color.a)};
                if (!plain_ && software_ && blit(item, u, textures, c)) break;
                SDL_Texture* texture = base_texture(item.texture, u, textures);
                if (!texture) break;
                const Rect r = region_px(item, u.size);
                const Rect uv{r.x / u.size.x, r.y / u.size.y, r.w / u.size.x, r.h / u.size.y};
                quad(texture, item.transform, {}, size, uv, item.color, u.opaque);
                break;
            }
            case DrawItem::Kind::Text:
                if (const SdlText::Rendered* r = text_.render(item, frame_, pixel_scale)) {
                    if (!plain_ && misses(bounds_of(item.transform, r->offset, r->size), v)) break;
                    quad(r->texture, item.transform, r->offset, r->size, {0, 0, 1, 1}, item.color);
                    ++drawn_;
                }
                break;
        }
    }
    text_.evict(frame_);
    evict_copies();
}

}  // namespace engine
