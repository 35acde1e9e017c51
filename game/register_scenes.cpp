/*
 * Passes one scene registry through the eight per-folder functions in turn, so a new folder's
 * scenes need a call of their own here.
 */
#include "game/register_scenes.hpp"

namespace game {

void register_game_scenes(engine::SceneRegistry& registry) {
    register_state_scenes(registry);
    register_office_scenes(registry);
    register_residents_scenes(registry);
    register_visitors_scenes(registry);
    register_screens_scenes(registry);
    register_arcade_scenes(registry);
    register_nightmare_scenes(registry);
    register_night_residents_scenes(registry);
}

}  // namespace game
