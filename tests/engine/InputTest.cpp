/*
 * Drives a bare scene tree with made-up pointer and key events and checks how controls, pointer
 * zones, the camera, labels and the draw list respond. Events are pushed into the tree and then a
 * step of one frame is run, so signals, counters and hover flags are read after a step. Scene
 * changes such as moving, hiding or resizing a node also need a step before hover is checked. The
 * input state test feeds its state directly, and the label and drawing tests read the built draw
 * list instead.
 */
#include <gtest/gtest.h>

#include "engine/core/Camera.hpp"
#include "engine/core/Control.hpp"
#include "engine/nodes/Button.hpp"
#include "engine/nodes/Label.hpp"
#include "tests/engine/EngineFixture.hpp"

using namespace engine;
using testing_support::BareTree;

namespace {

// Holds the tree by reference, so the BareTree must be declared first and outlive it.
struct Pointer {
    BareTree& t;
    void move(Vec2 p) {
        t.tree.push_event(InputEvent::motion(p));
        t.tree.step(1.0 / 60);
    }
    // The move runs a frame of its own, so hover is settled at the point before the press arrives.
    // Press and release then share one frame, which makes every click here a same-frame click.
    void click(Vec2 p) {
        move(p);
        t.tree.push_event(InputEvent::button_event(p, true));
        t.tree.push_event(InputEvent::button_event(p, false));
        t.tree.step(1.0 / 60);
    }
};

// The rectangle is in the parent's coordinates. The parent owns the button, so the returned
// reference holds only while the button stays in the tree.
Button& button_at(Node& parent, const char* name, Rect r, int z = 0) {
    auto& b = parent.add<Button>(name);
    b.position = {r.x, r.y};
    b.size = {r.w, r.h};
    b.z_index = z;
    return b;
}

}  // namespace

// Both buttons lie under (150, 150), the paper in front by its z of 5. With Stop the paper alone
// counts the click; with Ignore the click falls through to the desk.
TEST(Controls, TheTopmostControlTakesTheClickAndMouseFiltersDecideWhatLiesBelowSees) {
    struct Case {
        MouseFilter top_filter;
        bool top_pressed, bottom_pressed;
    };
    for (const Case c : {Case{MouseFilter::Stop, true, false}, Case{MouseFilter::Ignore, false, true}}) {
        BareTree t;
        Pointer ptr{t};
        auto& bottom = button_at(t.scene(), "Desk", {0, 0, 400, 400});
        auto& top = button_at(t.scene(), "Paper", {100, 100, 200, 200}, 5);
        top.mouse_filter = c.top_filter;
        int b = 0, tp = 0;
        bottom.pressed.connect(t.scene(), [&] { ++b; });
        top.pressed.connect(t.scene(), [&] { ++tp; });
        ptr.click({150, 150});
        EXPECT_EQ(tp == 1, c.top_pressed);
        EXPECT_EQ(b == 1, c.bottom_pressed);
        ptr.click({350, 350});  // outside the paper: the desk button always answers
        // The desk has 1 press if the paper stopped the first click, and 2 if it received both.
        EXPECT_EQ(b, c.bottom_pressed ? 2 : 1);
    }
}

TEST(Controls, AReleaseOutsideTheButtonIsNoPressAndDisabledButtonsTakeNothing) {
    BareTree t;
    Pointer ptr{t};
    auto& b = button_at(t.scene(), "Unlock", {0, 0, 100, 100});
    int n = 0;
    b.pressed.connect(t.scene(), [&] { ++n; });
    ptr.move({50, 50});
    t.tree.push_event(InputEvent::button_event({50, 50}, true));
    // The press began on the button, but the release lies beyond its 100 by 100 area, so no press
    // is counted.
    t.tree.push_event(InputEvent::button_event({500, 500}, false));
    t.tree.step(1.0 / 60);
    EXPECT_EQ(n, 0);
    b.disabled = true;
    ptr.click({50, 50});
    EXPECT_EQ(n, 0);
}

