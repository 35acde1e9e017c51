/*
 * Carries out the engine's window requests and queries through SDL, which works in desktop
 * coordinates. Size, mode, position and screen are not kept here: each query asks SDL again.
 * Positions are relative to the screen the window is on, so reading or setting one first looks up
 * that screen's origin. Each setter consults ignored(), which turns it into a no-op on a fixed
 * display.
 */
#include "engine/platform/sdl/SdlDisplay.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/core/Log.hpp"

namespace engine {
namespace {

int px(double v) { return static_cast<int>(std::lround(v)); }

}  // namespace

// True tells the calling setter to return at once. The setters share one flag, so only the first
// refused request is logged, whatever its kind.
bool SdlDisplay::ignored(const char* what) {
    if (!fixed_) return false;
    if (!told_ignored_) log_info(std::string("the window is fixed for this run; ignoring ") + what);
    told_ignored_ = true;
    return true;
}

WindowMode SdlDisplay::window_mode() const {
    // SDL's desktop full-screen value includes this bit, so both kinds of full screen count.
    return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0 ? WindowMode::Fullscreen
                                                                      : WindowMode::Windowed;
}

void SdlDisplay::set_window_mode(WindowMode mode) {
    if (ignored("a window mode change") || mode == window_mode()) return;
    if (SDL_SetWindowFullscreen(window_,
                                mode == WindowMode::Fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
        log_error(std::string("cannot change the window mode: ") + SDL_GetError());
}

Vec2 SdlDisplay::window_size() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return {static_cast<double>(w), static_cast<double>(h)};
}

void SdlDisplay::set_window_size(Vec2 size) {
    if (ignored("a window size change")) return;
    // A size that rounds to 0 or below becomes 1, as SDL rejects such sizes.
    SDL_SetWindowSize(window_, std::max(1, px(size.x)), std::max(1, px(size.y)));
}

Vec2 SdlDisplay::window_position() const {
    int x = 0, y = 0;
    SDL_GetWindowPosition(window_, &x, &y);
    // A window at desktop x 2020 on a screen starting at 1920 reports 100.
    const ScreenInfo s = screen(current_screen());
    return Vec2{static_cast<double>(x), static_cast<double>(y)} - s.position;
}

void SdlDisplay::set_window_position(Vec2 position) {
    if (ignored("a window move")) return;
    const Vec2 p = screen(current_screen()).position + position;
    SDL_SetWindowPosition(window_, px(p.x), px(p.y));
}

int SdlDisplay::screen_count() const { return std::max(1, SDL_GetNumVideoDisplays()); }

int SdlDisplay::current_screen() const { return std::max(0, SDL_GetWindowDisplayIndex(window_)); }

void SdlDisplay::set_current_screen(int index) {
    // ignored() comes last, so a request that would change nothing is not logged.
    if (index < 0 || index >= screen_count() || index == current_screen() || ignored("a screen change"))
        return;
    const Vec2 relative = window_position();
    // A full-screen window cannot be moved; leave full screen, move, and go back.
    const bool full = window_mode() == WindowMode::Fullscreen;
    if (full) SDL_SetWindowFullscreen(window_, 0);
    const ScreenInfo target = screen(index);
    // Read after leaving full screen, so the clamp below works with the windowed size.
    const Vec2 size = window_size();
    // An 800-wide window at relative x 700 lands at 480 on a 1280-wide screen. The inner max keeps
    // the upper bound from going negative, so an oversized window starts at the screen's edge.
    const Vec2 p = target.position + Vec2{std::clamp(relative.x, 0.0, std::max(0.0, target.size.x - size.x)),
                                          std::clamp(relative.y, 0.0, std::max(0.0, target.size.y - size.y))};
    SDL_SetWindowPosition(window_, px(p.x), px(p.y));
    if (full) SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
}

ScreenInfo SdlDisplay::screen(int index) const {
    SDL_Rect r{};
    if (SDL_GetDisplayBounds(index, &r) != 0)
        throw std::out_of_range("no screen " + std::to_string(index) + ": " + SDL_GetError());
    return {{static_cast<double>(r.x), static_cast<double>(r.y)},
            {static_cast<double>(r.w), static_cast<double>(r.h)}};
}

}  // namespace engine
