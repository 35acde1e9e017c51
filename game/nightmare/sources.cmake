# Sources of game/nightmare, relative to game/.
list(APPEND GAME_SOURCES
  nightmare/register_nightmare.cpp
  nightmare/Office_Nightmare.cpp
  nightmare/Office_Nightmare_visitors.cpp
  nightmare/Office_Nightmare_specials.cpp
  nightmare/NightFigures.cpp
  nightmare/Tutorial_Nightmare.cpp
)
