/*
 * Opens the achievements and records screen through the scene tree and checks it against the flags
 * and counts held in global(). The tests set that state first and open the screen afterwards, so
 * the expectations show what opening it made of them. Page changes, the sliding folder and the way
 * to the menu are driven by calling the screen's handlers directly, while the last test clicks and
 * hovers at positions in the view. Time moves only as far as frame() and step() take it.
 */
#include <gtest/gtest.h>

#include "engine/nodes/Label.hpp"
#include "engine/nodes/Sprite.hpp"
#include "game/screens/Record.hpp"
#include "tests/support/GameFixture.hpp"

using namespace game;

class RecordTest : public testing_support::GameFixture {
protected:
    // Can be called again within a test: it loads the scene anew and points screen at the new
    // instance. The frame must run before current_scene() is read, since the change takes effect
    // at its end.
    void open_records() {
        tree->change_scene("Scenes/Record");
        frame();
        screen = dynamic_cast<Record*>(tree->current_scene());
        ASSERT_NE(screen, nullptr);
    }
    // Any page but 1 selects the second folder, so tile("ALL", 2) looks up
    // Achievements_Folder2/ALL.
    engine::Node2D& tile(const std::string& name, int page) {
        return screen->get<engine::Node2D>((page == 1 ? "Achievements_Folder/" : "Achievements_Folder2/") +
                                           name);
    }
    // Reads the marker's own flag and not its visibility in the tree, so the answer does not
    // depend on the folder or page being shown.
    bool unlocked(const std::string& name, int page) {
        return tile(name, page).get<engine::Node2D>("Unlocked").visible;
    }
    // ALL sits in the first set and is forced to 0 whatever the value, so a later 1 must come from
    // the screen.
    void set_every_flag_but_all(int value) {
        for (auto& [key, flag] : global().achievements) flag = key == "ALL" ? 0 : value;
        for (auto& [key, flag] : global().achievements_2) flag = value;
    }
    Record* screen = nullptr;
};

TEST_F(RecordTest, AllTurnsOnOnlyWhenTheOtherTwentyTwoAreSetAndIsSavedAtOnce) {
    set_every_flag_but_all(1);
    // One missing flag, here in the second set, must be enough to keep ALL off.
    global().achievements_2["NURSE"] = 0;
    open_records();
    EXPECT_EQ(global().achievements["ALL"], 0);
    EXPECT_FALSE(unlocked("ALL", 2));

    global().achievements_2["NURSE"] = 1;
    open_records();
    EXPECT_EQ(global().achievements["ALL"], 1);
    EXPECT_TRUE(unlocked("ALL", 2));
    // Clearing the flag in memory before loading proves the 1 was saved: nothing else could bring
    // it back.
    global().achievements["ALL"] = 0;
    global().load_achievements();
    EXPECT_EQ(global().achievements["ALL"], 1) << "quitting from this screen must not lose it";
}

TEST_F(RecordTest, TheTwoSetsLightTheirOwnTilesOfFortyTwoAndPeach) {
    // Each key is set in one set only, so a tile lit from the wrong set would show up on the other
    // page.
    global().achievements["42"] = 1;
    global().achievements_2["PEACH"] = 1;
    open_records();
    EXPECT_TRUE(unlocked("SECRET_42", 1));
    EXPECT_FALSE(unlocked("VISITOR_42", 2));
    EXPECT_FALSE(unlocked("PEACH", 1));
    EXPECT_TRUE(unlocked("VISITOR_PEACH", 2));
}

TEST_F(RecordTest, CaptionsEndInTheirCountsAndChineseHasNoColonBeforeTimesKilled) {
    global().days_killed_record = 7;
    global().S_rank_record = 3;
    open_records();
    EXPECT_EQ(screen->get<engine::Label>("Record_1").text, "Captured doppels: 0");
    EXPECT_EQ(screen->get<engine::Label>("Record_4").text, "Times killed: 7");
    EXPECT_EQ(screen->get<engine::Label>("Rank_S").text, "3");
    // The screen is opened again after the language change, so the caption is checked on a screen
    // that started in Chinese.
    global().language = 2;
    open_records();
    EXPECT_EQ(screen->get<engine::Label>("Record_4").text, "被杀次数7");
}

