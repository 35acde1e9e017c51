# Tests of art, relative to tests/.
list(APPEND TEST_SOURCES
)
