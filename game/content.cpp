#include "game/content.hpp"

namespace game {

void install_content(engine::TextureLibrary& textures, engine::SoundLibrary& sounds) {
    (void)textures;
    (void)sounds;
}

}  // namespace game
