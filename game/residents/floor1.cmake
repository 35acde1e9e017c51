# The residents of floor 1 with their own units, relative to game/.
list(APPEND GAME_SOURCES
  residents/UnitFigure.cpp
  residents/ResidentLines.cpp
  residents/units/Albertosky.cpp
  residents/units/Ciprianni.cpp
  residents/units/Elenois.cpp
)
