# Tests of engine, relative to tests/.
list(APPEND TEST_SOURCES
  engine/InputTest.cpp
  engine/NodeTreeTest.cpp
  engine/HttpClientTest.cpp
  engine/PicturesTest.cpp
  engine/StorageTest.cpp
  engine/TimeTest.cpp
)
