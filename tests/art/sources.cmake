# Tests of art, relative to tests/.
list(APPEND TEST_SOURCES
  art/CanvasTest.cpp
  art/DrawTest.cpp
  art/FigureTest.cpp
  art/MonsterArtTest.cpp
  art/OfficeArtTest.cpp
  art/OutlineTest.cpp
  art/PhotoTest.cpp
  art/PhotoTellTest.cpp
  art/PictureNamesTest.cpp
  art/ScreenArtTest.cpp
)
