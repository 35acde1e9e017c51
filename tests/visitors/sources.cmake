# Tests of visitors, relative to tests/.
list(APPEND TEST_SOURCES
  visitors/ChesterTest.cpp
  visitors/ClownTest.cpp
  visitors/ClownbaTest.cpp
  visitors/DDD_Agent_test.cpp
)
