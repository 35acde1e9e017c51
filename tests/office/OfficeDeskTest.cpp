// The desk papers and the checklist: the stack of open papers, clicks outside, drawing order,
// questioning and completion.
#include <functional>

#include "game/art/PictureNames.hpp"
#include "tests/office/OfficeFixture.hpp"

namespace office_test {
namespace {

using game::Office;

// A view point over the wall, clear of every paper and control.
constexpr engine::Vec2 OUTSIDE{1500, 250};

class OfficeDeskTest : public OfficeFixture {
protected:
    // The base set-up has to come first, because it registers the visitor scenes that open_plain()
    // then draws from. The null check stops a test here, before helpers such as texts_asked()
    // dereference the visitor.
    void SetUp() override {
        OfficeFixture::SetUp();
        open_plain();
        to_first_visitor();
        ASSERT_NE(at_window(), nullptr);
        step(3.0);  // the greeting is over
    }
    // Keeps the entries that begin with "text ", in call order, so "spoke" or "sfx" drop out. The
    // greeting is recorded as "text 0" too, which is why the tests clear calls just before the
    // press they examine. Needs a visitor at the window.
    std::vector<std::string> texts_asked() {
        std::vector<std::string> out;
        for (const auto& c : at_window()->calls)
            if (c.rfind("text ", 0) == 0) out.push_back(c);
        return out;
    }
    // Builds a path such as "Camera/Checklist/Cross_bt_04" from "Cross_bt_" and 4. The zero is
    // fixed text, so this works for single-digit rows. Pressing the same mark twice takes it away
    // again.
    void mark(const char* kind, int row) {
        button(std::string("Camera/Checklist/") + kind + "0" + std::to_string(row)).press();
    }
    int z(const std::string& view) { return node<engine::Node2D>(view).z_index; }
};

TEST_F(OfficeDeskTest, AClickOutsideClosesTheTopPaperOnlyOnceItsZonesAreOn) {
    office()._on_id_button_pressed();
    // The -1 at the bottom is there with no paper open and stays after the last one closes. Above
    // it the list runs from the lowest paper to the top one: 0 is the ID card, 3 the checklist.
    EXPECT_EQ(office().papers_open_list, (std::vector<int>{-1, 0}));
    click(OUTSIDE);  // within 0.1 s of opening
    EXPECT_TRUE(shown("Camera/ID"));
    step(0.1);
    click(OUTSIDE);
    EXPECT_FALSE(shown("Camera/ID"));
    EXPECT_EQ(office().papers_open_list, std::vector<int>{-1});
    // With the fixed camera the pointer stays where it is, and the saved place is dropped all the same.
    EXPECT_TRUE(office().last_mouse_pos.empty());
    // Closing the card must also give the desk its button back, or the ID could not be opened a
    // second time.
    EXPECT_FALSE(button("Background/Work_Area/ID/ID_Button").disabled);
}

TEST_F(OfficeDeskTest, OnePressActsOnTheTopPaperOnly) {
    // The checklist is opened and minimised first, so that restoring it after the ID card puts it
    // above the card. That is why 3 ends up behind 0 in the list, at the top of the stack.
    office()._on_paper_pressed();
    office()._on_minimize_max_pressed();
    office()._on_id_button_pressed();
    office()._on_minimize_max_pressed();  // restore the checklist over the ID card
    EXPECT_EQ(office().papers_open_list, (std::vector<int>{-1, 0, 3}));
    EXPECT_EQ(z("Camera/Checklist"), game::Z_ORDERING_OPEN);
    // Longer than the 0.1 s during which a freshly raised paper ignores clicks outside it.
    step(0.15);
    click(OUTSIDE);
    // For the checklist a click outside means minimise, not close. The same click must not fall
    // through to the ID card, which stays open until the second click.
    EXPECT_TRUE(office().checklist_minimize_flag);
    EXPECT_TRUE(shown("Camera/ID"));
    EXPECT_EQ(office().papers_open_list, (std::vector<int>{-1, 0}));
    step(0.15);
    click(OUTSIDE);
    EXPECT_FALSE(shown("Camera/ID"));
}

// The checklist's minimise control shows the restore picture while minimised, as the folders' do.
TEST_F(OfficeDeskTest, TheMinimiseControlsShowTheRestorePictureWhileMinimised) {
    namespace pics = game::art::pictures;
    office()._on_paper_pressed();
    office().folders()._on_folder_pressed(1);
    // Pairs the path of a control with the call its press would make, so the checklist and folder
    // B go through the same checks.
    struct Paper {
        const char* button;
        std::function<void()> toggle;
    };
    const Paper papers[] = {
        {"Camera/Checklist/Minimize_Max", [this] { office()._on_minimize_max_pressed(); }},
        {"Camera/Folder_B/Minimize_Max", [this] { office().folders()._on_minimize_max_pressed(1); }},
    };
    for (const Paper& p : papers) {
        SCOPED_TRACE(p.button);
        // An open paper shows the minimise picture. One toggle must swap it and a second must
        // bring it back, so a picture that changes just once would fail on the last check.
        EXPECT_EQ(button(p.button).texture_normal, pics::FOLDER_BUTTON_MINIMIZE);
        p.toggle();
        EXPECT_EQ(button(p.button).texture_normal, pics::FOLDER_BUTTON_OPEN);
        EXPECT_EQ(button(p.button).text, "") << "no sign drawn over the picture";
        p.toggle();
        EXPECT_EQ(button(p.button).texture_normal, pics::FOLDER_BUTTON_MINIMIZE);
    }
}

TEST_F(OfficeDeskTest, RaisingPapersLowersTheOthersInTurn) {
    auto& folders = office().folders();
    // The checklist and folders B and C are each opened and minimised at once, then folder A is
    // opened and left up. The checks below therefore start with A as the one raised paper.
    office()._on_paper_pressed();
    office()._on_minimize_max_pressed();
    for (int f : {1, 2}) {
        folders._on_folder_pressed(f);
        folders._on_minimize_max_pressed(f);
    }
    folders._on_folder_pressed(0);
    struct Expect {
        const char* action;
        int checklist, a, b, c;
    };
    auto check = [&](const Expect& e) {
        SCOPED_TRACE(e.action);
        EXPECT_EQ(z("Camera/Checklist"), e.checklist);
        EXPECT_EQ(z("Camera/Folder_A"), e.a);
        // Zero means that the folder is still minimised at this step and its order is not checked.
        if (e.b) {
            EXPECT_EQ(z("Camera/Folder_B"), e.b);
        }
        if (e.c) {
            EXPECT_EQ(z("Camera/Folder_C"), e.c);
        }
    };
    // The paper restored last gets 4 and those already raised drop by one. Folder A goes 3, 2, 1
    // as the checklist, B and C come up in turn.
    office()._on_minimize_max_pressed();
    check({"checklist restored", 4, 3, 0, 0});
    folders._on_minimize_max_pressed(1);
    check({"folder B restored", 3, 2, 4, 0});
    folders._on_minimize_max_pressed(2);
    check({"folder C restored", 2, 1, 3, 4});
    // Minimises folder A and restores it from the bottom. It returns at 4, and C, B and the
    // checklist close up to 3, 2 and 1 with no gap or shared value.
    folders._on_minimize_max_pressed(0);
    folders._on_minimize_max_pressed(0);
    check({"folder A minimised and restored", 1, 4, 2, 3});
}

TEST_F(OfficeDeskTest, CrossedRowsAreAskedInOrderAndOnlyOnceUntilTheChecklistIsReset) {
    office()._on_id_button_pressed();
    office()._on_paper_pressed();
    // Rows 1 and 4 leave a gap, which shows that the questions follow the row numbers and skip
    // rows without a cross.
    mark("Cross_bt_", 1);
    mark("Cross_bt_", 4);
    EXPECT_EQ(button("Camera/Checklist/Complete").text, "Question the individual");
    at_window()->calls.clear();
    office()._on_complete_pressed();
    // Code -2 empties the visitor's text and each later code appends to it. After 1 and 4 the text
    // holds "<1>" and then the three lines for the list, so "<1>" is shown first.
    EXPECT_EQ(texts_asked(), (std::vector<std::string>{"text -2", "text 1", "text 4"}));
    EXPECT_EQ(line(), "<1>");
    EXPECT_TRUE(office().checklist_minimize_flag);
    EXPECT_FALSE(shown("Camera/ID"));
    EXPECT_TRUE(shown("Camera/Checklist/Cross_04"));

    // The crosses are still set, but both rows were already asked. With nothing new to ask, the
    // office sends -1 after the clearing -2, and the visitor answers "<repeat>".
    office()._on_minimize_max_pressed();
    at_window()->calls.clear();
    office()._on_complete_pressed();
    EXPECT_EQ(texts_asked(), (std::vector<std::string>{"text -2", "text -1"}));
    EXPECT_EQ(line(), "<repeat>");

    office()._on_minimize_max_pressed();
    // Leaving by the exit, unlike minimising, forgets what was asked and wipes the marks.
    // Afterwards row 1 can be asked anew, and row 4 is absent because its cross is gone.
    office()._on_exit_pressed();
    EXPECT_FALSE(global().is_id_wrong_answer);
    office()._on_paper_pressed();
    mark("Cross_bt_", 1);
    at_window()->calls.clear();
    office()._on_complete_pressed();
    EXPECT_EQ(texts_asked(), (std::vector<std::string>{"text -2", "text 1"}));
}

TEST_F(OfficeDeskTest, FourTicksCompleteTheChecklistForThisVisitor) {
    office()._on_paper_pressed();
    mark("Check_bt_", 1);
    mark("Check_bt_", 1);  // a second press takes the tick away again
    EXPECT_FALSE(shown("Camera/Checklist/Check_01"));
    // Three ticks are not enough: the Complete control has to stay hidden until the fourth row is
    // ticked.
    for (int r = 1; r <= 3; ++r) mark("Check_bt_", r);
    EXPECT_FALSE(shown("Camera/Checklist/Complete"));
    mark("Check_bt_", 4);
    EXPECT_EQ(button("Camera/Checklist/Complete").text, "Complete checklist");
    at_window()->calls.clear();
    office()._on_complete_pressed();
    // A complete checklist sends the single code 5, without the clearing -2, since that code
    // replaces the visitor's text.
    EXPECT_EQ(texts_asked(), std::vector<std::string>{"text 5"});
    EXPECT_EQ(line(), "All fine");
    EXPECT_FALSE(shown("Camera/Checklist"));
    EXPECT_TRUE(global().checklist_complete);
    // Completed: the desk is usable, the checklist is not; opening a paper turns that round.
    EXPECT_TRUE(button("Background/Work_Area/Checklists/Paper").disabled);
    EXPECT_FALSE(button("Background/Work_Area/ID/ID_Button").disabled);
    office()._on_id_button_pressed();
    EXPECT_FALSE(button("Background/Work_Area/Checklists/Paper").disabled);
    office()._on_id_exit_pressed();
    EXPECT_TRUE(button("Background/Work_Area/Checklists/Paper").disabled);
}

TEST_F(OfficeDeskTest, UnlockingWithTheChecklistMinimisedBlanksIt) {
    office()._on_paper_pressed();
    mark("Cross_bt_", 2);
    office()._on_minimize_max_pressed();
    office()._on_unlock_pressed();
    // Checked without a step in between, so the reset has to happen within the unlock press
    // itself. The minimised state, the cross and the paper's place on the desk all have to be
    // restored together.
    EXPECT_FALSE(shown("Camera/Checklist"));
    EXPECT_FALSE(office().checklist_minimize_flag);
    EXPECT_FALSE(shown("Camera/Checklist/Cross_02"));
    EXPECT_TRUE(shown("Background/Work_Area/Checklists/Paper"));
}

}  // namespace
}  // namespace office_test

