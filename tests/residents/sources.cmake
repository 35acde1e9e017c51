# Tests of residents, relative to tests/.
list(APPEND TEST_SOURCES
  residents/StandIn.cpp
  residents/StandInLines.cpp
  residents/DayVisitorArrivalTest.cpp
  residents/DayVisitorQuestioningTest.cpp
  residents/DayVisitorDisguiseTest.cpp
  residents/DayVisitorRecordTest.cpp
  residents/ResidentUnitsTest.cpp
  residents/DayResidentsInTheOfficeTest.cpp
)
