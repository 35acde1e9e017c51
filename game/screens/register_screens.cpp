#include "game/register_scenes.hpp"

namespace game {

// Scenes of game/screens, by name (for example "Scenes/Office").
void register_screens_scenes(engine::SceneRegistry& registry) {
    (void)registry;
}

}  // namespace game
