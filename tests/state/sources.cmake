# Tests of state, relative to tests/.
list(APPEND TEST_SOURCES
  state/AdControllerTest.cpp
  state/ConnectivityResultsTest.cpp
  state/ConnectivityTest.cpp
  state/GlobalTest.cpp
  state/LoadingScreenTest.cpp
  state/ResidentRosterTest.cpp
  state/SaveReadingTest.cpp
  state/ShiftRankTest.cpp
)
