// What one seed-1 shift of the perfect player makes on the game's own window and software renderer
// (SDL's dummy drivers unless SDL_VIDEODRIVER says otherwise): the pictures it draws and the sounds
// it synthesises, each listed once in the order first made, and how many times each kind was made
// in all (a picture let go of and shown again is made again). The shift is played on the first
// call, about a minute; the benchmarks then make the same art and sound from nothing.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace bench {

struct ShiftMade {
    std::vector<std::string> pictures;
    std::vector<std::string> sounds;
    size_t pictures_made = 0, sounds_made = 0;
};

const ShiftMade& one_shift_made();

}  // namespace bench
