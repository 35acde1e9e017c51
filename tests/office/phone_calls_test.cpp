// Who answers the building's phones, what they say, the agency on 3312, the gloves shown at the
// first pick-up ever, and putting the handset back.
#include "game/office/phone_calls.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "game/office/VisitorOps.hpp"
#include "game/office/phone_calls_lines.hpp"
#include "tests/support/GameFixture.hpp"

namespace {

// The names in the at-home and out lists are matched by exact spelling. A misspelt name given to
// at_home() as away would join the out list and yet leave the real resident at home.
const std::vector<std::string> ALL_KEYS{
    "Roman_Dadurudu",     "Voze_Dadurudu",    "Margarette_Bubbles",  "Alf_Cappuccin",
    "Elenois_Sverchzt",   "Selenne_Sverchzt", "Izaack_Gauss",        "Rafttelyn_Cappuccin",
    "Arnold_Schmicht",    "Gloria_Schmicht",  "Robertosky_Peachman", "Albertosky_Peachman",
    "Mia_Stone",          "Dr_W_Afton",       "Angus_Ciprianni",     "Francis_Mosses",
    "Anastacha_Mikaelys", "Nacha_Mikaelys",   "Steven_Rudboys",      "Mclooy_Rudboys"};

// Stands in for the office around the phone. Alarm, window, light and visitor can be set by a
// test; the other questions have fixed answers that describe an empty desk, with no folder, case
// or checklist open, so the results below do not depend on them.
struct RecordingCallsHost final : game::PhoneCallsHost {
    std::vector<int> sfx, stopped;
    // Needed by start_cleaning() and null until SetUp fills it in.
    game::Global* global = nullptr;
    bool neighbor = true, alarm = false, light = false;
    game::Visitor* visitor = nullptr;
    int cleanings = 0, call_timer_stops = 0;
    std::vector<bool> answers;       // show_skip of each answer shown
    std::vector<bool> lifted_calls;  // set_paper_buttons_lifted arguments

    void play_sfx(int n) override { sfx.push_back(n); }
    void stop_sfx(int n) override { stopped.push_back(n); }
    void hide_caption(bool) override {}
    bool is_neighbor_on() const override { return neighbor; }
    bool is_alarm_on() const override { return alarm; }
    game::Visitor* current_visitor() const override { return visitor; }
    void _set_last_mouse_position() override {}
    void _set_mouse_new_position() override {}
    bool is_checklist_shown() const override { return false; }
    void close_checklist() override {}
    void set_checklist_button_visible(bool) override {}
    void close_minimised_folders() override {}
    bool _nothing_on_camera() const override { return true; }
    void _ui_disabled(bool) override {}
    void set_paper_buttons_lifted(bool lifted) override { lifted_calls.push_back(lifted); }
    bool is_folder_open() const override { return false; }
    bool is_checklist_open() const override { return false; }
    bool is_case_open() const override { return false; }
    void close_case() override {}
    void set_case_disabled(bool) override {}
    void set_danger_button_disabled(bool) override {}
    void reset_case_and_hide_danger() override {}
    bool is_alarm_light_shown() const override { return light; }
    void disable_door_buttons() override {}
    // Sets the shared flag as well as counting, so code that looks at the flag afterwards finds a
    // cleaning under way. A test that runs several cases has to clear both.
    void start_cleaning() override {
        global->is_3312_active = true;
        ++cleanings;
    }
    void show_call_answer(bool show_skip) override { answers.push_back(show_skip); }
    void stop_call_line_timer() override { ++call_timer_stops; }

