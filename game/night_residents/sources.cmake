# Sources of game/night_residents, relative to game/.
list(APPEND GAME_SOURCES
  night_residents/register_night_residents.cpp
  night_residents/NightVisitor.cpp
  night_residents/NightUnitKit.cpp
  night_residents/NightResidents.cpp
  night_residents/units/Xezbet.cpp
  night_residents/units/Drugia.cpp
  night_residents/units/Shub.cpp
  night_residents/units/Dagda.cpp
  night_residents/units/Lilith.cpp
  night_residents/units/Anazareth.cpp
  night_residents/units/Zoth.cpp
  night_residents/units/Izanami.cpp
  night_residents/units/Chaugnar.cpp
  night_residents/units/Nyogtha.cpp
  night_residents/units/Barbatos.cpp
  night_residents/units/Exael.cpp
  night_residents/units/Yan.cpp
  night_residents/units/Orcus.cpp
  night_residents/units/Abducius.cpp
  night_residents/units/Ishtar.cpp
  night_residents/units/Quachil.cpp
  night_residents/units/Yog.cpp
  night_residents/units/Teutates.cpp
  night_residents/units/Puch.cpp
)
