# Sources of game/state, relative to game/.
list(APPEND GAME_SOURCES
  state/register_state.cpp
)
