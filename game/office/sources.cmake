# Sources of game/office, relative to game/.
list(APPEND GAME_SOURCES
  office/register_office.cpp
)
