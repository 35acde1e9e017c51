// The real window and the screens it can be on. Full screen is the desktop's full screen (no mode
// change). A fixed display keeps the window as it was opened and ignores the game's requests
// (the smoke test and benchmarks need a known window whatever the saved settings say).
#pragma once

#include "engine/platform/Platform.hpp"

struct SDL_Window;

namespace engine {

class SdlDisplay final : public Display {
public:
    SdlDisplay(SDL_Window* window, bool fixed) : window_(window), fixed_(fixed) {}

    WindowMode window_mode() const override;
    void set_window_mode(WindowMode mode) override;
    Vec2 window_size() const override;
    void set_window_size(Vec2 size) override;
    Vec2 window_position() const override;
    void set_window_position(Vec2 position) override;
    int screen_count() const override;
    int current_screen() const override;
    // Moves the window to another screen at the same place relative to that screen.
    void set_current_screen(int screen) override;
    ScreenInfo screen(int index) const override;

private:
    bool ignored(const char* what);

    SDL_Window* window_;
    bool fixed_;
    bool told_ignored_ = false;
};

}  // namespace engine
