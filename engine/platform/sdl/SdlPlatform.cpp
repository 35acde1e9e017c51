#include "engine/platform/sdl/SdlPlatform.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>

#include "engine/core/Environment.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/SceneTree.hpp"
#include "engine/platform/curl/CurlHttpClient.hpp"
#include "engine/platform/sdl/SdlEvents.hpp"
#include "engine/storage/TypedFile.hpp"

namespace engine {
namespace {

[[noreturn]] void fail(const std::string& what) { throw std::runtime_error(what + ": " + SDL_GetError()); }

bool software_forced() { return environment_setting("DOORWATCH_SOFTWARE_RENDERER") == "1"; }

// The window opens at the view's size when the screen has room, otherwise at the largest 16:9
// size that leaves a margin; the game's own settings resize it afterwards.
SDL_Point first_window_size(bool fixed) {
    if (fixed) return {static_cast<int>(VIEW_WIDTH), static_cast<int>(VIEW_HEIGHT)};
    SDL_Rect usable{0, 0, static_cast<int>(VIEW_WIDTH), static_cast<int>(VIEW_HEIGHT)};
    SDL_GetDisplayUsableBounds(0, &usable);
    if (usable.w >= VIEW_WIDTH && usable.h >= VIEW_HEIGHT)
        return {static_cast<int>(VIEW_WIDTH), static_cast<int>(VIEW_HEIGHT)};
    const double k = std::min(usable.w * 0.9 / VIEW_WIDTH, usable.h * 0.9 / VIEW_HEIGHT);
    return {std::max(320, static_cast<int>(VIEW_WIDTH * k)),
            std::max(180, static_cast<int>(VIEW_HEIGHT * k))};
}

}  // namespace

SdlPlatform::SdlPlatform(const SdlOptions& options, const MixerAudio& mixer)
    : audio_(mixer.is_open()), events_(std::make_unique<SdlEventConverter>()) {
    // SDL makes the folder when asked for it, so it is not asked when tests and tools name their own.
    if (!environment_setting("DOORWATCH_DATA_DIR")) {
        if (char* pref = SDL_GetPrefPath("Doorwatch", "Doorwatch")) {
            set_platform_data_dir(pref);
            SDL_free(pref);
        } else {
            log_error(std::string("no per-user data folder: ") + SDL_GetError());
        }
    }
    const GameFonts fonts = find_game_fonts();

    const SDL_Point size = first_window_size(options.fixed_window);
    Uint32 flags = SDL_WINDOW_RESIZABLE | (options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
    window_.reset(
        SDL_CreateWindow("Doorwatch", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags));
    if (!window_) fail("cannot open the window");

    software_ = options.software_renderer || software_forced();
    if (!software_) {
        sdl_renderer_.reset(SDL_CreateRenderer(
            window(), -1, SDL_RENDERER_ACCELERATED | (options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0)));
        if (!sdl_renderer_)
            log_info(std::string("no hardware renderer, drawing in software: ") + SDL_GetError());
    }
    if (!sdl_renderer_) {
        software_ = true;
        // Drawn in software, the frame goes straight to the window: shown through a texture of an
        // OpenGL context instead (SDL's default on some systems), it costs more time and memory
        // than drawing it did.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        sdl_renderer_.reset(SDL_CreateRenderer(window(), -1, SDL_RENDERER_SOFTWARE));
    }
    if (!sdl_renderer_) fail("cannot make a renderer");
    SDL_Renderer* r = sdl_renderer_.get();
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(r, &info);
    // The software renderer reports vsync but never waits for the screen.
    vsync_ = !software_ && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    log_info(std::string("drawing with SDL's ") + (info.name ? info.name : "?") + " renderer" +
             (vsync_ ? " (vsync)" : ""));
    // Every window size shows the same 1920x1080 view, with bars where the shape differs.
    SDL_RenderSetLogicalSize(r, static_cast<int>(VIEW_WIDTH), static_cast<int>(VIEW_HEIGHT));
    SDL_RenderSetIntegerScale(r, SDL_FALSE);

    display_ = std::make_unique<SdlDisplay>(window(), options.fixed_window);
    renderer_ = std::make_unique<SdlRenderer>(r, fonts, options.plain_drawing);
    // SDL starts text input with the video; the game turns it on only while a text field has focus.
    SDL_StopTextInput();
}

void SdlPlatform::WindowDeleter::operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
void SdlPlatform::RendererDeleter::operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }

// The textures go before the renderer that made them, and the renderer before its window.
SdlPlatform::~SdlPlatform() { renderer_.reset(); }

std::string SdlPlatform::renderer_name() const {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(sdl_renderer_.get(), &info);
    return info.name ? info.name : "";
}

bool SdlPlatform::poll_events(std::vector<InputEvent>& out) {
    bool open = true;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_EXPOSED)
            renderer_->show_whole_next();
        if (!events_->convert(e, out)) open = false;
    }
    return open;
}

