# Sources of the office dial, phone calls and folders, relative to game/.
list(APPEND GAME_SOURCES
  office/dial.cpp
  office/folders.cpp
  office/phone_calls.cpp
  office/phone_calls_lines.cpp
)
