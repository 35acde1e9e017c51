/*
 * Builds the three residents' folders and runs their opening, closing, minimising and page
 * filling. Every button leads to a handler that takes a folder index f (0 to 2), so one set of
 * code serves all three. A folder's state is spread over its desk button's visibility, its root's
 * visibility, its minimise flag and its entry on the host's open-paper stack, and the handlers
 * change these together. Filling a page overwrites one shared set of labels and photos per folder.
 * Handlers run the overlap checks at chosen moments, because those checks read the same visibility
 * and flags.
 */
#include "game/office/folders.hpp"

#include <cstdio>

#include "game/Language.hpp"
#include "game/art/OfficeLayout.hpp"
#include "game/art/PictureNames.hpp"

namespace game {

namespace {

const std::string EMPTY_PHOTO(art::pictures::EMPTY_PHOTO);
constexpr const char* LETTERS[3] = {"A", "B", "C"};

namespace pic = art::pictures;
namespace lay = art::layout;

// Layout. The open folder's page is centred on its origin, so that minimised at the bottom of the
// view it leaves its top edge, with the restore button, in sight. Ruled lines of the page: three
// beside each photo, six under it.
constexpr engine::Vec2 DESK_FOLDER_POS[3] = {lay::FOLDER_A, lay::FOLDER_B, lay::FOLDER_C};
// Layout positions are centres while a button's position is its top-left corner, so half the size
// is subtracted wherever a button is placed.
constexpr engine::Vec2 DESK_FOLDER_SIZE{260, 320};
constexpr engine::Vec2 TAB_SIZE{240, 80};
// Tabs are 240 wide, so a step of 250 leaves a gap of 10 between neighbours.
constexpr double TAB_STEP = 250;
constexpr engine::Vec2 DIVIDER_SIZE{240, 20};
constexpr engine::Vec2 CORNER_BUTTON_SIZE{80, 80};
constexpr engine::Vec2 MINIMIZE_MAX_POS{-670, -440};  // centres, on the top edge
constexpr engine::Vec2 EXIT_POS{670, -440};
constexpr engine::Rect PAGE_AREA{-700, -470, 1400, 940};
// This rectangle also contains PAGE_AREA, so a pointer over the page lies inside both zones.
constexpr engine::Rect AROUND_AREA{-1700, -1200, 3400, 2400};
// The phone line sits centred in the bar the page paints at its foot (356..426 below the centre).
constexpr double PHONE_BAR_MIDDLE = 391;
constexpr int PHONE_TEXT_SIZE = 40;
// A label's y is the top of its text: 391 - 40 / 2 = 371 centres a 40-high line in the bar.
constexpr engine::Vec2 PHONE_LABEL_POS{-620, PHONE_BAR_MIDDLE - PHONE_TEXT_SIZE / 2.0};
constexpr engine::Vec2 PHONE_NUMBER_POS{-20, PHONE_BAR_MIDDLE - PHONE_TEXT_SIZE / 2.0};
// Moves the number from x -20 to -320 for the Chinese caption.
constexpr double CHINESE_PHONE_NUMBER_SHIFT = -300;
constexpr int CHINESE_PHONE_LABEL_SIZE = 60;
constexpr engine::Rect PHOTO_RECT[2] = {lay::FOLDER_PHOTO_1, lay::FOLDER_PHOTO_2};
constexpr double NAME_X[2] = {-520, 180};
constexpr double NAME_WIDTH = 480;
// With a width of 600 the columns run from -637 to -37 and from 37 to 637, symmetric about the
// page's centre.
constexpr double COLUMN_X[2] = {-637, 37};
constexpr double COLUMN_WIDTH = 600;
constexpr double NAME_Y = -262, ID_Y = -222, OCCUPATION_Y = -112, APPEARENCE_Y = -66;

// Pads to two digits, so 3 gives "03".
std::string two_digits(int d) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02d", d);
    return buf;
}

engine::Label& add_label(engine::Node2D& parent, const std::string& name, engine::Vec2 pos, int size,
                         double width, double line_spacing = 1.0) {
    auto& label = parent.add<engine::Label>(name);
    label.position = pos;
    label.style.role = engine::FontRole::Paper;
    label.style.size = size;
    label.style.line_spacing = line_spacing;
    label.style.color = {0.12, 0.11, 0.1, 1};
    label.style.box_width = width;
    label.style.wrap = true;
    return label;
}

// Floor 2, room 3 gives "P02-03" in Spanish and "F02-03" in the other languages.
std::string apartment_code(int language, int floor, int room) {
    return std::string(language == SPANISH_VALUE ? "P" : "F") + two_digits(floor) + "-" + two_digits(room);
}

}  // namespace

