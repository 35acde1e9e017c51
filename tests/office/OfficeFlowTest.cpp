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
        step(3.0 + Office::BETWEEN_CHARS_TIME + 1.5 + 0.6);
    }
};

TEST_F(OfficeFlowTest, AWholeShiftRunsFromTheBriefingToTheResults) {
    open_plain();
    step(4.0 - testing_support::FRAME);
    EXPECT_FALSE(shown("Camera/Text"));
    step(2 * testing_support::FRAME);
    EXPECT_EQ(line(), "one");
    EXPECT_TRUE(shown("Camera/Text/Skip"));
    // Nine lines of three to five letters, each revealed and followed by 3.5 s.
    step(9 * (5 * 0.03 + 3.5) + 1.5 + Office::BETWEEN_CHARS_TIME + 1.5 + 0.6);
    EXPECT_FALSE(global().start_tutorial);
    ASSERT_NE(at_window(), nullptr);
    EXPECT_EQ(at_window()->scene, "Scenes/Albertosky");
    EXPECT_EQ(line(), "Hello there");
    EXPECT_TRUE(shown("Background/Work_Area/ID"));

    for (int visitor = 0; visitor < 6; ++visitor) let_in_and_wait_next();
    ASSERT_NE(at_window(), nullptr);
    EXPECT_EQ(at_window()->scene, "Scenes/Mclooy");
    office()._on_unlock_pressed();
    step(0.1);
    office()._on_lock_pressed();
    // The last one leaves; 3 s later the wait, then the list is empty: the death sequence.
    while (!shown("Camera/Game_Over")) frame();
    EXPECT_EQ(global().doppel_entered_level, 3);
    step(4.6 - 0.05);
    EXPECT_EQ(global().scene, 0);
    step(0.1);
    EXPECT_EQ(global().scene, Office::GAME_OVER_SCENE);
}

}  // namespace
}  // namespace office_test
