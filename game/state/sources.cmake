# Sources of game/state, relative to game/.
list(APPEND GAME_SOURCES
  state/AdController.cpp
  state/AdServices.cpp
  state/AdsBridge.cpp
  state/CheckNConnection.cpp
  state/ConnectionTest.cpp
  state/Global.cpp
  state/ResidentRecords.cpp
  state/SaveFiles.cpp
  state/ShiftRank.cpp
  state/ServiceSettings.cpp
  state/Window.cpp
  state/autoloads.cpp
  state/loading_screen.cpp
  state/register_state.cpp
)
