# Tests of art, relative to tests/.
# The test program links engine_curl, which the engine adds with its HTTP client; until it is
# there, an empty stand-in keeps the link line valid.
if(NOT TARGET engine_curl)
  add_library(engine_curl INTERFACE)
endif()
list(APPEND TEST_SOURCES
  art/FigureTest.cpp
)