// The slot indexes the roster directly, so it must be a real one; _set_info_folder filters out
// negative slots before it asks for a photo.
std::string FoldersHost::resident_photo(int slot) const {
    return art::pictures::smallest_photo(DAY_ROSTER[static_cast<size_t>(slot)].photo);
}

Folders::~Folders() = default;

// The button handlers capture `this`, so the object has to stay alive and in place for as long as
// its buttons can be pressed. Captions and page contents are not set here: set_language_settings
// and _set_info_folders supply them.
Folders::Folders(FoldersHost& host, engine::Node2D& background, engine::Node2D& camera) : host_(host) {
    for (int f = 0; f < 3; ++f) {
        auto& desk = background.add<engine::Button>(std::string("Folder_") + LETTERS[f]);
        desk.position = DESK_FOLDER_POS[f] - DESK_FOLDER_SIZE / 2;
        desk.size = DESK_FOLDER_SIZE;
        desk.pressed.connect(desk, [this, f] { _on_folder_pressed(f); });
        desk_[static_cast<size_t>(f)] = &desk;
    }
    // Stills exist for A and B only. They start hidden and sit on the layout centre without the
    // half-size shift, because a sprite is placed by its centre. Node names use letters, picture
    // names use numbers from 1.
    for (int f = 0; f < 2; ++f) {
        for (int spanish = 0; spanish < 2; ++spanish) {
            const std::string name =
                std::string("Folder_") + LETTERS[f] + "_Sprite" + (spanish ? "_Spanish" : "");
            auto& still = background.add<engine::Sprite>(
                name, std::string("Folder_") + std::to_string(f + 1) + (spanish ? "_spanish" : ""));
            still.position = DESK_FOLDER_POS[f];
            still.visible = false;
            // Two entries per folder, plain then Spanish: B's Spanish still is 1 * 2 + 1 = 3.
            // still_picture uses the same formula.
            still_[static_cast<size_t>(f * 2 + spanish)] = &still;
        }
    }

    const std::string_view pages[3] = {pic::FOLDER_PAGE_A, pic::FOLDER_PAGE_B, pic::FOLDER_PAGE_C};
    for (int f = 0; f < 3; ++f) {
        OpenFolder& of = open_[static_cast<size_t>(f)];
        const std::string letter = LETTERS[f];
        of.root = &camera.add<engine::Node2D>("Folder_" + letter);
        of.root->visible = false;
        // The moving camera's place, whichever mode is on; fixed_camera() puts the folder where
        // the current mode wants it.
        of.root->position = FOLDER_MAX_POS;
        of.root->z_index = Z_ORDERING_OPEN;
        engine::Node2D& root = *of.root;

        auto& exit_zone = root.add<engine::PointerZone>("Area2D_Exit_Folder_" + letter);
        exit_zone.set_rect(AROUND_AREA);
        of.exit_zone = &exit_zone;
        root.add<engine::Sprite>("Page", std::string(pages[f]));
        auto& body_zone = root.add<engine::PointerZone>("Area2D_On_Folder_" + letter);
        body_zone.set_rect(PAGE_AREA);
        of.body_zone = &body_zone;

        for (int r = 1; r <= 4; ++r) {
            const engine::Vec2 centre = lay::FOLDER_TABS_FIRST + engine::Vec2{TAB_STEP * (r - 1), 0};
            auto& room = root.add<engine::Button>("Room" + two_digits(r));
            room.texture_normal = std::string(pic::FOLDER_TAB);
            room.texture_hover = pic::look(pic::FOLDER_TAB, pic::HOVER);
            room.texture_pressed = pic::look(pic::FOLDER_TAB, pic::PRESSED);
            room.texture_disabled = pic::look(pic::FOLDER_TAB, pic::DISABLED);
            room.position = centre - TAB_SIZE / 2;
            room.size = TAB_SIZE;
            room.text_style.role = engine::FontRole::Paper;
            room.text_style.size = 34;
            room.pressed.connect(root, [this, f, r] { _on_folder_room_pressed(f, r); });
            of.rooms[static_cast<size_t>(r - 1)] = &room;
            auto& divider =
                root.add<engine::Sprite>("Divider_" + two_digits(r), std::string(pic::FOLDER_DIVIDER));
            // Half of 80 + 20 is 50 below the tab's centre, so the divider's top edge meets the
            // tab's bottom edge.
            divider.position = centre + engine::Vec2{0, (TAB_SIZE.y + DIVIDER_SIZE.y) / 2};
            // Matches a page open at the first flat: the chosen tab is the one without a divider.
            divider.visible = r != 1;
            of.dividers[static_cast<size_t>(r - 1)] = &divider;
        }

        // Drawn above the other folders' pages, so a minimised folder's button shows over a
        // neighbour minimised after it.
        of.minimize_max = &root.add<engine::Button>("Minimize_Max");
        of.minimize_max->position = MINIMIZE_MAX_POS - CORNER_BUTTON_SIZE / 2;
        of.minimize_max->size = CORNER_BUTTON_SIZE;
        of.minimize_max->z_index = LAYER_FOLDER_CORNER_BUTTONS;
        of.minimize_max->pressed.connect(root, [this, f] { _on_minimize_max_pressed(f); });
        of.exit = &root.add<engine::Button>("Exit");
        of.exit->texture_normal = std::string(pic::EXIT_BUTTON);
        of.exit->texture_hover = pic::look(pic::EXIT_BUTTON, pic::HOVER);
        of.exit->texture_pressed = pic::look(pic::EXIT_BUTTON, pic::PRESSED);
        of.exit->texture_disabled = pic::look(pic::EXIT_BUTTON, pic::DISABLED);
        of.exit->position = EXIT_POS - CORNER_BUTTON_SIZE / 2;
        of.exit->size = CORNER_BUTTON_SIZE;
        of.exit->z_index = LAYER_FOLDER_CORNER_BUTTONS;
        of.exit->pressed.connect(root, [this, f] { _on_exit_pressed(f); });
        set_minimize_images(f, false);

        of.phone_number_label = &add_label(root, "Phone_Number_Label", PHONE_LABEL_POS, PHONE_TEXT_SIZE, 0);
        of.phone_number = &add_label(root, "Phone_Number", PHONE_NUMBER_POS, PHONE_TEXT_SIZE, 0);
        for (int c = 0; c < 2; ++c) {
            const std::string n = "_0" + std::to_string(c + 1);
            const auto i = static_cast<size_t>(c);
            const engine::Rect& slot = PHOTO_RECT[c];
            auto& photo = root.add<engine::Sprite>("Photo" + n, EMPTY_PHOTO);
            photo.position = {slot.x + slot.w / 2, slot.y + slot.h / 2};
            of.photo[i] = &photo;
            of.name[i] = &add_label(root, "Name" + n, {NAME_X[c], NAME_Y}, 32, NAME_WIDTH);
            of.id[i] = &add_label(root, "ID" + n, {NAME_X[c], ID_Y}, 28, NAME_WIDTH, 1.2);
            of.occupation[i] =
                &add_label(root, "Occupation" + n, {COLUMN_X[c], OCCUPATION_Y}, 28, COLUMN_WIDTH);
            of.appearence[i] =
                &add_label(root, "Appearence" + n, {COLUMN_X[c], APPEARENCE_Y}, 28, COLUMN_WIDTH, 1.3);
        }
    }
}

