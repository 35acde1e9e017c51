# Sources of game/sound, relative to game/.
list(APPEND GAME_SOURCES
  sound/DeskSounds.cpp
  sound/DialSounds.cpp
  sound/Effects.cpp
  sound/Envelopes.cpp
  sound/EventSounds.cpp
  sound/Filters.cpp
  sound/Foley.cpp
  sound/GameSounds.cpp
  sound/Music.cpp
  sound/Noise.cpp
  sound/Oscillators.cpp
  sound/Samples.cpp
  sound/SoundAnalysis.cpp
  sound/Tables.cpp
  sound/VoiceCast.cpp
  sound/Voices.cpp
)
