// All the game's pictures and sounds, made by our own code, installed into the engine's libraries.
#pragma once

#include "engine/core/Image.hpp"
#include "engine/core/Sound.hpp"
#include "game/art/FigureRegistry.hpp"

namespace game {

// The game's figures, built once on first use from every day resident's unit (its figure and its
// doppelganger photo pairs) and the special visitors; nothing else writes to it.
art::FigureRegistry& game_figures();

// Installs the pictures (figures and photos from game_figures()) and the sounds.
void install_content(engine::TextureLibrary& textures, engine::SoundLibrary& sounds);

}  // namespace game
