# Tests of sound, relative to tests/.
list(APPEND TEST_SOURCES
  sound/GameSoundsTest.cpp
  sound/SynthTest.cpp
  sound/VoicesTest.cpp
)
