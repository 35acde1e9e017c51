#include "engine/core/Sound.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/core/Log.hpp"

namespace engine {

namespace {

// to_sample, in this file so a buffer's conversion runs it in line. It makes no comparison of
// floats, which the compiler would not run several at a time: the level's size is clipped as the
// bits of a float, which order as the sizes do, and the half is taken away from zero by its sign.
int16_t rounded_sample(float level) {
    const auto bits = std::bit_cast<std::uint32_t>(level);
    const std::uint32_t size = bits & 0x7fffffffu;
    constexpr std::uint32_t INFINITE = 0x7f800000u, FULL_SCALE = 0x3f800000u;  // the bits of inf and 1
    // A fault in a synthesiser (infinite or NaN) plays as silence, not noise.
    const std::uint32_t clipped = size >= INFINITE ? 0u : size > FULL_SCALE ? FULL_SCALE : size;
    const double v = static_cast<double>(std::bit_cast<float>((bits & 0x80000000u) | clipped) * 32767.0f);
    // Rounded half away from zero as lround does, without its switch of the rounding mode (the sum
    // is exact in double).
    return static_cast<int16_t>(static_cast<int>(v + std::copysign(0.5, v)));
}

#if defined(__SSE2__)
// rounded_sample for eight levels, step for step in the processor's lanes: the sizes clipped as
// bits, the product in floats, the half added in doubles and cut off as the conversion to int does.
__m128i rounded_samples(const float* levels) {
    const __m128i sign = _mm_set1_epi32(static_cast<int>(0x80000000u));
    const __m128i full_scale = _mm_set1_epi32(0x3f800000);
    const __m128d sign_of_double = _mm_set1_pd(-0.0), half = _mm_set1_pd(0.5);
    auto four = [&](const float* at) {
        const __m128i bits = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
        const __m128i size = _mm_andnot_si128(sign, bits);
        const __m128i infinite = _mm_cmpgt_epi32(size, _mm_set1_epi32(0x7f7fffff));
        const __m128i over = _mm_cmpgt_epi32(size, full_scale);
        const __m128i clipped = _mm_andnot_si128(
            infinite, _mm_or_si128(_mm_and_si128(over, full_scale), _mm_andnot_si128(over, size)));
        const __m128 level = _mm_mul_ps(_mm_castsi128_ps(_mm_or_si128(_mm_and_si128(bits, sign), clipped)),
                                        _mm_set1_ps(32767.0f));
        auto whole = [&](__m128d v) {
            return _mm_cvttpd_epi32(_mm_add_pd(v, _mm_or_pd(_mm_and_pd(v, sign_of_double), half)));
        };
        return _mm_unpacklo_epi64(whole(_mm_cvtps_pd(level)),
                                  whole(_mm_cvtps_pd(_mm_movehl_ps(level, level))));
    };
    return _mm_packs_epi32(four(levels), four(levels + 4));
}
#endif

}  // namespace

int16_t to_sample(float level) { return rounded_sample(level); }

float to_level(int16_t sample) { return static_cast<float>(sample) / 32767.0f; }

SoundBuffer::SoundBuffer(const std::vector<float>& levels) : samples(levels.size()) {
    // Eight levels at a time as one step of the processor's lanes (a sound is up to a million and a
    // half samples), then the rest one by one.
    constexpr std::size_t LANES = 8;
    std::size_t i = 0;
#if defined(__SSE2__)
    for (; i + LANES <= levels.size(); i += LANES)
        _mm_storeu_si128(reinterpret_cast<__m128i*>(&samples[i]), rounded_samples(&levels[i]));
#else
    for (; i + LANES <= levels.size(); i += LANES)
        for (std::size_t k = 0; k < LANES; ++k) samples[i + k] = rounded_sample(levels[i + k]);
#endif
    for (; i < levels.size(); ++i) samples[i] = rounded_sample(levels[i]);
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
