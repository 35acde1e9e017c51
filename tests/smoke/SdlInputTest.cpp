// SDL events become engine events in view units, whatever the window's size and its bars.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tests/smoke/SdlFixture.hpp"

namespace {

using engine::InputEvent;

class SdlInput : public sdl_testing::SdlFixture {
protected:
    // The window has to be free to change size here, and SdlFixture reads the flag while it builds
    // the platform, so it is cleared first.
    void SetUp() override {
        fixed_window = false;
        SdlFixture::SetUp();
        // Half the view's height and a little wider than 16:9: bars of 20 pixels left and right.
        SDL_SetWindowSize(platform->window(), 1000, 540);
        // Takes away whatever the window's creation and resize have queued, so a test counts just
        // the events it pushes.
        poll();
    }
    std::vector<InputEvent> poll() {
        std::vector<InputEvent> out;
        open = platform->poll_events(out);
        return out;
    }
    // SDL copies the event into its queue, so the caller may change its own and push it again, as
    // the finger test does.
    void push(SDL_Event e) {
        e.common.timestamp = SDL_GetTicks();
        SDL_PushEvent(&e);
    }
    void mouse_motion(int x, int y) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.windowID = SDL_GetWindowID(platform->window());
        e.motion.x = x;
        e.motion.y = y;
        push(e);
    }
    void key(SDL_Keycode k, bool down, bool repeat = false) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.keysym.sym = k;
        e.key.repeat = repeat ? 1 : 0;
        push(e);
    }
    bool open = true;
};

TEST_F(SdlInput, PointerPositionsAreInViewUnitsThroughTheLetterbox) {
    struct Case {
        int wx, wy;
        double vx, vy;
    };
    // The scale is min(1000 / 1920, 540 / 1080) = 0.5, so the picture is 960 wide beside a bar of
    // 20: window x 500 gives (500 - 20) / 0.5 = 960, and x 980 gives the right edge, 1920.
    const Case cases[] = {{500, 270, 960, 540}, {20, 0, 0, 0}, {980, 540, 1920, 1080}};
    for (const Case& c : cases) {
        mouse_motion(c.wx, c.wy);
        const auto events = poll();
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].type, InputEvent::Type::PointerMotion);
        // One window pixel spans two view units, hence the tolerance.
        EXPECT_NEAR(events[0].position.x, c.vx, 2.0) << c.wx;
        EXPECT_NEAR(events[0].position.y, c.vy, 2.0) << c.wy;
    }
}

TEST_F(SdlInput, ButtonsKeepOurNumberingAndFingersActAsThePointer) {
    SDL_Event b{};
    b.type = SDL_MOUSEBUTTONDOWN;
    b.button.windowID = SDL_GetWindowID(platform->window());
    b.button.button = SDL_BUTTON_RIGHT;
    b.button.x = 500;
    b.button.y = 270;
    push(b);
    auto events = poll();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].button, engine::MouseButton::Right);
    EXPECT_TRUE(events[0].pressed);

    SDL_Event f{};
    f.type = SDL_FINGERDOWN;
    f.tfinger.fingerId = 7;
    // Finger positions are fractions of the window: x is 0.5 * 1000 = 500, view 960, and y is 0.25
    // * 540 = 135, view 270.
    f.tfinger.x = 0.5f;
    f.tfinger.y = 0.25f;
    push(f);
    SDL_Event second = f;  // a second finger does not move the pointer
    second.tfinger.fingerId = 8;
    second.tfinger.x = 0.9f;
    push(second);
    f.type = SDL_FINGERUP;
    push(f);
    events = poll();
    // The first finger gives a motion, a press and a release; the second gives nothing.
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].type, InputEvent::Type::PointerMotion);
    EXPECT_NEAR(events[0].position.x, 960, 2.0);
    EXPECT_NEAR(events[0].position.y, 270, 2.0);
    EXPECT_TRUE(events[1].is_action_pressed("mouse_click"));
    EXPECT_TRUE(events[2].is_action_released("mouse_click"));
}

TEST_F(SdlInput, KeysHaveTheGamesNamesAndOnlyBackspaceRepeats) {
    key(SDLK_RETURN, true);
    key(SDLK_RETURN, true, true);
    key(SDLK_KP_ENTER, true);
    key(SDLK_BACKSPACE, true, true);
    key(SDLK_a, true);
    key(SDLK_ESCAPE, false);
    const auto events = poll();
    std::vector<std::string> names;
    for (const auto& e : events) names.push_back(e.key);
    // Six events give five names, as the repeated Return is dropped while the repeated Backspace
    // stays.
    EXPECT_EQ(names, (std::vector<std::string>{"Enter", "KeypadEnter", "Backspace", "A", "Escape"}));
    EXPECT_TRUE(events[0].is_action_pressed("Enter"));
    // The keypad's key keeps its own name yet also fires the Enter action.
    EXPECT_TRUE(events[1].is_action_pressed("Enter"));
    EXPECT_FALSE(events[4].pressed);
}

TEST_F(SdlInput, TypedTextArrivesAsTextAndClosingTheWindowEndsTheGame) {
    SDL_Event t{};
    t.type = SDL_TEXTINPUT;
    SDL_strlcpy(t.text.text, "é夜", sizeof t.text.text);
    push(t);
    auto events = poll();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].type, InputEvent::Type::Text);
    EXPECT_EQ(events[0].text, "é夜");
    // Checked before the quit, so the later false can be laid to SDL_QUIT.
    EXPECT_TRUE(open);
    SDL_Event q{};
    q.type = SDL_QUIT;
    push(q);
    poll();
    EXPECT_FALSE(open);
}

TEST_F(SdlInput, WarpingThePointerTakesAViewPosition) {
    // The letterbox run backwards: 960 * 0.5 + 20 = 500 and 540 * 0.5 = 270.
    platform->warp_pointer({960, 540});
    int x = 0, y = 0;
    SDL_GetMouseState(&x, &y);
    EXPECT_NEAR(x, 500, 2);
    EXPECT_NEAR(y, 270, 2);
}

}  // namespace
