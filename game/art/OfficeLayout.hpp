// Where the office pictures are meant to stand, so the pieces line up with what the wall and the
// desk have painted around them, and where fields sit on the papers. Scene coordinates of the
// Background node (the view is 1920x1080 with the camera at 960, 540); a position is the centre
// of a centred sprite. Paper places are relative to the paper's centre.
#pragma once

#include "engine/core/Math.hpp"

namespace game::art::layout {

using engine::Rect;
using engine::Vec2;

// The room
inline constexpr Vec2 BACK = {950, 560};                  // Office_Back at the start; it follows the camera
inline constexpr Vec2 WALL = {990, 330};                  // Office_Wall (the desk hides the wall below y 800)
inline constexpr Rect WINDOW_HOLE = {552, 30, 860, 700};  // the opening cut in the wall
inline constexpr Vec2 GLASS = {982, 380};                 // Office_Glass
inline constexpr Vec2 SHUTTER_LOWERED = {982, 400};       // Window_Shutter; raised at (982, -400)
inline constexpr Vec2 DESK = {990, 990};                  // Office_Desk
inline constexpr Vec2 ROOM_LIGHT = {990, 550};            // Light, shown at ROOM_LIGHT_SCALE
inline constexpr Vec2 ROOM_LIGHT_SCALE = {2, 2};          // a soft wash, drawn at half size
inline constexpr Vec2 ALARM_LIGHT_LEFT = {430, 70};
inline constexpr Vec2 ALARM_LIGHT_RIGHT = {1535, 70};
inline constexpr Vec2 BADGE_WALL = {1730, 330};

// The desk
inline constexpr Vec2 DANGER_CASE = {122, 657};  // Case_Close
// Case_Open: the glass lifted up the wall, clear of the lock button and folder A below it
inline constexpr Vec2 DANGER_CASE_LIFTED = {122, 420};
inline constexpr Vec2 LOCK = {250, 790};  // left of where the flyer comes to rest
inline constexpr Vec2 UNLOCK = {390, 790};
inline constexpr Vec2 PHONE = {1720, 850};
inline constexpr Vec2 CALL_BUTTON = {1720, 790};  // the handset on the phone's cradle
inline constexpr Vec2 FOLDER_A = {250, 1030};
inline constexpr Vec2 FOLDER_B = {520, 1040};
inline constexpr Vec2 FOLDER_C = {790, 1030};
inline constexpr Vec2 ID_DESK = {1130, 830};
inline constexpr Vec2 ENTRY_REQUEST_DESK = {1340, 860};
inline constexpr Vec2 TODAY_LIST_DESK = {1090, 1010};
inline constexpr Vec2 CHECKLIST_DESK = {1330, 1030};
inline constexpr Vec2 MORVASCO_START = {870, 815};
inline constexpr Vec2 MORVASCO_FINAL = {550, 815};

// The dial view, centred on the view
inline constexpr Vec2 ROULETTE = {760, 560};  // Roulette and Roulette_Plate; the dial turns about its centre
inline constexpr Vec2 NUMBERS = {1330, 520};
inline constexpr Vec2 GO_BACK_BUTTON = {1330, 900};
inline constexpr double ROULETTE_HOLE_RADIUS = 232;  // distance of a hole's centre from the dial's centre
inline constexpr double ROULETTE_HOLE_SIZE = 74;     // diameter of a hole
// Angle (degrees, clockwise from the top) of the hole of digit d (1..9) at rest.
constexpr double roulette_hole_angle(int digit) {
    return 60.0 - 34.0 * (digit - 1) + (digit == 9 ? -1.0 : 0.0);
}

// Paper fields, relative to each paper's centre
inline constexpr Rect ID_PHOTO = {-320, -130, 180, 220};  // ID_Card: where the small photo goes
inline constexpr Vec2 ID_NAME = {-100, -120};             // left ends of the four field lines
inline constexpr Vec2 ID_LAST_NAME = {-100, -40};
inline constexpr Vec2 ID_NUMBER = {-100, 40};
inline constexpr Vec2 ID_DATE = {-100, 120};
inline constexpr Vec2 ID_LOGO = {288, -103};               // ID_Card: where its D.D.D. stamp (DDD) sits
inline constexpr Rect ENTRY_PHOTO = {70, -330, 200, 300};  // Entry_Request: the long photo
// Entry_Request: the title band, clear of the close button in the top right corner, and the
// three fields (name, last name, apartment), each a caption over the line its value sits on.
inline constexpr Rect ENTRY_TITLE = {-262, -380, 462, 60};
inline constexpr double ENTRY_FIELD_X = -256;    // left end of captions, values and lines
inline constexpr double ENTRY_FIELD_RIGHT = 50;  // right end of the lines, short of the photo
inline constexpr double ENTRY_FIELD_LINE_FIRST = -236;
inline constexpr double ENTRY_FIELD_LINE_STEP = 78;
inline constexpr double ENTRY_CAPTION_ABOVE_LINE = 66;  // caption top, above its line
inline constexpr double ENTRY_VALUE_ABOVE_LINE = 36;    // value top, above its line
inline constexpr Vec2 ENTRY_LOGO = {-190, 320};         // where DDD_Logo sits on the request
// The smallest photo (folder pages, today's list) is laid in at its own size, so every slot for it
// is this big; the photo itself is drawn to the same size.
inline constexpr Vec2 SMALLEST_PHOTO_SLOT = {116, 140};
inline constexpr Vec2 TODAY_SLOT_FIRST = {-250, -280};  // centre of slot 01; slots go across by 3
inline constexpr Vec2 TODAY_SLOT_STEP = {250, 230};
inline constexpr Vec2 TODAY_SLOT_PHOTO = {-56, 0};     // photo centre within a slot
inline constexpr Vec2 TODAY_SLOT_TEXT = {14, -45};     // top-left of the slot's three lines
inline constexpr double TODAY_SLOT_TEXT_RIGHT = 114;   // right end of the lines, inside the slot
inline constexpr double CHECKLIST_ROW_FIRST_Y = -110;  // Checklist: rows 1..4, 120 apart
inline constexpr double CHECKLIST_ROW_STEP = 120;
inline constexpr double CHECKLIST_TICK_X = 150;  // the two boxes of a row
inline constexpr double CHECKLIST_CROSS_X = 250;
// Folder_Page: the two residents' photos
inline constexpr Rect FOLDER_PHOTO_1 = {-652, -264, SMALLEST_PHOTO_SLOT.x, SMALLEST_PHOTO_SLOT.y};
inline constexpr Rect FOLDER_PHOTO_2 = {48, -264, SMALLEST_PHOTO_SLOT.x, SMALLEST_PHOTO_SLOT.y};
inline constexpr Vec2 FOLDER_TABS_FIRST = {-510, -430};  // Room01; the others 250 to the right

}  // namespace game::art::layout
