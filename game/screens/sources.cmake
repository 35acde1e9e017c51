# Sources of game/screens, relative to game/.
list(APPEND GAME_SOURCES
  screens/Language.cpp
  screens/ScreenKit.cpp
  screens/Trophie.cpp
  screens/Warning.cpp
  screens/register_screens.cpp
)
