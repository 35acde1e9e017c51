# Tests of night_residents, relative to tests/.
list(APPEND TEST_SOURCES
  night_residents/NightVisitorTest.cpp
  night_residents/NightFlawsTest.cpp
  night_residents/NightRecordTest.cpp
  night_residents/NightUnitsTest.cpp
  night_residents/QuachilYogTest.cpp
  night_residents/OrcusTest.cpp
  night_residents/NightFixture.cpp
  night_residents/NightFlat0101Test.cpp
  night_residents/NightFlat0102Test.cpp
  night_residents/NightFlat0104Test.cpp
  night_residents/NightFlat0201Test.cpp
  night_residents/ZothShubTest.cpp
  night_residents/YanIshtarTeutatesTest.cpp
  night_residents/DagdaIzanamiPuchTest.cpp
)
