# Tests of visitors, relative to tests/.
list(APPEND TEST_SOURCES
)
