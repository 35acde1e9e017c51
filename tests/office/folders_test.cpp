// The residents' folders: pages filled from the records, tabs, the three languages, opening,
// minimising and closing, and the swap of the desk folders for their still pictures.
#include "game/office/folders.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/support/GameFixture.hpp"

namespace {

// Stands in for the office. Paper, ordering, desk and phone calls go into one list, `ops`, so a
// test can check their order against each other; sounds are kept apart in `sfx` so they never come
// between those entries. The mouse and case calls are ignored.
struct RecordingFoldersHost final : game::FoldersHost {
    double camera = 960;
    bool nothing_else_open = true;
    bool only_phone_open = false;
    std::vector<std::string> ops;
    std::vector<int> sfx;

    void play_sfx(int n) override { sfx.push_back(n); }
    double camera_x() const override { return camera; }
    void _set_last_mouse_position() override {}
    void _set_mouse_new_position() override {}
    // Function 0 is written down as a push and anything else as an erase. The tests below see code
    // 4 for folder a and code 5 for folder b.
    void papers_list_update(int code, int function) override {
        ops.push_back((function == 0 ? "push " : "erase ") + std::to_string(code));
    }
    void _update_z_ordering(int n) override { ops.push_back("z " + std::to_string(n)); }
    void _ui_disabled(bool value) override { ops.push_back(value ? "desk off" : "desk on"); }
    bool _nothing_on_camera() const override { return nothing_else_open; }
    bool _nothing_on_camera_but_phone_ui() const override { return only_phone_open; }
    void enable_phone_controls() override { ops.push_back("phone on"); }
    void close_case_if_open() override {}
    bool did(const std::string& op) const { return std::find(ops.begin(), ops.end(), op) != ops.end(); }
};

// `folders` is declared last and so destroyed first, while the host it was built with still
// exists. Keep anything that Folders is given above it.
class FoldersTest : public testing_support::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        fresh();
    }
    // A new office scene with nothing open yet.
    void fresh() {
        // The old folders go before the scene whose background and camera they were built on is
        // replaced. Both node pointers are filled again from the new scene below.
        folders.reset();
        // Every flag and list of the host returns to its default, the camera to 960 included, so a
        // test that calls fresh() must set host.camera after it.
        host = {};
        tree->change_scene_to(std::make_unique<engine::Node2D>("Office"));
        frame();
        auto& office = static_cast<engine::Node2D&>(*tree->current_scene());
        background = &office.add<engine::Node2D>("Background");
        camera = &office.add<engine::Node2D>("Camera");
        // The flag belongs to the global state and not to the scene, so one fixed-camera case
        // would otherwise carry over into the next. A case that wants it sets it between fresh()
        // and start().
        global().fixed_camera = false;
    }
    // The folders as the office makes them at the start of a shift in `language`.
    game::Folders& start(int language) {
        // set_language_settings() takes no argument and goes by the global language, so that has
        // to be in place first.
        global().language = language;
        folders = std::make_unique<game::Folders>(host, *background, *camera);
        folders->set_language_settings();
        folders->fixed_camera();
        folders->_set_info_folders();
        return *folders;
    }
    const game::OpenFolder& page(int f) const { return folders->open_folder(f); }

    RecordingFoldersHost host;
    engine::Node2D* background = nullptr;
    engine::Node2D* camera = nullptr;
    std::unique_ptr<game::Folders> folders;
};