    int count(int n) const { return static_cast<int>(std::count(sfx.begin(), sfx.end(), n)); }
};

// A visitor who owns a hat in every case; what varies is whether it is on his head. The name is
// passed to the base class before the body moves it into `name_char`, so both get it.
struct TestVisitor final : game::Visitor {
    TestVisitor(std::string name, bool hat_on, bool doppel) : game::Visitor(name), hat_on_(hat_on) {
        name_char = std::move(name);
        is_doppelganger = doppel;
    }
    void change_current_text(int) override {}
    bool has_hat() const override { return true; }
    bool hat_visible() const override { return hat_on_; }
    bool hat_on_;
};

class PhoneCallsTest : public testing_support::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        tree->change_scene_to(std::make_unique<engine::Node2D>("Scene"));
        frame();
        host.global = &global();
        // With the flag on, the first pick-up would start the gloves' demonstration and lock the
        // dial. The one test about the gloves turns it on again.
        global().tutorial_phone = false;
        at_home(ALL_KEYS);
        auto& scene = static_cast<engine::Node2D&>(*tree->current_scene());
        auto& background = scene.add<engine::Node2D>("Background");
        dial = &background.add<game::Dial>(dial_host);
        calls = &background.add<engine::Node2D>("Work_Area").add<game::PhoneCalls>(host, *dial);
        // The dial needs its host when it is made, and the calls need the dial, so the way back
        // from the dial to the calls can only be joined up last. No number may be dialled before
        // this.
        dial_host.calls = calls;
        dial_host.sounds = &host;
        frame();
    }
    // Everyone at home but `away`, who are out.
    void at_home(std::vector<std::string> home, std::initializer_list<const char*> away = {}) {
        *global().char_out_home_list = {};
        // `home` is a copy, so ALL_KEYS stays whole. Both global lists are replaced on each call,
        // so cases do not add up: whoever was away in the last one is home again unless named
        // anew.
        for (const char* k : away) {
            home.erase(std::remove(home.begin(), home.end(), k), home.end());
            global().char_out_home_list->push_back(k);
        }
        *global().char_at_home_list = home;
    }
    // Pulls each digit's hole round to its stop with the pointer, as a player does.
    void dial_number(std::initializer_list<int> digits) {
        for (int d : digits) {
            engine::Vec2 at = dial->hole_view_position(d, 0);
            move(at);
            press(at);
            // Goes round in steps of 20 degrees and always ends beyond the stop. Digit 3 stops at
            // 108, so the last step is 120, the highest multiple of 20 within 128. Pulling too far
            // does no harm, as the dial holds at its stop.
            for (int turned = 20; turned <= game::Dial::stop_angle(d) + 20; turned += 20)
                move(at = dial->hole_view_position(d, turned));
            release(at);
            // The slowest digit, 9, frees the holes 1.35 s after it is let go. A shorter wait
            // could lose the next digit, since nothing can be grabbed while the dial springs back.
            step(1.5);
        }
    }

    // The office's side of the dial: sounds to the table, complete numbers to the calls.
    struct ForwardingDialHost final : game::DialHost {
        RecordingCallsHost* sounds = nullptr;
        game::PhoneCalls* calls = nullptr;
        // Dial sounds land in the same list as the phone's own, so one count() covers both.
        void play_sfx(int n) override { sounds->play_sfx(n); }
        void _call_event(int number) override { calls->_call_event(number); }
    };
    RecordingCallsHost host;
    ForwardingDialHost dial_host;
    game::Dial* dial = nullptr;
    game::PhoneCalls* calls = nullptr;
};

TEST_F(PhoneCallsTest, WhoeverIsAtHomeAnswers) {
    struct Case {
        int number;
        std::initializer_list<const char*> away;
        int expected;
    };
    // Case 0 means nobody is in, but the other numbers have no meaning shared between flats: with
    // everyone home 1152 gives 2 and 4258 gives 1. They pick the set of lines for that flat, so
    // compare them only within one number.
    for (const Case& c : {
             Case{1152, {}, 2},
             Case{1152, {"Roman_Dadurudu"}, 1},
             Case{1152, {"Voze_Dadurudu"}, 3},
             Case{1152, {"Roman_Dadurudu", "Voze_Dadurudu"}, 0},
             Case{2668, {"Albertosky_Peachman"}, 1},
             Case{4258, {}, 1},
             Case{4258, {"Alf_Cappuccin"}, 3},
             Case{4258, {"Rafttelyn_Cappuccin"}, 2},
             Case{1346, {"Nacha_Mikaelys"}, 2},
             Case{5513, {}, 1},
             Case{5513, {"Angus_Ciprianni"}, 0},
             Case{4122, {"Francis_Mosses"}, 0},
         }) {
        at_home(ALL_KEYS, c.away);
        EXPECT_EQ(calls->call_case(c.number), c.expected) << c.number;
    }
    // A resident who came in during the shift is at home again.
    at_home(ALL_KEYS, {"Izaack_Gauss"});
    EXPECT_EQ(calls->call_case(7332), 0);
    // Coming home takes both steps, off the one list and onto the other, as at_home() keeps each
    // resident in just one of them.
    game::list_erase(*global().char_out_home_list, "Izaack_Gauss");
    global().char_at_home_list->push_back("Izaack_Gauss");
    EXPECT_EQ(calls->call_case(7332), 1);
}

