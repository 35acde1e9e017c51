#include "game/content.hpp"

#include "game/art/GameArt.hpp"
#include "game/sound/GameSounds.hpp"

namespace game {

void install_content(engine::TextureLibrary& textures, engine::SoundLibrary& sounds) {
    art::install_game_art(textures);
    install_game_sounds(sounds);
}

}  // namespace game
