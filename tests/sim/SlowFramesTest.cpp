// The slow-frame list: only frames over the limit count, close ones of one scene and one cause
// join a run, and each frame's cause is what cost it most (or the pictures made on it).
#include <gtest/gtest.h>

#include <string>

#include "tools/sim/SlowFrames.hpp"

namespace {

sim::FrameCostRecord frame(long long index, double total, double draw, double present,
                           const std::string& scene = "Office") {
    sim::FrameCostRecord f;
    f.index = index;
    f.scene = scene;
    f.total_ms = total;
    f.draw_ms = draw;
    f.present_ms = present;
    return f;
}

TEST(SlowFrames, EachFrameIsBlamedOnWhatCostItMost) {
    sim::FrameCostRecord made = frame(1, 20, 15, 1);
    made.pictures_made = {"Roulette"};
    sim::FrameCostRecord copied = frame(1, 20, 15, 1);
    copied.copies_made = 3;
    const struct {
        sim::FrameCostRecord f;
        const char* cause;
    } cases[] = {{frame(1, 20, 15, 1), "draw"},
                 {frame(1, 20, 2, 15), "present"},
                 {frame(1, 20, 2, 3), "step"},
                 {made, "pictures"},
                 {copied, "copies"}};
    for (const auto& c : cases) EXPECT_EQ(sim::cause_of(c.f), c.cause) << c.cause;
}

TEST(SlowFrames, CloseSlowFramesOfOneSceneAndCauseMakeOneRun) {
    sim::SlowFrames slow(8, 5);
    slow.add(frame(10, 12, 10, 1));
    slow.add(frame(11, 7, 6, 1));  // under the limit: not kept, and does not break the run
    slow.add(frame(13, 20, 18, 1));
    slow.add(frame(14, 10, 1, 8));             // another cause
    slow.add(frame(30, 10, 1, 8));             // too far from the last
    slow.add(frame(31, 10, 1, 8, "Results"));  // another scene
    ASSERT_EQ(slow.runs().size(), 4u);
    const sim::SlowRun& first = slow.runs()[0];
    EXPECT_EQ(first.first, 10);
    EXPECT_EQ(first.last, 13);
    EXPECT_EQ(first.frames, 2u);
    EXPECT_DOUBLE_EQ(first.max_ms, 20);
    EXPECT_EQ(first.cause, "draw");
    EXPECT_EQ(slow.runs()[3].scene, "Results");
    const std::string report = slow.report();
    EXPECT_NE(report.find("slow frames 10-13: 2 in Office, draw, max 20.0 ms"), std::string::npos) << report;
    EXPECT_NE(report.find("by cause: draw 2 (max 20.0 ms) present 3 (max 10.0 ms)"), std::string::npos)
        << report;
}

}  // namespace