TEST_F(PhoneCallsTest, EveryAnswerHasItsLineCountInEveryLanguage) {
    struct Case {
        int number, call_case;
        bool hat;
        size_t lines;
    };
    // The two rows with the hat are the wives answering alone, case 1 in 1152 and case 3 in 4258,
    // and each has one line more than its row without it. The agency's case 0, unlike a flat's,
    // does have a line.
    const Case cases[] = {
        {3312, 0, false, 1}, {3312, 1, false, 3}, {1152, 1, false, 3}, {1152, 1, true, 4},
        {1152, 2, false, 3}, {1152, 3, false, 3}, {2668, 1, false, 2}, {2668, 2, false, 2},
        {2668, 3, false, 3}, {5513, 1, false, 2}, {6996, 1, false, 2}, {6996, 2, false, 2},
        {6996, 3, false, 3}, {5123, 1, false, 2}, {5123, 2, false, 3}, {5123, 3, false, 3},
        {7332, 1, false, 2}, {6431, 1, false, 2}, {1346, 1, false, 3}, {1346, 2, false, 3},
        {1346, 3, false, 3}, {1425, 1, false, 3}, {1425, 2, false, 2}, {1425, 3, false, 3},
        {4122, 1, false, 2}, {4242, 1, false, 3}, {4242, 2, false, 2}, {4242, 3, false, 3},
        {4258, 1, false, 3}, {4258, 2, false, 3}, {4258, 3, false, 3}, {4258, 3, true, 4},
    };
    for (const Case& c : cases) {
        const game::CallLines* lines = game::call_lines(c.number, c.call_case, c.hat);
        // Stops the test here, as the pointer is used just below.
        ASSERT_NE(lines, nullptr) << c.number << " case " << c.call_case;
        for (int language = 0; language < 3; ++language) {
            EXPECT_EQ(lines->in(language).size(), c.lines)
                << c.number << " case " << c.call_case << " in " << language;
            for (const auto& line : lines->in(language)) EXPECT_FALSE(line.empty());
        }
    }
    // Nobody answers a flat's case 0; the hat only changes the two wives' answers.
    EXPECT_EQ(game::call_lines(1152, 0), nullptr);
    // Compares pointers and not text: with the hat asked for, a case that has no hat answer must
    // give back the very same lines.
    EXPECT_EQ(game::call_lines(1152, 2, true), game::call_lines(1152, 2, false));
}

TEST_F(PhoneCallsTest, TheWifeConfirmsTheHatOnlyForHerGenuineHusbandWithoutIt) {
    // With both husbands out the wives are the ones who answer, which is the only situation with a
    // hat line.
    at_home(ALL_KEYS, {"Roman_Dadurudu", "Alf_Cappuccin"});
    struct Case {
        int number;
        const char* name;
        bool hat_on, doppel, present;
        size_t lines;
    };
    // The fourth line needs everything at once. From the first row, which has it, the next ones
    // change one thing each: the hat is on, he is a doppelganger, another man stands there, or
    // nobody does. The last row sends Roman while Alf's wife is called.
    for (const Case& c :
         {Case{1152, "Roman", false, false, true, 4}, Case{1152, "Roman", true, false, true, 3},
          Case{1152, "Roman", false, true, true, 3}, Case{1152, "Arnold", false, false, true, 3},
          Case{1152, "Roman", false, false, false, 3}, Case{4258, "Alf", false, false, true, 4},
          Case{4258, "Alf", false, true, true, 3}, Case{4258, "Roman", false, false, true, 3}}) {
        TestVisitor visitor(c.name, c.hat_on, c.doppel);
        host.visitor = c.present ? &visitor : nullptr;
        calls->_call_event(c.number);
        EXPECT_EQ(calls->text_on_call.size(), c.lines) << c.number << " " << c.name;
        EXPECT_FALSE(calls->is_calling_number_busy);
    }
    // The last visitor ended with the loop, so the host must not keep pointing at him.
    host.visitor = nullptr;
}

