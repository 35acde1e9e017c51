// Global's shift lists: a reset gives every list a new object with its default contents, and the
// at-home update takes the residents who went out off the at-home and not-today lists.
#include <gtest/gtest.h>

#include "game/state/Global.hpp"
#include "tests/support/GameFixture.hpp"

using game::Global;
using game::KeyList;

class GlobalTest : public testing_support::GameFixture {};

TEST_F(GlobalTest, ResetValuesGivesNewListsWithTheirDefaultsAndClearsTheShift) {
    Global& g = global();
    g.reset_values();
    g.char_out_home_list = g.today_list;  // as the office builds a shift
    g.today_list->push_back("Mia_Stone");
    const auto old_today = g.today_list;
    g.doppel_captured_level = 3;
    g.is_door_locked = false;
    g.doppels_info = "Mia_Stone_Doppel";
    g.reset_values();
    EXPECT_NE(g.today_list, old_today) << "a scene holding the old list keeps its contents";
    EXPECT_EQ(*old_today, KeyList{"Mia_Stone"});
    EXPECT_NE(g.today_list, g.char_out_home_list) << "the two names part again";
    EXPECT_TRUE(g.today_list->empty());
    EXPECT_EQ(*g.char_at_home_list, Global::CHAR_LIST);
    EXPECT_EQ(*g.char_not_today_list, Global::CHAR_NOT_TODAY_DEFAULT);
    EXPECT_EQ(g.doppel_captured_level, 0);
    EXPECT_TRUE(g.is_door_locked);
    EXPECT_TRUE(g.doppels_info.empty());
}

TEST_F(GlobalTest, TheAtHomeUpdateTakesTheResidentsWhoWentOutOffBothLists) {
    Global& g = global();
    struct Case {
        const char* why;
        KeyList out;
        size_t at_home_after, not_today_after;
    };
    const std::string home = Global::CHAR_LIST.front();
    const std::string away = Global::CHAR_NOT_TODAY_DEFAULT.front();
    const Case cases[] = {
        {"nobody out", {}, Global::CHAR_LIST.size(), Global::CHAR_NOT_TODAY_DEFAULT.size()},
        {"one at home went out",
         {home},
         Global::CHAR_LIST.size() - 1,
         Global::CHAR_NOT_TODAY_DEFAULT.size() -
             (game::list_has(Global::CHAR_NOT_TODAY_DEFAULT, home) ? 1 : 0)},
        {"an unknown key changes nothing",
         {"Nobody_At_All"},
         Global::CHAR_LIST.size(),
         Global::CHAR_NOT_TODAY_DEFAULT.size()},
        {"the same key twice goes once",
         {away, away},
         Global::CHAR_LIST.size() - (game::list_has(Global::CHAR_LIST, away) ? 1 : 0),
         Global::CHAR_NOT_TODAY_DEFAULT.size() - 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        g.reset_values();
        *g.char_out_home_list = c.out;
        g.update_char_at_home_list();
        EXPECT_EQ(g.char_at_home_list->size(), c.at_home_after);
        EXPECT_EQ(g.char_not_today_list->size(), c.not_today_after);
        for (const auto& key : c.out) {
            EXPECT_FALSE(game::list_has(*g.char_at_home_list, key)) << key;
            EXPECT_FALSE(game::list_has(*g.char_not_today_list, key)) << key;
        }
    }
    // The out list may be the at-home list itself: the update still ends with both lists clear of it.
    g.reset_values();
    g.char_out_home_list = g.char_at_home_list;
    g.update_char_at_home_list();
    EXPECT_TRUE(g.char_at_home_list->empty());
}
