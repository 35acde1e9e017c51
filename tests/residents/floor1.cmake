# Tests of the residents of floor 1, relative to tests/.
list(APPEND TEST_SOURCES
  residents/AlbertoskyTest.cpp
  residents/CiprianniTest.cpp
  residents/ElenoisTest.cpp
  residents/FirstFloorResidentsTest.cpp
  residents/RobertoskyTest.cpp
  residents/RomanTest.cpp
  residents/SelenneTest.cpp
  residents/VozeTest.cpp
)
