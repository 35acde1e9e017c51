# Sources of game/residents, relative to game/.
list(APPEND GAME_SOURCES
  residents/register_residents.cpp
)
