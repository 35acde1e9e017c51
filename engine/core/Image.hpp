// Pixel buffers made by our own code (the art kit), and the named library that caches them.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/MakeAhead.hpp"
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
// Something that knows the size of the picture of a given name before it is drawn, or nothing.
using SizeFactory = std::function<std::optional<Vec2>(const std::string& name)>;

// Pictures by name, each made on first use and then kept. Sources are asked in the order they were
// added; the first that answers wins. A name no source knows gives a visible placeholder and one log
// line, so a missing picture never crashes a scene. A picture a scene will show can be made ahead
// on worker threads (a loading screen, a visitor on its way), so the first frame that shows it
// does not wait; the sources must then be safe to call from another thread. Making ahead is off
// unless switched on (the tests and the headless runner make every picture when first asked).
class TextureLibrary final {
public:
    TextureLibrary() = default;
    TextureLibrary(const TextureLibrary&) = delete;
    TextureLibrary& operator=(const TextureLibrary&) = delete;

    // `let_go_of_scratch`, when given, runs on a worker thread each time it has nothing more to
    // make: a source that keeps per-thread scratch while it makes a batch (a visitor's photos)
    // lets go of it there, so it is not held until the next batch.
    void add_source(ImageFactory factory, std::function<void()> let_go_of_scratch = {});
    void set_make_ahead(bool on);
    // With making ahead on, a picture whose size a source knows is not made just to learn its
    // size (a paper laid out while hidden), nor waited for while a worker makes it.
    void add_sizes(SizeFactory sizes);
    // Starts making the picture on a worker, when making ahead is on and it is not made yet.
    void make_ahead(const std::string& name);
    // True when the picture's pixels can be had at once: held, made ahead and done, or making
    // ahead is off (everything is made when asked). Otherwise a worker starts making it, even
    // one whose pixels were let go of, and this is false until it is done.
    bool ready_now(const std::string& name);
    // True while a picture asked for ahead is still being made.
    bool making_ahead() const { return making_.busy(); }
    // With making ahead on: the pictures that were not, and so were made when first asked for
    // (on the frame that wanted them), in that order.
    const std::vector<std::string>& made_when_asked() const { return made_when_asked_; }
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
    // Lets go of every picture a source made except those named (a scene opens, and the one
    // before is gone): its pixels, its size, one made ahead and not taken, so it is made ahead
    // again when a scene needs it. One a worker is still making is let go once it is done.
    // Pictures given with put() are kept, and everything is while making ahead is off.
    void keep_only(const std::vector<std::string>& names);
    // Lets go of those named that were made ahead and never asked for (nothing showed them).
    void let_go_unasked(const std::vector<std::string>& names);
    // Bumped whenever keep_only lets go of something, so a renderer knows to give back its
    // textures of what the library no longer holds.
    uint64_t let_go_count() const { return let_go_count_; }
    // The library has the picture, its pixels, their size or one being made: false once it was
    // let go of entirely (or for one never made).
    bool holds(const std::string& name) const;
    void clear_cache();
    size_t cached_count() const { return cache_.size(); }
    // The pixels the library holds, in bytes.
    size_t cached_bytes() const;

private:
    using Sources = std::vector<ImageFactory>;
    static std::shared_ptr<const Image> make(const Sources& sources, const std::string& name);
    // Made here and now, on the asking thread.
    std::shared_ptr<const Image> make_now(const std::string& name);
    void start_making(const std::string& name);  // on a worker
    // Moves a picture made ahead into the cache, waiting for it if a worker is making it.
    void take_made_ahead(const std::string& name);

    // A worker is given the sources as they were when asked: one added later is no race.
    std::shared_ptr<const Sources> sources_ = std::make_shared<Sources>();
    std::vector<SizeFactory> sizes_;
    std::optional<Vec2> known_size(const std::string& name) const;
    bool make_ahead_on_ = false;
    std::map<std::string, std::shared_ptr<const Image>> cache_;
    std::map<std::string, uint64_t> generations_;
    std::map<std::string, Vec2> released_sizes_;
    std::vector<std::string> made_when_asked_;
    uint64_t let_go_count_ = 0;
    std::mutex scratch_mutex_;
    std::vector<std::function<void()>> scratch_releasers_;
    void let_go_of_scratch();
    // Last, so its workers stop before anything they could hand back to is gone.
    MakeAhead<Image> making_{picture_workers(), [this] { let_go_of_scratch(); }};
    static unsigned picture_workers();
};

}  // namespace engine
