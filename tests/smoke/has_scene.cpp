// has_scene NAME: exits 0 when the game registers a scene of that name, 77 when it does not.
#include <cstdio>

#include "engine/core/SceneRegistry.hpp"
#include "game/register_scenes.hpp"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: has_scene NAME\n");
        return 2;
    }
    engine::SceneRegistry registry;
    game::register_game_scenes(registry);
    return registry.has(argv[1]) ? 0 : 77;
}
