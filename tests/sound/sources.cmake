# Tests of sound, relative to tests/.
list(APPEND TEST_SOURCES
)
