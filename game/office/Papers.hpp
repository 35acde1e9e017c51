// The desk papers: their codes (the order of the office's stack of open papers) and the one table of
// their open views, pointer zones and close controls. The office, its scene description and the
// runner all read this table.
#pragma once

namespace game {

enum class Paper : int { Id, EntryRequest, TodayList, Checklist, FolderA, FolderB, FolderC, Morvasco };
inline constexpr int PAPER_COUNT = 8;

constexpr int code_of(Paper p) { return static_cast<int>(p); }

struct PaperNodes {
    const char* view;     // the open view under the camera
    const char* outside;  // the pointer zone around the open view: a click there closes it
    const char* body;     // the pointer zone on the open view
    const char* exit;     // its close control
};

inline constexpr PaperNodes PAPERS[PAPER_COUNT] = {
    {"Camera/ID", "Camera/ID/Area2D_Exit_ID", "Camera/ID/Area2D_On_ID", "Camera/ID/ID_Exit"},
    {"Camera/Entry_Request", "Camera/Entry_Request/Area2D_Entry", "Camera/Entry_Request/Area2D_On_Entry",
     "Camera/Entry_Request/Exit"},
    {"Camera/Today_list", "Camera/Today_list/Area2D_Exit_Today", "Camera/Today_list/Area2D_On_Today",
     "Camera/Today_list/Today_Exit"},
    {"Camera/Checklist", "Camera/Checklist/Area2D_Exit_Checklist", "Camera/Checklist/Area2D_On_Checklist",
     "Camera/Checklist/Exit"},
    {"Camera/Folder_A", "Camera/Folder_A/Area2D_Exit_Folder_A", "Camera/Folder_A/Area2D_On_Folder_A",
     "Camera/Folder_A/Exit"},
    {"Camera/Folder_B", "Camera/Folder_B/Area2D_Exit_Folder_B", "Camera/Folder_B/Area2D_On_Folder_B",
     "Camera/Folder_B/Exit"},
    {"Camera/Folder_C", "Camera/Folder_C/Area2D_Exit_Folder_C", "Camera/Folder_C/Area2D_On_Folder_C",
     "Camera/Folder_C/Exit"},
    {"Camera/Morvasco", "Camera/Morvasco/Area2D_Exit_Morvasco", "Camera/Morvasco/Area2D_On_Morvasco",
     "Camera/Morvasco/Exit_Morvasco"},
};

inline constexpr const PaperNodes& paper_nodes(Paper p) { return PAPERS[code_of(p)]; }

// The checklist and the folders: the papers that can be minimised and raised.
constexpr bool stackable(int code) {
    return code >= code_of(Paper::Checklist) && code <= code_of(Paper::FolderC);
}

}  // namespace game
