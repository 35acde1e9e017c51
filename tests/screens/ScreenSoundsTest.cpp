// The screens' players name sounds the sound kit makes (an unknown name plays only silence).
#include <gtest/gtest.h>

#include <algorithm>

#include "game/screens/ScreenKit.hpp"
#include "game/sound/GameSounds.hpp"

namespace {

TEST(ScreenSounds, EveryScreenSoundIsOneTheSoundKitMakes) {
    namespace names = game::sound_names;
    const auto made = game::game_sound_names();
    for (std::string_view n : {names::SELECT, names::ACCEPT, names::PICK_UP_FOLDER, names::CHECK_WRITE,
                               names::MAGIC_DUST, names::MUSIC_MENU, names::MUSIC_RESULTS})
        EXPECT_NE(std::find(made.begin(), made.end(), n), made.end()) << n;
}

}  // namespace
