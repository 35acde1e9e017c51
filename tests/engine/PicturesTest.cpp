// Pictures: the library lets go of pixels a renderer has copied and makes them again on demand,
// and of a closed scene's pictures altogether; pictures asked for ahead are made on workers, once each, and
// handed back whole; a picture resampled to another size averages what it covers and keeps its edges' colour.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>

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

TEST(TextureLibrary, PicturesMadeAheadOnWorkersOnceEachAndHandedBackWhole) {
    for (const bool ahead : {true, false}) {
        SCOPED_TRACE(ahead ? "making ahead" : "making on first use");
        std::atomic<int> made{0};
        std::mutex mutex;
        std::set<std::thread::id> makers;
        std::atomic<bool> hold{ahead};  // keeps the workers busy until the asker has looked
        engine::TextureLibrary library;
        library.set_make_ahead(ahead);
        library.add_source([&](const std::string& name) -> std::shared_ptr<const engine::Image> {
            if (name.rfind("Wall", 0) != 0) return nullptr;
            while (hold) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            ++made;
            std::lock_guard lock(mutex);
            makers.insert(std::this_thread::get_id());
            return filled(20 + static_cast<int>(name.size()), 10, 200, 100, 50);
        });
        for (const char* name : {"Wall", "Wall_2", "Wall_33", "Wall_444", "Wall"}) library.make_ahead(name);
        library.make_ahead("Nothing");
        EXPECT_EQ(library.making_ahead(), ahead);
        hold = false;
        for (int i = 0; i < 5000 && library.making_ahead(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        EXPECT_EQ(library.size_of("Wall_444").x, 28);
        for (const char* name : {"Wall", "Wall_2", "Wall_33"}) EXPECT_EQ(library.get(name)->at(3, 3)[1], 100);
        EXPECT_FALSE(library.has("Nothing"));
        EXPECT_EQ(made.load(), 4);
        EXPECT_EQ(makers.count(std::this_thread::get_id()) == 0, ahead);
    }
}

TEST(TextureLibrary, AGivenPictureWinsOverOneMadeAheadAndAFaultInAMakerReachesTheAsker) {
    engine::TextureLibrary library;
    library.set_make_ahead(true);
    library.add_source([&](const std::string& name) -> std::shared_ptr<const engine::Image> {
        if (name == "Broken") throw std::runtime_error("no paint");
        return name == "Wall" ? filled(4, 4, 1, 1, 1) : nullptr;
    });
    library.make_ahead("Wall");
    library.make_ahead("Broken");
    const auto given = filled(8, 8, 9, 9, 9);
    library.put("Wall", given);
    EXPECT_EQ(library.get("Wall"), given);
    EXPECT_THROW(library.get("Broken"), std::runtime_error);
}

TEST(TextureLibrary, AWorkerLetsGoOfItsScratchOnceItHasNothingMoreToMake) {
    std::promise<std::thread::id> idle;
    std::atomic<int> idles{0};
    engine::TextureLibrary library;
    library.set_make_ahead(true);
    library.add_source(
        [](const std::string& name) -> std::shared_ptr<const engine::Image> {
            return filled(3, 3, static_cast<uint8_t>(name[0]), 0, 0);
        },
        [&] {
            if (idles++ == 0) idle.set_value(std::this_thread::get_id());
        });
    for (const char* name : {"A", "B", "C"}) library.make_ahead(name);
    auto on = idle.get_future();
    ASSERT_EQ(on.wait_for(std::chrono::seconds(30)), std::future_status::ready);
    EXPECT_NE(on.get(), std::this_thread::get_id());
    EXPECT_EQ(library.get("B")->pixels[0], 'B');
}

TEST(TextureLibrary, AClosedScenesPicturesAreLetGoOfInEveryStateAndMadeAheadAgainTheSame) {
    std::atomic<int> made{0};
    std::atomic<bool> hold{false};  // keeps a worker on "Slow" until the test lets it go
    std::atomic<bool> started{false};
    engine::TextureLibrary library;
    library.set_make_ahead(true);
    library.add_source([&](const std::string& name) -> std::shared_ptr<const engine::Image> {
        if (name == "Slow") started = true;
        while (name == "Slow" && hold) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        ++made;
        return filled(10 + static_cast<int>(name.size()), 6, static_cast<uint8_t>(name[0]), 7, 8);
    });
    library.put("Given", filled(2, 2, 1, 1, 1));
    // One drawn and kept, one drawn and let go of by its renderer, one made and never asked for,
    // one still being made.
    for (const char* name : {"Kept", "Cached", "Released", "Unasked"}) library.make_ahead(name);
    const std::vector<uint8_t> before = library.get("Cached")->pixels;
    library.get("Kept");
    library.get("Released");
    library.release_pixels("Released");
    for (int i = 0; i < 5000 && library.making_ahead(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    hold = true;
    library.make_ahead("Slow");
    for (int i = 0; i < 5000 && !started; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    const uint64_t count = library.let_go_count();
    library.keep_only({"Kept"});
    EXPECT_GT(library.let_go_count(), count);
    for (const char* name : {"Cached", "Released", "Unasked"}) EXPECT_FALSE(library.holds(name)) << name;
    EXPECT_TRUE(library.holds("Kept"));
    EXPECT_TRUE(library.holds("Given"));
    EXPECT_EQ(library.cached_bytes(), library.get("Kept")->pixels.size() + 2u * 2u * 4u);
    // The one being made holds up no loading screen, and goes once it is done.
    EXPECT_FALSE(library.making_ahead());
    hold = false;
    for (int i = 0; i < 5000 && library.holds("Slow"); ++i) {
        library.keep_only({"Kept"});
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_FALSE(library.holds("Slow"));
    library.make_ahead("Cached");
    // Asked for ahead again, a picture let go of is made again, the same as before.
    EXPECT_EQ(library.get("Cached")->pixels, before);
    EXPECT_EQ(made, 6);
    // Nothing is let go of while making ahead is off.
    engine::TextureLibrary kept;
    kept.add_source([](const std::string&) { return filled(3, 3, 1, 1, 1); });
    kept.get("Wall");
    kept.keep_only({});
    EXPECT_EQ(kept.cached_bytes(), 3u * 3u * 4u);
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

TEST(TextureLibrary, APictureWhoseSizeIsKnownIsNotMadeOrWaitedForToLearnIt) {
    std::atomic<int> made{0};
    std::atomic<bool> hold{true};  // keeps a worker on "Paper" until the test lets it go
    engine::TextureLibrary library;
    library.set_make_ahead(true);
    library.add_source([&](const std::string& name) -> std::shared_ptr<const engine::Image> {
        if (name != "Paper" && name != "Other") return nullptr;
        while (name == "Paper" && hold) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        ++made;
        return filled(30, 20, 5, 5, 5);
    });
    library.add_sizes([](const std::string& name) -> std::optional<engine::Vec2> {
        if (name == "Paper") return engine::Vec2{30, 20};
        return std::nullopt;
    });
    EXPECT_TRUE(library.has("Paper"));
    EXPECT_EQ(library.size_of("Paper"), (engine::Vec2{30, 20}));
    EXPECT_EQ(made.load(), 0);
    // Being made on a worker: its size is still had at once.
    library.make_ahead("Paper");
    EXPECT_EQ(library.size_of("Paper"), (engine::Vec2{30, 20}));
    hold = false;
    EXPECT_EQ(library.get("Paper")->width, 30);
    // One no source knows the size of is made to learn it, as before.
    EXPECT_EQ(library.size_of("Other"), (engine::Vec2{30, 20}));
    EXPECT_EQ(made.load(), 2);
}
