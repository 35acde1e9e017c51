# Sources of game/screens, relative to game/.
list(APPEND GAME_SOURCES
  screens/Language.cpp
  screens/Menu.cpp
  screens/Menu_scene.cpp
  screens/Menu_texts.cpp
  screens/OptionsFolder.cpp
  screens/OptionsFolder_scene.cpp
  screens/OptionsFolder_texts.cpp
  screens/ScreenKit.cpp
  screens/Trophie.cpp
  screens/Warning.cpp
  screens/register_screens.cpp
  screens/FilmLook.cpp
  screens/ResultsSheet.cpp
  screens/Game_Over.cpp
  screens/Game_Over_Nightmare.cpp
  screens/Pause.cpp
  screens/Record.cpp
  screens/Tutorial.cpp
  screens/Tutorial_day.cpp
  screens/register_arcade.cpp
)
