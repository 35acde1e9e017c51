# Tests of screens, relative to tests/.
list(APPEND TEST_SOURCES
  screens/LanguageWarningTest.cpp
  screens/MenuTest.cpp
  screens/OptionsFolderTest.cpp
  screens/ScreenSoundsTest.cpp
  screens/TrophieTest.cpp
  screens/Game_OverTest.cpp
  screens/Game_Over_NightmareTest.cpp
  screens/PauseTest.cpp
  screens/RecordTest.cpp
  screens/TutorialTest.cpp
)
