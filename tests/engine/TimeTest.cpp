/*
 * Runs tweens, delays and a timer on a bare scene tree whose clock moves only when a test steps
 * it, so each check falls at a known simulated moment. The tests build a node, hang timed work on
 * it, step part of the way, and compare the values then and at the end. Work is tied to an owner
 * node, and several tests depend on that tie: freeing or pausing the owner must decide what
 * happens to its work.
 */
#include <gtest/gtest.h>

#include "engine/nodes/Timer.hpp"
#include "tests/engine/EngineFixture.hpp"

using namespace engine;
using testing_support::BareTree;

TEST(Tweens, StartValueIsTakenWhenTheStepFirstRunsAndEndsExactlyOnTarget) {
    BareTree t;
    auto& n = t.scene().add<Node2D>("Visitor");
    n.position = {100, 280};
    auto tw = t.tree.create_tween(n);
    tw->tween_interval(0.5).tween_property(n, "position", Vec2{988, 280}, 1.5);
    t.step(0.25);
    n.position = {300, 280};  // moved before the walk starts: the walk starts from here
    t.step(0.25 + 0.75);
    // The 0.5 wait is over and 0.75 of the 1.5 walk has run, so x is 300 + 688 * 0.5 = 644. A
    // start value captured when the tween was created would give 544 instead.
    EXPECT_NEAR(n.position.x, 300 + (988 - 300) * 0.5, 1e-6);
    // This brings the walk to 1.45 of 1.5; the next step overshoots the end, and the exact
    // comparison shows that the overshoot is not added to the position.
    t.step(0.7);  // not a multiple of the frame: the last step still lands exactly
    t.step(0.2);
    EXPECT_EQ(n.position, (Vec2{988, 280}));
    EXPECT_FALSE(tw->is_running());
}

TEST(Tweens, AWalkOfNinetyFramesEndsOnTheNinetiethLikeADelayOfTheSameLength) {
    BareTree t;
    auto& n = t.scene().add<Node2D>("Visitor");
    bool walked = false, delayed = false;
    t.tree.create_tween(n)->tween_property(n, "position:x", 988.0, 1.5).tween_callback([&] {
        walked = true;
    });
    t.tree.after(n, 1.5, [&] { delayed = true; });
    // 1/60 has no exact binary form, so ninety added frames need not sum to exactly 1.5. Stopping
    // at 89 and then taking one more frame catches a finish that is a frame early as well as one
    // that is a frame late, for the tween and the delay alike.
    for (int i = 0; i < 89; ++i) t.tree.step(1.0 / 60);
    EXPECT_FALSE(walked);
    t.tree.step(1.0 / 60);
    EXPECT_TRUE(walked);
    EXPECT_TRUE(delayed);
    EXPECT_EQ(n.position.x, 988.0);
}

TEST(Tweens, SequenceParallelCallbackAndFinished) {
    BareTree t;
    auto& n = t.scene().add<Node2D>("N");
    std::vector<std::string> log;
    auto tw = t.tree.create_tween(n);
    // parallel() joins the modulate step to the position:x step before it, so both fill the first
    // second; the callback waits for them and position:y takes the next second. Were they run one
    // after the other, the log would still be empty after the first step.
    tw->tween_property(n, "position:x", 10.0, 1.0)
        .parallel()
        .tween_property(n, "modulate:a", 0.0, 1.0)
        .tween_callback([&] { log.push_back("cb"); })
        .tween_property(n, "position:y", 5.0, 1.0);
    tw->finished.connect(n, [&] { log.push_back("finished"); });
    t.step(1.0);
    EXPECT_EQ(n.position.x, 10.0);
    EXPECT_EQ(n.modulate.a, 0.0);
    EXPECT_EQ(log, (std::vector<std::string>{"cb"}));
    t.step(1.0);
    EXPECT_EQ(n.position.y, 5.0);
    EXPECT_EQ(log, (std::vector<std::string>{"cb", "finished"}));
}

