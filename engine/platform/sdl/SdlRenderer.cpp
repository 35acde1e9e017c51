#include "engine/platform/sdl/SdlRenderer.hpp"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/core/Image.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Resample.hpp"
#include "engine/platform/sdl/SdlTexture.hpp"
#include "engine/platform/sdl/TurnedSampling.hpp"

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

double seconds_since(uint64_t counter) {
    return static_cast<double>(SDL_GetPerformanceCounter() - counter) /
           static_cast<double>(SDL_GetPerformanceFrequency());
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

// How far from the picture's centre its visible pixels reach: to the far corner of the farthest.
double reach_of(const Image& image) {
    const double cx = image.width / 2.0, cy = image.height / 2.0;
    double far = 0;
    for (int y = 0; y < image.height; ++y) {
        const uint8_t* row = image.at(0, y);
        int left = 0, right = image.width - 1;
        while (left <= right && row[left * 4 + 3] == 0) ++left;
        while (right >= left && row[right * 4 + 3] == 0) --right;
        if (left > right) continue;
        const double dy = std::max(std::abs(y - cy), std::abs(y + 1 - cy));
        const double dx = std::max(std::abs(left - cx), std::abs(right + 1 - cx));
        far = std::max(far, dx * dx + dy * dy);
    }
    return std::sqrt(far);
}

// Only moved, scaled or mirrored: no turn and no skew (a half turn is a mirror both ways).
bool axis_aligned(const Transform2D& t) { return std::abs(t.b) < 1e-9 && std::abs(t.c) < 1e-9; }

using Bounds = SdlRenderer::Bounds;

// The view's bounding box of an item's rectangle (origin to origin + size in its own space).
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

// The view's box of what a turned picture can show: within `reach` picture pixels of its centre,
// drawn `size` big in its own space by `t`; a turned circle's box is smaller than its square's.
Bounds reach_bounds(const Transform2D& t, Vec2 size, Vec2 picture, double reach) {
    const double kx = size.x / picture.x, ky = size.y / picture.y;
    const Vec2 c = t.apply(size * 0.5);
    const double hx = reach * std::hypot(t.a * kx, t.c * ky), hy = reach * std::hypot(t.b * kx, t.d * ky);
    return {c.x - hx, c.y - hy, c.x + hx, c.y + hy};
}

struct ViewSize {
    int w, h;
};
ViewSize output_size(SDL_Renderer* renderer) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    return {w, h};
}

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

// The part of `image` from (x, y), w by h pixels.
Image cropped(const Image& image, int x, int y, int w, int h) {
    Image out(w, h);
    for (int row = 0; row < h; ++row)
        std::copy_n(image.at(x, y + row), static_cast<size_t>(w) * 4, out.at(0, row));
    return out;
}

// A run of a picture's whole pixels along one axis and the view pixels it is stretched over.
struct Span {
    int from, count;  // picture pixels
    int to, length;   // view pixels
};

// The picture's pixels from `start` for `extent` (its region), drawn from view position `origin`
// at `scale` view pixels each, as they show in a view `view` pixels long: the pixels wholly
// inside it, and at each end the pixel the view's edge cuts, over what shows of it. Nothing is
// stretched past the view, so SDL stretches straight into the frame, not through a scratch
// surface, and every pixel keeps its place.
std::vector<Span> spans(double start, double extent, double origin, double scale, int view) {
    const auto at = [&](double px) { return origin + (px - start) * scale; };
    const double low = std::max(0.0, origin), high = std::min<double>(view, at(start + extent));
    const auto cut = [&](double x) { return static_cast<int>(std::lround(std::clamp(x, low, high))); };
    const double first = std::max(start, start - origin / scale);
    const double last = std::min(start + extent, start + (view - origin) / scale);
    if (last <= first) return {};
    // Whole pixels wholly inside the view.
    const int inner0 = static_cast<int>(std::ceil(first - 1e-6)),
              inner1 = static_cast<int>(std::floor(last + 1e-6));
    std::vector<Span> out;
    auto add = [&](int from, int count) {
        const int to = cut(at(from)), end = cut(at(from + count));
        if (count > 0 && end > to) out.push_back({from, count, to, end - to});
    };
    if (inner1 < inner0) {  // one pixel spans the whole view
        add(static_cast<int>(std::floor(first)), 1);
        return out;
    }
    if (inner0 > first + 1e-6) add(inner0 - 1, 1);
    add(inner0, inner1 - inner0);
    if (inner1 < last - 1e-6) add(inner1, 1);
    return out;
}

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
    if (scratch_) SDL_DestroyTexture(scratch_);
}

size_t SdlRenderer::copy_pixels() const {
    size_t n = 0;
    for (const auto& [key, c] : copies_) n += static_cast<size_t>(c.width) * static_cast<size_t>(c.height);
    return n;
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
    u.reach = u.opaque ? std::hypot(u.size.x, u.size.y) / 2 : reach_of(*image);
    return u;
}

