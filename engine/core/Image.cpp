#include "engine/core/Image.hpp"

#include <algorithm>
#include <set>
#include <thread>

#ifdef __GLIBC__
#include <malloc.h>
#endif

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

unsigned TextureLibrary::picture_workers() {
    // A few cores' worth: the office's pictures are made in the loading screen's half second,
    // while the frame keeps its own core.
    const unsigned cores = std::thread::hardware_concurrency();
    return std::clamp(cores > 1 ? cores - 1 : 1u, 1u, 3u);
}

void TextureLibrary::set_make_ahead(bool on) {
#ifdef __GLIBC__
    // A picture made on a worker is freed by the frame's thread once the renderer has it; with a
    // heap for each thread, the workers' heaps would keep every megabyte they ever held beside the
    // frame's own. One heap for all threads reuses it. And a picture's pixels (a few hundred
    // kilobytes up) are mapped on their own, so freeing them gives the memory back at once: left
    // to itself, malloc soon puts buffers of several megabytes in the heap, where the gaps the
    // pictures let go of stay resident.
    if (on) {
        mallopt(M_ARENA_MAX, 1);
        mallopt(M_MMAP_THRESHOLD, 256 * 1024);
    }
#endif
    make_ahead_on_ = on;
}

void TextureLibrary::add_source(ImageFactory factory, std::function<void()> let_go_of_scratch) {
    auto sources = std::make_shared<Sources>(*sources_);
    sources->push_back(std::move(factory));
    sources_ = std::move(sources);
    if (!let_go_of_scratch) return;
    const std::lock_guard lock(scratch_mutex_);
    scratch_releasers_.push_back(std::move(let_go_of_scratch));
}

void TextureLibrary::let_go_of_scratch() {
    const std::lock_guard lock(scratch_mutex_);
    for (const auto& release : scratch_releasers_) release();
}

std::shared_ptr<const Image> TextureLibrary::make(const Sources& sources, const std::string& name) {
    for (const ImageFactory& source : sources)
        if (auto img = source(name)) return img;
    return nullptr;
}

std::shared_ptr<const Image> TextureLibrary::make_now(const std::string& name) {
    auto img = make(*sources_, name);
    if (img && make_ahead_on_) made_when_asked_.push_back(name);
    return img;
}

void TextureLibrary::make_ahead(const std::string& name) {
    if (!make_ahead_on_ || cache_.count(name) || released_sizes_.count(name)) return;
    start_making(name);
}

void TextureLibrary::start_making(const std::string& name) {
    making_.start(name, [sources = sources_, name] { return make(*sources, name); });
}

bool TextureLibrary::ready_now(const std::string& name) {
    if (!make_ahead_on_ || cache_.count(name)) return true;
    if (making_.made(name)) {
        take_made_ahead(name);
        return true;
    }
    if (!making_.asked(name)) start_making(name);
    return false;
}

void TextureLibrary::take_made_ahead(const std::string& name) {
    bool made_here = false;
    auto made = making_.take(name, &made_here);
    if (!made || !*made) return;
    cache_[name] = std::move(*made);
    if (made_here) made_when_asked_.push_back(name);
}

void TextureLibrary::put(const std::string& name, std::shared_ptr<const Image> image) {
    take_made_ahead(name);  // so one made ahead cannot land over it later
    cache_[name] = std::move(image);
    ++generations_[name];
}

std::shared_ptr<const Image> TextureLibrary::get(const std::string& name) {
    take_made_ahead(name);
    if (auto it = cache_.find(name); it != cache_.end()) return it->second;
    if (auto img = make_now(name)) {
        cache_[name] = img;
        return img;
    }
    log_error("no picture named '" + name + "'");
    cache_[name] = placeholder();
    return cache_[name];
}

void TextureLibrary::add_sizes(SizeFactory sizes) { sizes_.push_back(std::move(sizes)); }

std::optional<Vec2> TextureLibrary::known_size(const std::string& name) const {
    if (!make_ahead_on_) return std::nullopt;
    for (const SizeFactory& sizes : sizes_)
        if (std::optional<Vec2> size = sizes(name)) return size;
    return std::nullopt;
}

bool TextureLibrary::has(const std::string& name) {
    if (!cache_.count(name) && known_size(name)) return true;
    take_made_ahead(name);
    if (cache_.count(name)) return cache_[name] != placeholder();
    if (released_sizes_.count(name)) return true;
    if (auto img = make_now(name)) {
        cache_[name] = img;
        return true;
    }
    return false;
}

Vec2 TextureLibrary::size_of(const std::string& name) {
    if (!cache_.count(name) && !released_sizes_.count(name))
        if (std::optional<Vec2> size = known_size(name)) return *size;
    take_made_ahead(name);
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

void TextureLibrary::keep_only(const std::vector<std::string>& names) {
    // Without making ahead (the tests, the headless runner) every picture is kept as made.
    if (!make_ahead_on_) return;
    const std::set<std::string> keep(names.begin(), names.end());
    const auto let_go = [&](const std::string& name) {
        return !keep.count(name) && !generations_.count(name);
    };
    const size_t before = cache_.size() + released_sizes_.size();
    std::erase_if(cache_, [&](const auto& entry) { return let_go(entry.first); });
    std::erase_if(released_sizes_, [&](const auto& entry) { return let_go(entry.first); });
    bool dropped = cache_.size() + released_sizes_.size() != before;
    for (const std::string& name : making_.names())
        if (let_go(name)) {
            making_.drop(name);
            dropped = true;
        }
    if (dropped) ++let_go_count_;
}

void TextureLibrary::let_go_unasked(const std::vector<std::string>& names) {
    for (const std::string& name : names) making_.drop(name);
}

bool TextureLibrary::holds(const std::string& name) const {
    return cache_.count(name) || released_sizes_.count(name) || generations_.count(name) ||
           making_.asked(name);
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