TEST(Tweens, KillStopsMidwayAndATweenDiesWithItsNode) {
    BareTree t;
    auto& n = t.scene().add<Node2D>("N");
    auto tw = t.tree.create_tween(n);
    bool called = false;
    tw->tween_property(n, "position:x", 100.0, 1.0).tween_callback([&] { called = true; });
    t.step(0.5);
    tw->kill();
    // The position is read back after the kill instead of being assumed to be 50, so the check is
    // only that nothing moves any more.
    const double x = n.position.x;
    t.step(1.0);
    EXPECT_EQ(n.position.x, x);
    EXPECT_FALSE(called);

    auto& m = t.scene().add<Node2D>("M");
    t.tree.create_tween(m)->tween_interval(0.5).tween_callback([&] { called = true; });
    // The node is freed before its 0.5 wait can end, and the following step runs well past that
    // point. The flag is shared with the killed tween above and must still be false here for the
    // last check to mean anything.
    m.queue_free();
    t.step(1.0);  // under the sanitizers a call on the freed node would be caught here
    EXPECT_FALSE(called);
}

TEST(Delays, FireOnceAfterTheirTimeAndAreDroppedWithTheirOwner) {
    BareTree t;
    auto& keep = t.scene().add<Node>("keep");
    auto& gone = t.scene().add<Node>("gone");
    // Each delay adds a different amount, so the total tells which ones ran: 1 is the kept delay
    // alone, 11 would include the cancelled one and 101 the one whose owner was freed.
    int fired = 0;
    t.tree.after(keep, 0.5, [&] { ++fired; });
    t.tree.after(gone, 0.5, [&] { fired += 100; });
    const int cancelled = t.tree.after(keep, 0.5, [&] { fired += 10; });
    t.tree.cancel_delay(cancelled);
    gone.queue_free();
    t.step(0.49, 0.01);
    EXPECT_EQ(fired, 0);
    t.step(0.01, 0.01);
    EXPECT_EQ(fired, 1);
    t.step(1.0);
    EXPECT_EQ(fired, 1);
    // Fired, cancelled and ownerless delays must all have left the queue, not merely have stayed
    // silent.
    EXPECT_EQ(t.tree.pending_delays(), 0u);
}

TEST(Pause, FreezesPausableWorkWhileAlwaysNodesAndMarkedDelaysGoOn) {
    BareTree t;
    // Sums the dt it is handed, so its total is the amount of time that reached the node.
    struct Counter : Node {
        double time = 0;
        using Node::Node;
        void process(double dt) override { time += dt; }
    };
    auto& office = t.scene().add<Counter>("Office");
    auto& panel = t.scene().add<Counter>("Pause");
    panel.process_mode = ProcessMode::Always;
    auto& timer = office.add<Timer>("Timer", 1.0, true);
    timer.start();
    auto& moving = office.add<Node2D>("Moving");
    t.tree.create_tween(moving)->tween_property(moving, "position:x", 100.0, 1.0);
    // This node sets no process mode of its own; its tween runs through the pause because its
    // parent is set to Always.
    auto& fading = panel.add<Node2D>("Fading");
    t.tree.create_tween(fading)->tween_property(fading, "modulate:a", 0.0, 1.0);
    int plain = 0, marked = 0;
    t.tree.after(office, 0.5, [&] { ++plain; });
    // Has the same paused owner and the same length as the delay above, so only the flag can
    // explain why one fires and the other does not.
    t.tree.after(
        office, 0.5, [&] { ++marked; }, /*process_always=*/true);

    t.tree.paused = true;
    // Two seconds is longer than any of the work set up above, so whatever is not held back by the
    // pause has time to finish.
    t.step(2.0);
    EXPECT_EQ(office.time, 0.0);
    EXPECT_NEAR(panel.time, 2.0, 1e-9);
    EXPECT_NEAR(timer.time_left(), 1.0, 1e-9);
    EXPECT_EQ(moving.position.x, 0.0);
    EXPECT_EQ(fading.modulate.a, 0.0);
    EXPECT_EQ(plain, 0);
    EXPECT_EQ(marked, 1);

    t.tree.paused = false;
    // The timer and the moving tween each need their whole second after the pause. Together with
    // the checks above, this shows that paused time is neither counted nor made up for later.
    t.step(1.0);
    EXPECT_EQ(plain, 1);
    EXPECT_EQ(moving.position.x, 100.0);
    EXPECT_TRUE(timer.is_stopped());
}