SDL_Texture* SdlRenderer::base_texture(const std::string& name, Uploaded& u, TextureLibrary& textures,
                                       bool keep_pixels) {
    u.last_used = frame_;
    if (u.texture || u.failed) return u.texture;
    const std::shared_ptr<const Image> image = textures.get(name);
    if (image && !image->empty()) u.texture = upload_rgba(renderer_, texture_format_, *image, software_);
    ++cost_.uploads;
    if (!u.texture) {
        u.failed = true;
        log_error("cannot upload the picture '" + name + "': " + SDL_GetError());
        return nullptr;
    }
    if (!keep_pixels && !u.resized) textures.release_pixels(name);
    return u.texture;
}

std::string SdlRenderer::copy_key(const std::string& name, const Placement& p) {
    std::string key = name + '\x1f' + std::to_string(p.width) + 'x' + std::to_string(p.height) +
                      (p.kx < 0 ? "m" : "") + (p.ky < 0 ? "v" : "");
    if (p.cropped())
        key += '@' + std::to_string(p.crop_x) + ',' + std::to_string(p.crop_y) + ',' +
               std::to_string(p.crop_w) + ',' + std::to_string(p.crop_h);
    return key;
}

void SdlRenderer::keep_shown(const DrawList& list, size_t first) {
    const ViewSize v = view_size(renderer_);
    for (size_t i = first; i < list.size(); ++i) {
        if (list[i].kind != DrawItem::Kind::Texture || boxes_[i].x0 >= boxes_[i].x1 || misses(boxes_[i], v))
            continue;
        auto u = uploaded_.find(list[i].texture);
        if (u == uploaded_.end() || !u->second.drawn) continue;
        u->second.last_drawn = frame_;
        const Placement& p = placements_[i];
        auto c = p.ok && !p.unit && !p.enlarged ? copies_.find(copy_key(list[i].texture, p)) : copies_.end();
        Copy* kept = c != copies_.end() ? &c->second : nullptr;
        if (!kept && p.ok && !p.unit && !p.enlarged) kept = near_copy(list[i].texture, u->second, p);
        if (kept)
            kept->last_used = frame_;
        else if (u->second.texture || u->second.pixels)
            u->second.last_used = frame_;
    }
}

SdlRenderer::Copy* SdlRenderer::copy_for(const std::string& name, Uploaded& u, TextureLibrary& textures,
                                         const Placement& p) {
    const std::string key = copy_key(name, p);
    if (auto it = copies_.find(key); it != copies_.end() && it->second.generation == u.generation) {
        it->second.last_used = frame_;
        return &it->second;
    }
    auto [seen, fresh] = seen_.try_emplace(key, frame_);
    // A picture seen for the first time is copied at once (drawing it the long way first would
    // upload it twice, and make it twice once its pixels were let go).
    const bool settled = !u.drawn || (!fresh && seen->second + 1 >= frame_);
    seen->second = frame_;
    if (u.drawn) u.resized = true;
    if (!settled) return nullptr;
    const std::shared_ptr<const Image> image = textures.get(name);
    if (!image || image->empty()) return nullptr;
    Copy* c = keep_copy(name, u, textures, p, scaled_as(*image, p));
    if (c) made_copy_ = true;
    return c;
}

Image SdlRenderer::scaled_as(const Image& image, const Placement& p) {
    Image scaled = resampled(image, p.width, p.height, p.kx < 0, p.ky < 0);
    if (p.cropped()) scaled = cropped(scaled, p.crop_x, p.crop_y, p.crop_w, p.crop_h);
    return scaled;
}

SdlRenderer::Copy* SdlRenderer::keep_copy(const std::string& name, Uploaded& u, TextureLibrary& textures,
                                          const Placement& p, Image scaled) {
    const bool opaque = all_opaque(scaled);
    SDL_Texture* texture = upload_rgba(renderer_, texture_format_, std::move(scaled), true);
    if (!texture) return nullptr;
    if (!u.resized) textures.release_pixels(name);
    Copy& c = copies_[copy_key(name, p)];
    if (c.texture) SDL_DestroyTexture(c.texture);
    c = Copy{texture, u.generation, p.crop_x, p.crop_y, p.crop_w, p.crop_h, opaque, frame_};
    c.mirror_x = p.kx < 0;
    c.mirror_y = p.ky < 0;
    c.cropped = p.cropped();
    ++cost_.copies_made;
    return &c;
}

bool SdlRenderer::known(const std::string& name, TextureLibrary& textures) const {
    auto it = uploaded_.find(name);
    return it != uploaded_.end() && it->second.generation == textures.generation(name);
}

