#include "game/register_scenes.hpp"

namespace game {

// Scenes of game/visitors, by name (for example "Scenes/Office").
void register_visitors_scenes(engine::SceneRegistry& registry) {
    (void)registry;
}

}  // namespace game