TEST_F(RecordTest, OnlyThePageOnTopShowsItsTilesAndTheFolderSlidesWithTheButtonsDisabled) {
    open_records();
    screen->_on_page_02_pressed();
    EXPECT_FALSE(tile("S_Rank", 1).visible);
    EXPECT_TRUE(tile("ALL", 2).visible);
    screen->_on_page_01_pressed();
    EXPECT_TRUE(tile("S_Rank", 1).visible);
    EXPECT_FALSE(tile("ALL", 2).visible);

    auto& achievements = screen->get<engine::Button>("Achievements");
    screen->_on_achievements_pressed();
    // Checked before any time passes: the button is disabled by the press itself, not at the end
    // of the slide.
    EXPECT_TRUE(achievements.disabled);
    // The extra 0.05 s carries the clock past the end of the slide, where the position must equal
    // the target exactly.
    step(Record::TIME_ON_TWEEN + 0.05);
    EXPECT_FALSE(achievements.visible);
    EXPECT_EQ(screen->get<engine::Node2D>("Achievements_Folder2").position, Record::FOLDER_FINIAL_POS);
    screen->_on_exit_pressed();
    step(Record::TIME_ON_TWEEN + 0.05);
    EXPECT_TRUE(achievements.visible);
    EXPECT_FALSE(achievements.disabled);
}

TEST_F(RecordTest, MenuLeavesForTheMainMenuHalfASecondLater) {
    open_records();
    screen->_on_menu_pressed();
    // The two steps bracket the half second: at 0.45 s the screen is still current, at 0.55 s the
    // menu has been requested.
    step(0.45);
    EXPECT_EQ(tree->current_scene(), screen);
    step(0.1);
    EXPECT_EQ(global().scene, Record::MENU_SCENE);
}

// Every control of the screen is whole in view and takes a click at its centre: the main buttons
// while the folder is closed, both tabs and the close control on either page once it is open, and
// every tile of the page on top. A tile's hover card stays whole on the page.
TEST_F(RecordTest, EveryControlIsInViewAndReachableAtItsCentreOnEitherPage) {
    for (int lang : {0, 1, 2}) {
        SCOPED_TRACE(lang);
        global().language = lang;
        open_records();
        // Maps a point from the node's own space through its global transform, then through the
        // camera into view units, which the pointer calls use too.
        auto in_view = [&](const engine::Node2D& n, engine::Vec2 local) {
            return tree->view_transform().apply(n.global_transform().apply(local));
        };
        auto reachable = [&](const std::string& path) {
            auto& c = screen->get<engine::Control>(path);
            const engine::Rect r = engine::Rect{0, 0, c.size.x, c.size.y};
            const engine::Vec2 a = in_view(c, {r.x, r.y});
            const engine::Vec2 b = in_view(c, {r.w, r.h});
            EXPECT_TRUE(a.x >= 0 && a.y >= 0 && b.x <= 1920 && b.y <= 1080) << path << " leaves the view";
            const engine::Vec2 centre = in_view(c, c.size * 0.5);
            // Compares addresses, so a different control lying on top fails even if it looks the
            // same.
            EXPECT_EQ(tree->control_at(centre), &c) << path << " lies under another control";
        };
        for (const char* b : {"Achievements", "Menu", "Quit"}) reachable(b);
        click(in_view(screen->get<engine::Control>("Achievements"), {100, 50}));
        step(Record::TIME_ON_TWEEN + 0.05);
        // Page 1 comes last, which leaves it on top for the click on its own close control after
        // the loop.
        for (int page : {2, 1}) {
            SCOPED_TRACE(page);
            const std::string folder = page == 1 ? "Achievements_Folder/" : "Achievements_Folder2/";
            const std::string tab = page == 1 ? "Achievements_Folder/Page01" : "Achievements_Folder2/Page02";
            // The tab is checked before it is clicked, because a covered tab would not receive the
            // click and the page would not turn.
            reachable(tab);
            click(in_view(screen->get<engine::Control>(tab), {150, 40}));
            reachable("Achievements_Folder/Page01");
            reachable("Achievements_Folder2/Page02");
            reachable(folder + "Exit");
            for (const Record::Tile& t : Record::tiles()) {
                if (t.page != page) continue;
                reachable(folder + t.node);
                // Hovering the tile brings up the card, and each folder has its own Panel, so the
                // card is read from the folder of the current page.
                move(in_view(screen->get<engine::Control>(folder + t.node), {95, 95}));
                auto& panel = screen->get<engine::Sprite>(folder + "Panel");
                ASSERT_TRUE(panel.visible) << t.node;
                const engine::Vec2 at = in_view(panel, {0, 0});
                const engine::Vec2 end = in_view(panel, panel.size_hint);
                EXPECT_TRUE(at.x >= 0 && at.y >= 0 && end.x <= 1920 && end.y <= 1080) << t.node;
            }
        }
        click(in_view(screen->get<engine::Control>("Achievements_Folder/Exit"), {55, 55}));
        step(Record::TIME_ON_TWEEN + 0.05);
        EXPECT_TRUE(screen->get<engine::Button>("Achievements").visible) << "the close control on page 1";
    }
}
