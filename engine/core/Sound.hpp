// Sample buffers made by our synthesiser, and the named library that caches them.
#pragma once

#include <functional>
#include <future>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

constexpr int SAMPLE_RATE = 44100;

// Mono float samples in -1..1 at SAMPLE_RATE.
struct SoundBuffer {
    std::vector<float> samples;
    double duration() const { return static_cast<double>(samples.size()) / SAMPLE_RATE; }
};

using SoundFactory = std::function<std::shared_ptr<const SoundBuffer>(const std::string& name)>;

// Sounds by name, synthesised on first use and kept. A name no source knows gives a short silence and
// one log line. A sound that takes longer than a frame to make can be made ahead on a worker thread;
// asking for it then takes the finished samples, or waits for them. Making ahead is off unless
// switched on (the headless runner and the tests make every sound when it is first asked for).
class SoundLibrary final {
public:
    SoundLibrary() = default;
    SoundLibrary(const SoundLibrary&) = delete;
    SoundLibrary& operator=(const SoundLibrary&) = delete;
    ~SoundLibrary();

    void add_source(SoundFactory factory);
    void set_make_ahead(bool on) { make_ahead_on_ = on; }
    // Starts making the sound on a worker thread, when making ahead is on and it is not made yet.
    void make_ahead(const std::string& name);
    void put(const std::string& name, std::shared_ptr<const SoundBuffer> sound);
    std::shared_ptr<const SoundBuffer> get(const std::string& name);
    bool has(const std::string& name);
    double duration(const std::string& name) { return get(name)->duration(); }
    // The samples the library holds, in bytes.
    size_t cached_bytes() const;

private:
    // The sound from the first source that knows the name, or null.
    static std::shared_ptr<const SoundBuffer> make(const std::vector<SoundFactory>& sources,
                                                   const std::string& name);
    // Moves a sound made ahead into the cache, waiting for it if it is still being made.
    void take_made_ahead(const std::string& name);

    std::vector<SoundFactory> sources_;
    bool make_ahead_on_ = false;
    std::map<std::string, std::future<std::shared_ptr<const SoundBuffer>>> making_;
    std::map<std::string, std::shared_ptr<const SoundBuffer>> cache_;
};

}  // namespace engine