TEST_F(PhoneCallsTest, TheAgencyCleansOnlyWithTheAlarmOnAndSomeoneAtTheWindow) {
    struct Case {
        bool alarm, neighbor;
        size_t lines;
        bool skip;
    };
    for (const Case& c :
         {Case{false, true, 1, false}, Case{true, false, 1, false}, Case{true, true, 3, true}}) {
        host.alarm = c.alarm;
        host.neighbor = c.neighbor;
        global().is_3312_active = false;
        host.cleanings = 0;
        host.answers.clear();
        // The handset has to be up, because the end of the ringing is ignored once the phone is
        // down.
        calls->_on_call_button_pressed();
        calls->_call_event(game::DDD_NUMBER);
        EXPECT_EQ(calls->text_on_call.size(), c.lines);
        // Checked before the ringing ends: the cleaning starts with the call itself and not with
        // the spoken answer. `skip` serves for both expectations, since only the answer that
        // cleans can be skipped.
        EXPECT_EQ(host.cleanings, c.skip ? 1 : 0);
        calls->_on_calling_tone_finished();
        EXPECT_EQ(host.answers, std::vector<bool>{c.skip});
        // The answer locks the phone while its lines are read.
        EXPECT_TRUE(calls->call_button().disabled);
        EXPECT_TRUE(dial->go_back_button().disabled);
        // Puts the phone down so that the next case can pick it up again.
        calls->_end_call();
    }
}

TEST_F(PhoneCallsTest, DiallingAFlatRingsAndChoosesTheAnswerAtOnce) {
    at_home(ALL_KEYS, {"Roman_Dadurudu"});
    calls->_on_call_button_pressed();
    dial_number({1, 1, 5, 2});
    EXPECT_EQ(calls->calling_number, 1152);
    EXPECT_EQ(host.count(game::SFX_CALLING_TONE), 1);
    // The lines are already there while the phone still rings, as nothing has ended the tone yet.
    // Roman is out, so it is Voze who speaks.
    EXPECT_EQ(calls->text_on_call.front(), "Hello, this is Voze Dadurudu.");
    EXPECT_TRUE(dial->go_back_button().disabled);
}

TEST_F(PhoneCallsTest, AFlatWithNobodyHomeRingsIntoTheDialTone) {
    at_home(ALL_KEYS, {"Mia_Stone", "Dr_W_Afton"});
    calls->_on_call_button_pressed();
    calls->_call_event(1425);
    EXPECT_TRUE(calls->is_calling_number_busy);
    // Nobody home leaves one empty line and not an empty list, so front() stays valid.
    EXPECT_EQ(calls->text_on_call, std::vector<std::string>{""});
    // The flat rings like any other; only when the tone ends does the busy flag lead to the dial
    // tone in place of an answer, with the hang-up button free again.
    calls->_on_calling_tone_finished();
    EXPECT_TRUE(host.answers.empty());
    EXPECT_EQ(host.count(game::SFX_DIAL_TONE), 1);
    EXPECT_FALSE(dial->go_back_button().disabled);
}