namespace office_test {
namespace {

// Every control of the desk takes a click at its centre while a visitor waits at the window, and
// each open paper's own controls do too, with the checklist and two folders open over one another.
TEST_F(OfficeDeskTest, EveryDeskControlIsReachableAtItsCentre) {
    // Takes the middle of the control in its own coordinates, carries it through its global
    // transform and the view transform, and asks the tree which control is hit there. Comparing
    // addresses catches another control lying on top, and the message names it.
    auto reachable = [&](const std::string& path) {
        auto& c = node<engine::Control>(path);
        const engine::Vec2 centre = tree->view_transform().apply(c.global_transform().apply(c.size * 0.5));
        engine::Control* top = tree->control_at(centre);
        EXPECT_EQ(top, &c) << path << " lies under " << (top ? top->name() : "nothing");
    };
    for (const char* path :
         {"Background/Work_Area/ID/ID_Button", "Background/Work_Area/Entry_Request/Button",
          "Background/Work_Area/Today_list/Today_List_Button", "Background/Work_Area/Checklists/Paper",
          "Background/Work_Area/Door_Access/Unlock", "Background/Work_Area/Door_Access/Lock",
          "Background/Danger/Case_Close", "Background/Work_Area/Phone/Call_button", "Camera/Pause_Button"})
        reachable(path);
    struct Paper {
        std::function<void()> open;
        std::vector<const char*> controls;
    };
    // The checklist stands last. A click outside minimises it, so it is still on the screen in
    // that state when the folders are opened below.
    const Paper papers[] = {
        {[this] { office()._on_id_button_pressed(); }, {"Camera/ID/ID_Exit"}},
        {[this] { office()._on_button_pressed(); }, {"Camera/Entry_Request/Exit"}},
        {[this] { office()._on_today_list_button_pressed(); }, {"Camera/Today_list/Today_Exit"}},
        {[this] { office()._on_paper_pressed(); },
         {"Camera/Checklist/Exit", "Camera/Checklist/Minimize_Max", "Camera/Checklist/Check_bt_01",
          "Camera/Checklist/Cross_bt_04"}},
    };
    for (const Paper& p : papers) {
        p.open();
        // The wait lets the paper's outside zones come on; without it the click that puts the
        // paper away would be ignored.
        step(0.2);
        for (const char* c : p.controls) reachable(c);
        click({1500, 250});  // outside: the paper goes back to the desk
        step(0.2);
    }
    // Folders A and B open, B on top: both keep their close and minimise controls in reach.
    auto& folders = office().folders();
    folders._on_folder_pressed(0);
    step(0.2);
    folders._on_folder_pressed(1);
    step(0.2);
    for (const char* c : {"Camera/Folder_B/Exit", "Camera/Folder_B/Minimize_Max"}) reachable(c);
    // With B minimised, A's controls must be free again, while B's own control stays in reach as
    // the way to restore it.
    folders._on_minimize_max_pressed(1);
    step(0.2);
    for (const char* c :
         {"Camera/Folder_A/Exit", "Camera/Folder_A/Minimize_Max", "Camera/Folder_B/Minimize_Max"})
        reachable(c);
}

}  // namespace
}  // namespace office_test
