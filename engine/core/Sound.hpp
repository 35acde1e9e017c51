// Sample buffers made by our synthesiser, and the named library that caches them.
#pragma once

#include <functional>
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
// one log line.
class SoundLibrary final {
public:
    void add_source(SoundFactory factory);
    void put(const std::string& name, std::shared_ptr<const SoundBuffer> sound);
    std::shared_ptr<const SoundBuffer> get(const std::string& name);
    bool has(const std::string& name);
    double duration(const std::string& name) { return get(name)->duration(); }
    // The samples the library holds, in bytes.
    size_t cached_bytes() const;

private:
    std::vector<SoundFactory> sources_;
    std::map<std::string, std::shared_ptr<const SoundBuffer>> cache_;
};

}  // namespace engine
