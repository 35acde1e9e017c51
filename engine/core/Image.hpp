// Pixel buffers made by our own code (the art kit), and the named library that caches them.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.hpp"

namespace engine {

// Straight-alpha RGBA, 8 bits a channel, rows top to bottom, bytes in R,G,B,A order.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;  // width * height * 4

    Image() = default;
    Image(int w, int h) : width(w), height(h), pixels(static_cast<size_t>(w) * h * 4, 0) {}
    bool empty() const { return width <= 0 || height <= 0; }
    uint8_t* at(int x, int y) { return &pixels[(static_cast<size_t>(y) * width + x) * 4]; }
    const uint8_t* at(int x, int y) const { return &pixels[(static_cast<size_t>(y) * width + x) * 4]; }
};

// Something that can draw the picture of a given name, or say it has none.
using ImageFactory = std::function<std::shared_ptr<const Image>(const std::string& name)>;

// Pictures by name, each made on first use and then kept. Sources are asked in the order they were
// added; the first that answers wins. A name no source knows gives a visible placeholder and one log
// line, so a missing picture never crashes a scene.
class TextureLibrary final {
public:
    void add_source(ImageFactory factory);
    // Registers one fixed picture under a name (tests, tools, generated text).
    void put(const std::string& name, std::shared_ptr<const Image> image);
    std::shared_ptr<const Image> get(const std::string& name);
    bool has(const std::string& name);
    Vec2 size_of(const std::string& name);
    // Bumped whenever a picture is replaced with put(), so a renderer knows to re-upload.
    uint64_t generation(const std::string& name) const;
    // Lets go of the pixels of a picture that a source made (a renderer has its own copy now):
    // its size stays known, and get() makes it again if it is asked for. Pictures given with
    // put() are kept, since nothing could make them again.
    void release_pixels(const std::string& name);
    void clear_cache();
    size_t cached_count() const { return cache_.size(); }
    // The pixels the library holds, in bytes.
    size_t cached_bytes() const;

private:
    std::vector<ImageFactory> sources_;
    std::map<std::string, std::shared_ptr<const Image>> cache_;
    std::map<std::string, uint64_t> generations_;
    std::map<std::string, Vec2> released_sizes_;
};

}  // namespace engine