// Only f 0 and 1 are valid; f 2 would give index 4 or 5, and at() throws.
engine::Sprite& Folders::still_picture(int f, bool spanish) const {
    return *still_.at(static_cast<size_t>(f * 2 + (spanish ? 1 : 0)));
}

// Any f other than 0 or 1 reads C's flag; set_minimized picks the flag in the same way.
bool Folders::minimized(int f) const {
    return f == 0 ? folder_A_minimize_flag : f == 1 ? folder_B_minimize_flag : folder_C_minimize_flag;
}

void Folders::set_minimized(int f, bool on) {
    (f == 0 ? folder_A_minimize_flag : f == 1 ? folder_B_minimize_flag : folder_C_minimize_flag) = on;
}

// Only the normal and hover pictures change; a pressed or disabled picture set on the button stays
// as it was.
void set_minimize_pictures(engine::Button& b, bool minimised) {
    b.text.clear();
    const std::string_view name = minimised ? pic::FOLDER_BUTTON_OPEN : pic::FOLDER_BUTTON_MINIMIZE;
    b.texture_normal = std::string(name);
    b.texture_hover = pic::look(name, pic::HOVER);
}

void Folders::set_minimize_images(int f, bool minimised) {
    set_minimize_pictures(*open_.at(static_cast<size_t>(f)).minimize_max, minimised);
}

