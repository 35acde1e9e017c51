# Sources of game/office, relative to game/.
list(APPEND GAME_SOURCES
  office/register_office.cpp
  office/OfficeLook.cpp
  office/OfficeCore.cpp
  office/Office_scene.cpp
  office/Office_shift.cpp
  office/ShiftPlan.cpp
  office/Office_visitors.cpp
  office/Office_dialogue.cpp
  office/Office_desk.cpp
  office/Office_papers.cpp
  office/Office_checklist.cpp
  office/Office_door.cpp
  office/Office_agent.cpp
  office/Office_end.cpp
  office/Office_rewards.cpp
  office/Office_sounds.cpp
  office/Office_hosts.cpp
  office/dial.cpp
  office/folders.cpp
  office/phone_calls.cpp
  office/phone_calls_lines.cpp
)
