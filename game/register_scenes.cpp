#include "game/register_scenes.hpp"

namespace game {

void register_game_scenes(engine::SceneRegistry& registry) {
    (void)registry;
}

}  // namespace game
