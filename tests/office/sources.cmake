# Tests of office, relative to tests/.
list(APPEND TEST_SOURCES
  office/OfficeShiftTest.cpp
  office/OfficeFlowTest.cpp
)
