# Tests of screens, relative to tests/.
list(APPEND TEST_SOURCES
  screens/LanguageWarningTest.cpp
  screens/MenuTest.cpp
)
