# Tests of engine, relative to tests/.
list(APPEND TEST_SOURCES
)
