// The nightmare film (scene 9): the day film's player with its own script. The D.D.D. promotes its
// psychology service to doormen who dream badly: eight lines over a doorman whose smile fades, his
// Z, the doctor and Henry, the contact card in place of the eyes; then the night office.
#pragma once

#include <array>

#include "game/Language.hpp"
#include "game/screens/Tutorial.hpp"

namespace game {

extern const FilmScript NIGHT_FILM;

// The eight lines of the film.
extern const std::array<Texts, 8> NIGHT_FILM_LINES;

// The pause after a line typed in `typing` seconds: the base pause, the typing time longer in Chinese.
double night_film_pause(int language, double typing);

}  // namespace game