bool SdlRenderer::needs_pixels(const DrawItem& item, const Uploaded& u, const Placement& p) {
    if (u.failed) return false;
    if (!p.ok) return !u.pixels;                  // turned: sampled from its pixels
    if (p.unit || p.enlarged) return !u.texture;  // drawn from its own texture
    return !copies_.contains(copy_key(item.texture, p)) && !near_copy(item.texture, u, p);
}

bool SdlRenderer::pictures_pending(const DrawList& list, TextureLibrary& textures, size_t first) {
    if (!can_hold()) return false;
    bool pending = pictures_waited_;
    const ViewSize v = view_size(renderer_);
    for (size_t i = first; i < list.size() && !pictures_waited_; ++i) {
        if (list[i].kind != DrawItem::Kind::Texture || boxes_[i].x0 >= boxes_[i].x1 || misses(boxes_[i], v))
            continue;
        auto u = uploaded_.find(list[i].texture);
        // Every one missing is started at once, so they are made side by side.
        if (u != uploaded_.end() && needs_pixels(list[i], u->second, placements_[i]) &&
            !textures.ready_now(list[i].texture))
            pending = true;
    }
    if (!pending) return false;
    ++held_frames_;
    cost_.held = true;
    return true;
}

bool SdlRenderer::copies_pending(const DrawList& list, TextureLibrary& textures, size_t first) {
    // A copy the worker has finished is kept now, for a picture still the same.
    if (making_ && making_->scaled.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        Image scaled = making_->scaled.get();
        auto it = uploaded_.find(making_->name);
        if (it != uploaded_.end() && it->second.generation == making_->generation && !scaled.empty() &&
            !copies_.contains(copy_key(making_->name, making_->placement)))
            keep_copy(making_->name, it->second, textures, making_->placement, std::move(scaled));
        making_.reset();
    }
    // Nothing to keep on screen on the first frame, and a frame is held only so long.
    if (shown_.empty() || held_frames_ >= MAX_HELD_FRAMES) {
        held_frames_ = 0;
        return false;
    }
    const ViewSize v = view_size(renderer_);
    size_t wanted = 0, pixels = 0;  // the first item whose copy is missing, plus one; their pixels
    for (size_t i = list.size(); i-- > first;) {
        const Placement& p = placements_[i];
        if (list[i].kind != DrawItem::Kind::Texture || !p.ok || p.unit || p.enlarged || misses(boxes_[i], v))
            continue;
        const Uploaded& u = picture(list[i].texture, textures);
        // Only a picture never drawn is copied at once when first seen (see copy_for).
        if (u.failed || u.drawn || copies_.contains(copy_key(list[i].texture, p))) continue;
        wanted = i + 1;
        pixels += static_cast<size_t>(p.crop_w) * static_cast<size_t>(p.crop_h);
    }
    // A few small copies cost less than a frame: they are made on it.
    if (wanted == 0 || (held_frames_ == 0 && pixels < HOLD_FOR_COPY_PIXELS)) {
        held_frames_ = 0;
        return false;
    }
    ++held_frames_;
    if (!making_) {
        const std::string& name = list[wanted - 1].texture;
        const Placement& p = placements_[wanted - 1];
        if (std::shared_ptr<const Image> image = textures.get(name); image && !image->empty())
            making_ = MakingCopy{name, p, picture(name, textures).generation,
                                 std::async(std::launch::async, [image, p] { return scaled_as(*image, p); })};
    }
    cost_.held = true;
    return true;
}

SdlRenderer::Placement SdlRenderer::place(const DrawItem& item, const Uploaded& u, int view_w, int view_h) {
    Placement p;
    const Transform2D& t = item.transform;
    const Rect r = region_px(item, u.size);
    const Vec2 s = item_size(item, u.size);
    if (!axis_aligned(t) || r.w <= 0 || r.h <= 0 || u.size.x <= 0 || u.size.y <= 0) return p;
    p.ok = true;
    // Picture pixels to view units, with the sign of a mirror.
    p.kx = t.a * s.x / r.w;
    p.ky = t.d * s.y / r.h;
    p.unit = std::abs(p.kx - 1) < 1e-4 && std::abs(p.ky - 1) < 1e-4;
    p.enlarged = !p.unit && (std::abs(p.kx) > 1 + 1e-4 || std::abs(p.ky) > 1 + 1e-4);
    p.width = p.unit ? static_cast<int>(u.size.x)
                     : std::max(1, static_cast<int>(std::lround(u.size.x * std::abs(p.kx))));
    p.height = p.unit ? static_cast<int>(u.size.y)
                      : std::max(1, static_cast<int>(std::lround(u.size.y * std::abs(p.ky))));
    p.x = static_cast<int>(std::lround(std::min(t.tx, t.tx + t.a * s.x)));
    p.y = static_cast<int>(std::lround(std::min(t.ty, t.ty + t.d * s.y)));
    p.crop_w = p.width;
    p.crop_h = p.height;
    if (p.unit || p.enlarged) return p;
    const int x0 = std::clamp(-p.x, 0, p.width), x1 = std::clamp(view_w - p.x, 0, p.width);
    const int y0 = std::clamp(-p.y, 0, p.height), y1 = std::clamp(view_h - p.y, 0, p.height);
    const double shown = static_cast<double>(x1 - x0) * (y1 - y0);
    if (shown > 0 && 2 * shown < static_cast<double>(p.width) * p.height) {
        p.crop_x = x0;
        p.crop_y = y0;
        p.crop_w = x1 - x0;
        p.crop_h = y1 - y0;
    }
    return p;
}

