#include "game/register_scenes.hpp"

namespace game {

// Scenes of game/state, by name (for example "Scenes/Office").
void register_state_scenes(engine::SceneRegistry& registry) {
    (void)registry;
}

}  // namespace game
