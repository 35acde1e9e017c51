# Sources of game/state, relative to game/.
list(APPEND GAME_SOURCES
  state/autoloads.cpp
  state/register_state.cpp
)
