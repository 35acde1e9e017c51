# Sources of game/art, relative to game/.
list(APPEND GAME_SOURCES
  art/Canvas.cpp
  art/Draw.cpp
  art/FigureLayout.cpp
  art/FigureFace.cpp
  art/FigureBody.cpp
  art/FigureFlesh.cpp
  art/FigureMonster.cpp
  art/FigureMonsterEyes.cpp
  art/FigureWounds.cpp
  art/FigureNodes.cpp
  art/FigureRegistry.cpp
  art/SampleFigures.cpp
  art/GameArt.cpp
  art/OfficeArt.cpp
  art/OfficeRoom.cpp
  art/OfficeDesk.cpp
  art/Papers.cpp
  art/Screens.cpp
  art/ScreenArt.cpp
  art/ScreenArtBackdrops.cpp
  art/ScreenArtPapers.cpp
  art/ScreenArtFilm.cpp
  art/ScreenArtNodes.cpp
  art/NightOffice.cpp
  art/NightFilm.cpp
)