// Folders count from 0 and rooms from 1. In folders 0 and 1 a flat with two residents is followed
// by a flat with one, so the second half of the page must be emptied again: no name, no ID, no
// appearance, and "Button_pressed" as the photo's texture.
TEST_F(FoldersTest, PagesShowTheRecordsOfEachFlat) {
    start(0);
    struct Case {
        int folder, room;
        const char* phone;
        const char* name1;
        const char* photo1;
        const char* name2;
        const char* photo2;
    };
    for (const Case& c : {
             Case{0, 1, "1152", "Roman Dadurudu", "Char_Roman_Smallest_Photo", "Voze Dadurudu",
                  "Char_Voze_Smallest_Photo"},
             Case{0, 3, "5513", "Angus Ciprianni", "Char_Ciprianni_Smallest_Photo", "", "Button_pressed"},
             Case{1, 4, "1346", "Nacha Mikaelys", "Char_Nacha_Smallest_Photo", "Anastacha Mikaelys",
                  "Char_Anastacha_Smallest_Photo"},
             Case{1, 2, "7332", "Izaack Gauss", "Char_Gauss_Smallest_Photo", "", "Button_pressed"},
             Case{2, 1, "1425", "Mia Stone", "Char_Mia_Smallest_Photo", "Dr. W. Afton",
                  "Char_Afton_Smallest_Photo"},
             Case{2, 4, "4258", "Alf Cappuccin", "Char_Alf_Smallest_Photo", "Rafttellyn Cappuccin",
                  "Char_Rafttellyn_Smallest_Photo"},
         }) {
        SCOPED_TRACE(testing::Message() << "folder " << c.folder << " room " << c.room);
        folders->_on_folder_room_pressed(c.folder, c.room);
        const auto& p = page(c.folder);
        EXPECT_EQ(p.phone_number->text, c.phone);
        EXPECT_EQ(p.name[0]->text, c.name1);
        EXPECT_EQ(p.photo[0]->texture, c.photo1);
        EXPECT_EQ(p.name[1]->text, c.name2);
        EXPECT_EQ(p.photo[1]->texture, c.photo2);
        EXPECT_EQ(p.id[1]->text.empty(), std::string(c.name2).empty());
        EXPECT_EQ(p.appearence[1]->text.empty(), std::string(c.name2).empty());
        // Only the chosen tab has no divider under it.
        for (int r = 1; r <= 4; ++r) EXPECT_EQ(p.dividers[static_cast<size_t>(r - 1)]->visible, r != c.room);
    }
    // This is a reference to the live page, so it shows the flat chosen by the press on the next
    // line although it was taken earlier.
    const auto& roman = page(0);
    folders->_on_folder_room_pressed(0, 1);
    EXPECT_EQ(roman.id[0]->text, "ID Number: \n483924059684");
    EXPECT_EQ(roman.occupation[0]->text, "Accountant");
    // The heading on its own line, then one feature a line, each opened by "* ".
    const std::string& looks = roman.appearence[0]->text;
    EXPECT_EQ(looks.find('-'), std::string::npos);
    EXPECT_EQ(std::count(looks.begin(), looks.end(), '\n'), 5);
    EXPECT_NE(looks.find("\n* "), std::string::npos);
    // Six cases and the extra press for Roman make seven. Filling the pages in start() must
    // therefore stay silent.
    EXPECT_EQ(std::count(host.sfx.begin(), host.sfx.end(), game::SFX_FOLDER_TAB), 7);
}

TEST_F(FoldersTest, TabsAndCaptionsFollowTheLanguage) {
    struct Case {
        int language;
        const char* tab;
        const char* id;
        const char* phone_label;
    };
    double english_number_x = 0;
    for (const Case& c : {Case{0, "F03-01", "ID Number: \n789564525115", "Apartment phone number: "},
                          Case{1, "P03-01", "Identificación: \n789564525115", "Número de teléfono: "},
                          Case{2, "F03-01", "身份识别789564525115", "电话号码: "}}) {
        fresh();
        start(c.language);
        const auto& p = page(2);
        // The English case must stay first in the list: the Chinese case measures its 300 pixel
        // shift to the left from this value, which is 0 until then.
        if (c.language == 0) english_number_x = p.phone_number->position.x;
        EXPECT_EQ(p.rooms[0]->text, c.tab);
        EXPECT_EQ(p.id[0]->text, c.id);
        EXPECT_EQ(p.phone_number_label->text, c.phone_label);
        // Only Spanish has a desk texture of its own; Chinese shares the English one.
        EXPECT_EQ(folders->desk_folder(2).texture_normal, c.language == 1 ? "Folder_3_spanish" : "Folder_3");
        if (c.language == 2) {
            // Sized on the first pages at the start, so every page of the folder keeps it.
            folders->_on_folder_room_pressed(2, 3);
            EXPECT_EQ(p.appearence[1]->style.size, game::FONT_CHINESE_FOLDER_SIZE);
            EXPECT_EQ(p.phone_number_label->style.size, 60);
            EXPECT_EQ(p.phone_number->position.x, english_number_x - 300);
        }
    }
}

TEST_F(FoldersTest, OpeningAFolderIsRemembered) {
    start(0);
    EXPECT_FALSE(global().did_folder_opened);
    folders->_on_folder_b_pressed();
    folders->_on_exit_B_pressed();
    EXPECT_TRUE(global().did_folder_opened);
    EXPECT_TRUE(folders->desk_folder(1).visible);
    EXPECT_FALSE(page(1).root->visible);
    // The whole list is compared, so an extra call or a changed order fails. Opening b adds its
    // paper, raises it and turns the desk off; closing turns the desk on, removes the paper and
    // then orders with 4.
    EXPECT_EQ(host.ops, (std::vector<std::string>{"push 5", "z 1", "desk off", "desk on", "erase 5", "z 4"}));
}

