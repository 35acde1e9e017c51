// The night office: its start-up draws, the night's list over seeds, its desk and its folder pages,
// on the office core with scripted visitors.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/nodes/AudioPlayer.hpp"
#include "engine/nodes/Sprite.hpp"
#include "game/nightmare/NightRoster.hpp"
#include "game/nightmare/Office_Nightmare.hpp"
#include "tests/nightmare/NightOfficeFixture.hpp"

namespace office_test {
namespace {

using game::Global;
using game::Office_Nightmare;

// The size test comes first because the subtraction is unsigned: with a suffix longer than s it
// would wrap to a huge position and compare would throw std::out_of_range.
bool ends_with(const std::string& s, const std::string& suffix) {
    return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}
// Strips at most one marker to get back the resident's key, so "Roman_Dadurudu_Doppel" gives
// "Roman_Dadurudu"; a code without a marker comes back unchanged.
std::string key_of(const std::string& code) {
    for (const char* suffix : {"_Doppel", "_Today"})
        if (ends_with(code, suffix)) return code.substr(0, code.size() - std::string(suffix).size());
    return code;
}

class NightOfficeTest : public NightOfficeFixture {};

// Each case scripts the whole start-up and then reads what the office made of it. The third case
// pairs a non-zero first draw with a zero ghost draw, which shows that the two are judged
// independently.
TEST_F(NightOfficeTest, StartUpDrawsComeAfterTheReseedInOrder) {
    struct Case {
        int random_visitor, ghost;
        bool secret, ghost_night;
    } cases[] = {{0, 0, true, true}, {5, 11, false, false}, {3, 0, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.random_visitor) + "/" + std::to_string(c.ghost));
        global().reset_values();
        // On a secret night only three slots are scripted, since the guest fills the fourth place.
        // After the two edits below the draws begin 0, 0, 4, 0, 4, 1, 11, 0, 12: five opening
        // draws, the guest, then the residents.
        auto d = c.secret ? plain_night(c.random_visitor, c.ghost, {11, 0, 12})
                          : plain_night(c.random_visitor, c.ghost);
        if (c.secret) {
            d[2] = 4;                    // four picks: the secret visitor takes the first
            d.insert(d.begin() + 5, 1);  // the secret visitor draw: Peach
        }
        auto& o = open_night(d);
        EXPECT_TRUE(global().is_nightmare);
        EXPECT_TRUE(global().start_tutorial);
        EXPECT_EQ(o.random_visitor, c.random_visitor);
        EXPECT_EQ(o.is_ghost_available, c.ghost_night);
        EXPECT_EQ(o.today_peach, c.secret);
        EXPECT_EQ(o.chars_level_list.back(), "Clownba");
        // The first ranges asked of the generator: the secret-visitor die, the ghost die, the counts.
        EXPECT_EQ(o.normal_char_level_list.size(), 4u);
        // The counts are the same in all three cases, because a secret visitor takes a resident's
        // place instead of adding one.
        EXPECT_EQ(o.doppel_char_level_list.size(), 4u);
        EXPECT_EQ(o.config().music_offset_db, 8);
    }
}

// Here the generator runs freely, so the checks are rules that must hold for whatever a seed
// deals, not fixed names. The seed has to be set before the scene opens, because the start-up
// draws happen then.
TEST_F(NightOfficeTest, EveryNightKeepsTheNightsListRules) {
    const auto& excluded =
        std::vector<std::string>{"Voze_Dadurudu", "Rafttelyn_Cappuccin", "Anastacha_Mikaelys"};
    int secret_nights = 0;
    for (uint64_t seed = 1; seed <= 120; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        engine::Random::set_seed_source(seed);
        global().reset_values();
        tree->change_scene("Scenes/Office_Nightmare");
        frame();
        auto& o = night();
        const auto& q = o.chars_level_list;
        // Asserted, not merely expected, because back() below is undefined on an empty queue. The
        // lower bound fits a plain night: four residents, four doppelgangers and the closing
        // Clownba, 4 + 4 + 1 = 9.
        ASSERT_GE(q.size(), 9u);
        ASSERT_LE(q.size(), 19u);
        EXPECT_EQ(q.back(), "Clownba");
        EXPECT_EQ(std::count(q.begin(), q.end(), "Clownba"), 1);
        const auto doppels =
            std::count_if(q.begin(), q.end(), [](auto& c) { return ends_with(c, "_Doppel"); });
        EXPECT_GE(doppels, 4);
        EXPECT_LE(doppels, 6);
        EXPECT_EQ(global().doppels_on_level, doppels);
        // The level's character count covers residents from both lists, today's and not today's.
        // Doppelgangers are left out of it and have their own counter, checked just above.
        EXPECT_EQ(global().chars_on_level, static_cast<int>(o.normal_char_level_list.size() +
                                                            o.normal_char_not_today_level_list.size()));
        const auto& out = *global().char_out_home_list;
        for (const auto& code : q) {
            if (ends_with(code, "_Today")) {
                EXPECT_EQ(std::count(excluded.begin(), excluded.end(), key_of(code)), 0);
            }
            // A doppelganger copies a resident who is out: never a secret visitor.
            if (ends_with(code, "_Doppel")) {
                EXPECT_TRUE(game::list_has(out, key_of(code))) << code;
            }
        }
        // The same rule as in the scripted test: a first draw of 0, and nothing else, puts a
        // secret visitor at the front of the residents.
        const bool secret = o.random_visitor == 0;
        secret_nights += secret;
        const std::string& first = o.normal_char_level_list.front();
        const bool first_is_secret = game::list_has(game::SECRET_VISITORS, first);
        EXPECT_EQ(first_is_secret, secret);
        EXPECT_EQ(o.today_list_char, o.normal_char_level_list);
        // The guest is shown in the first row on the desk but must stay out of the shared list of
        // residents who are out. Doppelgangers are checked against that list, so a guest in it
        // could be copied.
        EXPECT_FALSE(game::list_has(*global().today_list, first) && first_is_secret);
        // Compares the two handles, not the contents behind them: both names must lead to one
        // shared list, so that a change made through either is seen through the other.
        EXPECT_EQ(global().today_list, global().char_out_home_list);
        if (secret) {
            // Takes what follows the last line break of the label, the line where a resident's
            // flat would stand. Without any break rfind gives npos, and npos + 1 wraps to 0, so
            // the whole text would be compared.
            EXPECT_EQ(
                at<engine::Label>("Camera/Today_list/Names/01/Info")
                    .text.substr(at<engine::Label>("Camera/Today_list/Names/01/Info").text.rfind('\n') + 1),
                "VIP");
        }
        EXPECT_FALSE(at<engine::Node2D>("Camera/Today_list/Names/08").visible);
    }
    // The VIP checks run only on secret nights, so without this count they could pass by never
    // running.
    EXPECT_GT(secret_nights, 0);
}

// Draw 2 picks the nurse for the first row, which pushes slot 14, the first scripted resident, to
// the second. The language is set after the reset and before the scene opens, so that the list is
// built in it.
TEST_F(NightOfficeTest, TodaysListShowsTheNightRecordsAndTheVipSlot) {
    for (int lang : {0, 1, 2}) {
        SCOPED_TRACE(lang);
        global().reset_values();
        global().language = lang;
        auto d = plain_night(0, 5, {14, 0, 12});
        d[2] = 4;                    // four picks: the secret visitor and three residents
        d.insert(d.begin() + 5, 2);  // Nurse
        open_night(d);
        const std::string vip = lang == 2 ? "贵宾" : "VIP";
        EXPECT_EQ(at<engine::Label>("Camera/Today_list/Names/01/Info").text,
                  "Darazudodi\nVidize Zezu\n" + vip);
        const auto& abducius = Global::night_record_at(14);
        // Only Spanish changes the flat's prefix, F01-03 to P01-03; Chinese keeps the English
        // form, though its VIP mark is translated.
        EXPECT_EQ(at<engine::Label>("Camera/Today_list/Names/02/Info").text,
                  abducius.NAME + "\n" + abducius.LAST_NAME + "\n" + (lang == 1 ? "P01-03" : "F01-03"));
        EXPECT_EQ(at<engine::Sprite>("Camera/Today_list/Names/02/Photo").texture,
                  "Char_Abducius_Smallest_Photo");
        EXPECT_FALSE(game::list_has(*global().today_list, "Nurse_Visitor"));
        EXPECT_TRUE(night().today_nurse);
    }
}

// Expected texts come from the night records, not from literals, so the test pins which slot
// belongs on which page.
TEST_F(NightOfficeTest, FolderPagesShowTheNightResidentsWithTheirRoomsBloodMark) {
    global().language = 0;
    auto& o = open_night(plain_night(3, 3));
    auto& folders = o.folders();
    // first and second are slots, valid both for night_record_at and as indexes into NIGHT_ROSTER;
    // -1 means that the resident lives alone. Their order matters: folder 1, room 4 shows slot 17
    // before slot 16.
    struct Page {
        int folder, room, first, second;
    } pages[] = {{0, 1, 0, 1}, {0, 3, 14, -1}, {0, 4, 4, 5}, {1, 4, 17, 16}, {2, 2, 15, -1}, {2, 4, 3, 7}};
    const char* names[3] = {"Camera/Folder_A/", "Camera/Folder_B/", "Camera/Folder_C/"};
    for (const auto& p : pages) {
        SCOPED_TRACE(std::to_string(p.folder) + "/" + std::to_string(p.room));
        folders._on_folder_room_pressed(p.folder, p.room);
        const std::string f = names[p.folder];
        const auto& r1 = Global::night_record_at(p.first);
        EXPECT_EQ(at<engine::Label>(f + "Name_01").text, r1.NAME + " " + r1.LAST_NAME);
        EXPECT_EQ(at<engine::Label>(f + "ID_01").text, "ID Number: \n" + r1.ID_NUMBER);
        EXPECT_EQ(at<engine::Label>(f + "Phone_Number").text, r1.PHONE_NUMBER);
        EXPECT_EQ(at<engine::Sprite>(f + "Photo_01").texture,
                  "Char_" + std::string(game::NIGHT_ROSTER[static_cast<size_t>(p.first)].photo) +
                      "_Smallest_Photo");
        if (p.second < 0)
            EXPECT_EQ(at<engine::Label>(f + "Name_02").text, "");
        else
            EXPECT_EQ(at<engine::Label>(f + "Name_02").text, Global::night_record_at(p.second).NAME + " " +
                                                                 Global::night_record_at(p.second).LAST_NAME);
        // All four marks are checked on each page, because turning from room 1 to room 3 of the
        // same folder must also hide the earlier mark.
        for (int r = 1; r <= 4; ++r)
            EXPECT_EQ(
                at<engine::Node2D>(f + "Paper/" + (r == 1 ? "Blood" : "Blood" + std::to_string(r))).visible,
                r == p.room);
    }
    // Appearance: one feature a line.
    folders._on_folder_room_pressed(0, 1);
    EXPECT_EQ(at<engine::Label>("Camera/Folder_A/Appearence_01").text.find('-'), std::string::npos);
}

// The levels are set before the office opens so that its players start from them. Squishy sits at
// the sound level, -2, and Siren 8 lower; Background_SFX is at -12 - 8 = -20, which matches the
// night's music offset of 8.
TEST_F(NightOfficeTest, TheDeskHasTheNightsSoundsCoverAndExceptions) {
    global().tripo = true;
    global().sound_level = -2;
    global().music_level = -12;
    auto& o = open_night(plain_night(3, 3));
    EXPECT_EQ(o._sfx_player(53), "Entity");
    EXPECT_EQ(o._sfx_player(56), "Window_break");
    // Numbers without a sound, above or below the named ones, give an empty name.
    EXPECT_EQ(o._sfx_player(57), "");
    EXPECT_EQ(o._sfx_player(-1), "");
    EXPECT_DOUBLE_EQ(at<engine::AudioPlayer>("Background_SFX").volume_db(), -20);
    EXPECT_DOUBLE_EQ(at<engine::AudioPlayer>("Siren").volume_db(), -10);
    EXPECT_DOUBLE_EQ(at<engine::AudioPlayer>("Squishy").volume_db(), -2);
    EXPECT_TRUE(at<engine::Node2D>("Background/Back/Tripo_hide").visible);
    EXPECT_EQ(at<engine::Label>("Camera/Morvasco/Title").text, "Don't trust them!");
    // The checklist never questions the card-game clown.
    o.current_char = "Clownba";
    // Set by hand, since no visitor has come to the window in this test.
    o.is_neighbor_on_ = true;
    auto mark = [&](const char* kind, int row) {
        at<engine::Button>(std::string("Camera/Checklist/") + kind + "0" + std::to_string(row)).press();
    };
    for (int r = 1; r <= 4; ++r) mark("Check_bt_", r);
    mark("Cross_bt_", 2);
    EXPECT_FALSE(at<engine::Node2D>("Camera/Checklist/Complete").visible);
    // Only the name changes here. The rows marked under Clownba are not marked again, and a single
    // further press is enough to complete the list.
    o.current_char = "Roman_Dadurudu";
    mark("Cross_bt_", 1);
    EXPECT_TRUE(at<engine::Node2D>("Camera/Checklist/Complete").visible);
}

// The paper needs both the secret flag and the SECRET achievement; the first two cases give one of
// them each and show nothing. The wall badge follows evil_badge alone, so the first case's badge
// leaves the wall empty.
TEST_F(NightOfficeTest, EarnedItemsFollowTheNightsFlags) {
    struct Case {
        bool secret, achievement, badge, evil_badge, paper, wall_badge;
    } cases[] = {{true, false, true, false, false, false},
                 {false, true, false, true, false, true},
                 {true, true, false, false, true, false}};
    for (const auto& c : cases) {
        global().reset_values();
        global().secret = c.secret;
        global().achievements_2["SECRET"] = c.achievement;
        global().badge = c.badge;
        global().evil_badge = c.evil_badge;
        open_night(plain_night(3, 3));
        EXPECT_EQ(at<engine::Node2D>("Background/Work_Area/Morvasco").visible, c.paper);
        EXPECT_EQ(at<engine::Node2D>("Background/Badge").visible, c.wall_badge);
    }
}

// The queue speaks in day keys while the visitor carries the night identity. The test checks both
// sides of that mapping, then plays the night to its end.
TEST_F(NightOfficeTest, ANightResidentComesInItsDayCounterpartsPlaceAndTheNightEnds) {
    global().sound_level = -2;
    auto& o = open_night(plain_night(3, 3, {11, 0, 12, 15}));
    step(4.1);
    o._on_skip_pressed();
    step(1.5 + Office_Nightmare::BETWEEN_CHARS_TIME + 1.5 + 0.6);
    ASSERT_NE(o.current_visitor(), nullptr);
    // The first in the queue is slot 11: Albertosky's code brings Exael with Exael's own record.
    EXPECT_EQ(o.current_char, "Albertosky_Peachman");
    const auto& nite = Global::night_record_at(11);
    EXPECT_EQ(o.current_visitor()->name(), "Exael");
    // name_alter keeps the day key, which ties the night resident to the code in the queue.
    EXPECT_EQ(o.current_visitor()->name_alter, "Albertosky_Peachman");
    EXPECT_EQ(o.current_visitor()->name_char, nite.NAME);
    EXPECT_EQ(o.current_visitor()->last_name_char, nite.LAST_NAME);
    // Let everyone in: the night ends, at the latest when the first doppelganger has walked in.
    for (int i = 0; i < 40 && tree->current_scene() == &o; ++i) {
        // Each round lets in whoever is there, shuts the door again for the next arrival and
        // waits. Forty rounds of 0.2 + 6 seconds limit the night to 248 seconds, so a night that
        // never ends fails instead of hanging.
        if (o.current_visitor()) o._on_unlock_pressed();
        step(0.2);
        if (!global().is_door_locked) o._on_lock_pressed();
        step(6);
    }
    EXPECT_NE(tree->current_scene(), &o);
}

}  // namespace
}  // namespace office_test
