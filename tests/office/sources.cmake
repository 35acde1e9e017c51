# Tests of office, relative to tests/.
list(APPEND TEST_SOURCES
  office/OfficeShiftTest.cpp
  office/OfficeFlowTest.cpp
  office/OfficeDeskTest.cpp
  office/OfficeDoorTest.cpp
  office/OfficePapersLayoutTest.cpp
  office/OfficeRealShiftTest.cpp
  office/ShiftPlanTest.cpp
  office/dial_test.cpp
  office/folders_test.cpp
  office/phone_calls_test.cpp
)
