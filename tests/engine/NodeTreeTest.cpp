/*
 * Runs the scene tree, its signals and its timers in small scenarios, each on its own BareTree. A
 * test hangs nodes under t.scene(), lets frames pass with t.tree.step or t.step, and compares what
 * hooks and handlers recorded. Those records are often locals reached by pointer or reference;
 * locals declared after the tree are destroyed before it, so a hook that may run at teardown must
 * not touch them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "engine/core/Input.hpp"
#include "engine/core/Signal.hpp"
#include "engine/nodes/Sprite.hpp"
#include "engine/nodes/Timer.hpp"
#include "tests/engine/EngineFixture.hpp"

using namespace engine;
using testing_support::BareTree;

TEST(NodeTree, PathLookupFindsNodesAndNamesWhatIsWrong) {
    BareTree t;
    auto& a = t.scene().add<Node2D>("Camera");
    a.add<Sprite>("Desk").add<Node>("Unlock");
    EXPECT_EQ(&t.scene().get<Node>("Camera/Desk/Unlock"), t.scene().find("Camera/Desk/Unlock"));
    EXPECT_EQ(&a.get<Node>("../Camera"), &a);
    EXPECT_EQ(t.scene().find("Camera/Nope"), nullptr);
    try {
        t.scene().get<Node>("Camera/Nope");
        // FAIL() returns from the test and throws nothing, so the catch below cannot swallow it.
        FAIL();
    } catch (const NodeError& e) {
        EXPECT_NE(std::string(e.what()).find("Camera/Nope"), std::string::npos);
    }
    EXPECT_THROW(t.scene().get<Sprite>("Camera"), NodeError);  // exists, but is not a Sprite
}

TEST(NodeTree, QueuedFreeStaysFirstChildUntilTheFrameEnds) {
    BareTree t;
    auto& chars = t.scene().add<Node>("Characters");
    auto& visitor = chars.add<Node>("Visitor");
    // Taken while the visitor is alive: after the step the reference dangles, and only the token
    // can still tell whether the node exists.
    auto token = visitor.alive_token();
    struct Probe : Node {
        Node* chars;
        Node* seen = nullptr;
        void process(double) override { seen = chars->child(0); }
    };
    auto& probe = t.scene().add<Probe>();
    // Must be set before the first step, as process() dereferences it.
    probe.chars = &chars;
    visitor.queue_free();
    EXPECT_EQ(chars.child(0), &visitor);
    t.tree.step(1.0 / 60);
    EXPECT_EQ(probe.seen, &visitor) << "still the first child during the frame it was freed in";
    EXPECT_TRUE(token.expired());
    EXPECT_EQ(chars.child_count(), 0u);
}

// Removing A and adding it again would also turn A, B into B, A, but would run exiting_tree; the
// exit count tells the two apart.
TEST(NodeTree, MovingAChildReordersItWithoutLeavingTheTree) {
    BareTree t;
    struct Watch : Node {
        int exits = 0;
        using Node::Node;
        void exiting_tree() override { ++exits; }
    };
    auto& a = t.scene().add<Watch>("A");
    t.scene().add<Node>("B");
    t.scene().move_child(a, 1);
    EXPECT_EQ(t.scene().child(1), &a);
    EXPECT_EQ(a.exits, 0);
    EXPECT_TRUE(a.is_inside_tree());
}

TEST(NodeTree, ReadyRunsOnceChildrenFirst) {
    BareTree t;
    std::vector<std::string> order;
    struct R : Node {
        std::vector<std::string>* order;
        R(std::string n, std::vector<std::string>* o) : Node(std::move(n)), order(o) {}
        void ready() override { order->push_back(name()); }
    };
    auto parent = std::make_unique<R>("parent", &order);
    parent->add<R>("child", &order);
    auto& p = t.scene().add_child(std::move(parent));
    t.tree.step(0.1);
    // No step follows, so "late" can only be in the list if ready() runs within add() when the
    // parent is already in the tree. The parent's own ready() must not run a second time.
    p.add<R>("late", &order);
    EXPECT_EQ(order, (std::vector<std::string>{"child", "parent", "late"}));
}

TEST(Signals, ConnectionEndsWithTheOwnerOrTheEmitter) {
    BareTree t;
    int calls = 0;
    auto emitter = std::make_unique<Node>("emitter");
    struct E : Node {
        Signal<int> hit;
    };
    auto& e = t.scene().add<E>();
    auto& owner = t.scene().add<Node>("owner");
    e.hit.connect(owner, [&](int v) { calls += v; });
    e.hit.emit(2);
    owner.queue_free();
    t.tree.step(0.01);
    // If the connection outlived its owner, calls would become 2 + 5 = 7.
    e.hit.emit(5);  // the owner is gone: nothing is called on a dead object
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(e.hit.connection_count(), 0u);

    // A handler that frees its emitter mid-emit is safe (the free waits for the frame's end).
    auto& e2 = t.scene().add<E>();
    auto& o2 = t.scene().add<Node>("o2");
    e2.hit.connect(o2, [&](int) { e2.queue_free(); });
    // Connected after the handler that queues the free, so it shows that the emit still reaches
    // the remaining connections: calls goes from 2 to 3.
    e2.hit.connect(o2, [&](int) { ++calls; });
    e2.hit.emit(0);
    t.tree.step(0.01);
    EXPECT_EQ(calls, 3);
}

TEST(Timers, OneShotAndRepeatingTimersFireOnExactSteps) {
    BareTree t;
    auto& once = t.scene().add<Timer>("Once", 0.5, true);
    auto& rep = t.scene().add<Timer>("Rep", 0.25, false);
    int a = 0, b = 0;
    once.timeout.connect(t.scene(), [&] { ++a; });
    rep.timeout.connect(t.scene(), [&] { ++b; });
    once.start();
    rep.start();
    // 0.01 has no exact binary form, so summed steps drift slightly. The timer has to absorb that:
    // silent at 0.49, fired at 0.50.
    t.step(0.49, 0.01);
    EXPECT_EQ(a, 0);
    t.step(0.01, 0.01);
    EXPECT_EQ(a, 1);
    EXPECT_TRUE(once.is_stopped());
    t.step(0.5, 0.01);
    EXPECT_EQ(a, 1);
    // One second has passed in all, so the repeating timer fired at 0.25, 0.5, 0.75 and 1.0.
    EXPECT_EQ(b, 4);
}

// The frame's node list is kept while the tree keeps its shape: what a node's process() adds
// runs from the next frame, what it frees is not called again, and a node that overrides only
// one hook still gets it every time after the others were found empty.
TEST(NodeTree, TheFramesNodeListFollowsChangesMadeDuringTheFrame) {
    BareTree t;
    std::vector<std::string> calls;
    struct Proc : Node {
        std::vector<std::string>* calls;
        std::function<void()> then;
        Proc(std::string n, std::vector<std::string>* c) : Node(std::move(n)), calls(c) {}
        void process(double) override {
            calls->push_back(name());
            // The callback is moved out before it is called, so it runs in one frame only and
            // stays alive in f while it changes the tree.
            if (auto f = std::exchange(then, {})) f();
        }
    };
    struct Listener : Node {
        int events = 0;
        void input(const InputEvent&) override { ++events; }
    };
    auto& a = t.scene().add<Proc>("A", &calls);
    t.scene().add<Node2D>("Plain");
    auto& b = t.scene().add<Proc>("B", &calls);
    auto& listener = t.scene().add<Listener>();
    a.then = [&] {
        t.scene().remove_child(b);  // gone at once, before its turn
        t.scene().add<Proc>("C", &calls);
    };
    t.tree.step(1.0 / 60);
    EXPECT_EQ(calls, (std::vector<std::string>{"A"}));
    calls.clear();
    for (int i = 0; i < 3; ++i) t.tree.step(1.0 / 60);
    EXPECT_EQ(calls, (std::vector<std::string>{"A", "C", "A", "C", "A", "C"}));
    // Listener has sat through four frames without an event by now. Each push is followed by its
    // own step, so three pushes must give exactly three calls.
    for (int i = 0; i < 3; ++i) {
        t.tree.push_event(InputEvent::key_event("Enter", true));
        t.tree.step(1.0 / 60);
    }
    EXPECT_EQ(listener.events, 3);
}
