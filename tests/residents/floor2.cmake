# Tests of the second floor's residents, relative to tests/.
list(APPEND TEST_SOURCES
  residents/ArnoldTest.cpp
  residents/GloriaTest.cpp
  residents/GaussTest.cpp
  residents/AnastachaTest.cpp
  residents/MargaretteTest.cpp
  residents/NachaTest.cpp
)
