// Where a window of a given size sits on a screen: centred, whole pixels, never off the top-left.
#pragma once

#include "engine/core/Math.hpp"

namespace game {

// (0, 0) when the window fills the screen exactly.
engine::Vec2 centred_window_position(engine::Vec2 screen, engine::Vec2 window);
// The window of a `window_size` setting 0..2 (960x540, 1280x720, 1920x1080).
engine::Vec2 window_size_of(int window_size);

}  // namespace game