void SdlRenderer::stretch(SDL_Texture* texture, Rect from, Vec2 origin, Vec2 scale, bool opaque,
                          SDL_Color c) {
    const ViewSize v = view_size(renderer_);
    const std::vector<Span> across = spans(from.x, from.w, origin.x, scale.x, v.w);
    const std::vector<Span> down = spans(from.y, from.h, origin.y, scale.y, v.h);
    if (across.empty() || down.empty()) return;
    SDL_SetTextureBlendMode(texture, opaque && c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
    for (const Span& y : down)
        for (const Span& x : across) {
            const SDL_Rect src{x.from, y.from, x.count, y.count}, dst{x.to, y.to, x.length, y.length};
            SDL_RenderCopy(renderer_, texture, &src, &dst);
        }
}

SdlRenderer::Copy* SdlRenderer::near_copy(const std::string& name, const Uploaded& u, const Placement& p) {
    if (p.cropped()) return nullptr;
    const std::string family = name + '\x1f';
    auto near = [](int kept, int wanted) { return std::abs(kept - wanted) <= std::max(3, wanted / 32); };
    Copy* best = nullptr;
    for (auto& [key, c] : copies_) {
        if (c.generation != u.generation || c.cropped || c.mirror_x != (p.kx < 0) ||
            c.mirror_y != (p.ky < 0) || !near(c.width, p.width) || !near(c.height, p.height) ||
            key.compare(0, family.size(), family) != 0)
            continue;
        if (!best || std::abs(c.width - p.width) + std::abs(c.height - p.height) <
                         std::abs(best->width - p.width) + std::abs(best->height - p.height))
            best = &c;
    }
    return best;
}

bool SdlRenderer::blit(const DrawItem& item, Uploaded& u, TextureLibrary& textures, SDL_Color c) {
    const ViewSize v = view_size(renderer_);
    const Placement p = place(item, u, v.w, v.h);
    if (!p.ok) return false;
    const Rect r = region_px(item, u.size);
    if (p.enlarged) {
        if (p.kx < 0 || p.ky < 0) return false;  // mirrored: the long way
        SDL_Texture* texture = base_texture(item.texture, u, textures);
        if (!texture) return false;
        stretch(texture, r, {item.transform.tx, item.transform.ty}, {p.kx, p.ky}, u.opaque, c);
        return true;
    }
    // A picture whose size changes by a few pixels from frame to frame (a visitor breathing)
    // is stretched from the copy nearest its size rather than copied again at every size.
    if (!p.unit && !copies_.contains(copy_key(item.texture, p)))
        if (Copy* near = near_copy(item.texture, u, p)) {
            near->last_used = frame_;
            const double per_px_x = near->width / u.size.x, per_px_y = near->height / u.size.y;
            Rect from{r.x * per_px_x, r.y * per_px_y, r.w * per_px_x, r.h * per_px_y};
            if (p.kx < 0) from.x = near->width - from.x - from.w;
            if (p.ky < 0) from.y = near->height - from.y - from.h;
            const Transform2D& t = item.transform;
            const Vec2 s = item_size(item, u.size);
            const Vec2 origin{std::min(t.tx, t.tx + t.a * s.x), std::min(t.ty, t.ty + t.d * s.y)};
            stretch(near->texture, from, origin, {std::abs(p.kx) / per_px_x, std::abs(p.ky) / per_px_y},
                    near->opaque, c);
            return true;
        }
    SDL_Texture* texture = nullptr;
    // The whole picture at the drawn scale, and the part of it the texture holds.
    int full_w = static_cast<int>(u.size.x), full_h = static_cast<int>(u.size.y);
    int left = 0, top = 0, tw = full_w, th = full_h;
    bool opaque = u.opaque;
    if (p.unit) {
        texture = base_texture(item.texture, u, textures);
    } else if (Copy* copy = copy_for(item.texture, u, textures, p)) {
        texture = copy->texture;
        full_w = p.width;
        full_h = p.height;
        left = copy->left;
        top = copy->top;
        tw = copy->width;
        th = copy->height;
        opaque = copy->opaque;
        copy->last_used = frame_;
    }
    if (!texture) return false;
    const double per_px_x = full_w / u.size.x, per_px_y = full_h / u.size.y;  // per picture pixel
    double rx = r.x * per_px_x, ry = r.y * per_px_y;
    const double rw = r.w * per_px_x, rh = r.h * per_px_y;
    if (p.kx < 0) rx = full_w - rx - rw;
    if (p.ky < 0) ry = full_h - ry - rh;
    SDL_Rect src{static_cast<int>(std::lround(rx)) - left, static_cast<int>(std::lround(ry)) - top,
                 static_cast<int>(std::lround(rw)), static_cast<int>(std::lround(rh))};
    SDL_Rect dst{p.x, p.y, 0, 0};
    // Only the part inside the view and inside the picture is copied.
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

bool SdlRenderer::sampled(const DrawItem& item, Uploaded& u, TextureLibrary& textures, SDL_Color c,
                          const Bounds& b, const SDL_Rect* area) {
    const Rect r = region_px(item, u.size);
    const Vec2 s = item_size(item, u.size);
    const Transform2D& t = item.transform;
    if (u.failed || r.w <= 0 || r.h <= 0 || s.x <= 0 || s.y <= 0 || t.a * t.d - t.b * t.c == 0) return false;
    const ViewSize v = view_size(renderer_);
    int x0 = std::max(0, static_cast<int>(std::floor(b.x0))),
        y0 = std::max(0, static_cast<int>(std::floor(b.y0)));
    int x1 = std::min(v.w, static_cast<int>(std::ceil(b.x1))),
        y1 = std::min(v.h, static_cast<int>(std::ceil(b.y1)));
    if (area) {
        x0 = std::max(x0, area->x);
        y0 = std::max(y0, area->y);
        x1 = std::min(x1, area->x + area->w);
        y1 = std::min(y1, area->y + area->h);
    }
    if (x1 <= x0 || y1 <= y0) return true;
    const int w = x1 - x0;
    cost_.sampled_pixels += static_cast<size_t>(w) * static_cast<size_t>(y1 - y0);
    // The renderer's pixels are little-endian words: ARGB, or the picture's own RGBA order.
    const bool argb = texture_format_ == SDL_PIXELFORMAT_ARGB8888;
    if (!argb && texture_format_ != SDL_PIXELFORMAT_RGBA32) return false;
    if (!u.pixels) {
        u.pixels = textures.get(item.texture);
        if (!u.pixels || u.pixels->width != static_cast<int>(u.size.x) ||
            u.pixels->height != static_cast<int>(u.size.y)) {
            u.pixels = nullptr;
            return false;
        }
        // Held here while it turns (the library's own, shared): the library need not keep it
        // too unless more copies are to be made of it.
        if (!u.resized) textures.release_pixels(item.texture);
    }
    u.last_used = frame_;
    // One band of rows as wide as the view, made once: the picture is sampled into it a band at
    // a time.
    if (!scratch_ || scratch_w_ != v.w) {
        if (scratch_) SDL_DestroyTexture(scratch_);
        scratch_w_ = v.w;
        scratch_ = SDL_CreateTexture(renderer_, texture_format_, SDL_TEXTUREACCESS_STREAMING, scratch_w_,
                                     SCRATCH_ROWS);
        if (!scratch_) {
            scratch_w_ = 0;
            return false;
        }
        SDL_SetTextureBlendMode(scratch_, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(scratch_, SDL_ScaleModeNearest);
    }
    scratch_used_ = frame_;
    SDL_SetTextureColorMod(scratch_, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(scratch_, c.a);
    const Transform2D local_to_picture{r.w / s.x, 0, 0, r.h / s.y, r.x, r.y};
    const Transform2D view_to_picture = local_to_picture * t.inverse();
    for (int top = y0; top < y1; top += SCRATCH_ROWS) {
        const int rows = std::min(SCRATCH_ROWS, y1 - top);
        const SDL_Rect part{0, 0, w, rows};
        void* pixels = nullptr;
        int pitch = 0;
        if (SDL_LockTexture(scratch_, &part, &pixels, &pitch) != 0) return top != y0;
        sample_turned({u.pixels->pixels.data(), u.pixels->width, u.pixels->height}, argb, r, view_to_picture,
                      x0, top, w, rows, static_cast<uint32_t*>(pixels), pitch / 4);
        SDL_UnlockTexture(scratch_);
        const SDL_Rect dst{x0, top, w, rows};
        SDL_RenderCopy(renderer_, scratch_, &part, &dst);
    }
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
        if (item.color.a < 1.0 || !axis_aligned(item.transform) || boxes_[i].x0 >= boxes_[i].x1) continue;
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

void SdlRenderer::evict_copies(TextureLibrary& textures) {
    std::erase_if(seen_, [&](const auto& entry) { return entry.second + 1 < frame_; });
    // A picture undrawn for a while (a visitor who has gone) gives its texture back, and its
    // pixels; it is made and uploaded again if it comes back.
    for (auto& [name, u] : uploaded_) {
        const uint64_t keep = keep_unused_frames(static_cast<size_t>(u.size.x * u.size.y));
        if (u.texture && u.last_used + keep < frame_) {
            SDL_DestroyTexture(u.texture);
            u.texture = nullptr;
        }
        if (u.pixels && u.last_used + keep < frame_) u.pixels = nullptr;
        if (u.drawn && u.last_drawn + keep < frame_) {
            textures.release_pixels(name);
            u.drawn = u.resized = false;
        }
    }
    if (scratch_ && scratch_used_ + KEEP_UNUSED_COPY_FRAMES < frame_) {
        SDL_DestroyTexture(scratch_);
        scratch_ = nullptr;
        scratch_w_ = 0;
    }
    std::erase_if(copies_, [&](auto& entry) {
        const Copy& c = entry.second;
        if (c.last_used + keep_unused_frames(static_cast<size_t>(c.width) * static_cast<size_t>(c.height)) >=
            frame_)
            return false;
        SDL_DestroyTexture(c.texture);
        return true;
    });
    // Pictures the library let go of entirely (a scene that showed them has closed) give back
    // their textures and copies now, before the next scene's are made.
    if (textures.let_go_count() == let_go_seen_) return;
    let_go_seen_ = textures.let_go_count();
    for (auto it = uploaded_.begin(); it != uploaded_.end();) {
        if (textures.holds(it->first)) {
            ++it;
            continue;
        }
        const std::string family = it->first + '\x1f';
        std::erase_if(copies_, [&](auto& entry) {
            if (entry.first.compare(0, family.size(), family) != 0) return false;
            SDL_DestroyTexture(entry.second.texture);
            return true;
        });
        if (it->second.texture) SDL_DestroyTexture(it->second.texture);
        it = uploaded_.erase(it);
    }
}

bool SdlRenderer::same_as_shown(const DrawItem& item, size_t i, TextureLibrary& textures) const {
    const DrawItem& o = shown_[i];
    // Copied one to one, a picture lands on whole pixels: a move or scale too small to change
    // them changes nothing on screen.
    const Placement &now = placements_[i], &then = shown_placements_[i];
    if (item.kind == DrawItem::Kind::Texture && now.ok && then.ok)
        return now.x == then.x && now.y == then.y && now.width == then.width && now.height == then.height &&
               (now.kx < 0) == (then.kx < 0) && (now.ky < 0) == (then.ky < 0) && item.texture == o.texture &&
               item.region == o.region && item.color == o.color &&
               textures.generation(item.texture) == shown_generations_[i];
    const Transform2D &a = item.transform, &b = o.transform;
    if (item.kind != o.kind || a.a != b.a || a.b != b.b || a.c != b.c || a.d != b.d || a.tx != b.tx ||
        a.ty != b.ty || !(item.color == o.color) || !(item.size == o.size) || !(item.region == o.region))
        return false;
    switch (item.kind) {
        case DrawItem::Kind::Rect:
            return true;
        case DrawItem::Kind::Texture:
            return item.texture == o.texture && textures.generation(item.texture) == shown_generations_[i];
        case DrawItem::Kind::Text:
            return item.text == o.text && item.style == o.style &&
                   item.visible_characters == o.visible_characters;
    }
    return false;
}

bool SdlRenderer::changed_areas(const DrawList& list, TextureLibrary& textures, double pixel_scale,
                                std::vector<SDL_Rect>& out) {
    out.clear();
    const ViewSize v = view_size(renderer_);
    // A new window size brings a new buffer, with the bars around the view to draw too.
    const ViewSize o = output_size(renderer_);
    if (shown_.size() != list.size() || shown_scale_ != pixel_scale || shown_view_w_ != v.w ||
        shown_view_h_ != v.h || shown_output_w_ != o.w || shown_output_h_ != o.h)
        return false;
    std::vector<Bounds> areas;
    auto add = [&](const Bounds& b) {
        if (b.x0 >= b.x1 || misses(b, v)) return;
        areas.push_back({std::max(0.0, std::floor(b.x0) - 1), std::max(0.0, std::floor(b.y0) - 1),
                         std::min<double>(v.w, std::ceil(b.x1) + 1),
                         std::min<double>(v.h, std::ceil(b.y1) + 1)});
    };
    for (size_t i = 0; i < list.size(); ++i) {
        if (same_as_shown(list[i], i, textures)) continue;
        add(boxes_[i]);
        add(shown_boxes_[i]);
    }
    for (const Bounds& b : redraw_) add(b);
    // Overlapping areas become one; too many become their union.
    auto overlap = [](const Bounds& a, const Bounds& b) {
        return a.x0 <= b.x1 && b.x0 <= a.x1 && a.y0 <= b.y1 && b.y0 <= a.y1;
    };
    auto join = [](Bounds& a, const Bounds& b) {
        a = {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
    };
    for (bool merged = true; merged;) {
        merged = false;
        for (size_t i = 0; i < areas.size() && !merged; ++i)
            for (size_t j = i + 1; j < areas.size() && !merged; ++j)
                if (overlap(areas[i], areas[j]) || areas.size() > MAX_CHANGED_AREAS) {
                    join(areas[i], areas[j]);
                    areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(j));
                    merged = true;
                }
    }
    double area = 0;
    for (const Bounds& b : areas) {
        area += (b.x1 - b.x0) * (b.y1 - b.y0);
        out.push_back({static_cast<int>(b.x0), static_cast<int>(b.y0), static_cast<int>(b.x1 - b.x0),
                       static_cast<int>(b.y1 - b.y0)});
    }
    // Past half the view, one pass over everything costs less than a pass per area.
    return area <= 0.5 * v.w * v.h;
}

void SdlRenderer::remember_shown(const DrawList& list, TextureLibrary& textures, double pixel_scale) {
    shown_ = list;
    shown_boxes_ = boxes_;
    shown_placements_ = placements_;
    shown_generations_.resize(list.size());
    for (size_t i = 0; i < list.size(); ++i)
        shown_generations_[i] =
            list[i].kind == DrawItem::Kind::Texture ? textures.generation(list[i].texture) : 0;
    const ViewSize v = view_size(renderer_);
    shown_scale_ = pixel_scale;
    shown_view_w_ = v.w;
    shown_view_h_ = v.h;
    const ViewSize o = output_size(renderer_);
    shown_output_w_ = o.w;
    shown_output_h_ = o.h;
}

void SdlRenderer::measure(const DrawList& list, TextureLibrary& textures, double pixel_scale) {
    boxes_.clear();
    placements_.clear();
    pictures_waited_ = false;
    const bool may_wait = !plain_ && software_ && can_hold();
    const ViewSize v = view_size(renderer_);
    for (const DrawItem& item : list) {
        Bounds b{0, 0, -1, -1};  // shows nothing
        Placement p;
        if (to_byte(item.color.a) != 0) {
            switch (item.kind) {
                case DrawItem::Kind::Rect:
                    b = bounds_of(item.transform, {}, item.size);
                    break;
                case DrawItem::Kind::Texture:
                    if (!plain_ && !known(item.texture, textures)) {
                        // One wholly out of the view is not needed yet (a closed panel).
                        if (item.size.x > 0 && misses(bounds_of(item.transform, {}, item.size), v)) break;
                        if (may_wait && !textures.ready_now(item.texture)) {
                            pictures_waited_ = true;
                            break;
                        }
                    }
                    if (const Uploaded& u = picture(item.texture, textures); !u.failed) {
                        b = bounds_of(item.transform, {}, item_size(item, u.size));
                        // A turned whole picture shows nothing past its reach.
                        if (!axis_aligned(item.transform) && item.region.w <= 0) {
                            const Bounds r =
                                reach_bounds(item.transform, item_size(item, u.size), u.size, u.reach);
                            b = {std::max(b.x0, r.x0), std::max(b.y0, r.y0), std::min(b.x1, r.x1),
                                 std::min(b.y1, r.y1)};
                        }
                        if (software_ && !plain_) p = place(item, u, v.w, v.h);
                    }
                    break;
                case DrawItem::Kind::Text:
                    if (const SdlText::Rendered* r = text_.render(item, frame_, pixel_scale))
                        b = bounds_of(item.transform, r->offset, r->size);
                    break;
            }
        }
        boxes_.push_back(b);
        placements_.push_back(p);
    }
}

void SdlRenderer::draw_items(const DrawList& list, TextureLibrary& textures, size_t first, double pixel_scale,
                             const SDL_Rect* area) {
    const ViewSize v = view_size(renderer_);
    for (size_t i = first; i < list.size(); ++i) {
        const DrawItem& item = list[i];
        const Bounds& b = boxes_[i];
        if (b.x0 >= b.x1) continue;
        if (!plain_ && misses(b, v)) continue;
        if (area &&
            (b.x1 <= area->x || b.y1 <= area->y || b.x0 >= area->x + area->w || b.y0 >= area->y + area->h))
            continue;
        ++drawn_;
        switch (item.kind) {
            case DrawItem::Kind::Rect:
                quad(nullptr, item.transform, {}, item.size, {}, item.color);
                break;
            case DrawItem::Kind::Texture: {
                Uploaded& u = picture(item.texture, textures);
                const SDL_Color c{to_byte(item.color.r), to_byte(item.color.g), to_byte(item.color.b),
                                  to_byte(item.color.a)};
                const bool copied = !plain_ && software_ && blit(item, u, textures, c);
                // What was drawn the long way while the copy was not made yet is drawn again
                // with it next frame, where it was not drawn this frame.
                if (std::exchange(made_copy_, false)) redraw_.push_back(b);
                u.drawn = true;
                u.last_drawn = frame_;
                if (copied) break;
                const Placement& p = placements_[i];
                if (!plain_ && software_ && !p.ok && c.a != 0 && sampled(item, u, textures, c, b, area))
                    break;
                SDL_Texture* texture =
                    base_texture(item.texture, u, textures, p.ok && !p.unit && !p.enlarged);
                if (!texture) break;
                const Rect r = region_px(item, u.size);
                const Rect uv{r.x / u.size.x, r.y / u.size.y, r.w / u.size.x, r.h / u.size.y};
                quad(texture, item.transform, {}, item_size(item, u.size), uv, item.color, u.opaque);
                break;
            }
            case DrawItem::Kind::Text:
                if (const SdlText::Rendered* r = text_.render(item, frame_, pixel_scale))
                    quad(r->texture, item.transform, r->offset, r->size, {0, 0, 1, 1}, item.color);
                break;
        }
    }
}

void SdlRenderer::draw(const DrawList& list, TextureLibrary& textures) {
    const uint64_t start = SDL_GetPerformanceCounter();
    ++frame_;
    drawn_ = 0;
    cost_ = FrameCost{};
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    float sx = 1, sy = 1;
    SDL_RenderGetScale(renderer_, &sx, &sy);
    const double pixel_scale = std::min(sx, sy);
    measure(list, textures, pixel_scale);
    bool covered = false;
    const size_t first = plain_ || pictures_waited_ ? 0 : first_visible(list, textures, covered);
    // While pictures or a new scene's copies are made, the frame before stays on screen and
    // nothing is sent.
    if (!plain_ && software_ &&
        (pictures_pending(list, textures, first) || copies_pending(list, textures, first))) {
        partial_ = true;
        changed_.clear();
        cost_.changed_pixels = 0;
        text_.evict(frame_);
        evict_copies(textures);
        cost_.draw_seconds = seconds_since(start);
        return;
    }
    // The software renderer's frame stays in the window's buffer, so there only what changed
    // since the last frame is drawn again; a hardware renderer's buffer is gone once shown.
    std::vector<SDL_Rect>& areas = changed_;
    const bool partial = !plain_ && software_ && changed_areas(list, textures, pixel_scale, areas);
    partial_ = partial;
    redraw_.clear();
    const ViewSize view = view_size(renderer_);
    cost_.whole = !partial;
    cost_.changed_pixels = static_cast<size_t>(view.w) * static_cast<size_t>(view.h);
    if (partial) {
        cost_.changed_pixels = 0;
        for (const SDL_Rect& area : areas)
            cost_.changed_pixels += static_cast<size_t>(area.w) * static_cast<size_t>(area.h);
        for (const SDL_Rect& area : areas) {
            SDL_RenderSetClipRect(renderer_, &area);
            if (!covered) {
                SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
                SDL_RenderFillRect(renderer_, &area);
                SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
            }
            draw_items(list, textures, first, pixel_scale, &area);
        }
        SDL_RenderSetClipRect(renderer_, nullptr);
        // What was left on screen from earlier frames is still shown: its pictures are kept.
        keep_shown(list, first);
    } else {
        if (!covered) SDL_RenderClear(renderer_);
        draw_items(list, textures, first, pixel_scale, nullptr);
    }
    if (!plain_ && software_) remember_shown(list, textures, pixel_scale);
    text_.evict(frame_);
    evict_copies(textures);
    // SDL queues the copies; done here, their time counts as drawing rather than presenting.
    if (software_) SDL_RenderFlush(renderer_);
    cost_.draw_seconds = seconds_since(start);
}

void SdlRenderer::finish_copy() {
    if (making_) making_->scaled.wait();
}

void SdlRenderer::present() {
    const uint64_t start = SDL_GetPerformanceCounter();
    present_frame();
    cost_.present_seconds = seconds_since(start);
}

void SdlRenderer::present_frame() {
    const ViewSize v = view_size(renderer_), o = output_size(renderer_);
    SDL_Window* window = SDL_RenderGetWindow(renderer_);
    // The areas are in view pixels, so only a window the size of the view takes them as they are;
    // sending the whole frame costs the display server a copy of every pixel.
    if (!partial_ || show_whole_ || !window || v.w != o.w || v.h != o.h) {
        SDL_RenderPresent(renderer_);
        show_whole_ = false;
        presented_pixels_ = static_cast<size_t>(v.w) * static_cast<size_t>(v.h);
        return;
    }
    SDL_RenderFlush(renderer_);
    presented_pixels_ = 0;
    for (const SDL_Rect& a : changed_)
        presented_pixels_ += static_cast<size_t>(a.w) * static_cast<size_t>(a.h);
    if (!changed_.empty() &&
        SDL_UpdateWindowSurfaceRects(window, changed_.data(), static_cast<int>(changed_.size())) != 0)
        SDL_RenderPresent(renderer_);
}

}  // namespace engine
