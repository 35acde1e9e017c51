// Every scene of the game, registered by name in the engine's scene registry.
#pragma once

#include "engine/core/SceneRegistry.hpp"

namespace game {

void register_game_scenes(engine::SceneRegistry& registry);

}  // namespace game
