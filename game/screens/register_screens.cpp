/*
 * Ties the names of the language, warning, menu and trophy scenes to factories, each returning a
 * new screen that its caller owns. The names are plain strings, so the compiler cannot catch a
 * misspelt one.
 */
#include "game/register_scenes.hpp"
#include "game/screens/Language.hpp"
#include "game/screens/Menu.hpp"
#include "game/screens/Trophie.hpp"
#include "game/screens/Warning.hpp"

namespace game {

// Scenes of game/screens, by name (for example "Scenes/Office").
void register_screens_scenes(engine::SceneRegistry& registry) {
    registry.add("Scenes/Language", [] { return std::make_unique<screens::Language>(); });
    registry.add("Scenes/Warning", [] { return std::make_unique<screens::Warning>(); });
    registry.add("Scenes/Menu", [] { return std::make_unique<screens::Menu>(); });
    registry.add("Scenes/Trophie", [] { return std::make_unique<screens::Trophie>(); });
}

}  // namespace game
