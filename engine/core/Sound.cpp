#include "engine/core/Sound.hpp"

#include "engine/core/Log.hpp"

namespace engine {

SoundLibrary::~SoundLibrary() {
    // A sound still being made is waited for: its worker reads the sources it was given.
    for (auto& [name, making] : making_)
        if (making.valid()) making.wait();
}

void SoundLibrary::add_source(SoundFactory factory) { sources_.push_back(std::move(factory)); }

std::shared_ptr<const SoundBuffer> SoundLibrary::make(const std::vector<SoundFactory>& sources,
                                                      const std::string& name) {
    for (const SoundFactory& source : sources)
        if (auto s = source(name)) return s;
    return nullptr;
}

void SoundLibrary::make_ahead(const std::string& name) {
    if (!make_ahead_on_ || cache_.count(name) || making_.count(name)) return;
    // The worker has its own copy of the sources, so a source added meanwhile is no race.
    making_.emplace(
        name, std::async(std::launch::async, [sources = sources_, name] { return make(sources, name); }));
}

void SoundLibrary::take_made_ahead(const std::string& name) {
    auto it = making_.find(name);
    if (it == making_.end()) return;
    std::shared_ptr<const SoundBuffer> made = it->second.get();
    making_.erase(it);
    if (made) cache_[name] = std::move(made);
}

void SoundLibrary::put(const std::string& name, std::shared_ptr<const SoundBuffer> sound) {
    take_made_ahead(name);
    cache_[name] = std::move(sound);
}

std::shared_ptr<const SoundBuffer> SoundLibrary::get(const std::string& name) {
    take_made_ahead(name);
    if (auto it = cache_.find(name); it != cache_.end()) return it->second;
    if (auto s = make(sources_, name)) {
        cache_[name] = s;
        return s;
    }
    log_error("no sound named '" + name + "'");
    auto silence = std::make_shared<SoundBuffer>();
    silence->samples.assign(SAMPLE_RATE / 10, 0.0f);
    cache_[name] = silence;
    return silence;
}

bool SoundLibrary::has(const std::string& name) {
    take_made_ahead(name);
    if (cache_.count(name)) return true;
    if (auto s = make(sources_, name)) {
        cache_[name] = s;
        return true;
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
