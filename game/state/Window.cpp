// Applying the window setting to the real window.
#include "engine/platform/Platform.hpp"
#include "game/state/Global.hpp"
#include "game/state/WindowPlacement.hpp"

namespace game {

// Each side is halved before subtracting: a 1280x720 window on a 1366x768 screen lands at 683 -
// 640 = 43 and 384 - 360 = 24.
engine::Vec2 centred_window_position(engine::Vec2 screen, engine::Vec2 window) {
    if (screen == window) return {0, 0};
    // Whole-number halves, as the desktop counts pixels; never off the top-left of the screen.
    const auto half = [](double v) { return static_cast<double>(static_cast<long long>(v) / 2); };
    const double x = half(screen.x) - half(window.x);
    const double y = half(screen.y) - half(window.y);
    return {x < 0 ? 0 : x, y < 0 ? 0 : y};
}

engine::Vec2 window_size_of(int window_size) {
    switch (window_size) {
        case 0:
            return Global::SIZE_960X540;
        case 1:
            return Global::SIZE_1280X720;
        // 2 lands here, and so does every value without a case of its own.
        default:
            return Global::SIZE_1920X1080;
    }
}

// Reports what the display really shows; the stored setting answers only while there is no tree.
// -1 means a windowed size that matches none of the three.
int Global::shown_window_size() const {
    if (!tree()) return window_size;
    const engine::Display& display = tree()->platform().display();
    // Tested before the sizes, since a fullscreen window of 1920x1080 could otherwise count as 2.
    if (display.window_mode() == engine::WindowMode::Fullscreen) return 3;
    for (int i = 0; i <= 2; ++i)
        if (display.window_size() == window_size_of(i)) return i;
    return -1;
}

void Global::apply_window_size() {
    if (!tree()) return;
    engine::Display& display = tree()->platform().display();
    // Read before anything changes, so the last line can put the window back on the screen it
    // started from.
    const int screen = display.current_screen();
    const engine::Vec2 screen_size = display.screen_size();
    if (window_size == 3) {
        display.set_window_mode(engine::WindowMode::Fullscreen);
    } else if (window_size >= 0 && window_size <= 2) {
        display.set_window_mode(engine::WindowMode::Windowed);
        const engine::Vec2 size = window_size_of(window_size);
        display.set_window_size(size);
        display.set_window_position(centred_window_position(screen_size, size));
    }
    display.set_current_screen(screen);
}

}  // namespace game
