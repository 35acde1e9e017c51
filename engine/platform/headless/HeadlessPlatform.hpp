// The null platform: no window, no sound device. A frame is whatever the caller steps; audio
// plays nothing; the display is a fake set of screens; opened addresses and pointer moves are
// recorded for tests and tools.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/Platform.hpp"

namespace engine {

class HeadlessDisplay final : public Display {
public:
    explicit HeadlessDisplay(std::vector<ScreenInfo> screens = {{{0, 0}, {1920, 1080}}});
    WindowMode window_mode() const override { return mode_; }
    void set_window_mode(WindowMode mode) override { mode_ = mode; }
    Vec2 window_size() const override { return mode_ == WindowMode::Fullscreen ? screen_size() : size_; }
    void set_window_size(Vec2 size) override { size_ = size; }
    Vec2 window_position() const override { return position_; }
    void set_window_position(Vec2 p) override { position_ = p; }
    int screen_count() const override { return static_cast<int>(screens_.size()); }
    int current_screen() const override { return current_; }
    void set_current_screen(int s) override {
        if (s >= 0 && s < screen_count()) current_ = s;
    }
    ScreenInfo screen(int i) const override { return screens_.at(static_cast<size_t>(i)); }
    void set_screens(std::vector<ScreenInfo> screens) {
        screens_ = std::move(screens);
        current_ = 0;
    }

private:
    std::vector<ScreenInfo> screens_;
    int current_ = 0;
    WindowMode mode_ = WindowMode::Windowed;
    Vec2 size_{1920, 1080};
    Vec2 position_{0, 0};
};

// Remembers what would be heard, so tests can check which sounds started.
class HeadlessAudio final : public AudioOut {
public:
    struct Voice {
        int id;
        std::shared_ptr<const SoundBuffer> sound;
        double volume;
        bool loop, paused, stopped;
    };
    int play(const std::shared_ptr<const SoundBuffer>& sound, double volume, bool loop) override;
    void stop(int voice) override;
    void set_volume(int voice, double volume) override;
    void set_paused(int voice, bool paused) override;
    const std::vector<Voice>& voices() const { return voices_; }
    size_t active_count() const;

private:
    Voice* find(int id);
    std::vector<Voice> voices_;
    int next_ = 1;
};

class HeadlessPlatform final : public Platform {
public:
    HeadlessPlatform();
    Display& display() override { return display_; }
    HeadlessDisplay& headless_display() { return display_; }
    AudioOut& audio() override { return audio_; }
    HeadlessAudio& headless_audio() { return audio_; }
    bool poll_events(std::vector<InputEvent>& out) override;
    void present(const DrawList& list, TextureLibrary& textures) override;
    void set_pointer_visible(bool visible) override { pointer_visible = visible; }
    void warp_pointer(Vec2 p) override { warps.push_back(p); }
    void set_text_input(bool on) override { text_input = on; }
    bool open_url(const std::string& url) override;
    std::string os_name() const override { return os; }
    std::unique_ptr<HttpClient> make_http_client() override;

    // What tests inspect or set.
    std::vector<InputEvent> queued_events;
    std::vector<std::string> opened_urls;
    std::vector<Vec2> warps;
    bool pointer_visible = true;
    bool text_input = false;
    std::string os = "Linux";
    DrawList last_frame;
    int frames_presented = 0;
    // Makes the web clients; by default a client whose every request fails to connect.
    std::function<std::unique_ptr<HttpClient>()> http_factory;

private:
    HeadlessDisplay display_;
    HeadlessAudio audio_;
};

// A web client that answers from a script: each request gets the next response after `delay` polls.
class ScriptedHttpClient final : public HttpClient {
public:
    explicit ScriptedHttpClient(HttpResponse answer, int delay_polls = 0)
        : answer_(std::move(answer)), delay_(delay_polls) {}
    bool start(const std::string& url, const HttpOptions& options) override;
    std::optional<HttpResponse> poll() override;
    bool busy() const override { return busy_; }
    void cancel() override { busy_ = false; }
    std::vector<std::string> requested;

private:
    HttpResponse answer_;
    int delay_;
    int waited_ = 0;
    bool busy_ = false;
};

}  // namespace engine
