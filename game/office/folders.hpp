// The residents' folders: one per floor (A, B, C), four tabs each, one page per flat with its
// phone number and, for each of its one or two residents, photo, full name, ID number, occupation
// and appearance. A folder opens over the desk, can be minimised to the bottom of the view or
// closed; a maximised folder can hide the desk folders A and B behind it, so they are swapped for
// still pictures when the camera looks far enough right.
#pragma once

#include <array>
#include <string>

#include "engine/core/Control.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Node2D.hpp"
#include "engine/nodes/Button.hpp"
#include "engine/nodes/Label.hpp"
#include "engine/nodes/Sprite.hpp"
#include "game/office/OfficeLayers.hpp"
#include "game/sound/SoundNames.hpp"
#include "game/state/Global.hpp"

namespace game {

// Where an open folder stands over the desk, open and minimised, with the moving and the fixed
// camera (the office places its folders by these too).
inline constexpr engine::Vec2 FOLDER_MAX_POS{170, 0};
inline constexpr engine::Vec2 FOLDER_MAX_POS_FIXED{325, -70};
inline constexpr engine::Vec2 FOLDER_A_MINIMIZE_POS{-190, 970};
inline constexpr engine::Vec2 FOLDER_A_MINIMIZE_POS_FIXED{-190, 1030};
inline constexpr engine::Vec2 FOLDER_B_MINIMIZE_POS{170, 970};
inline constexpr engine::Vec2 FOLDER_B_MINIMIZE_POS_FIXED{170, 1030};
inline constexpr engine::Vec2 FOLDER_C_MINIMIZE_POS{530, 970};
inline constexpr engine::Vec2 FOLDER_C_MINIMIZE_POS_FIXED{530, 1030};
inline constexpr double FOLDERS_CAMERA_POS_X = 960;
inline constexpr int FONT_CHINESE_FOLDER_SIZE = 40;
inline constexpr const char* FOLDER_ID_LABEL_ENGLISH = "ID Number: \n";
inline constexpr const char* FOLDER_ID_LABEL_SPANISH = "Identificación: \n";
inline constexpr const char* FOLDER_ID_LABEL_CHINESE = "身份识别";
// Office sound numbers: a tab chosen rustles like a paper, the folder itself has its own sound.
inline constexpr int SFX_FOLDER_TAB = office_sound_number(OfficeSound::Paper);
inline constexpr int SFX_FOLDER = office_sound_number(OfficeSound::Folder);
// Desk paper codes of the three folders on the open-paper stack.
inline constexpr int PAPER_FOLDER_A = 4;

// The minimise control's picture: the minimise sign on an open paper, the restore sign on a
// minimised one. Shared by the folders and the checklist.
void set_minimize_pictures(engine::Button& button, bool minimised);

// What the folders need from the office. Global gives the language, `fixed_camera` and
// `did_folder_opened`, which every opening sets.
class FoldersHost {
public:
    virtual ~FoldersHost() = default;
    virtual void play_sfx(int n) = 0;
    // The camera's x in scene units, at the moment a folder operation starts.
    virtual double camera_x() const = 0;
    // The record and the folder photo of the resident in a slot of Global.CHAR_LIST: the day
    // residents unless an office says otherwise.
    virtual const ResidentRecord& resident_record(int slot) const { return Global::day_record_at(slot); }
    virtual std::string resident_photo(int slot) const;
    // A page was filled for flat `room` (1 to 4) of folder f; a night office marks it with blood.
    virtual void on_folder_page(int /*f*/, int /*room*/) {}

