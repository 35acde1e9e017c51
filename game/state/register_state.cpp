/*
 * Ties three scene names to factories, each returning a fresh node its caller owns; a scene change
 * finds a scene by exactly the name registered here.
 */
#include <memory>

#include "game/register_scenes.hpp"
#include "game/state/AdController.hpp"
#include "game/state/ConnectionTest.hpp"
#include "game/state/loading_screen.hpp"

namespace game {

void register_state_scenes(engine::SceneRegistry& registry) {
    registry.add("Scenes/Loading_screen", [] { return std::make_unique<LoadingScreen>(); });
    registry.add("Scenes/ConnectionTest", [] { return std::make_unique<ConnectionTest>(); });
    registry.add("Scenes/AdC", [] { return std::make_unique<AdController>(); });
}

}  // namespace game
