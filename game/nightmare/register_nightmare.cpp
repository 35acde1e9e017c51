/*
 * Adds the three night scenes to the registry as factories, so each factory call makes a fresh
 * scene object.
 */
#include "game/nightmare/Office_Nightmare.hpp"
#include "game/nightmare/Tutorial_Nightmare.hpp"
#include "game/register_scenes.hpp"
#include "game/screens/Game_Over_Nightmare.hpp"

namespace game {

// Scenes of game/nightmare, by name.
void register_nightmare_scenes(engine::SceneRegistry& registry) {
    registry.add("Scenes/Office_Nightmare", [] { return std::make_unique<Office_Nightmare>(); });
    registry.add("Scenes/Game_Over_Nightmare", [] { return std::make_unique<Game_Over_Nightmare>(); });
    // The film has no class of its own: it is Tutorial run with NIGHT_FILM.
    registry.add("Scenes/Tutorial_Nightmare", [] { return std::make_unique<Tutorial>(NIGHT_FILM); });
}

}  // namespace game
