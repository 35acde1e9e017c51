// The rotary dial under real pointer events: a finger pulls a hole round the dial's centre; how far
// the pull must go to count, how long each digit takes to spring back, and what four digits do.
#include "game/office/dial.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "tests/support/GameFixture.hpp"

namespace {

using engine::Vec2;

struct RecordingDialHost final : game::DialHost {
    std::vector<int> sfx;
    std::vector<int> calls;
    void play_sfx(int n) override { sfx.push_back(n); }
    void _call_event(int number) override { calls.push_back(number); }
    int count(int n) const { return static_cast<int>(std::count(sfx.begin(), sfx.end(), n)); }
};

class DialTest : public testing_support::GameFixture {
protected:
    static constexpr double TICK = 0.001;

    void SetUp() override {
        GameFixture::SetUp();
        tree->change_scene_to(std::make_unique<engine::Node2D>("Scene"));
        tree->step(TICK);
        dial = &tree->current_scene()->add<game::Dial>(host);
        dial->visible = true;
        tree->step(TICK);
    }

    void send(engine::InputEvent e) {
        tree->push_event(e);
        tree->step(TICK);
    }
    void grab(int digit) {
        held = digit;
        last = dial->hole_view_position(digit, 0);
        send(engine::InputEvent::motion(last));
        send(engine::InputEvent::button_event(last, true));
    }
    // Pulls the held hole round by `degrees` (clockwise; negative the wrong way), in small steps.
    void pull(double degrees) {
        const int steps = static_cast<int>(std::ceil(std::abs(degrees) / 10.0));
        for (int i = 1; i <= steps; ++i) {
            last = dial->hole_view_position(held, degrees * i / steps);
            send(engine::InputEvent::motion(last));
        }
    }
    void let_go() { send(engine::InputEvent::button_event(last, false)); }
    // Dials one whole digit and waits until the dial is usable again.
    void dial_digit(int digit) {
        grab(digit);
        pull(game::Dial::stop_angle(digit) + 5);
        let_go();
        tree->step(2.0);
    }

