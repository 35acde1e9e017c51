// The real SDL platform on SDL's offscreen drivers (no display, no sound card): a hidden fixed
// 1920x1080 window drawn by the software renderer, and helpers to draw a list and read it back.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>

#include "engine/core/Image.hpp"
#include "engine/platform/sdl/SdlGuards.hpp"
#include "engine/platform/sdl/SdlPlatform.hpp"

namespace sdl_testing {

class SdlFixture : public ::testing::Test {
protected:
    // The drivers must be in the environment before SdlInit starts SDL; the last argument 0 keeps
    // a driver the caller has already set there.
    void SetUp() override {
        ::setenv("SDL_VIDEODRIVER", "dummy", 0);
        ::setenv("SDL_AUDIODRIVER", "dummy", 0);
        sdl = std::make_unique<engine::SdlInit>();
        ttf = std::make_unique<engine::TtfInit>();
        mixer = std::make_unique<engine::MixerAudio>();
        engine::SdlOptions o;
        o.software_renderer = true;
        o.fixed_window = fixed_window;
        o.hidden = true;
        o.vsync = false;
        platform = std::make_unique<engine::SdlPlatform>(o, *mixer);
    }
    // Undoes SetUp backwards: the platform was built on *mixer, so it goes before it, and SDL
    // itself goes last.
    void TearDown() override {
        platform.reset();
        mixer.reset();
        ttf.reset();
        sdl.reset();
    }

    // The capture must be asked for before the frame it is to hold. Without one the test fails and
    // gets an empty image, so the empty optional is not read.
    engine::Image draw(const engine::DrawList& list) {
        platform->capture_next_frame();
        platform->present(list, textures);
        std::optional<engine::Image> img = platform->take_capture();
        EXPECT_TRUE(img.has_value());
        return img ? *img : engine::Image();
    }

    // Read once in SetUp, so a derived fixture must change it before it calls SdlFixture::SetUp.
    bool fixed_window = true;
    std::unique_ptr<engine::SdlInit> sdl;
    std::unique_ptr<engine::TtfInit> ttf;
    std::unique_ptr<engine::MixerAudio> mixer;
    std::unique_ptr<engine::SdlPlatform> platform;
    engine::TextureLibrary textures;
};

struct Rgb {
    int r, g, b;
};

inline Rgb pixel(const engine::Image& img, int x, int y) {
    const uint8_t* p = img.at(x, y);
    return {p[0], p[1], p[2]};
}

// Compares channel by channel: 250 against 255 passes, 248 against 255 does not.
inline bool near(Rgb a, Rgb b, int tolerance = 6) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

}  // namespace sdl_testing
