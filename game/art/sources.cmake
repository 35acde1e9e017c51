# Sources of game/art, relative to game/.
list(APPEND GAME_SOURCES
)
