# Tests of the office dial, phone calls and folders, relative to tests/.
list(APPEND TEST_SOURCES
  office/dial_test.cpp
  office/folders_test.cpp
  office/phone_calls_test.cpp
)
