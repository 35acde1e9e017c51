// A recipe makes one named sound from nothing. Each group of sounds offers its recipes as a list;
// install_game_sounds gathers them into one table and makes each sound on first use.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/sound/Samples.hpp"

namespace game::synth {

struct NamedRecipe {
    std::string name;
    std::function<Samples()> make;
};
using RecipeList = std::vector<NamedRecipe>;

RecipeList desk_recipes();   // desk, door, window, phone handset, interface
RecipeList dial_recipes();   // the rotary dial and the line's tones
RecipeList event_recipes();  // bite, rewards, siren, footsteps, the night's and the films' sounds
RecipeList music_recipes();  // the loops

}  // namespace game::synth
