// The main menu: its opening, the first click, the game-mode folder and the ways out of it.
#include "engine/nodes/AudioPlayer.hpp"
#include "engine/nodes/Label.hpp"
#include "engine/nodes/Sprite.hpp"
#include "game/state/Global.hpp"
#include "tests/screens/MenuFixture.hpp"

namespace {

using screens_test::MenuFixture;
using testing_support::FRAME;

class MenuTest : public MenuFixture {};

// The hook given to the advertisement service runs inside open_menu(), at the moment the menu
// starts the ads, so it samples what has and has not happened by then. The records exist in two
// versions, 7 on disk and 99 in memory. Reading 7 in the hook would mean they were loaded too
// early, and reading 99 after open_menu() would mean they were never loaded.
TEST_F(MenuTest, OpeningResetsTheShiftFindsTheReviewStartsAdsThenAddsTheOverlayAndReadsTheRecords) {
    global().doppel_captured_record = 7;
    global().achievements["CATCH_DOPPEL"] = 1;
    global().save_record();
    global().save_achievements();
    global().doppel_captured_record = 99;  // changed in memory only: the menu reads the disk again
    global().achievements["CATCH_DOPPEL"] = 0;
    global().is_door_locked = false;  // shift state left over from an office

    // Each flag starts at the value its check rejects, so a hook that never ran fails all four
    // checks.
    struct Seen {
        bool shift_reset = false, review_found = false, overlay = true, records_loaded = true;
    } seen;
    // Captures the local seen by reference, so the menu has to be opened within this test body.
    ads->on_initialize = [&] {
        seen.shift_reset = global().is_door_locked;
        seen.review_found = global()._review_service != nullptr;
        seen.overlay = tree->current_scene()->find("ConnectionTest") != nullptr;
        seen.records_loaded = global().doppel_captured_record == 7;
    };
    open_menu();

    EXPECT_EQ(ads->initialized, 1);
    EXPECT_TRUE(seen.shift_reset) << "reset_values comes first";
    EXPECT_TRUE(seen.review_found) << "the review service is looked up before the ads start";
    EXPECT_FALSE(seen.overlay) << "the overlay is added after the ads start";
    EXPECT_FALSE(seen.records_loaded) << "records are read last";
    EXPECT_NE(tree->current_scene()->find("ConnectionTest"), nullptr);
    EXPECT_EQ(global().doppel_captured_record, 7);
    EXPECT_EQ(global().achievements["CATCH_DOPPEL"], 1);
}

TEST_F(MenuTest, TheFirstClickAsksForAReviewOnceAndBringsTheMainButtonsIn) {
    open_menu();
    // Before the first click the four main buttons are both disabled and fully transparent; the
    // two states are separate and change at different times below.
    for (const char* b : {"Stage/Play", "Stage/Record", "Stage/Options", "Stage/Quit"}) {
        EXPECT_TRUE(button(b).disabled) << b;
        EXPECT_DOUBLE_EQ(button(b).modulate.a, 0.0) << b;
    }
    EXPECT_EQ(node<engine::Label>("Stage/Click").text, "   Click to continue");
    // Hovering a disabled button still turns its outline grey, but the Select sound stays silent.
    // Moving off to the empty wall restores the black outline.
    move(view_center(button("Stage/Play")));
    EXPECT_EQ(button("Stage/Play").text_style.outline_color, engine::Color(0.5, 0.5, 0.5, 1));
    EXPECT_FALSE(node<engine::AudioPlayer>("Select").playing()) << "a disabled button is silent";
    move({960, 1040});
    EXPECT_EQ(button("Stage/Play").text_style.outline_color, engine::Color(0, 0, 0, 1));
    first_click();
    EXPECT_EQ(review->shown, 1);
    EXPECT_FALSE(button("Stage/Play").disabled) << "usable at once, while still fading in";
    // The fade takes up to a second, whereas the disabled flag was already cleared in the frames
    // of the click.
    step(1.0);
    EXPECT_DOUBLE_EQ(button("Stage/Quit").modulate.a, 1.0);
    EXPECT_FALSE(node("Stage/Click").visible);
    move(view_center(button("Stage/Play")));
    EXPECT_TRUE(node<engine::AudioPlayer>("Select").playing());
    // Repeats the click on the same empty spot; the count has to stay at 1.
    first_click();
    EXPECT_EQ(review->shown, 1) << "one review request per opening";
}

TEST_F(MenuTest, APressAndReleaseInsideOneFrameIsTheFirstClick) {
    open_menu();
    // Press and release arrive in the same frame, so the button is already up when the frame ends.
    // A menu that compared the held state between frames would miss this click.
    tap({960, 1040});
    EXPECT_EQ(review->shown, 1);
    EXPECT_FALSE(button("Stage/Play").disabled);
}

TEST_F(MenuTest, TheCameraFollowsThePointerWithinItsRangeUnlessItIsFixed) {
    global().fixed_camera = false;
    open_menu();
    // Pairs of pointer and expected camera position. The camera takes the pointer's position
    // limited to x 780 to 1150 and y 480 to 590: (1000, 500) passes unchanged, (0, 0) stops at the
    // lower limits and (1900, 1070) at the upper ones.
    const std::pair<engine::Vec2, engine::Vec2> cases[] = {
        {{0, 0}, {780, 480}}, {{1000, 500}, {1000, 500}}, {{1900, 1070}, {1150, 590}}};
    for (const auto& [pointer, camera] : cases) {
        move(pointer);
        EXPECT_EQ(node<engine::Node2D>("Camera").position, camera);
    }
    EXPECT_EQ(node<engine::Node2D>("Stage").scale, engine::Vec2(1, 1));

    // The menu is opened again after the setting changes. The camera now stays at the centre of
    // the 1920 by 1080 view even with the pointer in a corner, and the stage is scaled down
    // instead of being scrolled.
    global().fixed_camera = true;
    open_menu();
    move({0, 0});
    EXPECT_EQ(node<engine::Node2D>("Camera").position, engine::Vec2(960, 540));
    EXPECT_EQ(node<engine::Node2D>("Stage").scale, engine::Vec2(0.84, 0.9));
}

TEST_F(MenuTest, ModeFolderAnswersOnlyOnceOpenAndItsMenuButtonClosesItAgain) {
    open_menu();
    first_click();
    // The main buttons go dead with the press itself, so no second choice can be made while the
    // folder slides in.
    click_on("Stage/Play");
    EXPECT_TRUE(button("Stage/Record").disabled);
    step(1.0);  // the slide ends; the buttons wait a further 0.1 s
    EXPECT_TRUE(button("Camera/Game_mode/Arcade").disabled);
    step(0.1);
    EXPECT_FALSE(button("Camera/Game_mode/Arcade").disabled);
    EXPECT_EQ(node<engine::Node2D>("Camera/Game_mode").position, engine::Vec2(-850, -50));

    // A tab shows its own page, hides the previous one and hides its own divider, while the
    // dividers of the other tabs stay.
    click_on("Camera/Game_mode/Game_mode_04");
    EXPECT_TRUE(node("Camera/Game_mode/Next_modes").visible);
    EXPECT_FALSE(node("Camera/Game_mode/Arcade_mode").visible);
    EXPECT_FALSE(node("Camera/Game_mode/Divider_04").visible);
    EXPECT_TRUE(node("Camera/Game_mode/Divider_01").visible);
    EXPECT_EQ(node<engine::Label>("Camera/Game_mode/Next_modes/Title").text,
              "The D.D.D. is working \non it!");

    // The Menu button used here sits on the Arcade page, which the previous tab hid, so that page
    // is brought back first.
    click_on("Camera/Game_mode/Arcade");
    click_on("Camera/Game_mode/Arcade_mode/Menu");
    for (const char* b : {"Arcade", "Game_mode_02", "Game_mode_05", "Arcade_mode/Play", "Nightmare_mode/Play",
                          "Arcade_mode/Menu", "Nightmare_mode/Menu"})
        EXPECT_TRUE(button(std::string("Camera/Game_mode/") + b).disabled) << b;
    // Brackets the 1.1 s of closing to a single frame. The frame in which the click is released
    // already counts, so 1.1 s less two frames leaves the wait one frame short, and the next step
    // completes it. The same arithmetic is used for the half-second waits below.
    step(1.1 - 2 * FRAME);
    EXPECT_TRUE(button("Stage/Play").disabled);
    step(FRAME);
    EXPECT_FALSE(button("Stage/Play").disabled);
    EXPECT_EQ(node<engine::Node2D>("Camera/Game_mode").position, engine::Vec2(0, -50));
}

// Leaving goes through the loading screen: global().scene holds the number of the destination,
// while the current scene is Loading_screen.
TEST_F(MenuTest, ArcadePlayOpensTheIntroFilmHalfASecondLater) {
    open_menu();
    first_click();
    open_game_modes();
    click_on("Camera/Game_mode/Arcade_mode/Play");
    step(0.5 - 2 * FRAME);
    EXPECT_EQ(current(), "Menu");
    step(FRAME);
    EXPECT_EQ(current(), "Loading_screen");
    EXPECT_EQ(global().scene, 3);
}

// On the desktop the local advertisement pays its reward at once, after the 5 s wait.
TEST_F(MenuTest, NightmarePlayStartsTheModeOnlyThroughTheRewardedAdvertisement) {
    // Has to come before open_menu(), which starts the service. It replaces the one installed by
    // SetUp(), so the fixture's ads pointer must not be used in this test.
    global().set_ad_service(game::make_local_ad_service());
    open_menu();
    first_click();
    open_game_modes();
    click_on("Camera/Game_mode/Game_mode_02");
    click_on("Camera/Game_mode/Nightmare_mode/Play");
    step(4.9);
    EXPECT_EQ(current(), "Menu");
    // The first 0.1 s completes the 5 s wait, the 0.5 s is the way out that the reward starts, and
    // one more frame leaves room for rounding.
    step(0.1 + 0.5 + FRAME);
    EXPECT_EQ(current(), "Loading_screen");
    EXPECT_EQ(global().scene, 9);
}

TEST_F(MenuTest, WithoutAnAdvertisementServiceNightmarePlayLeadsNowhere) {
    global().set_ad_service(game::make_no_ad_service());
    open_menu();
    first_click();
    open_game_modes();
    click_on("Camera/Game_mode/Game_mode_02");
    click_on("Camera/Game_mode/Nightmare_mode/Play");
    // Far longer than the 5 s wait and the half-second way out together, so a late start would
    // show up here.
    step(30);
    EXPECT_EQ(current(), "Menu");
    EXPECT_FALSE(button("Camera/Game_mode/Nightmare_mode/Play").disabled) << "the player may try again";
}

// The held reward callback outlives the menu that passed it on. Calling it afterwards must neither
// change global().scene nor start a change of scene.
TEST_F(MenuTest, ARewardPaidAfterTheMenuHasGoneStartsNothing) {
    open_menu();
    first_click();
    open_game_modes();
    click_on("Camera/Game_mode/Game_mode_02");
    click_on("Camera/Game_mode/Nightmare_mode/Play");
    step(5.1);
    // An assertion rather than an expectation, because calling an empty std::function below would
    // throw.
    ASSERT_TRUE(ads->reward) << "the rewarded advertisement is on screen";
    // A marker that differs from 9, the number a paid reward writes, so any write by the late
    // callback is visible.
    global().scene = 4;
    open("Scenes/Warning");
    ads->reward();
    // Longer than the half-second way out, yet well short of the six seconds or so after which the
    // warning screen leaves by itself.
    step(1.0);
    EXPECT_EQ(global().scene, 4);
    EXPECT_EQ(current(), "Warning");
}

// Two presses that reach the game in the same frame (a stalled frame delivers several) would
// each start a way out that ends in the same frame.
TEST_F(MenuTest, PressesTogetherStartOneChangeOfScene) {
    open_menu();
    first_click();
    // The events are queued without a frame between them, which click_on() could not do since it
    // runs frames itself. Record comes first in the queue, so its destination, 6, wins and the
    // press on Quit is ignored.
    for (const char* b : {"Stage/Record", "Stage/Quit"}) {
        const engine::Vec2 at = view_center(button(b));
        tree->push_event(engine::InputEvent::motion(at));
        tree->push_event(engine::InputEvent::button_event(at, true));
        tree->push_event(engine::InputEvent::button_event(at, false));
    }
    step(0.5 + FRAME);
    EXPECT_EQ(current(), "Loading_screen");
    EXPECT_EQ(global().scene, 6);
    EXPECT_FALSE(tree->quit_requested());
}

TEST_F(MenuTest, QuitEndsTheGameHalfASecondLater) {
    open_menu();
    first_click();
    click_on("Stage/Quit");
    step(0.5 - 2 * FRAME);
    EXPECT_FALSE(tree->quit_requested());
    step(FRAME);
    EXPECT_TRUE(tree->quit_requested());
}

}  // namespace

