// Every scene of the game, registered by name in the engine's scene registry. Each folder of the
// game registers its own scenes.
#pragma once

#include "engine/core/SceneRegistry.hpp"

namespace game {

void register_state_scenes(engine::SceneRegistry& registry);
void register_office_scenes(engine::SceneRegistry& registry);
void register_residents_scenes(engine::SceneRegistry& registry);
void register_visitors_scenes(engine::SceneRegistry& registry);
void register_screens_scenes(engine::SceneRegistry& registry);
void register_arcade_scenes(engine::SceneRegistry& registry);
void register_nightmare_scenes(engine::SceneRegistry& registry);
void register_night_residents_scenes(engine::SceneRegistry& registry);

void register_game_scenes(engine::SceneRegistry& registry);

}  // namespace game
