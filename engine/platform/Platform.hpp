// The platform under the engine: window and display, drawing, input events, audio, web and OS
// services. Two back ends: sdl/ (the real game) and headless/ (tests and tools). No platform type
// appears in these interfaces.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/DrawList.hpp"
#include "engine/core/Input.hpp"
#include "engine/core/Math.hpp"

namespace engine {

class TextureLibrary;
struct SoundBuffer;

enum class WindowMode { Windowed, Fullscreen };

struct ScreenInfo {
    Vec2 position;  // desktop coordinates of the screen's top-left corner
    Vec2 size;      // pixels
};

// The window and the screens it can be on. Sizes and positions are in desktop pixels.
class Display {
public:
    virtual ~Display() = default;
    virtual WindowMode window_mode() const = 0;
    virtual void set_window_mode(WindowMode mode) = 0;
    virtual Vec2 window_size() const = 0;
    virtual void set_window_size(Vec2 size) = 0;
    // Position relative to the current screen's top-left corner.
    virtual Vec2 window_position() const = 0;
    virtual void set_window_position(Vec2 position) = 0;
    virtual int screen_count() const = 0;
    virtual int current_screen() const = 0;
    virtual void set_current_screen(int screen) = 0;
    virtual ScreenInfo screen(int index) const = 0;
    Vec2 screen_size() const { return screen(current_screen()).size; }
};

// Plays sample buffers. The engine's AudioPlayer times the sound itself; this only makes it heard.
class AudioOut {
public:
    virtual ~AudioOut() = default;
    // Starts a sound; returns a voice id (0 when nothing could play). volume is linear gain.
    virtual int play(const std::shared_ptr<const SoundBuffer>& sound, double volume, bool loop) = 0;
    virtual void stop(int voice) = 0;
    virtual void set_volume(int voice, double volume) = 0;
    virtual void set_paused(int voice, bool paused) = 0;
};

// The outcome kinds of a web request.
enum class HttpResult {
    Success,
    ChunkedBodySizeMismatch,
    CantConnect,
    CantResolve,
    ConnectionError,
    TlsHandshakeError,
    NoResponse,
    BodySizeLimitExceeded,
    BodyDecompressFailed,
    RequestFailed,
    DownloadFileCantOpen,
    DownloadFileWriteError,
    RedirectLimitReached,
    Timeout,
};

struct HttpResponse {
    HttpResult result = HttpResult::RequestFailed;
    long status = 0;  // the HTTP status when a response came, otherwise 0
    std::string body;
};

struct HttpOptions {
    double timeout_seconds = 2.5;
    size_t body_limit = 64 * 1024;
    int max_redirects = 8;
};

// One request at a time, never blocking: start it, then poll() each frame until it answers.
class HttpClient {
public:
    virtual ~HttpClient() = default;
    // False when a request is already under way or the address is not http(s).
    virtual bool start(const std::string& url, const HttpOptions& options) = 0;
    virtual std::optional<HttpResponse> poll() = 0;
    virtual bool busy() const = 0;
    virtual void cancel() = 0;
};

class Platform {
public:
    virtual ~Platform() = default;
    virtual Display& display() = 0;
    virtual AudioOut& audio() = 0;
    // Appends this frame's input events; returns false when the player closed the window.
    virtual bool poll_events(std::vector<InputEvent>& out) = 0;
    // Draws one frame of view units (1920x1080) and shows it.
    virtual void present(const DrawList& list, TextureLibrary& textures) = 0;
    virtual void set_pointer_visible(bool visible) = 0;
    // Moves the system pointer to a point in view units.
    virtual void warp_pointer(Vec2 view_position) = 0;
    virtual void set_text_input(bool on) = 0;
    // Opens an http or https address in the system browser; anything else is refused (false).
    virtual bool open_url(const std::string& url) = 0;
    virtual std::string os_name() const = 0;
    virtual std::unique_ptr<HttpClient> make_http_client() = 0;
};

// Only http:// and https:// addresses with no spaces or control characters may leave the game.
bool is_safe_web_url(const std::string& url);

}  // namespace engine
