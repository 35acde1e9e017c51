// The window's size, place, mode and screen through the Display interface.
#include <SDL.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "tests/smoke/SdlFixture.hpp"

namespace {

// Drives the window through platform->display() and reads each setting back, under two fixtures
// that differ in fixed_window. With the fixture's default, size and mode requests leave the window
// at 1920x1080 and windowed; with it false, the same calls take effect. The free fixture also
// covers the platform's URL filter and system name.
class SdlDisplay : public sdl_testing::SdlFixture {};

TEST_F(SdlDisplay, AFixedWindowIgnoresTheGamesRequests) {
    engine::Display& d = platform->display();
    EXPECT_EQ(d.window_size(), (engine::Vec2{1920, 1080}));
    d.set_window_size({800, 450});
    d.set_window_mode(engine::WindowMode::Fullscreen);
    EXPECT_EQ(d.window_size(), (engine::Vec2{1920, 1080}));
    EXPECT_EQ(d.window_mode(), engine::WindowMode::Windowed);
}

class SdlFreeDisplay : public sdl_testing::SdlFixture {
protected:
    void SetUp() override {
        // Set before the base SetUp, so the flag already holds when the fixture prepares the
        // platform.
        fixed_window = false;
        SdlFixture::SetUp();
    }
};

TEST_F(SdlFreeDisplay, SizePlaceAndModeFollowTheGame) {
    engine::Display& d = platform->display();
    ASSERT_GE(d.screen_count(), 1);
    const engine::ScreenInfo s = d.screen(d.current_screen());
    EXPECT_GT(s.size.x, 0);
    d.set_window_size({800, 450});
    EXPECT_EQ(d.window_size(), (engine::Vec2{800, 450}));
    d.set_window_position({30, 40});
    EXPECT_EQ(d.window_position(), (engine::Vec2{30, 40}));
    d.set_window_mode(engine::WindowMode::Fullscreen);
    EXPECT_EQ(d.window_mode(), engine::WindowMode::Fullscreen);
    d.set_window_mode(engine::WindowMode::Windowed);
    EXPECT_EQ(d.window_mode(), engine::WindowMode::Windowed);
    // Screens count from 0, so screen_count() is the first index past the end: the setter ignores
    // it, while screen() throws.
    d.set_current_screen(d.screen_count());  // no such screen: nothing happens
    EXPECT_EQ(d.current_screen(), 0);
    EXPECT_THROW(d.screen(d.screen_count()), std::out_of_range);
}

TEST_F(SdlFreeDisplay, OnlyPlainWebAddressesAreOpened) {
    EXPECT_FALSE(platform->open_url("file:///etc/passwd"));
    // An https start is not enough: the quote and spaces after it must still get the address
    // refused.
    EXPECT_FALSE(platform->open_url("https://example.com/\"; rm -rf ~"));
    EXPECT_FALSE(platform->os_name().empty());
}

}  // namespace
