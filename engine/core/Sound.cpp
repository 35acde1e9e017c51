#include "engine/core/Sound.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.hpp"

namespace engine {

int16_t to_sample(float level) {
    if (!std::isfinite(level)) return 0;  // a fault in a synthesiser plays as silence, not noise
    // Rounded half away from zero as lround does, without its switch of the rounding mode (the
    // sum is exact in double).
    const double v = static_cast<double>(std::clamp(level, -1.0f, 1.0f) * 32767.0f);
    // The half is chosen without a branch: a sound's sign changes at no pattern a processor foresees.
    return static_cast<int16_t>(static_cast<int>(v + (v >= 0.0 ? 0.5 : -0.5)));
}

float to_level(int16_t sample) { return static_cast<float>(sample) / 32767.0f; }

SoundBuffer::SoundBuffer(const std::vector<float>& levels) : samples(levels.size()) {
    std::transform(levels.begin(), levels.end(), samples.begin(), to_sample);
}

std::vector<float> SoundBuffer::levels() const {
    std::vector<float> out(samples.size());
    std::transform(samples.begin(), samples.end(), out.begin(), to_level);
    return out;
}

void SoundLibrary::add_source(SoundFactory factory) {
    auto sources = std::make_shared<Sources>(*sources_);
    sources->push_back(std::move(factory));
    sources_ = std::move(sources);
}

std::shared_ptr<const SoundBuffer> SoundLibrary::make(const std::vector<SoundFactory>& sources,
                                                      const std::string& name) {
    for (const SoundFactory& source : sources)
        if (auto s = source(name)) return s;
    return nullptr;
}

void SoundLibrary::make_ahead(const std::string& name) {
    if (!make_ahead_on_ || cache_.count(name)) return;
    making_.start(name, [sources = sources_, name] { return make(*sources, name); });
}

void SoundLibrary::claim(const std::string& name) {
    ++claims_[name];
    make_ahead(name);
}

void SoundLibrary::unclaim(const std::string& name) {
    auto it = claims_.find(name);
    if (it == claims_.end() || --it->second > 0) return;
    claims_.erase(it);
    if (!let_go_on_ || given_.count(name)) return;
    cache_.erase(name);
    making_.drop(name);
}

void SoundLibrary::take_made_ahead(const std::string& name) {
    if (auto made = making_.take(name); made && *made) cache_[name] = std::move(*made);
}

void SoundLibrary::put(const std::string& name, std::shared_ptr<const SoundBuffer> sound) {
    take_made_ahead(name);
    cache_[name] = std::move(sound);
    given_[name] = true;
}

std::shared_ptr<const SoundBuffer> SoundLibrary::get(const std::string& name) {
    take_made_ahead(name);
    if (auto it = cache_.find(name); it != cache_.end()) return it->second;
    if (auto s = make(*sources_, name)) {
        cache_[name] = s;
        return s;
    }
    log_error("no sound named '" + name + "'");
    auto silence = std::make_shared<SoundBuffer>();
    silence->samples.assign(SAMPLE_RATE / 10, 0);
    cache_[name] = silence;
    return silence;
}

bool SoundLibrary::has(const std::string& name) {
    take_made_ahead(name);
    if (cache_.count(name)) return true;
    if (auto s = make(*sources_, name)) {
        cache_[name] = s;
        return true;
    }
    return false;
}

size_t SoundLibrary::cached_bytes() const {
    size_t bytes = 0;
    for (const auto& [name, sound] : cache_)
        if (sound) bytes += sound->samples.size() * sizeof(int16_t);
    return bytes;
}

}  // namespace engine
