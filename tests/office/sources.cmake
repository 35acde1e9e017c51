# Tests of office, relative to tests/.
list(APPEND TEST_SOURCES
  office/OfficeShiftTest.cpp
  office/OfficeFlowTest.cpp
  office/OfficeDeskTest.cpp
  office/OfficeDoorTest.cpp
  office/OfficeRealShiftTest.cpp
  office/ShiftPlanTest.cpp
)
