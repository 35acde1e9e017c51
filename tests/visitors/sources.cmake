# Tests of visitors, relative to tests/.
list(APPEND TEST_SOURCES
  visitors/ClownTest.cpp
  visitors/DDD_Agent_test.cpp
)
