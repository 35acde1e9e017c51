// A shift at the window, driven through the office's own handlers and the pointer, with exact time
// steps and scripted draws.
#include "tests/office/OfficeFixture.hpp"

namespace office_test {
namespace {

using game::Office;

class OfficeFlowTest : public OfficeFixture {
protected:
    // Lets the visitor at the window in and waits for the next one to greet.
    void let_in_and_wait_next() {
        office()._on_unlock_pressed();
        step(0.1);
        office()._on_lock_pressed();
        // The sum follows what happens after an unlock: 3 s until Between_chars starts, that
        // timer's own run, then 2.1 s until the next visitor greets. The 0.1 s with the door open
        // already counts toward the first 3 s, so the step ends slightly late, not early.
        step(3.0 + Office::BETWEEN_CHARS_TIME + 1.5 + 0.6);
    }
};

TEST_F(OfficeFlowTest, AWholeShiftRunsFromTheBriefingToTheResults) {
    open_plain();
    // The briefing opens at 4.0 s: one frame earlier no text may show, and two frames later the
    // first line must.
    step(4.0 - testing_support::FRAME);
    EXPECT_FALSE(shown("Camera/Text"));
    step(2 * testing_support::FRAME);
    EXPECT_EQ(line(), "one");
    EXPECT_TRUE(shown("Camera/Text/Skip"));
    // Nine lines of three to five letters, each revealed and followed by 3.5 s.
    step(9 * (5 * 0.03 + 3.5) + 1.5 + Office::BETWEEN_CHARS_TIME + 1.5 + 0.6);
    // The step above takes all nine lines as five letters long, 9 x 3.65 = 32.85 s, so shorter
    // lines only add slack. The briefing has ended by itself here and must clear start_tutorial
    // just as a skip does.
    EXPECT_FALSE(global().start_tutorial);
    ASSERT_NE(at_window(), nullptr);
    EXPECT_EQ(at_window()->scene, "Scenes/Albertosky");
    EXPECT_EQ(line(), "Hello there");
    EXPECT_TRUE(shown("Background/Work_Area/ID"));

    // Six rounds bring the seventh and last visitor to the window. That one is let in by hand
    // below, because the helper also waits for a next greeting and would run about 2 s into the
    // death sequence timed afterwards.
    for (int visitor = 0; visitor < 6; ++visitor) let_in_and_wait_next();
    ASSERT_NE(at_window(), nullptr);
    EXPECT_EQ(at_window()->scene, "Scenes/Mclooy");
    office()._on_unlock_pressed();
    step(0.1);
    office()._on_lock_pressed();
    // The last one leaves; 3 s later the wait, then the list is empty: the death sequence.
    while (!shown("Camera/Game_Over")) frame();
    EXPECT_EQ(global().doppel_entered_level, 3);
    // The loop stops in the frame that shows Game_Over, so time counts from there: at 4.55 s the
    // scene is unchanged, at 4.65 s it is the game over scene.
    step(4.6 - 0.05);
    EXPECT_EQ(global().scene, 0);
    step(0.1);
    EXPECT_EQ(global().scene, Office::GAME_OVER_SCENE);
}

TEST_F(OfficeFlowTest, ALineIsTypedAtItsLanguagesPaceAndTheBoxClosesTwoSecondsLater) {
    struct Case {
        int language;
        double reveal;
    };
    // The line has ten characters, so 0.3 s means 0.03 s each for languages 0 and 1, and 0.6 s
    // means 0.06 s each for language 2. The same text serves all three, which leaves the language
    // as the only cause of a different time.
    for (const Case c : {Case{0, 0.3}, Case{1, 0.3}, Case{2, 0.6}}) {
        SCOPED_TRACE(c.language);
        global().reset_values();
        global().language = c.language;
        resident_lines[0] = {"0123456789"};
        open_plain();
        step(4.1);
        office()._on_skip_pressed();
        while (line() != "0123456789") frame();
        auto& label = node<engine::Label>("Camera/Text/Label");
        // The frame in which the loop saw the text already belongs to the reveal. That is why two
        // frames are held back here and a single one then completes the line.
        step(c.reveal - 2 * testing_support::FRAME);
        EXPECT_LT(label.visible_ratio(), 1.0);
        frame();
        EXPECT_DOUBLE_EQ(label.visible_ratio(), 1.0);
        // The pause timer starts with the line and counts from the next frame.
        step(Office::TIME_BETWEEN_TEXT - testing_support::FRAME);
        EXPECT_TRUE(shown("Camera/Text"));
        step(2 * testing_support::FRAME);
        EXPECT_FALSE(shown("Camera/Text"));
    }
}

TEST_F(OfficeFlowTest, TheBriefingShowsTodaysListDuringItsThirdAndFourthLines) {
    open_plain();
    step(4.0 + testing_support::FRAME);
    ASSERT_EQ(line(), "one");
    // Each pause is 3.5 s: "one" lasts 3 x 0.03 + 3.5 s.
    step(3 * 0.03 + 3.5 - 2 * testing_support::FRAME);
    EXPECT_EQ(line(), "one");
    frame();
    EXPECT_EQ(line(), "two");
    EXPECT_FALSE(shown("Camera/Today_list"));
    while (line() != "three") frame();
    EXPECT_TRUE(shown("Camera/Today_list"));
    // The briefing opened the list itself, so the exit button stays disabled and the player can't
    // close it early. The open list is noted in papers_open_list as -1.
    EXPECT_TRUE(button("Camera/Today_list/Today_Exit").disabled);
    EXPECT_EQ(office().papers_open_list, std::vector<int>{-1});
    while (line() != "four") frame();
    EXPECT_TRUE(shown("Camera/Today_list"));
    while (line() != "five") frame();
    EXPECT_FALSE(shown("Camera/Today_list"));
}

TEST_F(OfficeFlowTest, SkippingTheBriefingWithTheListOpenClosesItAndTimesTheFirstVisitor) {
    open_plain();
    step(4.0 + testing_support::FRAME);
    while (line() != "three") frame();
    // The third line is chosen because the list is open then. The handler must undo that state
    // too: hide the list with the text and enable the list button on the desk again.
    office()._on_skip_pressed();
    EXPECT_FALSE(shown("Camera/Today_list"));
    EXPECT_FALSE(shown("Camera/Text"));
    EXPECT_FALSE(global().start_tutorial);
    EXPECT_FALSE(button("Background/Work_Area/Today_list/Today_List_Button").disabled);
    // The briefing's agent is the first entry in made. Its last recorded call shows that a skip
    // dismisses it with skip_ad.
    auto* agent = made.front().get();
    ASSERT_NE(agent, nullptr);
    EXPECT_EQ(agent->calls.back(), "delete skip_ad");
    auto& between = node<engine::Timer>("Between_chars");
    // A skip doesn't start the wait for the first visitor at once: Between_chars stays stopped for
    // 1.5 s, checked one frame before and one after.
    step(1.5 - testing_support::FRAME);
    EXPECT_TRUE(between.is_stopped());
    step(2 * testing_support::FRAME);
    EXPECT_FALSE(between.is_stopped());
    // The stale line timer of the briefing runs out without reopening anything.
    step(1.0);
    EXPECT_FALSE(shown("Camera/Text"));
}

TEST_F(OfficeFlowTest, TheFreeCameraFollowsThePointerOnlyWhileNothingIsOpen) {
    global().fixed_camera = false;
    open_plain();
    to_first_visitor();
    auto& camera = node<engine::Node2D>("Camera");
    auto& back = node<engine::Node2D>("Background/Back");
    // The two pointer positions move the camera by 368 x 115 (1148 - 780, 595 - 480) but Back only
    // by 300 x 80, so both are checked: they follow the pointer by different amounts.
    move({1500, 700});
    EXPECT_EQ(camera.position, (engine::Vec2{1148, 595}));
    EXPECT_EQ(back.position, (engine::Vec2{1100, 590}));
    move({100, 100});
    EXPECT_EQ(camera.position, (engine::Vec2{780, 480}));
    EXPECT_EQ(back.position, (engine::Vec2{800, 510}));
    office()._on_id_button_pressed();
    move({1500, 700});
    EXPECT_EQ(camera.position, (engine::Vec2{780, 480}));
    // Closing brings the pointer back where it was when the card opened, and the view with it.
    office()._on_id_exit_pressed();
    // The pointer was last moved to (1500, 700) with the card open. If closing didn't put it back
    // to (100, 100), the next frame would take the camera to (1148, 595).
    EXPECT_EQ(tree->pointer_view_position(), (engine::Vec2{100, 100}));
    frame();
    EXPECT_EQ(camera.position, (engine::Vec2{780, 480}));
    EXPECT_TRUE(office().last_mouse_pos.empty());
}

TEST_F(OfficeFlowTest, PausingHidesTheDeskButtonsAndContinueBringsThemBackWhilePaused) {
    open_plain();
    to_first_visitor();
    ASSERT_TRUE(shown("Background/Work_Area/ID"));
    auto& pause = node<game::Pause>("Camera/Pause");
    pause.on_pause_button_pressed();
    EXPECT_TRUE(tree->paused);
    // The card's button gives way to a plain sprite, so the card is still seen on the desk but
    // can't be pressed during the pause.
    EXPECT_FALSE(shown("Background/Work_Area/ID/ID_Button"));
    EXPECT_TRUE(shown("Background/Work_Area/ID/ID_Sprite"));
    EXPECT_FALSE(shown("Background/Work_Area/Today_list/Today_List_Button"));
    step(0.8 + testing_support::FRAME);
    EXPECT_FALSE(shown("Background/Danger/Case_Close"));
    EXPECT_FALSE(shown("Camera/Pause_Button"));
    pause._on_continue_pressed();
    EXPECT_TRUE(shown("Background/Danger/Case_Close"));
    // Case_Close returns at once, but the desk buttons only 0.6 s after Continue. The checks two
    // frames apart catch both an early and a late swap from sprite to button.
    step(0.6 - 2 * testing_support::FRAME);
    EXPECT_FALSE(shown("Background/Work_Area/ID/ID_Button"));
    step(2 * testing_support::FRAME);
    EXPECT_TRUE(shown("Background/Work_Area/ID/ID_Button"));
    EXPECT_FALSE(shown("Background/Work_Area/ID/ID_Sprite"));
    EXPECT_TRUE(shown("Background/Work_Area/Today_list/Today_List_Button"));
    EXPECT_TRUE(shown("Camera/Pause_Button"));
}

TEST_F(OfficeFlowTest, ALeavingVisitorTimesTheNextOneOnlyOnce) {
    open_plain();
    to_first_visitor();
    office()._on_unlock_pressed();
    step(3.0 + testing_support::FRAME);
    auto& between = node<engine::Timer>("Between_chars");
    ASSERT_FALSE(between.is_stopped());
    step(1.0);
    office().start_time_between_char();  // a stray second call
    // A restarted timer would show the full BETWEEN_CHARS_TIME again, 1.0 s more than expected and
    // far outside the 0.05 s tolerance.
    EXPECT_NEAR(between.time_left(), Office::BETWEEN_CHARS_TIME - 1.0, 0.05);
    step(1.0 + 1.5 + 0.6);
    // Empty entries and the agent are left out, so a second visitor spawned by the stray call
    // would make this 2.
    int visitors = 0;
    for (auto& v : made)
        if (v && v->scene != "Scenes/DDD_Agent") ++visitors;
    EXPECT_EQ(visitors, 1);
}

TEST_F(OfficeFlowTest, EnterInTheAnswerFieldSubmitsLikeTheButton) {
    open_plain();
    to_first_visitor();
    office().text_box(true);
    type_text("Blue sky");
    key("Enter");
    // Submitting has three effects: the visitor gets the text, the box closes, and the field is
    // emptied so that the next question doesn't start with the old answer.
    EXPECT_EQ(at_window()->calls.back(), "answer Blue sky 0");
    EXPECT_FALSE(shown("Camera/Question"));
    EXPECT_EQ(node<engine::LineEdit>("Camera/Question/TextEdit").text, "");
}

// The office's half of a visit by a resident missing from today's list: one draw picks the excuse,
// and only the answer of the player's language changes; Mclooy has his own first excuse.
TEST_F(OfficeFlowTest, AVisitorOffTodaysListGetsTheDrawnExcuseInTheCurrentLanguageOnly) {
    open_plain();
    to_first_visitor();
    const std::string other = game::Global::CHAR_NOT_TODAY_DEFAULT.front();
    // The cases for other expect the common excuses. If the first default resident were Mclooy,
    // those cases would meet his own excuse instead.
    ASSERT_NE(other, "Mclooy_Rudboys");
    struct Case {
        std::string key;
        int draw;
        int lang;
        const char* first_line;
    };
    const Case cases[] = {
        {"Mclooy_Rudboys", 0, 0, "I'm not on today's list because I had to leave due to an emergency."},
        {other, 0, 0, "I'm not on today's list because I had to leave due to an emergency at work."},
        {"Mclooy_Rudboys", 0, 1, "No estoy en la lista de hoy porque tuve que salir por una emergencia."},
        {other, 0, 2, "我不在今天的名单上，因为工作上有急事，我不得不出去。"},
        {"Mclooy_Rudboys", 1, 0, "Am I not on today's list?"},
        {other, 1, 1, "¿No estoy en la lista de hoy?"},
        {other, 1, 2, "难道一切不都正常吗？"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key + " draw " + std::to_string(c.draw) + " language " + std::to_string(c.lang));
        global().language = c.lang;
        script_draws({c.draw});
        // The code goes to the front because _select_character takes the next visitor from there;
        // the rest of the shift's queue doesn't matter.
        office().chars_level_list.insert(office().chars_level_list.begin(), c.key + "_Today");
        office()._spawn_character(office()._select_character());
        auto* v = dynamic_cast<TestVisitor*>(made.back().get());
        ASSERT_NE(v, nullptr);
        // The order must match the language numbers, since lang is used as the index below: 0
        // English, 1 Spanish, 2 Chinese.
        const game::AnswerTable* tables[] = {&v->question_answers_english, &v->question_answers_spanish,
                                             &v->question_answers_chinese};
        for (int lang = 0; lang < 3; ++lang) {
            const auto& answer = tables[lang]->at("today_list_ok");
            if (lang == c.lang)
                EXPECT_EQ(answer.front(), c.first_line);
            else
                EXPECT_EQ(answer, (std::vector<std::string>{"On the list?", "Look again.", "Please."}))
                    << "language " << lang << " keeps its own answer";
        }
        v->queue_free();
        frame();
    }
}

}  // namespace
}  // namespace office_test