void SdlPlatform::read_frame() {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(sdl_renderer_.get(), &w, &h);
    SDL_Rect viewport{};
    SDL_RenderGetViewport(sdl_renderer_.get(), &viewport);
    float sx = 1, sy = 1;
    SDL_RenderGetScale(sdl_renderer_.get(), &sx, &sy);
    // SDL reads the letterboxed view in output pixels; the buffer has room for the whole output,
    // so a rounding difference in the view's size can never overrun it.
    const int vw = std::clamp(static_cast<int>(viewport.w * sx), 1, std::max(1, w));
    const int vh = std::clamp(static_cast<int>(viewport.h * sy), 1, std::max(1, h));
    std::vector<uint8_t> buffer(static_cast<size_t>(std::max(1, w)) * static_cast<size_t>(std::max(1, h)) *
                                4);
    const int pitch = std::max(1, w) * 4;
    if (SDL_RenderReadPixels(sdl_renderer_.get(), nullptr, SDL_PIXELFORMAT_RGBA32, buffer.data(), pitch) !=
        0) {
        log_error(std::string("cannot read the frame: ") + SDL_GetError());
        return;
    }
    Image image(vw, vh);
    for (int y = 0; y < vh; ++y) {
        std::memcpy(image.at(0, y), buffer.data() + static_cast<size_t>(y) * static_cast<size_t>(pitch),
                    static_cast<size_t>(vw) * 4);
        for (int x = 0; x < vw; ++x) image.at(x, y)[3] = 255;  // the screen is opaque
    }
    captured_ = std::move(image);
}

void SdlPlatform::present(const DrawList& list, TextureLibrary& textures) {
    renderer_->draw(list, textures);
    if (capture_) {
        capture_ = false;
        read_frame();
    }
    renderer_->present();
}

void SdlPlatform::set_pointer_visible(bool visible) { SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE); }

void SdlPlatform::warp_pointer(Vec2 view_position) {
    int x = 0, y = 0;
    SDL_RenderLogicalToWindow(sdl_renderer_.get(), static_cast<float>(view_position.x),
                              static_cast<float>(view_position.y), &x, &y);
    SDL_WarpMouseInWindow(window(), x, y);
}

void SdlPlatform::set_text_input(bool on) {
    if (on)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

bool SdlPlatform::open_url(const std::string& url) {
    if (!is_safe_web_url(url)) {
        log_error("refused to open a web address that is not plain http or https");
        return false;
    }
    if (SDL_OpenURL(url.c_str()) != 0) {
        log_error(std::string("cannot open the web address: ") + SDL_GetError());
        return false;
    }
    return true;
}

double SdlPlatform::clock_seconds() {
    return static_cast<double>(SDL_GetPerformanceCounter()) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

void SdlPlatform::sleep_seconds(double seconds) {
    if (seconds > 0) SDL_Delay(static_cast<Uint32>(seconds * 1000.0));
}

std::string SdlPlatform::os_name() const { return SDL_GetPlatform(); }

std::unique_ptr<HttpClient> SdlPlatform::make_http_client() { return make_curl_http_client(); }

}  // namespace engine
