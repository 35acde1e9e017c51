#include "engine/core/Image.hpp"

#include "engine/core/Log.hpp"

namespace engine {
namespace {

// Magenta and black checks: unmistakable on screen, so a missing picture is seen at once.
std::shared_ptr<const Image> placeholder() {
    static const std::shared_ptr<const Image> img = [] {
        auto im = std::make_shared<Image>(32, 32);
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                uint8_t* p = im->at(x, y);
                const bool on = ((x / 8) + (y / 8)) % 2 == 0;
                p[0] = on ? 255 : 20;
                p[1] = 0;
                p[2] = on ? 255 : 20;
                p[3] = 255;
            }
        return im;
    }();
    return img;
}

}  // namespace

void TextureLibrary::add_source(ImageFactory factory) { sources_.push_back(std::move(factory)); }

void TextureLibrary::put(const std::string& name, std::shared_ptr<const Image> image) {
    cache_[name] = std::move(image);
    ++generations_[name];
}

std::shared_ptr<const Image> TextureLibrary::get(const std::string& name) {
    if (auto it = cache_.find(name); it != cache_.end()) return it->second;
    for (const ImageFactory& source : sources_) {
        if (auto img = source(name)) {
            cache_[name] = img;
            return img;
        }
    }
    log_error("no picture named '" + name + "'");
    cache_[name] = placeholder();
    return cache_[name];
}

bool TextureLibrary::has(const std::string& name) {
    if (cache_.count(name)) return cache_[name] != placeholder();
    if (released_sizes_.count(name)) return true;
    for (const ImageFactory& source : sources_) {
        if (auto img = source(name)) {
            cache_[name] = img;
            return true;
        }
    }
    return false;
}

Vec2 TextureLibrary::size_of(const std::string& name) {
    if (!cache_.count(name))
        if (auto it = released_sizes_.find(name); it != released_sizes_.end()) return it->second;
    auto img = get(name);
    return {static_cast<double>(img->width), static_cast<double>(img->height)};
}

uint64_t TextureLibrary::generation(const std::string& name) const {
    auto it = generations_.find(name);
    return it == generations_.end() ? 0 : it->second;
}

void TextureLibrary::release_pixels(const std::string& name) {
    auto it = cache_.find(name);
    if (it == cache_.end() || generations_.count(name) || !it->second || it->second == placeholder()) return;
    released_sizes_[name] = {static_cast<double>(it->second->width), static_cast<double>(it->second->height)};
    cache_.erase(it);
}

void TextureLibrary::clear_cache() {
    cache_.clear();
    released_sizes_.clear();
}

size_t TextureLibrary::cached_bytes() const {
    size_t bytes = 0;
    for (const auto& [name, image] : cache_)
        if (image) bytes += image->pixels.size();
    return bytes;
}

}  // namespace engine
