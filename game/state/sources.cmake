# Sources of game/state, relative to game/.
list(APPEND GAME_SOURCES
)