// What is hidden depends on the camera and on the folder opened. With a free camera, b (1) hides a
// at x 1100 but not at 900, while c (2) hides nothing at 1100 and both others at 1145. With the
// fixed camera either one hides a, and c leaves b in view.
TEST_F(FoldersTest, AMaximisedFolderHidesTheDeskFoldersBehindIt) {
    struct Case {
        bool fixed;
        double camera_x;
        int opened;
        bool a_swapped, b_swapped;
    };
    for (const Case& c : {Case{false, 1100, 1, true, false}, Case{false, 1100, 2, false, false},
                          Case{false, 900, 1, false, false}, Case{false, 1145, 2, true, true},
                          Case{true, 960, 1, true, false}, Case{true, 960, 2, true, false}}) {
        SCOPED_TRACE(testing::Message()
                     << "fixed " << c.fixed << " x " << c.camera_x << " folder " << c.opened);
        fresh();
        global().fixed_camera = c.fixed;
        host.camera = c.camera_x;
        start(0);
        folders->_on_folder_pressed(c.opened);
        EXPECT_EQ(folders->desk_folder(0).visible, !c.a_swapped);
        EXPECT_EQ(folders->still_picture(0, false).visible, c.a_swapped);
        // Desk folder b can be missing for two reasons: its still picture has replaced it, or it
        // is the folder now open. In the second case no still picture may appear, which the next
        // line checks.
        EXPECT_EQ(folders->desk_folder(1).visible, !c.b_swapped && c.opened != 1);
        EXPECT_EQ(folders->still_picture(1, false).visible, c.b_swapped);
        // Closing the folder puts the desk folders back.
        folders->_on_exit_pressed(c.opened);
        EXPECT_TRUE(folders->desk_folder(0).visible);
        EXPECT_FALSE(folders->still_picture(0, false).visible);
        EXPECT_TRUE(folders->desk_folder(1).visible);
    }
}

TEST_F(FoldersTest, TheStillPictureSpeaksTheDeskFoldersLanguage) {
    for (int language : {1, 2}) {
        fresh();
        // At 1100 an open folder b hides folder a, so a still picture has to be shown. The second
        // argument of still_picture() picks the Spanish one; Chinese uses the other, like the desk
        // texture.
        host.camera = 1100;
        start(language);
        folders->_on_folder_b_pressed();
        EXPECT_EQ(folders->still_picture(0, true).visible, language == 1);
        EXPECT_EQ(folders->still_picture(0, false).visible, language != 1);
    }
}

TEST_F(FoldersTest, MinimisingCShowsBothDeskFoldersAgain) {
    host.camera = 1145;
    start(0);
    folders->_on_folder_c_pressed();
    // Without these two checks the test would also pass if nothing had been swapped in the first
    // place.
    ASSERT_FALSE(folders->desk_folder(0).visible);
    ASSERT_FALSE(folders->desk_folder(1).visible);
    folders->_on_minimize_max_C_pressed();
    EXPECT_TRUE(folders->desk_folder(0).visible);
    EXPECT_TRUE(folders->desk_folder(1).visible);
}

TEST_F(FoldersTest, MinimiseAndRestore) {
    start(0);
    folders->_on_folder_a_pressed();
    host.ops.clear();
    // Another paper is still open: the desk stays off.
    host.nothing_else_open = false;
    // One button does both jobs. The first press minimises, the second restores and the third,
    // further down, minimises again, so each block relies on the state the one before it left.
    folders->_on_minimize_max_A_pressed();
    EXPECT_TRUE(folders->folder_A_minimize_flag);
    EXPECT_FALSE(folders->_is_folder_open());
    EXPECT_EQ(page(0).root->position, game::FOLDER_A_MINIMIZE_POS);
    EXPECT_EQ(page(0).root->z_index, game::Z_ORDERING_MINIMIZE);
    EXPECT_EQ(page(0).minimize_max->texture_normal, "Folder_button_open");
    // There is no "desk on" here because the host says something else is open. The list was
    // cleared after opening, so it holds this press alone.
    EXPECT_EQ(host.ops, (std::vector<std::string>{"erase 4", "z 4"}));

    host.ops.clear();
    folders->_on_minimize_max_A_pressed();
    EXPECT_FALSE(folders->folder_A_minimize_flag);
    EXPECT_TRUE(folders->_is_folder_open());
    EXPECT_EQ(page(0).root->position, game::FOLDER_MAX_POS);
    EXPECT_EQ(page(0).minimize_max->texture_normal, "Folder_button_minimize");
    // Restoring makes the same three kinds of call as opening, but turns the desk off first and
    // adds the paper last.
    EXPECT_EQ(host.ops, (std::vector<std::string>{"desk off", "z 0", "push 4"}));

    // With only the phone open, minimising hands the phone back.
    host.ops.clear();
    // nothing_else_open is still false, so it is this second answer alone that brings the phone
    // controls back.
    host.only_phone_open = true;
    folders->_on_minimize_max_A_pressed();
    EXPECT_TRUE(host.did("phone on"));

    // The alarm or the phone closes a minimised folder; it opens maximised next time.
    host.nothing_else_open = true;
    // Works on the folder that the third press left minimised. Position and flag are reset as well
    // as visibility, or the next opening would start in the corner state.
    folders->close_minimised();
    EXPECT_FALSE(page(0).root->visible);
    EXPECT_FALSE(folders->folder_A_minimize_flag);
    EXPECT_EQ(page(0).root->position, game::FOLDER_MAX_POS);
    EXPECT_TRUE(folders->desk_folder(0).visible);

    // The fixed camera has its own places.
    global().fixed_camera = true;
    // fixed_camera() is not called again after the flag changes, so the place has to be chosen
    // when the button is pressed. The folder opens maximised, which makes the next press a
    // minimise.
    folders->_on_folder_a_pressed();
    folders->_on_minimize_max_A_pressed();
    EXPECT_EQ(page(0).root->position, game::FOLDER_A_MINIMIZE_POS_FIXED);
}

}  // namespace