    // --- the desk's paper machinery ---
    virtual void _set_last_mouse_position() = 0;
    // Back to the last remembered pointer position (only with the moving camera).
    virtual void _set_mouse_new_position() = 0;
    // Function 0 pushes a paper code on the open-paper stack, 1 erases it.
    virtual void papers_list_update(int code, int function) = 0;
    // 0, 1, 2 raise folder A, B, C to the front; 4 re-activates the controls of the top paper.
    virtual void _update_z_ordering(int n) = 0;
    virtual void _ui_disabled(bool value) = 0;
    virtual bool _nothing_on_camera() const = 0;
    virtual bool _nothing_on_camera_but_phone_ui() const = 0;
    // The phone's controls unlocked (`_set_ui_phone_disabled(false)`).
    virtual void enable_phone_controls() = 0;
    // Closes the danger button's glass case if it is open.
    virtual void close_case_if_open() = 0;
};

// One open folder, node `Folder_A`, `Folder_B` or `Folder_C` under `Camera`.
struct OpenFolder {
    engine::Node2D* root = nullptr;
    engine::Button* minimize_max = nullptr;
    engine::Button* exit = nullptr;
    std::array<engine::Button*, 4> rooms{};
    std::array<engine::Sprite*, 4> dividers{};
    engine::Label* phone_number_label = nullptr;
    engine::Label* phone_number = nullptr;
    std::array<engine::Sprite*, 2> photo{};
    std::array<engine::Label*, 2> name{}, id{}, occupation{}, appearence{};
    engine::PointerZone* exit_zone = nullptr;  // Area2D_Exit_Folder_X, around the folder
    engine::PointerZone* body_zone = nullptr;  // Area2D_On_Folder_X, over it
};

class Folders final {
public:
    // Builds the desk folders and their still pictures under `background` and the open folders
    // under `camera`, wired to the handlers below.
    Folders(FoldersHost& host, engine::Node2D& background, engine::Node2D& camera);
    ~Folders();
    Folders(const Folders&) = delete;
    Folders& operator=(const Folders&) = delete;

    // --- nodes, by folder index 0 A, 1 B, 2 C ---
    engine::Button& desk_folder(int f) const { return *desk_.at(static_cast<size_t>(f)); }
    // The still pictures of desk folders A and B (f 0 or 1), the Spanish one when asked.
    engine::Sprite& still_picture(int f, bool spanish) const;
    const OpenFolder& open_folder(int f) const { return open_.at(static_cast<size_t>(f)); }

    bool folder_A_minimize_flag = false;
    bool folder_B_minimize_flag = false;
    bool folder_C_minimize_flag = false;
    bool minimized(int f) const;

    // --- start of the shift ---
    // The folder pictures, tab codes and captions of the player's language.
    void set_language_settings();
    // Each folder at its place for the camera mode (a minimised one stays minimised).
    void fixed_camera();
    void _set_info_folders();

    // --- pages ---
    // Fills folder f's page for flat `room` (1 to 4) and marks its tab.
    void _set_info_folder(int f, int room);
    void _on_folder_room_pressed(int f, int room);
    static std::string _appearence_text_format(std::string appearence_text);

    // --- opening, closing, minimising ---
    void _on_folder_pressed(int f);
    void _on_exit_pressed(int f);
    void _on_minimize_max_pressed(int f);
    void _folder_minimize_options(int f);
    void _check_folder_a_overlap();
    void _check_folder_b_overlap();
    // At least one folder is shown and not minimised.
    bool _is_folder_open() const;
    // Closes every folder that is minimised (the alarm, the phone picked up).
    void close_minimised();

    // The handlers by their desk names (other parts of the office call these).
    void _on_folder_a_pressed() { _on_folder_pressed(0); }
    void _on_folder_b_pressed() { _on_folder_pressed(1); }
    void _on_folder_c_pressed() { _on_folder_pressed(2); }
    void _on_exit_A_pressed() { _on_exit_pressed(0); }
    void _on_exit_B_pressed() { _on_exit_pressed(1); }
    void _on_exit_C_pressed() { _on_exit_pressed(2); }
    void _on_minimize_max_A_pressed() { _on_minimize_max_pressed(0); }
    void _on_minimize_max_B_pressed() { _on_minimize_max_pressed(1); }
    void _on_minimize_max_C_pressed() { _on_minimize_max_pressed(2); }

private:
    void set_minimized(int f, bool on);
    void set_minimize_images(int f, bool minimised);
    engine::Vec2 max_pos() const;
    engine::Vec2 minimize_pos(int f) const;
    // The swap of one desk folder for its still picture, past `threshold` camera x.
    void check_overlap(int f, double threshold);
    Global& global() const { return Global::of(*desk_[0]); }

    FoldersHost& host_;
    std::array<engine::Button*, 3> desk_{};
    std::array<engine::Sprite*, 4> still_{};  // A, A Spanish, B, B Spanish
    std::array<OpenFolder, 3> open_{};
};

}  // namespace game
