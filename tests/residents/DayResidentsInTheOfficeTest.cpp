// The day residents in the real office: a whole shift of them at the window, from the first
// greeting to the last one let in.
#include "game/residents/DayVisitor.hpp"
#include "tests/office/OfficeFixture.hpp"

namespace residents_test {
namespace {

// The office fixture's shift and helpers, with the game's own resident scenes in place of its
// scripted visitors.
class DayResidentsInTheOffice : public office_test::OfficeFixture {
protected:
    void SetUp() override { testing_support::GameFixture::SetUp(); }

    game::DayVisitor* resident() { return dynamic_cast<game::DayVisitor*>(office().current_visitor()); }
};

TEST_F(DayResidentsInTheOffice, AShiftOfResidentsGreetsAnswersAndWalksIn) {
    open_plain();  // today Albertosky, Roman, Mia, Francis; then three doppelgangers of Mclooy
    to_first_visitor();
    const std::vector<std::string> queue = {"Albertosky", "Roman_Stinlsky", "Mia",   "Francis",
                                            "Mclooy",     "Mclooy",         "Mclooy"};
    for (const std::string& script : queue) {
        SCOPED_TRACE(script);
        game::DayVisitor* v = resident();
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(v->name(), script);
        EXPECT_EQ(v->stage(), game::DayVisitor::Stage::Speaking);
        EXPECT_EQ(line(), v->hello_text_english.front());
        // Past the scripted shift every draw is its lowest value: both papers are held back.
        EXPECT_TRUE(v->dont_show_id);
        v->change_current_text(-2);
        v->change_current_text(1);
        office().text_selection();
        // A genuine resident hands it over and the office takes it; the doppelgangers' visible
        // variant keeps it for good.
        EXPECT_EQ(v->dont_show_id, v->is_doppelganger);
        if (!v->is_doppelganger) {
            EXPECT_EQ(node<engine::Label>("Camera/ID/Name").text, v->name_char);
        }
        global().is_id_wrong_answer = false;
        office()._on_unlock_pressed();
        step(0.1);
        office()._on_lock_pressed();
        step(3.0 + game::Office::BETWEEN_CHARS_TIME + 1.5 + 0.6);
    }
    while (!shown("Camera/Game_Over")) frame();
    const auto& g = global();
    EXPECT_EQ(g.doppel_entered_level, 3);
    EXPECT_EQ(g.doppels_info, "*Mclooy: Worm*Mclooy: Worm*Mclooy: Worm");
    EXPECT_TRUE(g.today_list->empty());
    EXPECT_EQ(g.char_at_home_list->size(), game::Global::CHAR_LIST.size());
}

TEST_F(DayResidentsInTheOffice, TheFirstPeachEverSavesItsAchievementAndShowsTheToast) {
    // Today Albertosky, Roman, Mia, Francis; then three doppelgangers of Robertsky, whose lowest
    // draws make the peach.
    script_draws({4, 0, 3, 11, 0, 12, 15, 1, 0, 1, 10, 1, 10, 1, 10});
    tree->change_scene("Scenes/Office");
    frame();
    to_first_visitor();
    for (int peaches = 0; peaches < 2;) {
        game::DayVisitor* v = resident();
        ASSERT_NE(v, nullptr);
        if (v->is_doppelganger) {
            ASSERT_EQ(v->doppel_number, 3);
            EXPECT_EQ(global().achievements["PEACH"], 1);
            // The first one's toast, and only its: the achievements file has it already.
            EXPECT_EQ(shown("Camera/Trophie"), peaches == 0);
            global().achievements["PEACH"] = 0;
            global().load_achievements();
            EXPECT_EQ(global().achievements["PEACH"], 1);
            ++peaches;
            step(5.0);
        }
        office()._on_unlock_pressed();
        step(0.1);
        office()._on_lock_pressed();
        step(3.0 + game::Office::BETWEEN_CHARS_TIME + 1.5 + 0.6);
    }
}

}  // namespace
}  // namespace residents_test
