# Tests of state, relative to tests/.
list(APPEND TEST_SOURCES
  state/ResidentRosterTest.cpp
  state/ShiftRankTest.cpp
)
