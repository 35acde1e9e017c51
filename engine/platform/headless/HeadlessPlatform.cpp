/*
 * Keeps in memory what a real platform would show, play or open, so a caller can step frames and
 * inspect the results. Queued events are handed over once, and each presented frame replaces the
 * last. A scripted web client goes from start() through its waiting polls to one answer, then is
 * free for the next request.
 */
#include "engine/platform/headless/HeadlessPlatform.hpp"

#include <algorithm>

namespace engine {

HeadlessDisplay::HeadlessDisplay(std::vector<ScreenInfo> screens) : screens_(std::move(screens)) {}

int HeadlessAudio::play(const std::shared_ptr<const SoundBuffer>& sound, double volume, bool loop) {
    // Ids count up from 1, so none is 0, the value that means nothing could play.
    voices_.push_back({next_, sound, volume, loop, false, false});
    return next_++;
}

HeadlessAudio::Voice* HeadlessAudio::find(int id) {
    for (auto& v : voices_)
        if (v.id == id) return &v;
    return nullptr;
}

void HeadlessAudio::stop(int voice) {
    // The voice is only marked, not erased, so voices() still lists it; an unknown id does
    // nothing.
    if (auto* v = find(voice)) v->stopped = true;
}

void HeadlessAudio::set_volume(int voice, double volume) {
    if (auto* v = find(voice)) v->volume = volume;
}

void HeadlessAudio::set_paused(int voice, bool paused) {
    if (auto* v = find(voice)) v->paused = paused;
}

size_t HeadlessAudio::active_count() const {
    return static_cast<size_t>(
        std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return !v.stopped; }));
}

HeadlessPlatform::HeadlessPlatform() {
    http_factory = [] {
        HttpResponse r;
        r.result = HttpResult::CantConnect;
        return std::make_unique<ScriptedHttpClient>(r);
    };
}

bool HeadlessPlatform::poll_events(std::vector<InputEvent>& out) {
    for (auto& e : queued_events) out.push_back(e);
    queued_events.clear();
    return true;
}

void HeadlessPlatform::present(const DrawList& list, TextureLibrary&) {
    last_frame = list;
    ++frames_presented;
}

bool HeadlessPlatform::open_url(const std::string& url) {
    // A refused address is not recorded.
    if (!is_safe_web_url(url)) return false;
    opened_urls.push_back(url);
    return true;
}

std::unique_ptr<HttpClient> HeadlessPlatform::make_http_client() {
    return http_factory ? http_factory() : nullptr;
}

bool ScriptedHttpClient::start(const std::string& url, const HttpOptions&) {
    if (busy_ || !is_safe_web_url(url)) return false;
    requested.push_back(url);
    busy_ = true;
    waited_ = 0;
    return true;
}

std::optional<HttpResponse> ScriptedHttpClient::poll() {
    if (!busy_) return std::nullopt;
    // With a delay of 2, the polls that see waited_ at 0 and 1 return nothing and the third
    // answers.
    if (waited_++ < delay_) return std::nullopt;
    busy_ = false;
    return answer_;
}

}  // namespace engine
