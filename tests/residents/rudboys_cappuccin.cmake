# Tests of the third floor's apartments 03 and 04 (the Rudboys and the Cappuccins), relative to tests/.
list(APPEND TEST_SOURCES
  residents/StevenTest.cpp
  residents/MclooyTest.cpp
  residents/AlfTest.cpp
  residents/RafttellynTest.cpp
)
