# Tests of state, relative to tests/.
list(APPEND TEST_SOURCES
  state/ConnectivityTest.cpp
  state/SaveReadingTest.cpp
)
