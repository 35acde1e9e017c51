# Sources of game/cardgame, relative to game/.
list(APPEND GAME_SOURCES
  cardgame/CardGame.cpp
  cardgame/Match.cpp
)
