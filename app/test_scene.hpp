// A scene of the engine alone, for looking at the platform back end when the game has no first
// scene yet (or with --test-scene): moving, turning, tinted sprites, Latin and Chinese labels, a
// button that plays a tone made in code, a text field, and the pointer's position.
#pragma once

#include <memory>

#include "engine/core/Image.hpp"
#include "engine/core/Node.hpp"
#include "engine/core/Sound.hpp"

namespace app {

// Puts the scene's own pictures and tone into the libraries and builds the scene.
std::unique_ptr<engine::Node> make_test_scene(engine::TextureLibrary& textures, engine::SoundLibrary& sounds);

}  // namespace app