    RecordingDialHost host;
    game::Dial* dial = nullptr;
    int held = 0;
    Vec2 last;
};

TEST_F(DialTest, APullCountsOnlyWhenItReachesTheStop) {
    struct Case {
        int digit;
        double degrees;
        bool counted;
        double held_angle;
    };
    // Within half a degree of the stop counts; the dial never turns past its stop.
    for (const Case c : {Case{1, 39.45, false, 39.45}, Case{1, 39.55, true, 39.55}, Case{1, 80, true, 40},
                         Case{3, 200, true, 108}, Case{9, 312.45, false, 312.45},
                         Case{9, 312.55, true, 312.55}, Case{9, 340, true, 313}, Case{5, 20, false, 20}}) {
        SCOPED_TRACE(testing::Message() << "digit " << c.digit << ", " << c.degrees << " degrees");
        host.sfx.clear();
        dial->call_number.clear();
        grab(c.digit);
        pull(c.degrees);
        EXPECT_NEAR(dial->roulette().rotation_degrees, c.held_angle, 1e-6);
        let_go();
        EXPECT_EQ(host.count(game::SFX_DIAL_RELEASE + c.digit - 1), c.counted ? 1 : 0);
        EXPECT_EQ(host.count(game::SFX_DIAL_RELEASE_SHORT + c.digit - 1), c.counted ? 0 : 1);
        // The digit is in the number as soon as the frame after the release has run.
        EXPECT_EQ(dial->call_number, c.counted ? std::vector<int>{c.digit} : std::vector<int>{});
        tree->step(2.0);
        EXPECT_EQ(dial->roulette().rotation_degrees, 0.0);
        EXPECT_FALSE(dial->holes_disabled());
    }
}

TEST_F(DialTest, EachDigitSpringsBackInItsOwnTime) {
    // Counted: home after t - 0.25 s, usable again after a further t - 0.9 s where positive.
    // Short: home after t/2 - 0.25 s and usable at once.
    struct Case {
        int digit;
        bool counted;
        double home, usable;
    };
    for (const Case c : {Case{1, true, 0.31, 0.31}, Case{2, true, 0.31, 0.31}, Case{3, true, 0.41, 0.41},
                         Case{4, true, 0.51, 0.51}, Case{5, true, 0.68, 0.71}, Case{6, true, 0.74, 0.83},
                         Case{7, true, 0.86, 1.07}, Case{8, true, 0.89, 1.13}, Case{9, true, 1.00, 1.35},
                         Case{1, false, 0.03, 0.03}, Case{9, false, 0.375, 0.375}}) {
        SCOPED_TRACE(testing::Message() << "digit " << c.digit << (c.counted ? " counted" : " short"));
        dial->call_number.clear();
        grab(c.digit);
        pull(c.counted ? game::Dial::stop_angle(c.digit) + 20 : game::Dial::stop_angle(c.digit) - 10);
        let_go();  // the spring-back has run TICK already
        tree->step(c.home - 2 * TICK);
        EXPECT_GT(dial->roulette().rotation_degrees, 0.0);
        tree->step(2 * TICK);
        EXPECT_EQ(dial->roulette().rotation_degrees, 0.0);
        if (c.usable > c.home + TICK) {
            tree->step(c.usable - c.home - 2 * TICK);
            EXPECT_TRUE(dial->holes_disabled());
            EXPECT_TRUE(dial->is_rotating);
            tree->step(2 * TICK);
        }
        EXPECT_FALSE(dial->holes_disabled());
        EXPECT_FALSE(dial->is_rotating);
    }
}

TEST_F(DialTest, TheDialFollowsTheFingerBothWaysButOnlyClockwiseFromRest) {
    grab(7);
    pull(-60);  // the wrong way: the dial stays at rest and makes no sound
    EXPECT_EQ(dial->roulette().rotation_degrees, 0.0);
    EXPECT_TRUE(host.sfx.empty());
    let_go();
    EXPECT_TRUE(host.sfx.empty());
    EXPECT_FALSE(dial->holes_disabled());

    grab(7);
    pull(300);  // past the stop, then back: the dial turns back at once
    EXPECT_EQ(dial->roulette().rotation_degrees, 244.0);
    last = dial->hole_view_position(7, 200);
    send(engine::InputEvent::motion(last));
    EXPECT_NEAR(dial->roulette().rotation_degrees, 144.0, 1e-6);  // the overshoot counts for nothing
    let_go();
    EXPECT_EQ(host.count(game::SFX_DIAL_RELEASE_SHORT + 6), 1);
}

TEST_F(DialTest, TheTurningSoundPlaysOncePerGrab) {
    grab(4);
    for (double deg : {10.0, 50.0, 30.0, 142.0}) pull(deg);
    let_go();
    tree->step(2.0);
    EXPECT_EQ(host.count(game::SFX_DIAL_TURN + 3), 1);
    grab(4);
    pull(30);
    EXPECT_EQ(host.count(game::SFX_DIAL_TURN + 3), 2);
}

TEST_F(DialTest, PressingAndLettingGoWithoutTurningDialsNothing) {
    grab(6);
    let_go();
    EXPECT_TRUE(host.sfx.empty());
    EXPECT_TRUE(dial->call_number.empty());
    EXPECT_FALSE(dial->holes_disabled());
    EXPECT_TRUE(platform.pointer_visible);
    // The hole can be pulled again straight away, with its turning sound.
    grab(6);
    pull(215);
    let_go();
    EXPECT_EQ(host.count(game::SFX_DIAL_TURN + 5), 1);
    EXPECT_EQ(dial->call_number, std::vector<int>{6});
}

TEST_F(DialTest, WhileItSpringsBackNoHoleCanBeGrabbedOrReleased) {
    grab(9);
    pull(320);
    let_go();
    ASSERT_TRUE(dial->is_rotating);
    grab(2);
    pull(80);
    let_go();
    EXPECT_EQ(dial->number_on_phone_pressed, 9);
    EXPECT_EQ(host.count(game::SFX_DIAL_RELEASE + 1), 0);
    EXPECT_EQ(host.count(game::SFX_DIAL_RELEASE + 8), 1);
    tree->step(2.0);
    EXPECT_EQ(dial->call_number, std::vector<int>{9});
}

TEST_F(DialTest, FourDigitsRingAKnownNumberOrGiveTheDialTone) {
    struct Case {
        std::vector<int> digits;
        bool rings;
    };
    for (const Case& c : {Case{{3, 3, 1, 2}, true}, Case{{4, 2, 5, 8}, true}, Case{{1, 2, 3, 4}, false}}) {
        host.sfx.clear();
        host.calls.clear();
        dial->hang_up_reset();
        dial->_buttons_roulette_disabled(false);
        dial->set_hang_up_disabled(false);
        for (int d : c.digits) dial_digit(d);
        const int number = c.digits[0] * 1000 + c.digits[1] * 100 + c.digits[2] * 10 + c.digits[3];
        EXPECT_EQ(host.calls, c.rings ? std::vector<int>{number} : std::vector<int>{});
        EXPECT_EQ(host.count(game::SFX_CALLING_TONE), c.rings ? 1 : 0);
        EXPECT_EQ(host.count(game::SFX_DIAL_TONE), c.rings ? 0 : 1);
        // Nothing more can be dialled; only a wrong number leaves the hang-up button usable.
        EXPECT_TRUE(dial->holes_disabled());
        EXPECT_EQ(dial->go_back_button().disabled, c.rings);
        EXPECT_EQ(dial->call_number.size(), 4u);
    }
}

TEST_F(DialTest, HangingUpDuringASpringBackLeavesNothingForTheNextCall) {
    dial_digit(4);
    grab(8);
    pull(290);
    let_go();
    ASSERT_TRUE(dial->is_rotating);
    dial->hang_up_reset();
    dial->_buttons_roulette_disabled(true);
    tree->step(2.0);
    EXPECT_TRUE(dial->call_number.empty());
    EXPECT_EQ(dial->roulette().rotation_degrees, 0.0);
    EXPECT_TRUE(dial->holes_disabled());  // the dropped spring-back does not free the holes
    EXPECT_EQ(dial->number_on_phone_pressed, -1);
}

TEST_F(DialTest, TheCursorTakesThePointersPlaceWhileAHoleIsHeld) {
    grab(7);
    EXPECT_TRUE(dial->cursor().visible);
    EXPECT_FALSE(platform.pointer_visible);
    EXPECT_EQ(dial->cursor().position, game::Dial::hole_offset(7));
    pull(100);
    // The cursor turns with the dial, so it stays under the finger.
    const Vec2 cursor_view = tree->view_transform().apply(dial->cursor().global_position());
    EXPECT_NEAR((cursor_view - last).length(), 0.0, 1e-6);
    let_go();
    EXPECT_FALSE(dial->cursor().visible);
    EXPECT_TRUE(platform.pointer_visible);
}

}  // namespace
