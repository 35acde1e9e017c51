# Sources of game/nightmare, relative to game/.
list(APPEND GAME_SOURCES
  nightmare/register_nightmare.cpp
  nightmare/Office_Nightmare.cpp
  nightmare/Office_Nightmare_visitors.cpp
  nightmare/Office_Nightmare_hooks.cpp
  nightmare/Office_Nightmare_entity.cpp
  nightmare/Office_Nightmare_end.cpp
  nightmare/Office_Nightmare_card_seams.cpp
  nightmare/CardTable.cpp
  nightmare/CardTable_scene.cpp
  nightmare/Office_Nightmare_specials.cpp
  nightmare/NightCalls.cpp
  nightmare/Tutorial_Nightmare.cpp
)
