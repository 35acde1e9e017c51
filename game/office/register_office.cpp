#include "game/office/Office.hpp"
#include "game/register_scenes.hpp"

namespace game {

// Scenes of game/office, by name.
void register_office_scenes(engine::SceneRegistry& registry) {
    registry.add("Scenes/Office", [] { return std::make_unique<Office>(); });
}

}  // namespace game
