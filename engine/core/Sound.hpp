// Sample buffers made by our synthesiser, and the named library that caches them.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/MakeAhead.hpp"

namespace engine {

constexpr int SAMPLE_RATE = 44100;

// Mono 16-bit samples at SAMPLE_RATE: half the memory of floats, and the mixer's own format, so a
// sound plays from these very samples. The synthesiser works in levels (-1..1) and hands them over.
struct SoundBuffer {
    std::vector<int16_t> samples;

    SoundBuffer() = default;
    // Levels past -1..1 are clipped.
    explicit SoundBuffer(const std::vector<float>& levels);
    std::vector<float> levels() const;
    double duration() const { return static_cast<double>(samples.size()) / SAMPLE_RATE; }
};

int16_t to_sample(float level);
float to_level(int16_t sample);

using SoundFactory = std::function<std::shared_ptr<const SoundBuffer>(const std::string& name)>;

// Sounds by name, synthesised on first use and kept. A name no source knows gives a short silence and
// one log line. A sound that takes longer than a frame to make can be made ahead on a worker thread;
// asking for it then takes the finished samples, or waits for them. A node that may play a sound
// claims it while it is in the tree: the claim starts making it ahead, and once the last claim on it
// ends (a visitor who has gone, a scene left) the sound can be let go, to be made again if it is
// wanted later. Making ahead and letting go are off unless switched on (the headless runner and the
// tests make every sound when it is first asked for and keep it).
class SoundLibrary final {
public:
    SoundLibrary() = default;
    SoundLibrary(const SoundLibrary&) = delete;
    SoundLibrary& operator=(const SoundLibrary&) = delete;

    void add_source(SoundFactory factory);
    void set_make_ahead(bool on) { make_ahead_on_ = on; }
    void set_let_go_unclaimed(bool on) { let_go_on_ = on; }
    // Starts making the sound on a worker thread, when making ahead is on and it is not made yet.
    void make_ahead(const std::string& name);
    // Something may play the sound from now on: it is made ahead.
    void claim(const std::string& name);
    // One claim ends; with letting go on, a sound a source made that no one claims any more is let
    // go (one still playing is held by the audio out until it ends). Sounds given with put() stay.
    void unclaim(const std::string& name);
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
    // Moves a sound made ahead into the cache, waiting for it if it is being made (one not
    // started yet is taken off the worker and made here, rather than waiting behind the others).
    void take_made_ahead(const std::string& name);

    using Sources = std::vector<SoundFactory>;
    // The worker is given the sources as they were when asked: one added later is no race.
    std::shared_ptr<const Sources> sources_ = std::make_shared<Sources>();
    bool make_ahead_on_ = false;
    bool let_go_on_ = false;
    std::map<std::string, int> claims_;
    std::map<std::string, bool> given_;  // sounds put() in, which nothing could make again
    std::map<std::string, std::shared_ptr<const SoundBuffer>> cache_;
    // One worker makes every sound asked for ahead, in the order asked.
    MakeAhead<SoundBuffer> making_{1};
};

}  // namespace engine
