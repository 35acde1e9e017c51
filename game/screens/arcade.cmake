# Sources of the arcade road's screens (intro film, results, pause panel), relative to game/.
list(APPEND GAME_SOURCES
  screens/FilmLook.cpp
  screens/Game_Over.cpp
  screens/Pause.cpp
  screens/Record.cpp
  screens/Tutorial.cpp
  screens/register_arcade.cpp
)
