// The office pictures fit the places the scene gives them, and a desk paper looks the same lit or
// plain whichever look is made first.
#include <gtest/gtest.h>

#include <thread>

#include "game/art/GameArt.hpp"
#include "game/art/OfficeLayout.hpp"
#include "game/art/PictureNames.hpp"

namespace art = game::art;
namespace L = game::art::layout;
namespace P = game::art::pictures;

TEST(OfficeArtTest, TheVisitorIsSeenThroughTheWallsWindow) {
    const auto wall = art::office_picture(std::string(P::OFFICE_WALL));
    // From scene coordinates to the wall picture's pixels.
    auto alpha_at = [&](double x, double y) {
        const int px = static_cast<int>(x - (L::WALL.x - wall->width / 2.0));
        const int py = static_cast<int>(y - (L::WALL.y - wall->height / 2.0));
        return wall->at(px, py)[3];
    };
    const engine::Rect hole = L::WINDOW_HOLE;
    EXPECT_EQ(alpha_at(hole.x + hole.w / 2, hole.y + hole.h / 2), 0);
    EXPECT_EQ(alpha_at(hole.x + 10, hole.y + 10), 0);
    EXPECT_EQ(alpha_at(hole.x + hole.w - 10, hole.y + hole.h - 10), 0);
    EXPECT_EQ(alpha_at(hole.x - 100, hole.y + hole.h / 2), 255);
    EXPECT_EQ(alpha_at(hole.x + hole.w / 2, hole.y - 80), 255);
    // The shutter, lowered, covers the whole opening.
    const auto shutter = art::office_picture(std::string(P::WINDOW_SHUTTER));
    EXPECT_LE(L::SHUTTER_LOWERED.x - shutter->width / 2.0, hole.x);
    EXPECT_GE(L::SHUTTER_LOWERED.x + shutter->width / 2.0, hole.x + hole.w);
    EXPECT_LE(L::SHUTTER_LOWERED.y - shutter->height / 2.0, hole.y);
    EXPECT_GE(L::SHUTTER_LOWERED.y + shutter->height / 2.0, hole.y + hole.h);
}

TEST(OfficeArtTest, EveryDialHoleReachesTheFingerStopAtItsDigitsStopAngle) {
    // The dial turns clockwise until the held hole meets the stop; the digits' stop angles are fixed.
    constexpr double STOP_ANGLE[] = {40, 74, 108, 142, 176, 210, 244, 278, 313};
    const double stop = L::roulette_hole_angle(1) + STOP_ANGLE[0];
    for (int d = 1; d <= 9; ++d) EXPECT_DOUBLE_EQ(L::roulette_hole_angle(d) + STOP_ANGLE[d - 1], stop) << d;
    // Holes never overlap on the dial.
    for (int d = 1; d < 9; ++d) {
        const double gap = (L::roulette_hole_angle(d) - L::roulette_hole_angle(d + 1)) * M_PI / 180 *
                           L::ROULETTE_HOLE_RADIUS;
        EXPECT_GT(gap, L::ROULETTE_HOLE_SIZE) << d;
    }
}

// A paper on the desk is drawn once for its plain look and its look under the pointer: each comes
// out the same whichever is made first, again after both were made, and when the two are made at
// once on two threads.
TEST(OfficeArtTest, ADeskPapersTwoLooksAreTheSameWhicheverIsMadeFirst) {
    const std::string plain(P::TODAY_LIST_DESK), lit = P::look(P::TODAY_LIST_DESK, P::HOVER);
    const auto same = [](const engine::Image& a, const engine::Image& b) {
        return a.width == b.width && a.height == b.height && a.pixels == b.pixels;
    };
    const auto first_plain = art::office_picture(plain), then_lit = art::office_picture(lit);
    const auto first_lit = art::office_picture(lit), then_plain = art::office_picture(plain);
    EXPECT_TRUE(same(*first_plain, *then_plain));
    EXPECT_TRUE(same(*first_lit, *then_lit));
    EXPECT_FALSE(same(*first_plain, *first_lit));
    for (int round = 0; round < 4; ++round) {
        std::shared_ptr<const engine::Image> on_worker;
        std::thread worker([&] { on_worker = art::office_picture(round % 2 ? plain : lit); });
        const auto here = art::office_picture(round % 2 ? lit : plain);
        worker.join();
        EXPECT_TRUE(same(*on_worker, round % 2 ? *first_plain : *first_lit)) << round;
        EXPECT_TRUE(same(*here, round % 2 ? *first_lit : *first_plain)) << round;
    }
}