TEST(PointerZones, EnterAndLeaveAndAHiddenZoneCountsAsLeft) {
    BareTree t;
    Pointer ptr{t};
    auto& zone = t.scene().add<PointerZone>("Room01");
    // The triangle narrows downwards: at y 90 it spans x 45 to 55, so (10, 90) misses it, while at
    // y 40 it spans 20 to 80 and (50, 40) hits.
    zone.set_polygon({{0, 0}, {100, 0}, {50, 100}});  // a triangle
    std::vector<std::string> log;
    zone.mouse_entered.connect(t.scene(), [&] { log.push_back("in"); });
    zone.mouse_exited.connect(t.scene(), [&] { log.push_back("out"); });
    zone.input_event.connect(t.scene(), [&](const InputEvent& e) {
        // Motion and release events may reach this handler too; the check lets only the press into
        // the log.
        if (e.is_action_pressed("mouse_click")) log.push_back("click");
    });
    ptr.move({10, 90});  // inside the bounding box, outside the triangle
    ptr.move({50, 40});
    ptr.click({50, 40});
    // The pointer stays still here, so the "out" must come from the step alone.
    zone.visible = false;
    t.tree.step(1.0 / 60);
    ptr.click({50, 40});  // hidden: no event
    zone.visible = true;
    // The cover goes in before the next step. A step between showing the zone and covering it
    // would let the zone be entered again and add a second "in".
    auto& cover = button_at(t.scene(), "Cover", {0, 0, 200, 200}, 10);  // a stop control above it
    t.tree.step(1.0 / 60);
    ptr.click({50, 40});
    (void)cover;
    EXPECT_EQ(log, (std::vector<std::string>{"in", "click", "out"}));
}

TEST(InputStates, APressReleasedInTheSameFrameReadsAsPressedForThatFrameOnly) {
    InputState in;
    in.begin_frame();
    in.feed(InputEvent::button_event({5, 5}, true));
    in.feed(InputEvent::button_event({5, 5}, false));
    // The release has already been fed, yet the press still reads as held, so code that looks once
    // a frame cannot miss a quick click.
    EXPECT_TRUE(in.is_action_pressed("mouse_click"));
    EXPECT_TRUE(in.is_action_just_pressed("mouse_click"));
    EXPECT_TRUE(in.is_action_just_released("mouse_click"));
    in.begin_frame();
    EXPECT_FALSE(in.is_action_pressed("mouse_click"));
    in.feed(InputEvent::key_event("Enter", true));
    in.begin_frame();
    EXPECT_TRUE(in.is_action_pressed("Enter")) << "a key still down stays pressed";
    EXPECT_FALSE(in.is_action_just_pressed("Enter"));
}

// The hover pass looks again whenever what lies under a still pointer changes: a zone that moves,
// changes its shape or is disabled, a button that grows, a parent that hides.
TEST(PointerZones, UnderAStillPointerWhatMovesInOrOutIsEnteredOrLeft) {
    BareTree t;
    Pointer ptr{t};
    auto& holder = t.scene().add<Node2D>("Holder");
    auto& zone = holder.add<PointerZone>("Zone");
    zone.set_rect({0, 0, 50, 50});
    zone.position = {300, 300};
    auto& button = button_at(t.scene(), "Button", {0, 0, 10, 10});
    button.mouse_filter = MouseFilter::Pass;
    // The only pointer motion in this test. Every later change of hover comes from a change in the
    // scene followed by a step.
    ptr.move({120, 120});
    const auto step = [&] { t.tree.step(1.0 / 60); };
    EXPECT_FALSE(zone.is_hovered());
    // The zone now covers 100 to 150 on both axes, which takes in the pointer at 120; shrunk to 10
    // by 10 it ends at 110 and loses it.
    zone.position = {100, 100};
    step();
    EXPECT_TRUE(zone.is_hovered()) << "moved under the pointer";
    zone.set_rect({0, 0, 10, 10});
    step();
    EXPECT_FALSE(zone.is_hovered()) << "shrunk away from it";
    // Restored and stepped first, so that the disabled check starts from a zone that can be
    // hovered.
    zone.set_rect({0, 0, 50, 50});
    step();
    zone.disabled = true;
    step();
    EXPECT_FALSE(zone.is_hovered()) << "disabled";
    zone.disabled = false;
    step();
    EXPECT_TRUE(zone.is_hovered());
    // The zone's own visible flag stays true; it is hidden only through its parent.
    holder.visible = false;
    step();
    EXPECT_FALSE(zone.is_hovered()) << "its parent hidden";
    button.size = {200, 200};
    step();
    EXPECT_TRUE(button.is_hovered()) << "grown under the pointer";
}

TEST(Camera, PointerMapsThroughTheCameraAndCameraChildrenMoveWithIt) {
    BareTree t;
    auto& cam = t.scene().add<Camera2D>("Camera");
    cam.position = {1100, 560};
    // Placed relative to the camera, the button starts at world (140, 20), the view's top-left
    // corner. Screen point (50, 50) maps to world (190, 70), which is inside it.
    auto& b = button_at(cam, "Pause", {-960, -540, 100, 100});
    int n = 0;
    b.pressed.connect(t.scene(), [&] { ++n; });
    Pointer ptr{t};
    ptr.click({50, 50});  // the view's top-left corner, wherever the camera is
    EXPECT_EQ(n, 1);
    EXPECT_EQ(t.tree.global_mouse_position(), (Vec2{1100 - 960 + 50, 560 - 540 + 50}));
}