engine::Vec2 Folders::max_pos() const {
    return global().fixed_camera ? FOLDER_MAX_POS_FIXED : FOLDER_MAX_POS;
}

engine::Vec2 Folders::minimize_pos(int f) const {
    const bool fixed = global().fixed_camera;
    if (f == 0) return fixed ? FOLDER_A_MINIMIZE_POS_FIXED : FOLDER_A_MINIMIZE_POS;
    if (f == 1) return fixed ? FOLDER_B_MINIMIZE_POS_FIXED : FOLDER_B_MINIMIZE_POS;
    return fixed ? FOLDER_C_MINIMIZE_POS_FIXED : FOLDER_C_MINIMIZE_POS;
}

// An unknown language changes nothing. Pages already filled keep their text, as only the desk
// pictures, tab codes and phone caption are set here.
void Folders::set_language_settings() {
    const int language = global().language;
    if (!known_language(language)) return;
    const bool spanish = language == SPANISH_VALUE;
    for (int f = 0; f < 3; ++f) {
        engine::Button& desk = *desk_[static_cast<size_t>(f)];
        const std::string base = "Folder_" + std::to_string(f + 1);
        desk.texture_normal = spanish ? base + "_spanish" : base;
        desk.texture_hover = spanish ? base + "_spanish_hover" : base + "_hover";
        // The disabled picture equals the normal one, so a desk folder does not change its look
        // when the controls are locked.
        desk.texture_disabled = desk.texture_normal;

        OpenFolder& of = open_[static_cast<size_t>(f)];
        for (int r = 1; r <= 4; ++r)
            of.rooms[static_cast<size_t>(r - 1)]->text = apartment_code(language, f + 1, r);
        of.phone_number_label->text = language == ENGLISH_VALUE   ? "Apartment phone number: "
                                      : language == SPANISH_VALUE ? "Número de teléfono: "
                                                                  : "电话号码: ";
        // The caption grows from 40 to 60, so its top moves from 371 to 361 to stay centred in the
        // bar.
        if (language == CHINESE_VALUE) {
            of.phone_number_label->style.size = CHINESE_PHONE_LABEL_SIZE;
            of.phone_number_label->position.y = PHONE_BAR_MIDDLE - CHINESE_PHONE_LABEL_SIZE / 2.0;
            of.phone_number->position.x = PHONE_NUMBER_POS.x + CHINESE_PHONE_NUMBER_SHIFT;
        }
    }
}

// Moves the roots only; flags, stacking and button pictures keep their values.
void Folders::fixed_camera() {
    for (int f = 0; f < 3; ++f)
        open_[static_cast<size_t>(f)].root->position = minimized(f) ? minimize_pos(f) : max_pos();
}

void Folders::_set_info_folders() {
    for (int f = 0; f < 3; ++f) _set_info_folder(f, 1);
}

// Every hyphen becomes a line break, so "tall-thin" fills two lines; a hyphen inside a word breaks
// too. The parameter is a copy, so the record's own text is untouched.
std::string Folders::_appearence_text_format(std::string appearence_text) {
    for (char& c : appearence_text)
        if (c == '-') c = '\n';
    return appearence_text;
}

