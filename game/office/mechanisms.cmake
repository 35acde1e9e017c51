# Sources of the office dial, phone calls and folders, relative to game/.
list(APPEND GAME_SOURCES
)
