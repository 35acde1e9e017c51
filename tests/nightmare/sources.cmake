# Tests of nightmare, relative to tests/.
list(APPEND TEST_SOURCES
  nightmare/NightOfficeTest.cpp
  nightmare/NightHooksTest.cpp
  nightmare/NightArrivalsTest.cpp
  nightmare/NightFilmTest.cpp
  nightmare/NightPhoneTest.cpp
  nightmare/CardGameNightTest.cpp
  nightmare/NightSpecialsTest.cpp
)