// A centred heading is centred on its words: the spaces around each line are not drawn, while the
// label keeps its exact text. Left-aligned text and a partial reveal are drawn as written.
TEST(Labels, ACentredLineIsCentredOnItsVisibleText) {
    struct Case {
        HAlign align;
        int visible;
        const char* text;
        const char* drawn;
    };
    // A visible count of -1 shows the whole text. In the last case the count of 3 covers the
    // leading spaces, so dropping them would reveal letters instead.
    const Case cases[] = {{HAlign::Center, -1, "     WARNING", "WARNING"},
                          {HAlign::Center, -1, "           警告", "警告"},
                          {HAlign::Center, -1, "  a  \n   b", "a\nb"},
                          {HAlign::Center, -1, "   ", ""},
                          {HAlign::Left, -1, "   Loading ...", "   Loading ..."},
                          {HAlign::Center, 3, "   Loading ...", "   Loading ..."}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        BareTree t;
        auto& l = t.scene().add<Label>("Text", c.text);
        l.style.align = c.align;
        l.set_visible_characters(c.visible);
        auto list = t.tree.build_draw_list();
        // Even a label of nothing but spaces yields one item, with empty text.
        ASSERT_EQ(list.size(), 1u);
        EXPECT_EQ(list[0].text, c.drawn);
        EXPECT_EQ(l.text, c.text);
    }
}

TEST(Labels, RevealCountsCodePointsNotBytes) {
    BareTree t;
    auto& l = t.scene().add<Label>("Text", "你好\n世界");
    EXPECT_EQ(l.total_characters(), 5);  // the line break counts as one
    // 0.4 of 5 code points is 2, the first line without its break.
    l.set_visible_ratio(0.4);
    EXPECT_EQ(l.visible_characters(), 2);
    l.set_property("visible_ratio", 1.0);
    EXPECT_EQ(l.visible_ratio(), 1.0);
    auto list = t.tree.build_draw_list();
    ASSERT_EQ(list.size(), 1u);
    // A full ratio reaches the draw list as -1, meaning no limit, rather than as a count of 5.
    EXPECT_EQ(list[0].visible_characters, -1);
}

TEST(Drawing, ZIndexThenTreeOrderAndCanvasLayersOnTop) {
    BareTree t;
    auto& a = t.scene().add<Label>("A", "a");
    auto& b = t.scene().add<Label>("B", "b");
    auto& layer = t.scene().add<CanvasLayer>("Overlay");
    layer.add<Label>("C", "c");
    auto& d = t.scene().add<Label>("D", "d");
    a.z_index = 3;
    d.z_index = 1;
    (void)b;
    std::string order;
    for (const auto& item : t.tree.build_draw_list()) order += item.text;
    // Within the scene z decides: b at 0, d at 1, a at 3. The label c also has z 0 but comes last
    // because its canvas layer is drawn above them.
    EXPECT_EQ(order, "bdac");
}

// The pointer's walk passes over subtrees that hold no control or zone: one added there later is
// found, and a drawn tree (which walks everything) hovers and clicks the same.
TEST(Controls, AControlAddedUnderAFigureIsHoveredAndClickedWhetherOrNotTheTreeIsDrawn) {
    for (const bool drawn : {false, true}) {
        BareTree t;
        Pointer ptr{t};
        auto& figure = t.scene().add<Node2D>("Figure");
        figure.position = {100, 100};
        figure.add<Node2D>("Head").add<Node2D>("Hat");
        // The pointer comes to rest before any control exists under the figure, so the button must
        // be found later without a new motion.
        ptr.move({150, 150});
        if (drawn) t.tree.draw();
        // The figure's offset of 100 puts the badge at 140 to 160 on both axes, around the resting
        // pointer at 150.
        auto& b = button_at(figure.get<Node>("Head"), "Badge", {40, 40, 20, 20});
        int presses = 0;
        b.pressed.connect(b, [&] { ++presses; });
        t.tree.step(1.0 / 60);
        EXPECT_TRUE(b.is_hovered()) << "drawn " << drawn;
        ptr.click({150, 150});
        EXPECT_EQ(presses, 1) << "drawn " << drawn;
        figure.visible = false;
        t.tree.step(1.0 / 60);
        EXPECT_FALSE(b.is_hovered()) << "drawn " << drawn;
    }
}
