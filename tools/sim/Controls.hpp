// The node paths of the controls the automatic player works, in one table, so the player follows
// the office's scene description when it changes.
#pragma once

#include <string>

#include "game/office/Papers.hpp"

namespace sim::paths {

// Office.
inline constexpr const char* CHARACTERS = "Characters";
inline constexpr const char* DIALOGUE = "Camera/Text";
// A child of the DIALOGUE node, so both paths must change together if that node is renamed or
// moved.
inline constexpr const char* SKIP = "Camera/Text/Skip";
inline constexpr const char* PAUSE_BUTTON = "Camera/Pause_Button";
inline constexpr const char* PAUSE_FOLDER = "Camera/Pause/Menu";
inline constexpr const char* PAUSE_CONTINUE = "Camera/Pause/Menu/Folder_Content/Continue";
inline constexpr const char* SHUTTER = "Background/Window";
// The checklist has two nodes: this one lies on the desk under Background, while CHECKLIST and its
// buttons hang under Camera.
inline constexpr const char* CHECKLIST_DESK = "Background/Work_Area/Checklists/Paper";
inline constexpr const char* CHECKLIST = "Camera/Checklist";
inline constexpr const char* CHECKLIST_COMPLETE = "Camera/Checklist/Complete";
inline constexpr const char* CHECKLIST_MINIMIZE = "Camera/Checklist/Minimize_Max";
inline constexpr const char* UNLOCK = "Background/Work_Area/Door_Access/Unlock";
inline constexpr const char* LOCK = "Background/Work_Area/Door_Access/Lock";
inline constexpr const char* CASE = "Background/Danger/Case_Close";
inline constexpr const char* DANGER = "Background/Danger/Button_Danger";
inline constexpr const char* CALL_BUTTON = "Background/Work_Area/Phone/Call_button";
// A different node from the Phone under Work_Area that holds CALL_BUTTON; HANG_UP and the dial
// holes are children of this one.
inline constexpr const char* DIAL = "Background/Phone";
inline constexpr const char* HANG_UP = "Background/Phone/Go_Back_Button";
inline constexpr const char* MORVASCO_DESK = "Background/Work_Area/Morvasco/Morvasco_Button";
inline constexpr const char* QUESTION = "Camera/Question";
inline constexpr const char* QUESTION_FIELD = "Camera/Question/TextEdit";
inline constexpr const char* QUESTION_SUBMIT = "Camera/Question/Button";
inline constexpr const char* BADGE_OK = "Camera/Badge/Button";

// The card game against the card-game clown.
inline constexpr const char* CLOWN_YES = "Camera/Clownba_Question/Button";
inline constexpr const char* CARD_HAND = "Camera/Cards";
// Belongs to the hand under Camera; its counterpart SEE_CARDS sits with the deck under Background.
inline constexpr const char* SEE_TABLE = "Camera/Cards/Button";
inline constexpr const char* CARD_DECK = "Background/Work_Area/Cards/Deck";
inline constexpr const char* SEE_CARDS = "Background/Work_Area/Cards/Button";
// Slots count from 0 but node names from 1, so slot 0 gives Card01 and slot 5 gives Card06. The
// zero is fixed text, which fits single-digit numbers only.
inline std::string hand_card(int slot) { return "Camera/Cards/Card0" + std::to_string(slot + 1); }

// The close control of each desk paper, by its code in the office's stack of open papers.
inline const char* paper_exit(int code) { return game::PAPERS[code].exit; }

// Unlike hand_card, the row goes in unshifted: row 1 gives Check_bt_01.
inline std::string check_row(int row) { return "Camera/Checklist/Check_bt_0" + std::to_string(row); }
inline std::string cross_row(int row) { return "Camera/Checklist/Cross_bt_0" + std::to_string(row); }
// The marks differ from the buttons only by the missing "bt_": row 1 gives Check_01 here.
inline std::string check_mark(int row) { return "Camera/Checklist/Check_0" + std::to_string(row); }
inline std::string cross_mark(int row) { return "Camera/Checklist/Cross_0" + std::to_string(row); }
// The digit is used as it is, so 0 gives Button_00, and the path ends at that button's Collision
// child.
inline std::string dial_hole(int digit) {
    return "Background/Phone/Roulette/Button_0" + std::to_string(digit) + "/Collision";
}

// Results screen.
inline constexpr const char* PLAY_AGAIN = "Play_Again";
inline constexpr const char* RANK = "Rank";

// Scene names.
inline constexpr const char* OFFICE_SCENE = "Office";
// These are scene names, not node paths. As plain char pointers they need a text comparison, since
// == between two pointers compares addresses.
inline constexpr const char* RESULTS_SCENE = "Game_Over";
// Starts with the whole text of RESULTS_SCENE, so a prefix test for that one would match this too;
// compare full names.
inline constexpr const char* NIGHT_RESULTS_SCENE = "Game_Over_Nightmare";

}  // namespace sim::paths
