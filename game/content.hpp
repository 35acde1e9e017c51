// All the game's pictures and sounds, made by our own code, installed into the engine's libraries.
#pragma once

#include "engine/core/Image.hpp"
#include "engine/core/Sound.hpp"

namespace game {

void install_content(engine::TextureLibrary& textures, engine::SoundLibrary& sounds);

}  // namespace game
