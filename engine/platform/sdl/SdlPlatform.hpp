// The real platform: one resizable window titled "Doorwatch" showing the 1920x1080 view at any
// size (letterboxed), drawing through SDL's renderer (hardware when there is one, otherwise
// software), text through SDL_ttf, sound through SDL_mixer, and the OS services. Make the guards
// of SdlGuards.hpp first; they must outlive the platform.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Image.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/platform/sdl/SdlAudio.hpp"
#include "engine/platform/sdl/SdlDisplay.hpp"
#include "engine/platform/sdl/SdlRenderer.hpp"

struct SDL_Window;
struct SDL_Renderer;

namespace engine {

class SdlEventConverter;

struct SdlOptions {
    // Software rendering (also forced by DOORWATCH_SOFTWARE_RENDERER=1).
    bool software_renderer = false;
    // A 1920x1080 window that ignores the game's window requests (smoke test, benchmarks).
    bool fixed_window = false;
    bool hidden = false;
    bool vsync = true;
    // Every item drawn the long way, with no part skipped or copied ahead (tests of the look).
    bool plain_drawing = false;
};

class SdlPlatform final : public Platform {
public:
    // Throws with SDL's message when no window or renderer can be made, or a font is missing.
    SdlPlatform(const SdlOptions& options, const MixerAudio& mixer);
    ~SdlPlatform() override;
    SdlPlatform(const SdlPlatform&) = delete;
    SdlPlatform& operator=(const SdlPlatform&) = delete;

    Display& display() override { return *display_; }
    AudioOut& audio() override { return audio_; }
    bool poll_events(std::vector<InputEvent>& out) override;
    void present(const DrawList& list, TextureLibrary& textures) override;
    void set_pointer_visible(bool visible) override;
    void warp_pointer(Vec2 view_position) override;
    void set_text_input(bool on) override;
    bool open_url(const std::string& url) override;
    std::string os_name() const override;
    std::unique_ptr<HttpClient> make_http_client() override;

    // The next presented frame is also kept as a picture (the view as drawn, without bars).
    void capture_next_frame() { capture_ = true; }
    std::optional<Image> take_capture() { return std::exchange(captured_, std::nullopt); }
    // True when presenting waits for the screen's refresh (otherwise the loop must pace itself).
    bool has_vsync() const { return vsync_; }
    bool software() const { return software_; }
    std::string renderer_name() const;
    SdlRenderer& renderer() { return *renderer_; }
    SDL_Window* window() const { return window_.get(); }

    // The loop's clock and sleep (SDL's high-resolution counter), so main needs no SDL of its own.
    static double clock_seconds();
    static void sleep_seconds(double seconds);

private:
    struct WindowDeleter {
        void operator()(SDL_Window* w) const;
    };
    struct RendererDeleter {
        void operator()(SDL_Renderer* r) const;
    };
    void read_frame();

    // Declared in the order they are made, so they are destroyed window last.
    std::unique_ptr<SDL_Window, WindowDeleter> window_;
    std::unique_ptr<SDL_Renderer, RendererDeleter> sdl_renderer_;
    std::unique_ptr<SdlDisplay> display_;
    std::unique_ptr<SdlRenderer> renderer_;
    SdlAudio audio_;
    std::unique_ptr<SdlEventConverter> events_;
    bool vsync_ = false;
    bool software_ = false;
    bool capture_ = false;
    std::optional<Image> captured_;
};

}  // namespace engine
