// The shift's queue and today's list.
#include <algorithm>
#include <set>

#include "tests/office/OfficeFixture.hpp"

namespace office_test {
namespace {

using game::Global;
using game::Office;

bool ends_with(const std::string& s, const std::string& suffix) {
    return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// A Random that plays a script and writes down every range it was asked for.
class RecordingRandom final : public engine::Random {
public:
    RecordingRandom(engine::ScriptedRandom::Script s, std::shared_ptr<std::vector<std::pair<int, int>>> asked)
        : scripted_(std::move(s)), asked_(std::move(asked)) {}
    int randi_range(int a, int b) override {
        asked_->push_back({a, b});
        return scripted_.randi_range(a, b);
    }
    void randomize() override {}

private:
    engine::ScriptedRandom scripted_;
    std::shared_ptr<std::vector<std::pair<int, int>>> asked_;
};

class OfficeShiftTest : public OfficeFixture {};

TEST_F(OfficeShiftTest, EveryShiftKeepsItsCountsAndLists) {
    for (uint64_t seed = 1; seed <= 150; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        engine::Random::set_seed_source(seed);
        global().reset_values();
        tree->change_scene("Scenes/Office");
        frame();
        Office& o = office();
        const auto& q = o.chars_level_list;
        const size_t expected = o.normal_char_level_list.size() + o.normal_char_not_today_level_list.size() +
                                o.special_char_level_list.size() + o.doppel_char_level_list.size();
        ASSERT_EQ(q.size(), expected);
        EXPECT_GE(q.size(), 7u);
        EXPECT_LE(q.size(), 17u);
        EXPECT_LE(o.normal_char_not_today_level_list.size(), 3u);

        std::multiset<std::string> plain, today, specials;
        int doppels = 0;
        for (const auto& code : q) {
            if (ends_with(code, "_Doppel"))
                ++doppels;
            else if (ends_with(code, "_Today"))
                today.insert(code.substr(0, code.size() - 6));
            else if (code == "Clown" || code == "Chester")
                specials.insert(code);
            else
                plain.insert(code);
        }
        // Each of today's residents comes once; every resident comes once at most.
        EXPECT_EQ(plain, std::multiset<std::string>(o.normal_char_level_list.begin(),
                                                    o.normal_char_level_list.end()));
        for (const auto& key : today) {
            EXPECT_EQ(today.count(key), 1u);
            EXPECT_EQ(plain.count(key), 0u);
            EXPECT_TRUE(key != "Voze_Dadurudu" && key != "Rafttelyn_Cappuccin" && key != "Anastacha_Mikaelys")
                << key;
        }
        for (const auto& s : specials) EXPECT_EQ(specials.count(s), 1u);
        EXPECT_GE(doppels, 3);
        EXPECT_LE(doppels, 5);
        EXPECT_EQ(global().chars_on_level, static_cast<int>(plain.size() + today.size()));
        EXPECT_EQ(global().doppels_on_level, doppels);
        // Today's list and the residents who are out are one list.
        EXPECT_EQ(global().today_list.get(), global().char_out_home_list.get());
    }
}

TEST_F(OfficeShiftTest, NotTodayRowsAreDrawnFromTheTableAsTheListShrinks) {
    auto asked = std::make_shared<std::vector<std::pair<int, int>>>();
    script_draws({});
    tree->set_random_factory([s = script, asked] { return std::make_unique<RecordingRandom>(s, asked); });
    // Today: Roman, Gloria, Mia, Francis. Three attempts: row 4 (Arnold: Gloria is out), row 1
    // (Alf: Rafttelyn at home), then row 9 of the shorter list (Dr. W. Afton: Mia is out).
    script->insert(script->end(), {4, 0, 3, 0, 9, 12, 15, 3, 4, 1, 9, 1, 19, 1, 19, 1, 19});
    tree->change_scene("Scenes/Office");
    frame();
    Office& o = office();
    EXPECT_EQ(o.normal_char_not_today_level_list, (std::vector<std::string>{"Alf_Cappuccin_Today"}));
    // The three row draws: 13 rows after today's list, 13 again after a failed attempt, 12 after Alf.
    std::vector<std::pair<int, int>> rows;
    for (size_t i = 0; i < asked->size(); ++i)
        if ((*asked)[i] == std::pair<int, int>{1, 3})
            rows.assign(asked->begin() + i + 1, asked->begin() + i + 4);
    EXPECT_EQ(rows, (std::vector<std::pair<int, int>>{{0, 12}, {0, 12}, {0, 11}}));
    EXPECT_TRUE(game::list_has(*global().char_out_home_list, "Alf_Cappuccin"));
    EXPECT_FALSE(game::list_has(*global().char_at_home_list, "Alf_Cappuccin"));
    EXPECT_EQ(global().chars_on_level, 5);
}

TEST_F(OfficeShiftTest, TodaysListPaperShowsTodaysResidentsInDrawOrder) {
    for (int language : {0, 1}) {
        SCOPED_TRACE(language);
        global().reset_values();
        global().language = language;
        open_plain({13, 0, 12, 15});
        for (int slot = 1; slot <= 9; ++slot)
            EXPECT_EQ(shown("Camera/Today_list/Names/0" + std::to_string(slot)), false);
        office()._on_today_list_button_pressed();
        EXPECT_EQ(node<engine::Label>("Camera/Today_list/Names/01/Info").text,
                  language == 1 ? "Dr. W.\nAfton\nP03-01" : "Dr. W.\nAfton\nF03-01");
        EXPECT_TRUE(shown("Camera/Today_list/Names/04"));
        for (int slot = 5; slot <= 9; ++slot)
            EXPECT_FALSE(shown("Camera/Today_list/Names/0" + std::to_string(slot)));
    }
}

TEST_F(OfficeShiftTest, RewardedSpecialsAreSkipped) {
    // Queue: Chester first, then Albertosky, then the clown last of all.
    global().badge = true;
    global().morvasco = true;
    script_draws({4, 2, 3, 11, 0, 12, 15, 1, 0, 1, 0, 1, 19, 1, 19, 1, 19,
                  // pool: 11 0 12 15 Chester Clown D D D -> Chester, 11, 0, 12, 15, D, D, D, Clown
                  4, 0, 0, 0, 0, 1, 1, 1, 0});
    tree->change_scene("Scenes/Office");
    frame();
    ASSERT_EQ(office().chars_level_list.front(), "Chester");
    ASSERT_EQ(office().chars_level_list.back(), "Clown");
    to_first_visitor();
    ASSERT_NE(at_window(), nullptr);
    EXPECT_EQ(at_window()->scene, "Scenes/Albertosky");
    // Let everyone in; after the last doppelganger one wait of Between_chars ends the shift.
    for (int i = 0; i < 7; ++i) {
        office()._on_unlock_pressed();
        step(0.1);
        office()._on_lock_pressed();
        if (i < 6) step(3.0 + Office::BETWEEN_CHARS_TIME + 1.5 + 0.6);
    }
    EXPECT_EQ(office().chars_level_list, std::vector<std::string>{"Clown"});
    step(3.0 + Office::BETWEEN_CHARS_TIME - 0.2);
    EXPECT_FALSE(shown("Camera/Game_Over"));
    step(0.3);
    EXPECT_TRUE(office().chars_level_list.empty());
    EXPECT_TRUE(shown("Camera/Game_Over"));
}

}  // namespace
}  // namespace office_test
