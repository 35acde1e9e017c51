# Tests of cardgame, relative to tests/.
list(APPEND TEST_SOURCES
  cardgame/CardGameTest.cpp
)
