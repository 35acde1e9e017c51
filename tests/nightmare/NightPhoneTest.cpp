// The night office's phone: which night resident answers each flat, what it says, the flat-mate's
// remark about forgotten earrings, and the agency as by day.
#include <gtest/gtest.h>

#include "game/nightmare/NightCalls.hpp"
#include "game/nightmare/Office_Nightmare.hpp"
#include "tests/office/OfficeFixture.hpp"

namespace office_test {
namespace {

using game::CallLines;
using game::Global;
using game::night_call_reply;
using game::Office_Nightmare;

// The day keys of all residents, from which at_home removes those who are away.
const std::vector<std::string> ALL_KEYS(Global::CHAR_LIST.begin(), Global::CHAR_LIST.end());

// A visitor at the window with only what the phone reads of it.
struct WindowVisitor final : game::Visitor {
    // One name serves as both the node's name and name_char. The two flags are set separately so
    // that a case can combine missing earrings with a doppelganger.
    WindowVisitor(const std::string& name, bool without_earrings, bool doppel) : game::Visitor(name) {
        name_char = name;
        no_earrings = without_earrings;
        is_doppelganger = doppel;
    }
    // Left empty because these tests never question the visitor.
    void change_current_text(int) override {}
    bool earrings_hidden() const override { return no_earrings; }
    bool no_earrings;
};

// One hit in one language is enough for true, while false means that none of the three texts has
// the word.
bool mentions_earrings(const CallLines& lines) {
    for (const auto* said : {&lines.en, &lines.es, &lines.zh})
        for (const std::string& line : *said)
            if (line.find("earrings") != std::string::npos || line.find("aretes") != std::string::npos ||
                line.find("耳环") != std::string::npos)
                return true;
    return false;
}

class NightPhoneTest : public OfficeFixture {
protected:
    // The fifteen draws follow the order of the night's start-up: the secret and ghost dice (1 and
    // 1, so neither comes), the counts 4, 0, 4, the slots 11, 0, 12, 15, one not-today attempt on
    // row 0 that yields nobody, and four zeros.
    Office_Nightmare& open_night() {
        // A plain night: no secret visitor, no ghost, four residents, four doppelgangers.
        script_draws({1, 1, 4, 0, 4, 11, 0, 12, 15, 1, 0, 0, 0, 0, 0});
        tree->change_scene("Scenes/Office_Nightmare");
        frame();
        return *dynamic_cast<Office_Nightmare*>(tree->current_scene());
    }
    // Everyone at home but `away` (day keys, whose slots the night residents take).
    void at_home(std::initializer_list<const char*> away) {
        // Both lists are rebuilt from nothing, so one case cannot leak into the next. They are
        // written through their pointers, which keeps the list objects that others share. Call
        // this after open_night, whose start-up fills the lists itself.
        std::vector<std::string> home = ALL_KEYS;
        *global().char_out_home_list = {};
        for (const char* k : away) {
            // The key must match CHAR_LIST exactly: a misspelt one would erase nobody and still be
            // added to those who are out.
            home.erase(std::remove(home.begin(), home.end(), k), home.end());
            global().char_out_home_list->push_back(k);
        }
        *global().char_at_home_list = home;
    }
};

// The speaker's name must appear in the first line in all three languages, as names are not
// translated; the second line is compared in English only.
TEST_F(NightPhoneTest, TheNightResidentAtHomeAnswersInTwoLines) {
    struct Case {
        int number;
        std::initializer_list<const char*> away;
        const char* speaker;
        const char* second_line;  // in English
    };
    // The away keys show who holds which slot: with Roman_Dadurudu out Drugia answers and says
    // Xezbet is missing, so his slot is Xezbet's. With both at home one fixed flat-mate answers,
    // and someone living alone expects no visitors.
    const Case cases[] = {
        {1152, {"Roman_Dadurudu"}, "Drugia", "Xezbet is not at home."},
        {1152, {}, "Xezbet", "Drugia and I are both in the apartment right now."},
        {1152, {"Voze_Dadurudu"}, "Xezbet", "Drugia is not at home."},
        {6431, {}, "Shub", "I am not expecting any visitors today."},
        {4258, {}, "Dagda", "Izanami and I are both in the apartment right now."},
        {4258, {"Rafttelyn_Cappuccin"}, "Dagda", "Izanami is not at home."},
        {4258, {"Alf_Cappuccin"}, "Izanami", "Dagda is not at home."},
        {6996, {"Elenois_Sverchzt"}, "Anazareth", "Lilith is not at home."},
        {6996, {"Selenne_Sverchzt"}, "Lilith", "Anazareth is not at home."},
        {6996, {}, "Lilith", "Anazareth and I are both in the apartment right now."},
        {7332, {}, "Zoth", "I am not expecting any visitors today."},
        {5123, {"Arnold_Schmicht"}, "Nyogtha", "Chaugnar is not at home."},
        {5123, {"Gloria_Schmicht"}, "Chaugnar", "Nyogtha is not at home."},
        {5123, {}, "Chaugnar", "Nyogtha and I are both in the apartment right now."},
        {2668, {"Albertosky_Peachman"}, "Barbatos", "Exael is not at home."},
        {2668, {"Robertosky_Peachman"}, "Exael", "Barbatos is not at home."},
        {2668, {}, "Barbatos", "Exael and I are both in the apartment right now."},
        {1425, {"Mia_Stone"}, "Orcus", "Yan Luo is not at home."},
        {1425, {"Dr_W_Afton"}, "Yan Luo", "Orcus is not at home."},
        {1425, {}, "Yan Luo", "Orcus and I are both in the apartment right now."},
        {5513, {}, "Abducius", "I am not expecting any visitors today."},
        {4122, {}, "Ishtar", "I am not expecting any visitors today."},
        {1346, {"Anastacha_Mikaelys"}, "Yog", "Quachil is not at home."},
        {1346, {"Nacha_Mikaelys"}, "Quachil", "Yog is not at home."},
        {1346, {}, "Yog", "Quachil and I are both in the apartment right now."},
        {4242, {"Steven_Rudboys"}, "Ah Puch", "Teutates is not at home."},
        {4242, {"Mclooy_Rudboys"}, "Teutates", "Ah Puch is not at home."},
        {4242, {}, "Teutates", "Ah Puch and I are both in the apartment right now."},
    };
    auto& phone = open_night().phone();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.number) + " answered by " + c.speaker);
        at_home(c.away);
        for (int language : {0, 1, 2}) {
            global().language = language;
            phone._call_event(c.number);
            // Asserted because both lines are indexed below.
            ASSERT_EQ(phone.text_on_call.size(), 2u) << "language " << language;
            EXPECT_NE(phone.text_on_call[0].find(c.speaker), std::string::npos) << phone.text_on_call[0];
            EXPECT_FALSE(phone.is_calling_number_busy);
            if (language == 0) {
                EXPECT_EQ(phone.text_on_call[1], c.second_line);
            }
        }
        global().language = 0;
    }
}

