# Sources of game/visitors, relative to game/.
list(APPEND GAME_SOURCES
  visitors/register_visitors.cpp
)
