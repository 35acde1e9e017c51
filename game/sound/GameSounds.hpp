// Every sound of the game, synthesised by our own code on first use.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Sound.hpp"

namespace game {

// Teaches the library every sound name of the game (sound_names.hpp, and every speaker's voice set
// of voice_cast()). Nothing is made until a sound is first asked for.
void install_game_sounds(engine::SoundLibrary& library);

// Every name install_game_sounds answers, voices included (for the export tool and the tests).
std::vector<std::string> game_sound_names();

}  // namespace game
