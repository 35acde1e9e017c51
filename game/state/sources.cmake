# Sources of game/state, relative to game/.
list(APPEND GAME_SOURCES
  state/AdServices.cpp
  state/AdsBridge.cpp
  state/Global.cpp
  state/ResidentRecords.cpp
  state/SaveFiles.cpp
  state/ServiceSettings.cpp
  state/Window.cpp
  state/autoloads.cpp
  state/register_state.cpp
)
