#include "game/register_scenes.hpp"

namespace game {

// Scenes of game/office, by name (for example "Scenes/Office").
void register_office_scenes(engine::SceneRegistry& registry) {
    (void)registry;
}

}  // namespace game
