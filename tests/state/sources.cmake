# Tests of state, relative to tests/.
list(APPEND TEST_SOURCES
  state/ConnectivityTest.cpp
  state/ResidentRosterTest.cpp
  state/SaveReadingTest.cpp
  state/ShiftRankTest.cpp
)
