// The office frame drawn by the software renderer with its shortcuts (items that miss the view
// skipped, nothing drawn under an opaque cover, pictures scaled and mirrored once and then copied
// one to one) looks like the same frame drawn the long way, within the noise of smoothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>

#include "engine/core/Random.hpp"
#include "engine/platform/sdl/SdlPlatform.hpp"
#include "tools/sim/HeadlessGame.hpp"
#include "tools/sim/OfficeAtWindow.hpp"
#include "tools/sim/RealPlatform.hpp"

namespace {

// The office with its first visitor at the window, drawn by a fresh software renderer.
std::optional<engine::Image> office_frame(sim::RealPlatform& real, bool plain) {
    engine::Random::set_seed_source(11);
    std::unique_ptr<engine::Platform> platform = real.make(sim::Renderer::Software, plain);
    auto& sdl = static_cast<engine::SdlPlatform&>(*platform);
    sim::HeadlessGame game({}, std::move(platform));
    if (!sim::office_with_visitor(game)) return std::nullopt;
    for (int i = 0; i < 3; ++i) game.frame(true);  // the copies are made on the way
    sdl.capture_next_frame();
    game.frame(true);
    return sdl.take_capture();
}

TEST(OfficeLook, TheShortcutsDrawTheOfficeFrameAsTheLongWayDoes) {
    ::setenv("SDL_VIDEODRIVER", "dummy", 0);
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    sim::RealPlatform real;
    const std::optional<engine::Image> plain = office_frame(real, true);
    const std::optional<engine::Image> fast = office_frame(real, false);
    ASSERT_TRUE(plain && fast) << "no visitor came to the window";
    ASSERT_EQ(plain->width, fast->width);
    ASSERT_EQ(plain->height, fast->height);
    // Smoothing moves edges by a pixel and averages the grain of the walls where sampling picked
    // single grains, so the frames are compared in blocks of 16x16 pixels: a missing, moved,
    // mirrored or wrongly tinted picture changes whole blocks.
    constexpr int BLOCK = 16;
    int worst = 0;
    size_t off_blocks = 0, blocks = 0;
    for (int by = 0; by + BLOCK <= plain->height; by += BLOCK)
        for (int bx = 0; bx + BLOCK <= plain->width; bx += BLOCK, ++blocks) {
            int block_worst = 0;
            for (int ch = 0; ch < 3; ++ch) {
                int a = 0, b = 0;
                for (int y = by; y < by + BLOCK; ++y)
                    for (int x = bx; x < bx + BLOCK; ++x) {
                        a += plain->at(x, y)[ch];
                        b += fast->at(x, y)[ch];
                    }
                block_worst = std::max(block_worst, std::abs(a - b) / (BLOCK * BLOCK));
            }
            worst = std::max(worst, block_worst);
            if (block_worst > 12) ++off_blocks;
        }
    EXPECT_LT(static_cast<double>(off_blocks) / static_cast<double>(blocks), 0.01);
    EXPECT_LT(worst, 32);
}

}  // namespace
