// Every picture name of the game art, so scenes never guess a name. Sizes are in scene pixels.
// Labels that change with the language are never part of a picture: the engine draws them on top.
// Where the artwork fixes a place (a photo slot, a field line), OfficeLayout.hpp gives it.
#pragma once

#include <string>
#include <string_view>

#include "game/state/ResidentRoster.hpp"

namespace game::art::pictures {

// Buttons come in four looks: NAME, NAME + HOVER, NAME + PRESSED, NAME + DISABLED.
inline constexpr std::string_view HOVER = "_hover";
inline constexpr std::string_view PRESSED = "_pressed";
inline constexpr std::string_view DISABLED = "_disabled";
inline std::string look(std::string_view name, std::string_view suffix) {
    return std::string(name) + std::string(suffix);
}

// --- The room -------------------------------------------------------------------------------
inline constexpr std::string_view OFFICE_BACK =
    "Office_Back";  // 2200x1250, Background/Back: the corridor seen through the window
inline constexpr std::string_view OFFICE_WALL =
    "Office_Wall";  // 2500x940, the office wall with the window cut out
inline constexpr std::string_view OFFICE_GLASS =
    "Office_Glass";  // 880x720, the window pane (translucent), over the visitor
inline constexpr std::string_view OFFICE_DESK =
    "Office_Desk";  // 2500x520, the desk top in front of the window
inline constexpr std::string_view WINDOW_SHUTTER = "Window_Shutter";  // 900x820, Background/Window
inline constexpr std::string_view ALARM_LIGHT = "Alarm_Light";        // 150x150, frames _01.._04
inline constexpr std::string_view ALARM_EMITTING_LIGHT = "Alarm_Emitting_Light";  // 420x420, frames _01.._04
inline constexpr int ALARM_FRAMES = 4;
inline std::string frame(std::string_view name, int n) {  // n from 1
    return std::string(name) + (n < 10 ? "_0" : "_") + std::to_string(n);
}
inline constexpr std::string_view ROOM_LIGHT =
    "Light";  // 1250x690 at scale 2, Background/Light: red wash of the alarm
inline constexpr std::string_view BADGE_WALL = "Badge_Wall";    // 170x210, Background/Badge
inline constexpr std::string_view BADGE_SHINE = "Badge_Shine";  // 170x210, frames _01.._04 ("IDLE")
inline constexpr int BADGE_SHINE_FRAMES = 4;

// --- The desk -------------------------------------------------------------------------------
inline constexpr std::string_view LOCK = "Lock";                    // 150x150 button, four looks
inline constexpr std::string_view UNLOCK = "Unlock";                // 150x150 button, four looks
inline constexpr std::string_view DOOR_DISABLED = "Disabled";       // 150x150, cover over Unlock
inline constexpr std::string_view DOOR_DISABLED2 = "Disabled2";     // 150x150, cover over Lock
inline constexpr std::string_view CASE_CLOSE = "Case_Close";        // 180x220 button (normal, hover, pressed)
inline constexpr std::string_view CASE_OPEN = "Case_Open";          // 180x220, the lifted case
inline constexpr std::string_view BUTTON_DANGER = "Button_Danger";  // 180x220 button, four looks
inline constexpr std::string_view PHONE = "Phone";                  // 330x230, the desk phone's body
inline constexpr std::string_view CALL_BUTTON = "Call_button";  // 300x110 button (the handset), four looks
inline constexpr std::string_view PHONE_TOP = "Phone_Top";      // 300x110, the handset as a still picture
inline constexpr std::string_view ROULETTE = "Roulette";  // 640x640, the dial with nine holes and digits
inline constexpr std::string_view ROULETTE_PLATE =
    "Roulette_Plate";  // 720x720, the fixed plate under the dial (finger stop)
inline constexpr std::string_view ROULETTE_CURSOR = "Roulette_Cursor";  // 80x80, the fingertip in a hole
inline constexpr std::string_view PHONE_NUMBERS = "Phone_numbers";      // 420x640, number card, F codes
inline constexpr std::string_view PHONE_NUMBERS_SPANISH = "Phone_numbers_spanish";  // same, P codes
inline constexpr std::string_view GO_BACK_BUTTON = "Go_Back_Button";  // 220x110 button (hang up), four looks
inline constexpr std::string_view GLOVES = "Gloves";                  // 260x300, the tutorial's gloved hand
inline constexpr std::string_view FOLDER_1 = "Folder_1";  // 260x320 desk folder A (button: _hover)
inline constexpr std::string_view FOLDER_2 = "Folder_2";  // folder B
inline constexpr std::string_view FOLDER_3 = "Folder_3";  // folder C
inline constexpr std::string_view FOLDER_1_SPANISH = "Folder_1_spanish";  // with their _hover looks
inline constexpr std::string_view FOLDER_2_SPANISH = "Folder_2_spanish";
inline constexpr std::string_view FOLDER_3_SPANISH = "Folder_3_spanish";
inline constexpr std::string_view ID_DESK = "ID_Desk";                        // 200x130 (+ _hover)
inline constexpr std::string_view ENTRY_REQUEST_DESK = "Entry_Request_Desk";  // 170x230 (+ _hover)
inline constexpr std::string_view TODAY_LIST_DESK = "Today_List_Desk";        // 190x250 (+ _hover)
inline constexpr std::string_view CHECKLIST_DESK = "Checklist_Desk";          // 180x240 (+ _hover)
inline constexpr std::string_view MORVASCO_DESK = "Morvasco_Desk";            // 170x230 (+ _hover)

// --- Papers opened over the desk ------------------------------------------------------------
inline constexpr std::string_view ID_CARD = "ID_Card";  // 720x450, photo slot and four field lines
inline constexpr std::string_view ENTRY_REQUEST = "Entry_Request";  // 620x860, without its logo
inline constexpr std::string_view DDD_LOGO = "DDD_Logo";            // 170x170, Camera/Entry_Request/DDD_Logo
inline constexpr std::string_view TODAY_LIST = "Today_List";        // 780x980, nine slots drawn in
inline constexpr std::string_view TODAY_LIST_SLOT = "Today_List_Slot";  // 230x140, one slot's frame and lines
inline constexpr std::string_view CHECKLIST = "Checklist";    // 640x880, four rows with two boxes each
inline constexpr std::string_view CHECK_BOX = "Check_Box";    // 70x70 button (mark buttons), four looks
inline constexpr std::string_view CHECK_MARK = "Check_Mark";  // 80x80, the tick (Check_01..04)
inline constexpr std::string_view CROSS_MARK = "Cross_Mark";  // 80x80, the cross (Cross_01..04)
inline constexpr std::string_view PEN_MARK = "Pen_Mark";      // 300x40, an underline stroke
inline constexpr std::string_view COMPLETE_BUTTON = "Complete_Button";  // 440x90 button, four looks
inline constexpr std::string_view FOLDER_PAGE_A =
    "Folder_Page_A";  // 1400x940, the open folder A, two columns
inline constexpr std::string_view FOLDER_PAGE_B = "Folder_Page_B";
inline constexpr std::string_view FOLDER_PAGE_C = "Folder_Page_C";
inline constexpr std::string_view FOLDER_TAB =
    "Folder_Tab";  // 240x80 tab button (Room01..Room04), four looks
inline constexpr std::string_view FOLDER_DIVIDER =
    "Folder_Divider";  // 240x20, shown under the tabs not chosen
inline constexpr std::string_view FOLDER_BUTTON_MINIMIZE = "Folder_button_minimize";  // 80x80 (+ _hover)
inline constexpr std::string_view FOLDER_BUTTON_OPEN = "Folder_button_open";          // 80x80 (+ _hover)
inline constexpr std::string_view EXIT_BUTTON = "Exit_Button";      // 80x80 button, four looks
inline constexpr std::string_view EMPTY_PHOTO = "Button_pressed";   // an empty smallest-photo slot
inline constexpr std::string_view MORVASCO = "Morvasco";            // 620x860, the flyer with the clown
inline constexpr std::string_view MORVASCO_LINK = "Morvasco_Link";  // 320x90 button, four looks

// --- Over the view ---------------------------------------------------------------------------
inline constexpr std::string_view ANSWER_BOX = "Answer_Box";        // 760x200, the quiz answer box
inline constexpr std::string_view SUBMIT_BUTTON = "Submit_Button";  // 260x80 button, four looks
inline constexpr std::string_view BADGE = "Badge";                  // 420x520, the won badge
inline constexpr std::string_view GOLD_BUTTON = "Gold_Button";      // 300x90 button, four looks
inline constexpr std::string_view GOLD_PARTICLE = "Gold_Particle";  // 24x24
inline constexpr std::string_view TROPHIE = "Trophie";              // 600x700, the achievement trophy
inline constexpr std::string_view LEFT_HAND = "Left_Hand";          // 760x1080, the death layer's hands
inline constexpr std::string_view RIGHT_HAND = "Right_Hand";
inline constexpr std::string_view BLACK = "Black";                  // 64x64 near-black, stretched
inline constexpr std::string_view CAPTION_PANEL = "Caption_Panel";  // 1000x120
inline constexpr std::string_view DIALOGUE_BOX = "Dialogue_Box";    // 1500x260
inline constexpr std::string_view SKIP_BUTTON = "Skip_Button";      // 200x80 button, four looks
inline constexpr std::string_view PAUSE_BUTTON = "Pause_Button";    // 110x110 button, four looks

// --- Residents ------------------------------------------------------------------------------
// The day residents' photo names, in the roster's slot order (slot 0 is Roman). Their
// photos are Char_<name>_Small_Photo (ID card), Char_<name>_Long_Photo (entry request) and
// Char_<name>_Smallest_Photo (folder pages and today's list); photo_name() in FigureRegistry.hpp
// builds them. A resident's doppelganger pairs are named by its own unit when it registers them.
inline constexpr auto RESIDENT_FIGURES = roster_photos(DAY_ROSTER);
inline std::string smallest_photo(std::string_view figure) {
    return "Char_" + std::string(figure) + "_Smallest_Photo";
}
inline std::string small_photo(std::string_view figure) {
    return "Char_" + std::string(figure) + "_Small_Photo";
}
inline std::string long_photo(std::string_view figure) {
    return "Char_" + std::string(figure) + "_Long_Photo";
}

}  // namespace game::art::pictures
