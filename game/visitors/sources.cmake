# Sources of game/visitors, relative to game/.
list(APPEND GAME_SOURCES
  visitors/Chester.cpp
  visitors/Chester_quiz.cpp
  visitors/Clown.cpp
  visitors/Clownba.cpp
  visitors/Clownba_lines.cpp
  visitors/Clownba_look.cpp
  visitors/DDD_Agent.cpp
  visitors/DDD_Agent_look.cpp
  visitors/DDD_Agent_lines.cpp
  visitors/Ghost.cpp
  visitors/SecretVisitor.cpp
  visitors/SecretVisitorLooks.cpp
  visitors/SecretVisitor_guests.cpp
  visitors/VisitorMotion.cpp
  visitors/WindowVisitor.cpp
  visitors/register_visitors.cpp
)
