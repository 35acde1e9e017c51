// A whole shift with the game's own residents and agent, played by letting everyone in.
#include "engine/nodes/Label.hpp"
#include "game/office/Office.hpp"
#include "tests/support/GameFixture.hpp"

namespace office_test {
namespace {

class OfficeRealShiftTest : public testing_support::GameFixture {};

TEST_F(OfficeRealShiftTest, EveryoneLetInEndsInTheResultsScreenAfterTheDeath) {
    engine::Random::set_seed_source(7);
    global().tutorial_phone = false;
    tree->change_scene("Scenes/Office");
    frame();
    auto* office = dynamic_cast<game::Office*>(tree->current_scene());
    ASSERT_NE(office, nullptr);
    const size_t queue = office->chars_level_list.size();
    step(4.1);
    office->_on_skip_pressed();
    // Each resident greets, is let in, and the door is locked again behind it.
    int guard = 0, greeted = 0;
    const auto alive = office->weak();
    while (global().scene != game::Office::GAME_OVER_SCENE && ++guard < 60 * 600) {
        frame();
        if (!alive) break;
        if (office->is_neighbor_on() && office->get("Camera/Text").visible && global().is_door_locked) {
            ++greeted;
            office->get<engine::Button>("Background/Work_Area/Door_Access/Unlock").press();
            step(0.2);
            office->get<engine::Button>("Background/Work_Area/Door_Access/Lock").press();
        }
    }
    EXPECT_EQ(global().scene, game::Office::GAME_OVER_SCENE);
    EXPECT_GE(greeted, 7);
    EXPECT_LE(static_cast<size_t>(greeted), queue);
    EXPECT_EQ(global().doppel_entered_level, global().doppels_on_level);
}

}  // namespace
}  // namespace office_test
