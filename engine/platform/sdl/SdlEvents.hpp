// The one place where SDL events become the engine's own input events. Positions arrive in view
// units (0..1920, 0..1080) whatever the window size: the renderer's logical size maps mouse and
// finger coordinates before we see them, letterbox bars included, so nothing else in the game
// ever converts a coordinate. Mouse and the first finger down are one pointer.
#pragma once

#include <SDL.h>

#include <string>
#include <vector>

#include "engine/core/Input.hpp"

namespace engine {

class SdlEventConverter final {
public:
    // Appends the engine events for one SDL event; returns false when the player closes the game.
    bool convert(const SDL_Event& event, std::vector<InputEvent>& out);
    Vec2 pointer() const { return pointer_; }

private:
    void move_to(Vec2 p, std::vector<InputEvent>& out);

    Vec2 pointer_;
    SDL_FingerID finger_ = 0;
    bool finger_down_ = false;
};

// The engine's name for a key: "Enter", "KeypadEnter", "Escape", "Backspace", "A".."Z", "0".."9",
// "Left", "Space", "F1"...; other keys by SDL's own name.
std::string key_name(SDL_Keycode key);

}  // namespace engine
