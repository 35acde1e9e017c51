# Tests of the first three residents of floor 1, relative to tests/.
list(APPEND TEST_SOURCES
)
