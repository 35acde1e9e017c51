// Every sound of the game, synthesised by our own code on first use.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Sound.hpp"

namespace game {

// Teaches the library every sound name of the game (sound_names.hpp, and every speaker's voice set
// of voice_cast()). Nothing is made until a sound is first asked for.
void install_game_sounds(engine::SoundLibrary& library);

// Calls `recorder` with the name of every sound the game's sources make from now on, from whichever
// thread makes it (calls are one at a time); an empty function stops it. For the benchmarks, which
// play a shift to list its sounds.
void set_made_sound_recorder(std::function<void(const std::string&)> recorder);

// Every name install_game_sounds answers, voices included (for the export tool and the tests).
std::vector<std::string> game_sound_names();

}  // namespace game