// Floors and rooms count from 1 in folder_slot, residents from 0. The phone number is read from
// the first resident before any slot is tested, so each flat must have one; only the second may be
// missing.
void Folders::_set_info_folder(int f, int room) {
    const int first = folder_slot(DAY_ROSTER, f + 1, room, 0);
    OpenFolder& of = open_.at(static_cast<size_t>(f));
    const int language = global().language;
    const char* id_caption = language == SPANISH_VALUE   ? FOLDER_ID_LABEL_SPANISH
                             : language == CHINESE_VALUE ? FOLDER_ID_LABEL_CHINESE
                                                         : FOLDER_ID_LABEL_ENGLISH;

    // Hides the divider under the chosen tab and shows the other three: room 3 hides index 2.
    for (int r = 0; r < 4; ++r) of.dividers[static_cast<size_t>(r)]->visible = r != room - 1;
    of.phone_number->text = host_.resident_record(first).PHONE_NUMBER;
    for (int c = 0; c < 2; ++c) {
        const int slot = c == 0 ? first : folder_slot(DAY_ROSTER, f + 1, room, 1);
        const auto i = static_cast<size_t>(c);
        // A negative slot means no such resident. The labels are reused from flat to flat, so they
        // must be emptied or the previous flat's second resident would stay on the page.
        if (slot < 0) {
            of.photo[i]->texture = EMPTY_PHOTO;
            of.name[i]->text.clear();
            of.id[i]->text.clear();
            of.occupation[i]->text.clear();
            of.appearence[i]->text.clear();
            continue;
        }
        const ResidentRecord& record = host_.resident_record(slot);
        // Any language other than Spanish or Chinese reads the English record text.
        const int text_language =
            language == SPANISH_VALUE || language == CHINESE_VALUE ? language : ENGLISH_VALUE;
        of.photo[i]->texture = host_.resident_photo(slot);
        of.name[i]->text = record.NAME + " " + record.LAST_NAME;
        // The English and Spanish captions end in a line break, putting the number on its own
        // line; the Chinese one does not.
        of.id[i]->text = id_caption + record.ID_NUMBER;
        of.occupation[i]->text = record.occupation(text_language);
        of.appearence[i]->text = _appearence_text_format(record.appearance(text_language));
    }
    // All four flats share these labels, so setting the size with the first page is enough for the
    // later ones. The name labels keep their size.
    if (room == 1 && language == CHINESE_VALUE) {
        for (int c = 0; c < 2; ++c) {
            const auto i = static_cast<size_t>(c);
            of.id[i]->style.size = FONT_CHINESE_FOLDER_SIZE;
            of.occupation[i]->style.size = FONT_CHINESE_FOLDER_SIZE;
            of.appearence[i]->style.size = FONT_CHINESE_FOLDER_SIZE;
        }
    }
    // Called last, when the page is complete, and on every filling, including the one at the start
    // of the shift.
    host_.on_folder_page(f, room);
}

void Folders::_on_folder_room_pressed(int f, int room) {
    host_.play_sfx(SFX_FOLDER_TAB);
    _set_info_folder(f, room);
}

// A minimised folder's root is still visible, so visibility alone would count it as open.
bool Folders::_is_folder_open() const {
    for (int f = 0; f < 3; ++f)
        if (open_[static_cast<size_t>(f)].root->visible && !minimized(f)) return true;
    return false;
}

// The first branch swaps the desk button for its still. The second swaps back and tests neither
// the camera nor the open folders: a call made while the still is up restores the button. The test
// of the folder's own root keeps a desk folder hidden while its open copy is in use.
void Folders::check_overlap(int f, double threshold) {
    engine::Button& desk = *desk_.at(static_cast<size_t>(f));
    const bool spanish = global().language == SPANISH_VALUE;
    if (_is_folder_open() && desk.visible && host_.camera_x() > threshold) {
        desk.visible = false;
        still_picture(f, spanish).visible = true;
    } else if (!desk.visible && !open_.at(static_cast<size_t>(f)).root->visible) {
        desk.visible = true;
        // Both stills are hidden, so the swap back does not depend on which language's still was
        // shown.
        still_picture(f, false).visible = false;
        still_picture(f, true).visible = false;
    }
}

// With the fixed camera any x above 0 is enough; with the moving one x must pass 960.
void Folders::_check_folder_a_overlap() {
    check_overlap(0, global().fixed_camera ? 0 : FOLDERS_CAMERA_POS_X);
}

