// The pictures of the screens around the night: the language choice, the warning, the main menu
// and its folders, the results desk, the pause folder and the D.D.D.'s instruction film. Each name
// comes with the size it is drawn at (scene pixels), so a scene places it without asking for it.
// No picture carries a word that changes with the language: the engine's labels sit on top.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.hpp"
#include "game/art/PictureNames.hpp"

namespace game::art::screen_pictures {

struct Picture {
    std::string_view name;
    int w;
    int h;
    engine::Vec2 size() const { return {static_cast<double>(w), static_cast<double>(h)}; }
};

// --- Backdrops (whole views, or the menu's wall that the camera sways over) -------------------
inline constexpr Picture LANGUAGE_BACK{"Screen_Language_Back", 1920,
                                       1080};                              // wall, tube and the pinned sheet
inline constexpr Picture WARNING_BACK{"Screen_Warning_Back", 1920, 1080};  // dark wall with the notice card
inline constexpr Picture WARNING_RULE{"Screen_Warning_Rule", 920,
                                      40};                           // the red brush stroke under the heading
inline constexpr Picture MENU_BACK{"Screen_Menu_Back", 2290, 1200};  // the night lobby, from (-180, -60)
inline constexpr Picture MENU_NOTE{"Screen_Menu_Note", 610, 590};    // the pinned note under the main buttons
inline constexpr Picture MENU_TITLE_RULE{"Screen_Menu_Title_Rule", 620, 30};  // red stroke under the title
inline constexpr Picture RESULTS_BACK{"Screen_Results_Back", 1920, 1080};     // the desk under the lamp
inline constexpr Picture RESULTS_SHEET{"Screen_Results_Sheet", 1420, 780};    // the summary sheet
inline constexpr Picture BLOOD_SMEAR{"Screen_Blood_Smear", 560, 330};         // smeared across the sheet

// --- Folders and papers ---------------------------------------------------------------------
inline constexpr Picture MENU_FOLDER{"Screen_Menu_Folder", 865, 970};  // the menu's folders: body and sheet
inline constexpr Picture FOLDER_TAB{"Screen_Folder_Tab", 150, 70};     // button, four looks
inline constexpr Picture STICKY_NOTE{"Screen_Sticky_Note", 300, 190};  // scribbled, no words
inline constexpr Picture OPTIONS_BOX{"Screen_Options_Box", 720, 610};  // the window-size frame
inline constexpr Picture OPTIONS_ROW{"Screen_Options_Row", 740, 110};  // one accessibility row
inline constexpr Picture CHECK_BOX{"Screen_Check_Box", 80, 80};        // button, four looks
inline constexpr Picture CHECK_TICK{"Screen_Check_Tick", 110, 100};    // red pen tick over a box
inline constexpr Picture SLIDER_TRACK{"Screen_Slider_Track", 640, 30};
inline constexpr Picture SLIDER_KNOB{"Screen_Slider_Knob", 60, 100};
inline constexpr Picture DETAILS_FOLDER{"Screen_Details_Folder", 720, 880};  // folder and sheet
inline constexpr Picture PAUSE_FOLDER{"Screen_Pause_Folder", 1320, 920};     // the pause folder's cover
inline constexpr Picture PAUSE_TAB{"Screen_Pause_Tab", 340, 90};
inline constexpr Picture PAUSE_SHEET{"Screen_Pause_Sheet", 1230, 830};
// The records screen's achievements folder: two pages, the tiles' two faces, the hover card.
inline constexpr Picture RECORD_PAGE_1{"Screen_Record_Page_1", 1840, 960};
inline constexpr Picture RECORD_PAGE_2{"Screen_Record_Page_2", 1840, 960};
inline constexpr Picture RECORD_TILE_LOCKED{"Screen_Record_Tile_Locked", 190, 190};
inline constexpr Picture RECORD_TILE_UNLOCKED{"Screen_Record_Tile_Unlocked", 190, 190};
inline constexpr Picture RECORD_HOVER_CARD{"Screen_Record_Hover_Card", 640, 190};
inline constexpr Picture RECORD_CLOSE{"Screen_Record_Close", 110, 110};  // button, four looks

// --- Buttons: each in four looks (NAME, NAME_hover, NAME_pressed, NAME_disabled) ---------------
inline constexpr Picture INK_BUTTON{"Screen_Ink_Button", 460, 110};  // a strip of inked card
inline constexpr Picture INK_BUTTON_WIDE{"Screen_Ink_Button_Wide", 600, 120};
inline constexpr Picture INK_BUTTON_SMALL{"Screen_Ink_Button_Small", 260, 100};
inline constexpr Picture CARD_BUTTON{"Screen_Card_Button", 420, 90};  // an index card on the pause sheet
inline constexpr Picture LINK_BUTTON{"Screen_Link_Button", 560, 70};  // pencil underline, marker on hover

// --- The instruction film --------------------------------------------------------------------
inline constexpr Picture FILM_LEADER{"Film_Leader", 1920, 1080};  // the countdown's ring and cross
inline constexpr Picture FILM_LOGO{"Film_Logo", 640, 460};        // the D.D.D. shield
inline constexpr Picture FILM_HUMAN{"Film_Human", 280, 580};      // origin at (140, 270)
inline constexpr Picture FILM_DOPPELGANGER{"Film_Doppelganger", 280, 580};
inline constexpr Picture FILM_BUILDING{"Film_Building", 460, 740};
inline constexpr Picture FILM_ARROW{"Film_Arrow", 380, 220};
inline constexpr Picture FILM_BLOOD{"Film_Blood", 620, 420};
inline constexpr Picture FILM_OFFICE{"Film_Office", 1240, 740};  // the office from above
inline constexpr Picture FILM_HENRY{"Film_Henry", 560, 640};     // his framed photo
inline constexpr Picture FILM_EYE{"Film_Eye", 260, 170};         // frames _01.._03
inline constexpr int FILM_EYE_KINDS = 3;
// The station highlights of the office diagram, each a red frame of its own size.
inline constexpr Picture FILM_HIGHLIGHTS[] = {
    {"Film_Highlight_Window", 440, 80},   {"Film_Highlight_Folders", 150, 500},
    {"Film_Highlight_Micro", 220, 140},   {"Film_Highlight_Hatch", 200, 90},
    {"Film_Highlight_Buttons", 240, 140}, {"Film_Highlight_Emergency", 140, 140},
    {"Film_Highlight_Phone", 200, 150}};

// Every screen picture name, buttons in all four looks and the eyes in all their kinds.
std::vector<std::string> all_names();

}  // namespace game::art::screen_pictures
