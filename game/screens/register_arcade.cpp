/*
 * Ties the names of the tutorial, game-over and record scenes to factories, each returning a new
 * node that its caller owns.
 */
#include "game/register_scenes.hpp"
#include "game/screens/Game_Over.hpp"
#include "game/screens/Record.hpp"
#include "game/screens/Tutorial.hpp"

namespace game {

void register_arcade_scenes(engine::SceneRegistry& registry) {
    registry.add("Scenes/Tutorial", [] { return std::make_unique<Tutorial>(); });
    registry.add("Scenes/Game_Over", [] { return std::make_unique<Game_Over>(); });
    registry.add("Scenes/Record", [] { return std::make_unique<Record>(); });
}

}  // namespace game