// A flat is silent only when all its residents are out: both keys for 1152, but just one for 7332.
TEST_F(NightPhoneTest, AFlatWithEveryoneOutDoesNotAnswer) {
    auto& night = open_night();
    struct Case {
        int number;
        std::initializer_list<const char*> away;
    };
    const Case cases[] = {{1152, {"Roman_Dadurudu", "Voze_Dadurudu"}}, {7332, {"Izaack_Gauss"}}};
    for (const auto& [number, away] : cases) {
        at_home(away);
        night.phone()._call_event(number);
        EXPECT_TRUE(night.phone().is_calling_number_busy) << number;
        // An unanswered call leaves one empty line, not an empty list.
        EXPECT_EQ(night.phone().text_on_call, std::vector<std::string>{""});
        // The cleaning has two flags, one in the global state and one in the office; a failed call
        // to a flat must raise neither.
        EXPECT_FALSE(global().is_3312_active);
        EXPECT_FALSE(night.is_3312_active);
    }
}

// Asks night_call_reply directly, so no office is opened. The remark needs everything at once: the
// right flat-mate at the window, genuine, without earrings, and a call case in which she is out.
TEST_F(NightPhoneTest, OnlyTheGenuineFlatMateWithoutHerEarringsBringsTheRemark) {
    struct Case {
        // The meaning of call_case depends on the flat: Drugia is the one out in case 3 of 1152,
        // Lilith in case 1 of 6996.
        int number, call_case;
        const char* at_window;  // null: nobody
        bool without_earrings, doppel;
        bool remark;
    };
    const Case cases[] = {
        {1152, 3, "Drugia", true, false, true},    // Xezbet at home, Drugia out and at the window
        {1152, 3, "Drugia", false, false, false},  // wearing them
        {1152, 3, "Drugia", true, true, false},    // a doppelganger without them
        {1152, 3, "Lilith", true, false, false},   // someone else without earrings
        {1152, 3, nullptr, false, false, false},
        {6996, 1, "Lilith", true, false, true},  // Anazareth at home, Lilith out
        {6996, 1, "Lilith", true, true, false},
        {6996, 2, "Lilith", true, false, false},  // Lilith at home: nobody remarks on her
        {6996, 3, "Lilith", true, false, false},
        {1152, 1, "Drugia", true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.number) + " case " + std::to_string(c.call_case) + " with " +
                     (c.at_window ? c.at_window : "nobody"));
        // The visitor is built even for a case with nobody, but is then not passed on; the reply
        // gets a null pointer and must cope with it.
        WindowVisitor visitor(c.at_window ? c.at_window : "", c.without_earrings, c.doppel);
        const CallLines* lines = night_call_reply(c.number, c.call_case, c.at_window ? &visitor : nullptr);
        ASSERT_NE(lines, nullptr);
        EXPECT_EQ(mentions_earrings(*lines), c.remark);
        // The reply stays at two lines in each language with or without the remark, so the remark
        // does not lengthen the call.
        for (const auto* said : {&lines->en, &lines->es, &lines->zh}) EXPECT_EQ(said->size(), 2u);
    }
}

// The first call comes with no neighbor and no alarm: the agency gives its reply 0 and starts
// nothing. With both flags raised the same number gives reply 1 and sets the cleaning in the
// global state and the office alike.
TEST_F(NightPhoneTest, TheAgencyAnswersAsByDayAndSetsTheCleaningBeforeItsLines) {
    auto& night = open_night();
    night._call_event(game::DDD_NUMBER);
    EXPECT_EQ(night.phone().text_on_call, game::call_lines(game::DDD_NUMBER, 0)->en);
    EXPECT_FALSE(global().is_3312_active);

    night.is_neighbor_on_ = night.is_alarm_on_ = true;
    night._call_event(game::DDD_NUMBER);
    EXPECT_TRUE(global().is_3312_active);
    EXPECT_TRUE(night.is_3312_active);
    EXPECT_EQ(night.phone().text_on_call, game::call_lines(game::DDD_NUMBER, 1)->en);
}

}  // namespace
}  // namespace office_test