// Both folders, open, in every language: every tab and button lies whole in the view and takes a
// click at its centre, and the folder's body ends at the view's right edge. (The folders ride on
// the camera, so where it looks does not move them.)
TEST_F(MenuTest, EveryControlOfAnOpenFolderIsWholeInViewAndReachableAtItsCentre) {
    // Carries two opposite corners of the control, (0, 0) and its size, through its own transform
    // and then the view's, giving positions in the 1920 by 1080 view. The second check asks which
    // control a pointer at the centre would hit and compares addresses, so an overlapping control
    // fails it.
    auto whole_and_reachable = [&](const std::string& path) {
        auto& c = node<engine::Control>(path);
        const engine::Vec2 a = tree->view_transform().apply(c.global_transform().apply({0, 0}));
        const engine::Vec2 b = tree->view_transform().apply(c.global_transform().apply(c.size));
        EXPECT_TRUE(a.x >= 0 && a.y >= 0 && b.x <= 1920 && b.y <= 1080) << path << " leaves the view";
        EXPECT_EQ(tree->control_at(view_center(c)), &c) << path << " lies under another control";
    };
    for (int lang : {0, 1, 2}) {
        SCOPED_TRACE(lang);
        // Set before the menu opens, so each pass checks the folders with that language's texts.
        // Each pass opens a fresh menu and therefore needs its own first click.
        global().language = lang;
        open_menu();
        first_click();
        open_game_modes();
        const std::string mode = "Camera/Game_mode/";
        for (const char* tab : {"Arcade", "Game_mode_02", "Game_mode_03", "Game_mode_04", "Game_mode_05"})
            whole_and_reachable(mode + tab);
        whole_and_reachable(mode + "Arcade_mode/Play");
        whole_and_reachable(mode + "Arcade_mode/Menu");
        auto& body = node<engine::Sprite>(mode + "Body");
        const double margin = 15;  // the picture's shadow beyond the body
        // The picture's right edge, shadow included, should fall at about 1935; taking off the 15
        // of shadow leaves 1920.
        EXPECT_NEAR(tree->view_transform().apply(body.global_transform().apply(body.size_hint)).x - margin,
                    1920, 0.5);
        // The game-mode folder has to be closed first: the Options button on the stage stays
        // disabled until 1.1 s after this press, which the 1.2 s step covers.
        click_on(mode + "Arcade_mode/Menu");
        step(1.2);
        open_options();
        const std::string options = "Camera/Options_Folder/";
        for (const char* tab : {"Language", "Sound_Music", "Size", "Accessibility", "Credits"})
            whole_and_reachable(options + tab);
        whole_and_reachable(options + "Ok");
        click_on(options + "Accessibility");
        // Check_Button_07 is left out because the fixed-camera row is not offered in this folder.
        for (const char* b :
             {"Check_Button_05", "Check_Button_06", "Check_Button_08", "Check_Button_09", "Check_Button_10"})
            whole_and_reachable(options + b);
        click_on(options + "Credits");
        whole_and_reachable(options + "Next");
    }
}
