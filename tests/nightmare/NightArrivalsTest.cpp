// Who comes to the night window and how: the ghost before the queue, the rewarded specials passed
// over, the night's dress of the specials, the card-game clown at the window and under the
// cleaning, and the office's small features of the night.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/nodes/Timer.hpp"
#include "game/screens/Trophie.hpp"
#include "tests/nightmare/NightOfficeFixture.hpp"

namespace office_test {
namespace {

using game::Office_Nightmare;

class NightArrivalsTest : public NightOfficeFixture {
protected:
    void SetUp() override {
        NightOfficeFixture::SetUp();
        use_night_visitors();
        use_recording_specials();
    }
    // A night (with or without the ghost) whose queue is the given codes.
    Office_Nightmare& night_of(std::vector<std::string> queue, bool ghost = false) {
        auto& o = open_night(plain_night(3, ghost ? 0 : 3));
        o.chars_level_list = std::move(queue);
        return o;
    }
    // Skips the briefing and lets the first wait run out.
    void past_briefing() {
        step(4.1);
        night()._on_skip_pressed();
        step(1.5 + Office_Nightmare::BETWEEN_CHARS_TIME + 0.1);
    }
    // Lets the visitor at the window in and waits for the next one to arrive.
    void let_in_and_wait() {
        step(1.6);
        night()._on_unlock_pressed();
        step(0.2);
        night()._on_lock_pressed();
        step(3.0 + Office_Nightmare::BETWEEN_CHARS_TIME + 0.1);
    }
    TestVisitor* recorded() { return dynamic_cast<TestVisitor*>(night().current_visitor()); }
    bool called(TestVisitor* v, const std::string& call) {
        return v && std::find(v->calls.begin(), v->calls.end(), call) != v->calls.end();
    }
};

TEST_F(NightArrivalsTest, TheGhostComesBeforeTheQueueUntilItHasGoneInThreeTimes) {
    auto& o = night_of({"Mia_Stone", "Francis_Mosses", "Clownba"}, true);
    ASSERT_TRUE(o.is_ghost_available);
    const auto queue = o.chars_level_list;
    past_briefing();
    for (int visit = 1; visit <= 3; ++visit) {
        SCOPED_TRACE("visit " + std::to_string(visit));
        ASSERT_NE(night_visitor(), nullptr);
        EXPECT_TRUE(night_visitor()->ghost);
        EXPECT_EQ(o.current_char, "Ghost");
        EXPECT_TRUE(o.is_neighbor_on_);
        EXPECT_EQ(o.chars_level_list, queue);
        if (visit == 2) {
            // A cleaned ghost is not a visit: it comes again at the next arrival.
            clean_visitor_at_window();
            step(1.5 + Office_Nightmare::BETWEEN_CHARS_TIME + 0.1);
            EXPECT_EQ(global().ghost_count, 1);
            EXPECT_EQ(o.current_char, "Ghost");
        }
        let_in_and_wait();
        EXPECT_EQ(global().ghost_count, visit);
    }
    EXPECT_FALSE(o.is_ghost_available);
    EXPECT_EQ(o.current_char, "Mia_Stone");
    ASSERT_NE(night_visitor(), nullptr);
    EXPECT_FALSE(night_visitor()->ghost);
}

// The clown and Chester at the head of the night's queue, by what earlier nights won.
TEST_F(NightArrivalsTest, RewardedSpecialsArePassedOverAndTheOthersComeInTheirNightDress) {
    struct Case {
        const char* what;
        std::vector<std::string> queue;
        bool secret, secret_unlocked, evil_badge, day_badge;
        const char* comes;
    } cases[] = {
        {"the clown, the secret found but SECRET not unlocked",
         {"Clown", "Mia_Stone"},
         true,
         false,
         false,
         false,
         "Clown"},
        {"the clown, SECRET unlocked but the secret not kept",
         {"Clown", "Mia_Stone"},
         false,
         true,
         false,
         false,
         "Clown"},
        {"the clown, both", {"Clown", "Mia_Stone"}, true, true, false, false, "Mia_Stone"},
        {"Chester with the evil badge", {"Chester", "Mia_Stone"}, false, false, true, false, "Mia_Stone"},
        {"Chester with the day's badge only", {"Chester", "Mia_Stone"}, false, false, false, true, "Chester"},
        {"both rewarded, one after the other",
         {"Chester", "Clown", "Mia_Stone"},
         true,
         true,
         true,
         false,
         "Mia_Stone"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        global().reset_values();
        global().secret = c.secret;
        global().achievements_2["SECRET"] = c.secret_unlocked;
        global().evil_badge = c.evil_badge;
        global().badge = c.day_badge;
        auto& o = night_of(c.queue);
        past_briefing();
        EXPECT_EQ(o.current_char, c.comes);
        EXPECT_EQ(
            o.chars_level_list.size(),
            c.queue.size() - (std::find(c.queue.begin(), c.queue.end(), c.comes) - c.queue.begin()) - 1);
        const bool special = std::string(c.comes) == "Clown" || std::string(c.comes) == "Chester";
        EXPECT_EQ(o.is_neighbor_on_, !special);
        EXPECT_EQ(called(recorded(), "nightmare_mode"), special);
    }
}

TEST_F(NightArrivalsTest, TheSecretVisitorIsDressedAsTonightsListHasIt) {
    struct Case {
        const char* code;
        bool is_42, is_peach, nurse;
        const char* dress;
    } cases[] = {{"42_Visitor", true, false, false, "select_visitor 1 0"},
                 {"Peach_Visitor", false, true, false, "select_visitor 0 1"},
                 {"Nurse_Visitor", false, false, true, "select_visitor 0 0"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        global().reset_values();
        auto& o = night_of({c.code, "Clownba"});
        o.today_42 = c.is_42;
        o.today_peach = c.is_peach;
        o.today_nurse = c.nurse;
        past_briefing();
        EXPECT_EQ(o.current_char, c.code);
        EXPECT_TRUE(o.is_neighbor_on_);
        EXPECT_TRUE(called(recorded(), c.dress));
        EXPECT_FALSE(o.today_42 || o.today_peach || o.today_nurse);
        // Its answer about today's list is its own.
        EXPECT_EQ(recorded()->question_answers_english.at("today_list_ok").front(), "On the list?");
    }
}

TEST_F(NightArrivalsTest, ADoppelgangerOfAResidentOffTonightsListGivesTheExcuse) {
    struct Case {
        const char* code;
        bool on_list;
        bool excuse;
    } cases[] = {{"Mia_Stone_Doppel", true, false},
                 {"Mia_Stone_Doppel", false, true},
                 {"Mia_Stone_Today", false, true},
                 {"Mia_Stone", true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.code) + (c.on_list ? " on the list" : " off the list"));
        global().reset_values();
        auto& o = night_of({c.code, "Clownba"});
        o.today_list_char = c.on_list ? game::KeyList{"Mia_Stone"} : game::KeyList{"Francis_Mosses"};
        past_briefing();
        ASSERT_NE(night_visitor(), nullptr);
        EXPECT_EQ(night_visitor()->today_list_text == night_visitor()->not_today_list_text, c.excuse);
        // Its own excuse, not the day's common one.
        EXPECT_FALSE(night_visitor()->question_answers_english.count("today_list_ok"));
    }
}

TEST_F(NightArrivalsTest, TheCardGameClownIsAVisitorTheAgencyAnswersAndImpalesInsteadOfRemoving) {
    for (const bool by_skip : {false, true}) {
        SCOPED_TRACE(by_skip ? "Skip during the agency's lines" : "the wait ends");
        global().reset_values();
        auto& o = night_of({"Clownba"});
        past_briefing();
        step(1.6);
        ASSERT_NE(recorded(), nullptr);
        EXPECT_EQ(o.current_char, "Clownba");
        EXPECT_TRUE(o.is_neighbor_on_);
        // With the alarm on the agency takes the call as a cleaning.
        o.is_alarm_on_ = true;
        EXPECT_EQ(o.phone().call_case(game::DDD_NUMBER), 1);
        o.is_alarm_on_ = false;
        o.is_3312_active = true;
        global().is_3312_active = true;
        const auto before = global().doppel_captured_level + global().chars_killed_level;
        if (by_skip)
            o._skip_ddd();
        else
            o._on_waiting_3312_timeout();
        step(0.1);
        auto* clown = recorded();
        ASSERT_NE(clown, nullptr);
        EXPECT_EQ(clown->name_char, "Clownba");
        EXPECT_FALSE(called(clown, "delete_free"));
        EXPECT_EQ(clown->position, Office_Nightmare::CHAR_AT_SPAWN_POS);
        EXPECT_EQ(o.current_char, "Clownba");
        EXPECT_FALSE(o.is_3312_active);
        EXPECT_TRUE(global().is_3312_active);
        EXPECT_EQ(global().doppel_captured_level + global().chars_killed_level, before);
        EXPECT_FALSE(at<engine::Node2D>("Camera/Text/Skip").visible);
        EXPECT_TRUE(at<engine::Timer>("Waiting_3312").is_stopped());
        EXPECT_FALSE(o.is_alarm_on_);
    }
    // The clown of the day's specials at the window: the agency only warns.
    global().reset_values();
    auto& o = night_of({"Clown", "Clownba"});
    past_briefing();
    EXPECT_EQ(o.current_char, "Clown");
    o.is_alarm_on_ = true;
    EXPECT_EQ(o.phone().call_case(game::DDD_NUMBER), 0);
}

TEST_F(NightArrivalsTest, TheNightsPaperBadgeAndGhostKeepTheirOwnRecords) {
    auto& o = night_of({"Mia_Stone", "Clownba"});
    auto& g = global();
    auto& trophy = at<game::screens::Trophie>("Camera/Trophie");
    // The secrets paper: the day's flyer flag stays as it is; the first close keeps the secret.
    o.show_morvasco();
    EXPECT_FALSE(g.morvasco);
    EXPECT_EQ(g.achievements_2["SECRET"], 1);
    o._on_morvasco_button_pressed();
    o._on_exit_morvasco_pressed();
    EXPECT_TRUE(g.secret);
    step(0.1);
    g.secret = false;
    o._on_morvasco_button_pressed();
    o._on_exit_morvasco_pressed();
    EXPECT_FALSE(g.secret);  // its second close keeps nothing more
    g.load_record();
    EXPECT_TRUE(g.secret);
    // The link opens the address of the player's language.
    for (const int lang : {0, 1, 2}) {
        g.language = lang;
        o._on_url_pressed();
        EXPECT_EQ(platform.opened_urls.back(),
                  lang == 1 ? Office_Nightmare::SECRET_URL_SPANISH : Office_Nightmare::SECRET_URL);
        at<game::Pause>("Camera/Pause")._on_continue_pressed();
        step(1.0);
    }
    // Evil Chester's badge: kept at once, EVIL_CHESTER with its toast the first time only.
    step(game::screens::Trophie::TOAST_TIME * 2);
    for (const bool first : {true, false}) {
        o.win_badge();
        EXPECT_TRUE(g.evil_badge);
        EXPECT_FALSE(g.badge);
        EXPECT_EQ(g.achievements_2["EVIL_CHESTER"], 1);
        EXPECT_EQ(trophy.is_toasting(), first);
        o._on_button_gold_pressed();
        step(game::screens::Trophie::TOAST_TIME + 0.1);
    }
    g.evil_badge = false;
    g.load_record();
    EXPECT_TRUE(g.evil_badge);
    // The ghost's first words: HAUNTED once.
    for (const bool first : {true, false}) {
        o.ghost_appear();
        EXPECT_EQ(g.achievements_2["HAUNTED"], 1);
        EXPECT_EQ(trophy.is_toasting(), first);
        step(game::screens::Trophie::TOAST_TIME + 0.1);
    }
}

}  // namespace
}  // namespace office_test
