#include "game/register_scenes.hpp"

namespace game {

// Scenes of game/residents, by name (for example "Scenes/Office").
void register_residents_scenes(engine::SceneRegistry& registry) {
    (void)registry;
}

}  // namespace game
