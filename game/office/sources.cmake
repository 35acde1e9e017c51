# Sources of game/office, relative to game/.
list(APPEND GAME_SOURCES
)
