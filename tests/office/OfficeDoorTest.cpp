// The door, the danger button and the alarm, the D.D.D.'s cleaning, the end of the shift, the
// captions, and what the shift saves.
#include "tests/office/OfficeFixture.hpp"

namespace office_test {
namespace {

using game::Office;
using testing_support::FRAME;

class OfficeDoorTest : public OfficeFixture {
protected:
    engine::Button& danger() { return button("Background/Danger/Button_Danger"); }
    // Compared as a whole position with the two SECURE_WINDOW constants of Office: the initial one
    // is the open window, the final one the closed shutter.
    engine::Vec2 shutter() { return node<engine::Node2D>("Background/Window").position; }
    // Skips the briefing; the first visitor is 3.5 s away.
    void after_briefing() {
        // The wait comes before the skip so that the agent's briefing is under way when it is
        // skipped. Unlike to_first_visitor(), this returns with nobody at the window yet.
        step(4.1);
        office()._on_skip_pressed();
    }
    // Writes the four digits straight into the dial and has them verified, with no key presses.
    // The call button comes first, as it would for a player. What the call leads to depends on
    // whether the alarm is already on.
    void dial_3312() {
        office().phone()._on_call_button_pressed();
        office().dial().call_number = {3, 3, 1, 2};
        office().dial()._verify_calling_number();
    }
};

TEST_F(OfficeDoorTest, TheDangerButtonLocksTheDoorAndMovesTheShutterOnlyAtRest) {
    global().accessibility_option = true;
    open_plain();
    after_briefing();
    // Nobody has reached the window yet, so the open door lets no one in while the caption is
    // timed.
    button("Background/Work_Area/Door_Access/Unlock").press();
    EXPECT_FALSE(global().is_door_locked);
    // "*Opening door*": 14 characters, fully shown after 0.7 s and gone after 1.4 s.
    auto& caption = node<engine::Label>("Camera/Accessibility_Panel/Label");
    EXPECT_EQ(caption.text, "*Opening door*");
    // The steps land one frame before and one frame after each limit. The first two cover 0.7 s;
    // the next two run from there to one frame short of 1.4 s and then one frame beyond it.
    step(0.7 - FRAME);
    EXPECT_LT(caption.visible_ratio(), 1.0);
    step(2 * FRAME);
    EXPECT_DOUBLE_EQ(caption.visible_ratio(), 1.0);
    step(0.7 - 2 * FRAME);
    EXPECT_TRUE(shown("Camera/Accessibility_Panel"));
    step(2 * FRAME);
    EXPECT_FALSE(shown("Camera/Accessibility_Panel"));

    // One press has to do several things at once: lock the door, swap the pressed state of the two
    // door buttons, start the siren and send the shutter down.
    danger().press();
    EXPECT_TRUE(global().is_door_locked);
    EXPECT_TRUE(button("Background/Work_Area/Door_Access/Lock").button_pressed);
    EXPECT_FALSE(button("Background/Work_Area/Door_Access/Unlock").button_pressed);
    EXPECT_FALSE(shown("Camera/Accessibility_Panel"));  // locked by the alarm: no door caption
    EXPECT_TRUE(node<engine::AudioPlayer>("Siren").playing());
    EXPECT_TRUE(office().is_alarm_on());
    // Half of the 0.5 s the shutter travels. The button is disabled meanwhile, so the press below
    // must leave the alarm on rather than reverse a moving shutter.
    step(0.25);
    EXPECT_NE(shutter(), Office::SECURE_WINDOW_FINAL_POS_Y);
    EXPECT_TRUE(danger().disabled);
    danger().press();  // nothing while the shutter travels
    EXPECT_TRUE(office().is_alarm_on());
    step(0.25 + 2 * FRAME);
    EXPECT_EQ(shutter(), Office::SECURE_WINDOW_FINAL_POS_Y);
    EXPECT_FALSE(danger().disabled);

    // The second press ends the alarm and raises the shutter, but does not undo the lock. The door
    // has to be opened again by hand, so Unlock is enabled and Lock is not.
    danger().press();
    EXPECT_FALSE(office().is_alarm_on());
    EXPECT_FALSE(node<engine::AudioPlayer>("Siren").playing());
    step(0.5 + FRAME);
    EXPECT_EQ(shutter(), Office::SECURE_WINDOW_INITIAL_POS_Y);
    EXPECT_TRUE(global().is_door_locked);
    EXPECT_FALSE(button("Background/Work_Area/Door_Access/Unlock").disabled);
    EXPECT_TRUE(button("Background/Work_Area/Door_Access/Lock").disabled);
}

TEST_F(OfficeDoorTest, LineCaptionsComeAfterTheirSoundAndStayUntilThePhoneTakesThemAway) {
    struct Case {
        int language;
        int sound;
        const char* caption;
    };
    // Languages 0, 1 and 2 give English, Spanish and Chinese captions. Language 2 appears with
    // both sounds, so each sound is also told apart within one language.
    for (const Case c : {Case{0, 37, "*Waiting for an answer*"}, Case{1, 38, "*Sin respuesta*"},
                         Case{2, 37, "等待回复"}, Case{2, 38, "无回应"}}) {
        SCOPED_TRACE(c.caption);
        // The reset comes before the settings, because it would otherwise wipe the language and
        // the caption option just chosen.
        global().reset_values();
        global().language = c.language;
        global().accessibility_option = true;
        open_plain();
        office()._play_sfx(c.sound);
        // The caption is due 0.5 s after the sound begins; it is checked one frame before and one
        // frame after that moment.
        step(0.5 - FRAME);
        EXPECT_FALSE(shown("Camera/Accessibility_Panel"));
        step(2 * FRAME);
        EXPECT_EQ(node<engine::Label>("Camera/Accessibility_Panel/Label").text, c.caption);
        // Far longer than a door caption lasts. This kind does not time out and needs
        // hide_caption(true) to go.
        step(5.0);
        EXPECT_TRUE(shown("Camera/Accessibility_Panel"));
        office().hide_caption(true);
        EXPECT_FALSE(shown("Camera/Accessibility_Panel"));
    }
    // With captions off nothing is written.
    global().accessibility_option = false;
    open_plain();
    office()._play_sfx(19);
    // Beyond the 0.5 s delay, so a caption that was merely late would be seen here.
    step(0.6);
    EXPECT_FALSE(shown("Camera/Accessibility_Panel"));
}

TEST_F(OfficeDoorTest, TheAlarmLightsBlinkUnlessFlashingLightsAreOff) {
    for (bool epilepsy : {false, true}) {
        SCOPED_TRACE(epilepsy);
        global().reset_values();
        global().epilepsy = epilepsy;
        open_plain();
        after_briefing();
        danger().press();
        // With epilepsy set, all three lights stay dark through the whole test. Without it they
        // come on with the press itself.
        EXPECT_EQ(shown("Background/Alarm_Light"), !epilepsy);
        EXPECT_EQ(shown("Background/Alarm_Emitting_Light"), !epilepsy);
        const bool light = shown("Background/Light");
        EXPECT_EQ(light, !epilepsy);
        // The extra frame puts both samples just past a switch. Normally the light reads on, off,
        // on; with flashing off it reads off all three times.
        step(Office::TIME_BETWEEN_LIGHT + FRAME);
        EXPECT_EQ(shown("Background/Light"), false);
        step(Office::TIME_BETWEEN_LIGHT);
        EXPECT_EQ(shown("Background/Light"), !epilepsy);
    }
}

TEST_F(OfficeDoorTest, ACleaningRemovesTheVisitorAndBooksWhatItWas) {
    struct Case {
        bool doppel, skip;
    };
    for (const Case c : {Case{false, false}, Case{true, false}, Case{true, true}, Case{false, true}}) {
        SCOPED_TRACE(std::to_string(c.doppel) + " skip " + std::to_string(c.skip));
        global().reset_values();
        global().tutorial_phone = false;
        // The plain draws put four residents in the pool at 0 to 3 and the doppelgangers after
        // them. A final draw of 4 thus brings a doppelganger to the front, and 0 the first
        // resident.
        auto draws = plain_shift();
        draws.push_back(c.doppel ? 4 : 0);  // the first of the queue: a doppelganger or Albertosky
        script_draws({});
        // script_draws() is given an empty list to clear the script, then the vector built at run
        // time is appended to it.
        script->insert(script->end(), draws.begin(), draws.end());
        tree->change_scene("Scenes/Office");
        frame();
        to_first_visitor();
        TestVisitor* visitor = at_window();
        ASSERT_NE(visitor, nullptr);
        EXPECT_EQ(visitor->is_doppelganger, c.doppel);
        step(3.0);
        danger().press();
        // Outlasts the shutter's 0.5 s. The alarm must be on before the number is dialled,
        // otherwise the agency just warns.
        step(0.6);
        dial_3312();
        EXPECT_TRUE(global().is_3312_active);
        // One counter runs through all the waiting loops of a case, with limits of 2000, 4000 and
        // 6000 frames in total, so a cleaning that never ends fails instead of hanging.
        int guard = 0;
        while (!shown("Camera/Text") && ++guard < 2000) frame();
        EXPECT_TRUE(shown("Camera/Text/Skip"));
        // The visitor frees itself during the cleaning, so from here on a weak reference tells
        // whether it still exists.
        auto visitor_ref = visitor->weak_as<TestVisitor>();
        if (c.skip) {
            office()._on_skip_pressed();
            // Skipping removes the visitor within the call. The raw pointer is still good here
            // because the node is freed at the end of the frame.
            EXPECT_TRUE(visitor->removed);
        } else {
            while (visitor_ref && !visitor_ref->removed && ++guard < 4000) frame();
        }
        frame();
        EXPECT_FALSE(visitor_ref);  // gone from the window at the end of that frame
        // The visitor books itself in delete_free() while the number is active: a doppelganger
        // gives 1 captured and 0 killed, a resident 0 captured and 1 killed. Skipping must not
        // change the count.
        EXPECT_EQ(global().doppel_captured_level, c.doppel ? 1 : 0);
        EXPECT_EQ(global().chars_killed_level, c.doppel ? 0 : 1);
        EXPECT_FALSE(office().is_alarm_on());
        EXPECT_EQ(office().current_char, "DDD_Angent");
        step(1.0 + FRAME);
        ASSERT_NE(at_window(), nullptr);
        EXPECT_EQ(at_window()->scene, "Scenes/DDD_Agent");
        EXPECT_EQ(line(), "clean one");
        TestVisitor* agent = at_window();
        while (global().is_3312_active && ++guard < 6000) frame();
        // Read in the frame the cleaning ends, as the agent frees itself 1.5 s after "delete".
        EXPECT_EQ(agent->calls.back(), "delete");
        // The next visitor's papers can be opened again.
        step(1.5 + Office::BETWEEN_CHARS_TIME + 1.5 + 0.6);
        // The wait adds up the agent's 1.5 s departure, the pause between visitors, the next one's
        // 1.5 s walk and 0.6 s for the papers and greeting.
        EXPECT_TRUE(shown("Background/Work_Area/ID"));
        EXPECT_FALSE(button("Background/Work_Area/ID/ID_Button").disabled);
        EXPECT_FALSE(button("Background/Work_Area/Entry_Request/Button").disabled);
    }
}

TEST_F(OfficeDoorTest, WithoutTheAlarmTheAgencyOnlyWarns) {
    global().tutorial_phone = false;
    open_plain();
    to_first_visitor();
    step(3.0);
    dial_3312();
    EXPECT_FALSE(global().is_3312_active);
    while (!shown("Camera/Text")) frame();
    EXPECT_FALSE(shown("Camera/Text/Skip"));
    // Long enough for a cleaning to have happened; the same resident must still be standing there.
    step(10);
    ASSERT_NE(at_window(), nullptr);
    EXPECT_FALSE(at_window()->removed);
    EXPECT_EQ(at_window()->scene, "Scenes/Albertosky");
}

TEST_F(OfficeDoorTest, AShiftWithoutDeathsEndsWithTheShutterAndTheResults) {
    open_plain();
    to_first_visitor();
    // Has to be emptied before the door opens: the resident walks in, reports 3 s later, and the
    // office then finds nobody left to send.
    office().chars_level_list.clear();  // the one at the window is the last of the shift
    office()._on_unlock_pressed();
    int guard = 0;
    while (shutter() == Office::SECURE_WINDOW_INITIAL_POS_Y && ++guard < 1000) frame();
    // The closing sequence began this frame.
    EXPECT_FALSE(shown("Camera/Game_Over"));
    step(0.5);
    EXPECT_EQ(shutter(), Office::SECURE_WINDOW_FINAL_POS_Y);
    // The results are due 1.5 s after the shutter starts, 0.5 s of travel and 1 s of rest, and are
    // checked on both sides of that moment.
    step(1.0 - 2 * FRAME);
    EXPECT_EQ(global().scene, 0);
    step(2 * FRAME);
    EXPECT_EQ(global().scene, Office::GAME_OVER_SCENE);
}

TEST_F(OfficeDoorTest, TheBadgeIsSavedTheMomentItIsWon) {
    open_plain();
    office().win_badge();
    EXPECT_TRUE(shown("Camera/Badge"));
    EXPECT_EQ(global().achievements["CHESTER_QUIZ"], 1);
    // Leaving now (the pause panel's Menu) keeps it: the records file already has it.
    global().badge = false;
    // Both values are wiped in memory first, so they can come back only from what win_badge() had
    // stored.
    global().achievements["CHESTER_QUIZ"] = 0;
    global().load_record();
    global().load_achievements();
    EXPECT_TRUE(global().badge);
    EXPECT_EQ(global().achievements["CHESTER_QUIZ"], 1);
}

TEST_F(OfficeDoorTest, TheClownLeavesOnlyAfterItsFlyerWasReadAndItIsSkippedLater) {
    // Queue: the clown first.
    script_draws({4, 1, 3, 11, 0, 12, 15, 1, 0, 0, 1, 19, 1, 19, 1, 19, 4});
    tree->change_scene("Scenes/Office");
    frame();
    ASSERT_EQ(office().chars_level_list.front(), "Clown");
    to_first_visitor();
    TestVisitor* clown = at_window();
    ASSERT_NE(clown, nullptr);
    office().show_morvasco();
    EXPECT_TRUE(global().morvasco);
    EXPECT_EQ(global().achievements["MORVASCO"], 1);
    step(5.0);
    // The empty check guards back(), which must not be called on an empty vector. A clown makes no
    // calls of its own, so the list may well be empty.
    EXPECT_TRUE(clown->calls.empty() || clown->calls.back() != "delete");
    office()._on_morvasco_button_pressed();
    office()._on_exit_morvasco_pressed();
    step(0.05 + FRAME);
    EXPECT_EQ(node<engine::Node2D>("Background/Work_Area/Morvasco").position, Office::MORVASCO_FINAL_POS);
    // Brings the time since the flyer was closed to one frame short of 0.5 s; two more frames
    // cross it and the clown is sent off.
    step(0.5 - 0.05 - 2 * FRAME);
    EXPECT_TRUE(clown->calls.empty() || clown->calls.back() != "delete");
    step(2 * FRAME);
    EXPECT_EQ(clown->calls.back(), "delete");
    // The flyer's link goes to the browser through the platform, and the shift waits paused.
    office()._on_url_pressed();
    EXPECT_EQ(platform.opened_urls, std::vector<std::string>{Office::MORVASCO_URL});
    EXPECT_TRUE(tree->paused);
    step(1.0);
    node<game::Pause>("Camera/Pause")._on_continue_pressed();
    step(1.0);
    EXPECT_FALSE(tree->paused);

    // The flyer stays on the desk in the next shift, and the clown comes no more.
    global().reset_values();
    global().morvasco = false;
    global().load_record();
    EXPECT_TRUE(global().morvasco);
    script_draws({4, 1, 3, 11, 0, 12, 15, 1, 0, 0, 1, 19, 1, 19, 1, 19, 4});
    tree->change_scene("Scenes/Office");
    frame();
    // The flyer lies at its final place from the first frame, with no one having handed it over in
    // this shift.
    EXPECT_EQ(node<engine::Node2D>("Background/Work_Area/Morvasco").position, Office::MORVASCO_FINAL_POS);
    EXPECT_TRUE(shown("Background/Work_Area/Morvasco"));
    to_first_visitor();
    ASSERT_NE(at_window(), nullptr);
    EXPECT_EQ(at_window()->scene, "Scenes/Albertosky");
}

}  // namespace
}  // namespace office_test
