# Sources of game/residents, relative to game/.
list(APPEND GAME_SOURCES
  residents/register_residents.cpp
  residents/ResidentVisitor.cpp
  residents/DayVisitor.cpp
  residents/DayVisitor_answers.cpp
  residents/DayVisitor_disguise.cpp
  residents/ThreatLines.cpp
  residents/DayResidents.cpp
  residents/units/Roman_Stinlsky.cpp
  residents/units/Voze_Dadurudu.cpp
  residents/units/Margarette_Bubbles.cpp
  residents/units/Alf.cpp
  residents/units/Selenne.cpp
  residents/units/Gauss.cpp
  residents/units/Rafttellyn.cpp
  residents/units/Arnold.cpp
  residents/units/Gloria.cpp
  residents/units/Robertosky.cpp
  residents/units/Mia.cpp
  residents/units/Afton.cpp
  residents/units/Francis.cpp
  residents/units/Anastacha.cpp
  residents/units/Nacha.cpp
  residents/units/Steven.cpp
  residents/units/Mclooy.cpp
)
