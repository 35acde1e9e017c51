// Pictures: the library lets go of pixels a renderer has copied and makes them again on demand;
// a picture resampled to another size averages what it covers and keeps its edges' colour.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Image.hpp"
#include "engine/core/Resample.hpp"

namespace {

std::shared_ptr<engine::Image> filled(int w, int h, uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
    auto img = std::make_shared<engine::Image>(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t* p = img->at(x, y);
            p[0] = r;
            p[1] = g;
            p[2] = b;
            p[3] = a;
        }
    return img;
}

TEST(TextureLibrary, ReleasedPixelsAreMadeAgainOnlyWhenAskedForAndGivenPicturesAreKept) {
    engine::TextureLibrary library;
    int made = 0;
    library.add_source([&](const std::string& name) -> std::shared_ptr<const engine::Image> {
        if (name != "Wall") return nullptr;
        ++made;
        return filled(40, 30, 10, 20, 30);
    });
    library.put("Given", filled(8, 8, 1, 2, 3));
    ASSERT_EQ(library.get("Wall")->width, 40);
    library.release_pixels("Wall");
    library.release_pixels("Given");
    library.release_pixels("Nothing");  // no such picture: nothing happens
    EXPECT_EQ(library.cached_bytes(), 8u * 8u * 4u);
    // Its size and existence are still known without drawing it again.
    EXPECT_EQ(library.size_of("Wall").x, 40);
    EXPECT_TRUE(library.has("Wall"));
    EXPECT_EQ(made, 1);
    EXPECT_EQ(library.get("Wall")->at(5, 5)[2], 30);
    EXPECT_EQ(made, 2);
    EXPECT_EQ(library.get("Given")->at(0, 0)[2], 3);
}

TEST(Resample, SmallerAveragesLargerSmoothsEdgesKeepTheirColourAndMirrorsFlip) {
    // A fine black and white check halves to an even grey.
    auto check = std::make_shared<engine::Image>(64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            uint8_t* p = check->at(x, y);
            p[0] = p[1] = p[2] = (x + y) % 2 ? 255 : 0;
            p[3] = 255;
        }
    const engine::Image half = engine::resampled(*check, 32, 32);
    for (int y = 4; y < 28; y += 7)
        for (int x = 4; x < 28; x += 7) EXPECT_NEAR(half.at(x, y)[0], 128, 8) << x << "," << y;
    // Red on transparent: the edge fades in alpha, not towards black.
    auto dot = filled(20, 20, 0, 0, 0, 0);
    for (int y = 5; y < 15; ++y)
        for (int x = 5; x < 15; ++x) {
            uint8_t* p = dot->at(x, y);
            p[0] = 255;
            p[3] = 255;
        }
    const engine::Image small = engine::resampled(*dot, 13, 13);
    for (int y = 0; y < 13; ++y)
        for (int x = 0; x < 13; ++x)
            if (small.at(x, y)[3] > 0) {
                EXPECT_GE(small.at(x, y)[0], 250) << x << "," << y;
            }
    // The same size is the same picture; mirrored, its left column becomes its right.
    auto ramp = std::make_shared<engine::Image>(10, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 10; ++x) {
            ramp->at(x, y)[0] = static_cast<uint8_t>(x * 20);
            ramp->at(x, y)[3] = 255;
        }
    const engine::Image same = engine::resampled(*ramp, 10, 4);
    EXPECT_EQ(same.pixels, ramp->pixels);
    const engine::Image mirrored = engine::resampled(*ramp, 10, 4, true, false);
    EXPECT_EQ(mirrored.at(0, 0)[0], 180);
    EXPECT_EQ(mirrored.at(9, 3)[0], 0);
}

}  // namespace
