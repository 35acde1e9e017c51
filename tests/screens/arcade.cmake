# Tests of the arcade road's screens, relative to tests/.
list(APPEND TEST_SOURCES
  screens/Game_OverTest.cpp
  screens/PauseTest.cpp
  screens/RecordTest.cpp
  screens/TutorialTest.cpp
)
