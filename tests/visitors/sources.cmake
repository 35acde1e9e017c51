# Tests of visitors, relative to tests/.
list(APPEND TEST_SOURCES
  visitors/DDD_Agent_test.cpp
)