TEST_F(PhoneCallsTest, TheGlovesShowTheDialOnceEver) {
    global().tutorial_phone = true;
    calls->show_tutorial_gloves();
    EXPECT_TRUE(dial->gloves().visible);
    calls->_on_call_button_pressed();
    EXPECT_TRUE(calls->tutorial_phone);
    EXPECT_TRUE(dial->holes_disabled());
    EXPECT_TRUE(dial->go_back_button().disabled);
    // The phone's lock rules leave the demonstration alone.
    calls->_set_ui_phone_disabled(false);
    EXPECT_TRUE(dial->holes_disabled());

    // The waits add up from the pick-up. At 2.65 s the gloves have pulled digit 1 to its stop at
    // 40 degrees, at 3.65 s the dial is home, at 4.35 s the demonstration is over and by 6.35 s
    // the gloves have faded out.
    step(2.3 + 0.35);
    EXPECT_EQ(host.count(game::SFX_DIAL_TURN), 1);
    EXPECT_NEAR(dial->roulette().rotation_degrees, 40.0, 1e-9);
    step(1.0);
    EXPECT_EQ(host.count(game::SFX_DIAL_RELEASE), 1);
    EXPECT_EQ(dial->roulette().rotation_degrees, 0.0);
    // The dial is home but the demonstration is not finished, and the flag falls only at its end.
    EXPECT_TRUE(global().tutorial_phone);
    step(0.7);
    EXPECT_FALSE(global().tutorial_phone);
    // A second Global reads the record back, which shows that the change was saved and not just
    // made in memory.
    game::Global saved;
    saved.load_record();
    EXPECT_FALSE(saved.tutorial_phone);
    EXPECT_FALSE(calls->tutorial_phone);
    EXPECT_FALSE(dial->holes_disabled());
    EXPECT_FALSE(dial->go_back_button().disabled);
    // The demonstrated digit must not count as dialled, or the player's first call would begin
    // with a 1.
    EXPECT_TRUE(dial->call_number.empty());
    step(2.0);
    EXPECT_EQ(dial->gloves().modulate.a, 0.0);

    // Hung up and picked up again: straight to the dial.
    calls->_on_go_back_button_pressed();
    calls->_on_call_button_pressed();
    EXPECT_FALSE(calls->tutorial_phone);
    EXPECT_FALSE(dial->holes_disabled());
    EXPECT_FALSE(dial->go_back_button().disabled);
}

TEST_F(PhoneCallsTest, EndingACallTwiceHangsUpOnce) {
    calls->_on_call_button_pressed();
    calls->_call_event(6431);
    calls->_on_calling_tone_finished();
    calls->_end_call();
    calls->_end_call();
    EXPECT_EQ(host.count(game::SFX_HANG_DOWN_PHONE), 1);
    // One pick-up and one hang-up: the second _end_call() must not lower the papers again. The
    // timer check further down is looser and accepts more than one stop.
    EXPECT_EQ(host.lifted_calls, (std::vector<bool>{true, false}));
    EXPECT_FALSE(calls->is_phone_UI_active);
    EXPECT_FALSE(dial->visible);
    EXPECT_TRUE(calls->phone_top().visible);
    EXPECT_GE(host.call_timer_stops, 1);
}

TEST_F(PhoneCallsTest, HangingUpAfterAWrongNumberPutsEverythingBack) {
    calls->_on_call_button_pressed();
    // The state after a wrong number is set by hand, with the dial left part of the way round, so
    // the hang-up has both a number and an angle to clear.
    dial->call_number = {1, 2, 3, 4};
    dial->roulette().rotation_degrees = 30;
    calls->_on_go_back_button_pressed();
    EXPECT_TRUE(dial->call_number.empty());
    EXPECT_EQ(dial->roulette().rotation_degrees, 0.0);
    EXPECT_EQ(host.lifted_calls, (std::vector<bool>{true, false}));
    EXPECT_NE(std::find(host.stopped.begin(), host.stopped.end(), game::SFX_DIAL_TONE), host.stopped.end());
    // With the handset down the holes are locked and the call button is free, so picking up is the
    // way back to the dial.
    EXPECT_TRUE(dial->holes_disabled());
    EXPECT_FALSE(calls->call_button().disabled);
    // A ring-back that ends after the handset is down changes nothing.
    calls->_on_calling_tone_finished();
    EXPECT_TRUE(host.answers.empty());
}

}  // namespace
