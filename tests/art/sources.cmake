# Tests of art, relative to tests/.
list(APPEND TEST_SOURCES
  art/FigureTest.cpp
  art/OfficeArtTest.cpp
  art/PhotoTest.cpp
  art/PictureNamesTest.cpp
  art/ScreenArtTest.cpp
)