// Both A and B use 960 + 180 = 1140, so the camera must look further right than for folder B's
// check of A.
void Folders::_check_folder_b_overlap() {
    check_overlap(0, FOLDERS_CAMERA_POS_X + 180);
    check_overlap(1, FOLDERS_CAMERA_POS_X + 180);
}

// The root is made visible before the overlap checks, since they swap a desk folder only when
// _is_folder_open() is true. Folder A runs no check; B can hide A, and C can hide both.
void Folders::_on_folder_pressed(int f) {
    host_._set_last_mouse_position();
    // Codes follow the folder index: A is 4, B is 5, C is 6.
    host_.papers_list_update(PAPER_FOLDER_A + f, 0);
    host_._update_z_ordering(f);
    host_.play_sfx(SFX_FOLDER);
    desk_.at(static_cast<size_t>(f))->visible = false;
    open_.at(static_cast<size_t>(f)).root->visible = true;
    global().did_folder_opened = true;
    if (f == 1) _check_folder_a_overlap();
    if (f == 2) {
        _check_folder_b_overlap();
        // The check above used 1140 for A; the fixed camera needs the threshold of 0 as well.
        if (global().fixed_camera) _check_folder_a_overlap();
    }
    host_._ui_disabled(true);
    host_.close_case_if_open();
}

// The root is hidden and the desk button shown first, so the overlap checks no longer count this
// folder as open.
void Folders::_on_exit_pressed(int f) {
    host_._set_mouse_new_position();
    host_.play_sfx(SFX_FOLDER);
    open_.at(static_cast<size_t>(f)).root->visible = false;
    desk_.at(static_cast<size_t>(f))->visible = true;
    if (f == 1) _check_folder_a_overlap();
    if (f == 2) _check_folder_b_overlap();
    // Clears the flag, place and picture so that the next opening starts full size. It also locks
    // the UI, so it must come before the unlock on the next line.
    if (minimized(f)) _folder_minimize_options(f);
    if (host_._nothing_on_camera()) host_._ui_disabled(false);
    // A minimised folder's code was already erased when it was minimised, so the host has to
    // accept erasing a code that is not on the stack.
    host_.papers_list_update(PAPER_FOLDER_A + f, 1);
    // Runs after the erasing, so the top paper is the one left beneath this folder.
    host_._update_z_ordering(4);
}

// Toggles between the two states. The overlap checks run before the flag changes, so a folder
// about to be minimised still counts as open and one about to be restored does not.
void Folders::_on_minimize_max_pressed(int f) {
    host_.play_sfx(SFX_FOLDER);
    if (f == 1) _check_folder_a_overlap();
    if (f == 2) _check_folder_b_overlap();
    OpenFolder& of = open_.at(static_cast<size_t>(f));
    if (minimized(f)) {
        host_._set_last_mouse_position();
        _folder_minimize_options(f);
        // Minimising erased the code, so restoring pushes it again.
        host_.papers_list_update(PAPER_FOLDER_A + f, 0);
        // The flag is now cleared, so the folder counts as open and A can be swapped for its
        // still.
        if (f > 0 && global().fixed_camera) _check_folder_a_overlap();
        return;
    }
    host_._set_mouse_new_position();
    // The root stays visible; only the flag, place, stacking and picture mark the folder as
    // minimised.
    set_minimized(f, true);
    host_.papers_list_update(PAPER_FOLDER_A + f, 1);
    host_._update_z_ordering(4);
    of.root->z_index = Z_ORDERING_MINIMIZE;
    of.root->position = minimize_pos(f);
    set_minimize_images(f, true);
    if (host_._nothing_on_camera())
        host_._ui_disabled(false);
    else if (host_._nothing_on_camera_but_phone_ui())
        host_.enable_phone_controls();
}

void Folders::_folder_minimize_options(int f) {
    set_minimized(f, false);
    host_._ui_disabled(true);
    open_.at(static_cast<size_t>(f)).root->position = max_pos();
    set_minimize_images(f, false);
    host_._update_z_ordering(f);
}

void Folders::close_minimised() {
    for (int f = 0; f < 3; ++f)
        if (minimized(f) && open_[static_cast<size_t>(f)].root->visible) _on_exit_pressed(f);
}

}  // namespace game
