# Sources of game/sound, relative to game/.
list(APPEND GAME_SOURCES
)
