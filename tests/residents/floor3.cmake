# Tests of the residents of floor 3, relative to tests/.
list(APPEND TEST_SOURCES
  residents/MiaTest.cpp
  residents/AftonTest.cpp
  residents/FrancisTest.cpp
  residents/StevenTest.cpp
  residents/MclooyTest.cpp
  residents/AlfTest.cpp
  residents/RafttellynTest.cpp
)
