#include "engine/core/Sound.hpp"

#include "engine/core/Log.hpp"

namespace engine {

void SoundLibrary::add_source(SoundFactory factory) { sources_.push_back(std::move(factory)); }

void SoundLibrary::put(const std::string& name, std::shared_ptr<const SoundBuffer> sound) {
    cache_[name] = std::move(sound);
}

std::shared_ptr<const SoundBuffer> SoundLibrary::get(const std::string& name) {
    if (auto it = cache_.find(name); it != cache_.end()) return it->second;
    for (const SoundFactory& source : sources_) {
        if (auto s = source(name)) {
            cache_[name] = s;
            return s;
        }
    }
    log_error("no sound named '" + name + "'");
    auto silence = std::make_shared<SoundBuffer>();
    silence->samples.assign(SAMPLE_RATE / 10, 0.0f);
    cache_[name] = silence;
    return silence;
}

bool SoundLibrary::has(const std::string& name) {
    if (cache_.count(name)) return true;
    for (const SoundFactory& source : sources_) {
        if (auto s = source(name)) {
            cache_[name] = s;
            return true;
        }
    }
    return false;
}

size_t SoundLibrary::cached_bytes() const {
    size_t bytes = 0;
    for (const auto& [name, sound] : cache_)
        if (sound) bytes += sound->samples.size() * sizeof(float);
    return bytes;
}

}  // namespace engine
