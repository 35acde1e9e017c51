// What one seed-1 shift of the perfect player makes, every frame drawn: the pictures it draws and
// the sounds it synthesises, each listed once in the order first made. The shift is played on the
// headless platform on the first call; the benchmarks then make the same art and sound from nothing.
#pragma once

#include <string>
#include <vector>

namespace bench {

struct ShiftMade {
    std::vector<std::string> pictures;
    std::vector<std::string> sounds;
};

const ShiftMade& one_shift_made();

}  // namespace bench
