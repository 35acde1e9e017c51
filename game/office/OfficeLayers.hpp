// The office's draw layers (z indices), lowest first within each parent. The room's layers are
// children of the scene; the camera's children (papers, text, overlays) add the camera's own layer,
// so they all draw over the room; a few nodes order their own children.
#pragma once

namespace game {

// The room, behind and around the window.
inline constexpr int LAYER_CORRIDOR = -20;  // the corridor seen through the window
inline constexpr int LAYER_VISITOR = -10;   // whoever stands at the window
inline constexpr int LAYER_GLASS = -8;
inline constexpr int LAYER_SHUTTER = -6;
inline constexpr int LAYER_WALL = -5;
inline constexpr int LAYER_DESK = -1;
inline constexpr int LAYER_DIAL = 8;  // the dial view over the desk while the handset is off
inline constexpr int LAYER_CAMERA = 20;
inline constexpr int LAYER_LIGHT = 60;  // the alarm's red wash over the whole room

// The camera's children.
inline constexpr int LAYER_CHECKLIST = 1;     // until it is first raised
inline constexpr int LAYER_FIXED_PAPERS = 3;  // ID card, entry request, today's list, flyer
// The checklist and the open folders raised over each other: the one raised last at
// Z_ORDERING_OPEN; raising another sinks each one between the stack's bounds a layer lower.
inline constexpr int Z_ORDERING_OPEN = 4;
inline constexpr int Z_ORDERING_STACK_LOWEST = 2, Z_ORDERING_STACK_HIGHEST = 9;
inline constexpr int Z_ORDERING_MINIMIZE = 10;  // a minimised folder or checklist
inline constexpr int LAYER_TEXT = 12;           // the dialogue box and the caption
inline constexpr int LAYER_QUESTION = LAYER_TEXT + 1;
inline constexpr int LAYER_OVERLAY = 40;  // the badge and the pause button
inline constexpr int LAYER_TROPHY = 45;
inline constexpr int LAYER_PAUSE_PANEL = 50;
inline constexpr int LAYER_GAME_OVER = LAYER_OVERLAY + 10;
inline constexpr int LAYER_ENTITY_FACE = LAYER_GAME_OVER - 1;  // the night entity's face, under the black

// Within one node.
inline constexpr int LAYER_GAME_OVER_BLACK = 5;        // the black over the hands
inline constexpr int LAYER_FOLDER_CORNER_BUTTONS = 1;  // over the neighbour folders' pages
inline constexpr int LAYER_DIAL_CURSOR = 1, LAYER_DIAL_GLOVES = 2;

}  // namespace game
