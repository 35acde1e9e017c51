# Tests of nightmare, relative to tests/.
list(APPEND TEST_SOURCES
  nightmare/NightOfficeTest.cpp
  nightmare/NightHooksTest.cpp
  nightmare/NightFilmTest.cpp
  nightmare/NightPhoneTest.cpp
)
