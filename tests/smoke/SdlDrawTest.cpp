// Pictures and rectangles land where their transform says, in their colours, blended with
// straight alpha, and a replaced picture is uploaded again.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "tests/smoke/SdlFixture.hpp"

namespace {

using engine::Color;
using engine::DrawItem;
using engine::Transform2D;
using engine::Vec2;
using sdl_testing::Rgb;

// A 64x64 picture in four flat quarters: red, green / blue, white.
std::shared_ptr<engine::Image> quarters() {
    auto img = std::make_shared<engine::Image>(64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            uint8_t* p = img->at(x, y);
            const bool right = x >= 32, bottom = y >= 32;
            const Rgb c = !bottom ? (right ? Rgb{0, 255, 0} : Rgb{255, 0, 0})
                                  : (right ? Rgb{255, 255, 255} : Rgb{0, 0, 255});
            p[0] = static_cast<uint8_t>(c.r);
            p[1] = static_cast<uint8_t>(c.g);
            p[2] = static_cast<uint8_t>(c.b);
            p[3] = 255;
        }
    return img;
}

DrawItem rect(Transform2D t, Vec2 size, Color c) {
    DrawItem i;
    i.kind = DrawItem::Kind::Rect;
    i.transform = t;
    i.size = size;
    i.color = c;
    return i;
}

DrawItem picture(Transform2D t, Color c = {}, engine::Rect region = {}) {
    DrawItem i;
    i.kind = DrawItem::Kind::Texture;
    i.texture = "quarters";
    i.transform = t;
    i.size = region.w > 0 ? Vec2{region.w, region.h} : Vec2{64, 64};
    i.region = region;
    i.color = c;
    return i;
}

Transform2D at(double x, double y, double degrees = 0, Vec2 scale = {1, 1}) {
    return Transform2D::make({x, y}, degrees, scale);
}

struct Probe {
    int x, y;
    Rgb expect;
};

struct DrawCase {
    const char* name;
    std::vector<DrawItem> items;
    std::vector<Probe> probes;
};

class SdlDraw : public sdl_testing::SdlFixture {
protected:
    // The picture "made" is the quarters, counted each time the library makes it.
    void count_made(int& made) {
        textures.add_source([&made](const std::string& name) -> std::shared_ptr<const engine::Image> {
            if (name != "made") return nullptr;
            ++made;
            return quarters();
        });
    }
};

TEST_F(SdlDraw, ItemsLandWhereTheirTransformSaysInTheirColours) {
    textures.put("quarters", quarters());
    const Rgb black{0, 0, 0}, red{255, 0, 0}, green{0, 255, 0}, blue{0, 0, 255}, white{255, 255, 255};
    const std::vector<DrawCase> cases = {
        {"rect at its place",
         {rect(at(200, 100), {100, 50}, {1, 0, 0})},
         {{250, 125, red}, {195, 125, black}, {305, 125, black}, {250, 155, black}}},
        {"rect turned a quarter",
         {rect(at(500, 500, 90), {100, 20}, {0, 1, 0})},
         {{490, 550, green}, {550, 510, black}}},
        {"picture upright",
         {picture(at(100, 100))},
         {{110, 110, red}, {150, 110, green}, {110, 150, blue}, {150, 150, white}}},
        {"picture mirrored",
         {picture(Transform2D{-1, 0, 0, 1, 164, 100})},
         {{110, 110, green}, {150, 110, red}, {110, 150, white}}},
        {"picture upside down",
         {picture(Transform2D{1, 0, 0, -1, 100, 164})},
         {{110, 110, blue}, {110, 150, red}}},
        {"picture turned and doubled",
         {picture(at(400, 100, 90, {2, 2}))},
         {{380, 120, red}, {380, 190, green}, {330, 120, blue}}},
        {"picture turned and mirrored",
         {picture(Transform2D{0, -1, -1, 0, 400, 464})},
         {{390, 454, red}, {390, 414, green}, {350, 454, blue}, {350, 414, white}}},
        {"region turned",
         {picture(Transform2D{0, 1, -1, 0, 700, 100}, {}, {32, 32, 32, 32})},
         {{690, 110, white}, {675, 125, white}, {660, 110, black}}},
        {"region of the picture",
         {picture(at(100, 300), {}, {32, 0, 32, 32})},
         {{105, 305, green}, {125, 325, green}, {140, 320, black}}},
        {"picture halved",
         {picture(at(600, 600, 0, {0.5, 0.5}))},
         {{605, 605, red}, {625, 605, green}, {605, 625, blue}, {625, 625, white}, {635, 635, black}}},
        {"picture turned half round",
         {picture(at(864, 664, 180))},
         {{810, 610, white}, {850, 610, blue}, {810, 650, green}, {850, 650, red}}},
        {"picture cut by the view's edge",
         {picture(at(-32, -32, 0, {1.5, 1.5}))},
         {{5, 5, red}, {30, 5, green}, {5, 30, blue}, {30, 30, white}, {70, 5, black}}},
        // Stretched as it is drawn: the pixels the view's edge cuts keep their places.
        {"picture enlarged, cut by the view's edge",
         {picture(at(-50, -50, 0, {3, 3}))},
         {{44, 5, red}, {47, 5, green}, {5, 44, red}, {5, 47, blue}, {140, 140, white}, {143, 5, black}}},
        {"picture enlarged across the whole view",
         {picture(at(-1000, -1000, 0, {40, 40}))},
         {{275, 275, red}, {285, 275, green}, {275, 285, blue}, {1500, 1000, white}, {1600, 1000, black}}},
        // Mostly outside the view: copied only where it shows.
        {"picture halved, mostly outside the view",
         {picture(at(-22, 100, 0, {0.5, 0.5}))},
         {{5, 105, green}, {5, 125, white}, {12, 105, black}}},
        {"picture halved and mirrored, mostly outside the view",
         {picture(at(10, 200, 0, {-0.5, 0.5}))},
         {{5, 205, red}, {5, 225, blue}, {12, 205, black}}},
        {"picture wholly outside the view", {picture(at(1930, 100))}, {{1915, 110, black}}},
        {"modulate tints", {picture(at(100, 500), {1, 0, 0, 1})}, {{150, 550, red}, {150, 510, black}}},
        {"half alpha blends",
         {rect(at(0, 0), {100, 100}, {0, 0, 1}), rect(at(0, 0), {100, 100}, {1, 0, 0, 0.5})},
         {{50, 50, {128, 0, 127}}}},
        {"zero alpha draws nothing", {rect(at(0, 0), {100, 100}, {1, 1, 1, 0})}, {{50, 50, black}}},
    };
    // The first frame draws a mirrored or scaled picture the long way, the next ones its copy.
    for (const DrawCase& c : cases)
        for (int frame = 1; frame <= 3; ++frame) {
            const engine::Image img = draw(c.items);
            ASSERT_EQ(img.width, 1920) << c.name;
            ASSERT_EQ(img.height, 1080) << c.name;
            for (const Probe& p : c.probes) {
                const Rgb got = sdl_testing::pixel(img, p.x, p.y);
                EXPECT_TRUE(sdl_testing::near(got, p.expect, 8))
                    << c.name << " (frame " << frame << ") at " << p.x << "," << p.y << ": got " << got.r
                    << "," << got.g << "," << got.b;
            }
        }
}

TEST_F(SdlDraw, AFrameThatChangesLittleIsDrawnRightWhereItChangedAndWhereItDidNot) {
    textures.put("quarters", quarters());
    const Rgb red{255, 0, 0}, grey{40, 40, 40}, green{0, 255, 0};
    const DrawItem wall = rect(at(0, 0), {1920, 1080}, {40 / 255.0, 40 / 255.0, 40 / 255.0});
    auto frame = [&](double moving_x, Color tint) {
        return engine::DrawList{wall, picture(at(100, 100)), picture(at(moving_x, 600), tint)};
    };
    draw(frame(600, {}));
    // The moving picture leaves its place: it is drawn at the new one, the old one shows the wall,
    // and the picture that stayed is still there.
    engine::Image img = draw(frame(900, {}));
    EXPECT_TRUE(sdl_testing::near(sdl_testing::pixel(img, 610, 610), grey));
    EXPECT_TRUE(sdl_testing::near(sdl_testing::pixel(img, 910, 610), red));
    EXPECT_TRUE(sdl_testing::near(sdl_testing::pixel(img, 110, 110), red));
    // A new tint in the same place is a change too.
    img = draw(frame(900, {0, 1, 0, 1}));
    EXPECT_TRUE(sdl_testing::near(sdl_testing::pixel(img, 950, 610), green));
    // Without the cover, the old place is black again.
    img = draw({rect(at(0, 0), {10, 10}, {1, 1, 1}), picture(at(100, 100)), picture(at(1200, 600))});
    EXPECT_TRUE(sdl_testing::near(sdl_testing::pixel(img, 910, 610), {0, 0, 0}));
    EXPECT_TRUE(sdl_testing::near(sdl_testing::pixel(img, 1210, 610), red));
    EXPECT_TRUE(sdl_testing::near(sdl_testing::pixel(img, 500, 500), {0, 0, 0}));
}

TEST_F(SdlDraw, OnlyWhatChangedIsSentToTheWindowUntilItsPixelsAreLost) {
    textures.put("quarters", quarters());
    const DrawItem wall = rect(at(0, 0), {1920, 1080}, {0.2, 0.2, 0.2});
    auto frame = [&](double x) { return engine::DrawList{wall, picture(at(100, 100)), picture(at(x, 600))}; };
    const engine::SdlRenderer& r = platform->renderer();
    const size_t view = 1920 * 1080;
    platform->present(frame(600), textures);
    EXPECT_EQ(r.presented_pixels(), view) << "the first frame";
    platform->present(frame(600), textures);
    EXPECT_EQ(r.presented_pixels(), 0u) << "nothing changed";
    // The moved picture's old and new places, with a pixel of margin round each.
    platform->present(frame(700), textures);
    EXPECT_EQ(r.presented_pixels(), 2u * 66u * 66u);
    // Uncovered, the window shows nothing of its own: the next frame goes whole.
    platform->renderer().show_whole_next();
    platform->present(frame(700), textures);
    EXPECT_EQ(r.presented_pixels(), view) << "after the window was uncovered";
    platform->present(frame(700), textures);
    EXPECT_EQ(r.presented_pixels(), 0u);
}

TEST_F(SdlDraw, AReplacedPictureIsUploadedAgainAndAnUnchangedOneIsNot) {
    textures.put("quarters", quarters());
    const engine::DrawList list = {picture(at(100, 100))};
    EXPECT_TRUE(sdl_testing::near(sdl_testing::pixel(draw(list), 110, 110), {255, 0, 0}));
    auto yellow = std::make_shared<engine::Image>(64, 64);
    for (size_t i = 0; i < yellow->pixels.size(); i += 4) {
        yellow->pixels[i] = 255;
        yellow->pixels[i + 1] = 255;
        yellow->pixels[i + 3] = 255;
    }
    textures.put("quarters", yellow);
    EXPECT_TRUE(sdl_testing::near(sdl_testing::pixel(draw(list), 110, 110), {255, 255, 0}));
    EXPECT_EQ(platform->renderer().uploaded_count(), 1u);
}

TEST_F(SdlDraw, APictureIsMadeOnceForItsSizeAndItsPixelsGoOnceNothingReadsThem) {
    int made = 0;
    count_made(made);
    auto at_scale = [](double k) {
        DrawItem i = picture(at(100, 100, 0, {k, k}));
        i.texture = "made";
        return i;
    };
    // Shown at the camera's scale: copied at that size from the pixels made once, which then go.
    for (int i = 0; i < 3; ++i) draw({at_scale(0.84)});
    EXPECT_EQ(made, 1);
    EXPECT_EQ(textures.cached_bytes(), 0u);
    // Zoomed in and out: made again once, and kept while it is wanted at new sizes.
    for (int round = 0; round < 2; ++round) {
        for (double k = 0.9; k < 1.5; k += 0.1) draw({at_scale(k)});
        for (int i = 0; i < 3; ++i) draw({at_scale(0.84)});
    }
    EXPECT_EQ(made, 2);
    const engine::Image img = draw({at_scale(0.84)});
    EXPECT_TRUE(sdl_testing::near(sdl_testing::pixel(img, 110, 110), {255, 0, 0}));
    EXPECT_TRUE(sdl_testing::near(sdl_testing::pixel(img, 150, 150), {255, 255, 255}));
    // Undrawn for a while (its visitor has gone), it gives back its textures and its pixels.
    for (uint64_t i = 0; i <= engine::SdlRenderer::keep_unused_frames(64 * 64) + 1; ++i)
        platform->present({}, textures);
    EXPECT_EQ(textures.cached_bytes(), 0u);
    EXPECT_EQ(platform->renderer().copy_count(), 0u);
}

TEST_F(SdlDraw, ASmallPictureOffScreenForAWhileIsKeptLongerThanALargeOne) {
    int made_small = 0, made_large = 0;
    textures.add_source([&](const std::string& name) -> std::shared_ptr<const engine::Image> {
        if (name == "small") return ++made_small, quarters();
        if (name != "large") return nullptr;
        ++made_large;
        auto big = std::make_shared<engine::Image>(400, 300);
        std::fill(big->pixels.begin(), big->pixels.end(), uint8_t{255});
        return big;
    });
    auto item = [](const char* name, double x) {
        DrawItem i = picture(at(x, 100, 0, {0.84, 0.9}));
        i.texture = name;
        i.size = {};
        return i;
    };
    const engine::DrawList both = {item("small", 100), item("large", 400)};
    for (int i = 0; i < 2; ++i) draw(both);
    ASSERT_EQ(platform->renderer().copy_count(), 2u);
    // Off screen longer than a large picture is kept: only the small one's copy stays, and both
    // look as before when they come back, only the large one made again.
    for (uint64_t i = 0; i <= engine::SdlRenderer::KEEP_UNUSED_COPY_FRAMES + 1; ++i)
        platform->present({}, textures);
    EXPECT_EQ(platform->renderer().copy_count(), 1u);
    const engine::Image img = draw(both);
    EXPECT_EQ(made_small, 1);
    EXPECT_EQ(made_large, 2);
    EXPECT_TRUE(sdl_testing::near(sdl_testing::pixel(img, 105, 105), {255, 0, 0}));
    EXPECT_TRUE(sdl_testing::near(sdl_testing::pixel(img, 500, 200), {255, 255, 255}));
    // Off screen longer still, the small one goes too.
    for (uint64_t i = 0; i <= engine::SdlRenderer::KEEP_UNUSED_SMALL_FRAMES + 1; ++i)
        platform->present({}, textures);
    EXPECT_EQ(platform->renderer().copy_count(), 0u);
    EXPECT_EQ(platform->renderer().copy_pixels(), 0u);
}

TEST_F(SdlDraw, ANewScenesCopiesAreMadeWhileTheFrameBeforeStaysShown) {
    int made = 0;
    textures.add_source([&made](const std::string& name) -> std::shared_ptr<const engine::Image> {
        if (name != "backdrop") return nullptr;
        ++made;
        auto img = std::make_shared<engine::Image>(1500, 1000);  // over a million pixels scaled
        for (size_t i = 0; i < img->pixels.size(); i += 4) img->pixels[i] = img->pixels[i + 3] = 255;
        return img;
    });
    textures.put("quarters", quarters());
    const engine::DrawList loading = {rect(at(0, 0), {1920, 1080}, {0, 0, 1})};
    DrawItem backdrop = picture(at(0, 0, 0, {0.84, 0.9}));
    backdrop.texture = "backdrop";
    backdrop.size = {};
    engine::DrawList office = {rect(at(0, 0), {1920, 1080}, {0.2, 0.2, 0.2}), backdrop};
    draw(loading);
    // The first frame wanting the large copy starts it and shows nothing new; the frame before
    // stays until it is made, then the new one is drawn whole.
    const engine::SdlRenderer& r = platform->renderer();
    engine::Image img = draw(office);
    EXPECT_TRUE(r.last_frame().held);
    EXPECT_EQ(r.presented_pixels(), 0u);
    EXPECT_TRUE(sdl_testing::near(sdl_testing::pixel(img, 110, 110), {0, 0, 255}));
    for (int frame = 0; frame < 100000 && r.last_frame().held; ++frame) img = draw(office);
    EXPECT_EQ(r.copy_count(), 1u);
    EXPECT_EQ(r.presented_pixels(), 1920u * 1080u);
    EXPECT_TRUE(sdl_testing::near(sdl_testing::pixel(img, 110, 110), {255, 0, 0}));
    EXPECT_TRUE(sdl_testing::near(sdl_testing::pixel(img, 1500, 1000), {51, 51, 51}));
    EXPECT_EQ(made, 1);
    // A small new picture costs less than a frame to copy: it shows on the frame that wants it.
    office.push_back(picture(at(1400, 950, 0, {0.84, 0.9})));
    img = draw(office);
    EXPECT_FALSE(r.last_frame().held);
    EXPECT_TRUE(sdl_testing::near(sdl_testing::pixel(img, 1405, 955), {255, 0, 0}));
}

TEST_F(SdlDraw, APictureThatMustBeMadeIsMadeOnAWorkerWhileTheFrameBeforeStays) {
    textures.set_make_ahead(true);
    std::atomic<int> made = 0;
    std::atomic<bool> slow = false, go_on = false;  // a slow one waits for go_on
    textures.add_source([&](const std::string& name) -> std::shared_ptr<const engine::Image> {
        if (name != "made") return nullptr;
        while (slow && !go_on) std::this_thread::yield();
        ++made;
        return quarters();
    });
    const engine::SdlRenderer& r = platform->renderer();
    const engine::DrawList before = {rect(at(0, 0), {1920, 1080}, {0, 0, 1})};
    DrawItem item = picture(at(100, 100, 0, {0.84, 0.84}));
    item.texture = "made";
    const engine::DrawList with = {before[0], item};
    auto show = [&] {
        draw(before);
        engine::Image img = draw(with);
        EXPECT_TRUE(r.last_frame().held);
        EXPECT_TRUE(sdl_testing::near(sdl_testing::pixel(img, 110, 110), {0, 0, 255}));
        for (int frame = 0; frame < 100000 && r.last_frame().held; ++frame) img = draw(with);
        EXPECT_TRUE(sdl_testing::near(sdl_testing::pixel(img, 110, 110), {255, 0, 0}));
    };
    // Never seen, then shown again after its pixels and copies went: made off the frame each time.
    show();
    for (uint64_t i = 0; i <= engine::SdlRenderer::keep_unused_frames(64 * 64) + 1; ++i)
        platform->present(before, textures);
    ASSERT_EQ(r.copy_count(), 0u);
    show();
    EXPECT_EQ(made, 2);
    EXPECT_TRUE(textures.made_when_asked().empty());
    // One that takes too long is waited for on the frame after the most a frame is held.
    for (uint64_t i = 0; i <= engine::SdlRenderer::keep_unused_frames(64 * 64) + 1; ++i)
        platform->present(before, textures);
    slow = true;
    for (int frame = 0; frame < engine::SdlRenderer::MAX_HELD_FRAMES; ++frame) {
        draw(with);
        ASSERT_TRUE(r.last_frame().held) << frame;
    }
    go_on = true;
    const engine::Image img = draw(with);
    EXPECT_FALSE(r.last_frame().held);
    EXPECT_TRUE(sdl_testing::near(sdl_testing::pixel(img, 110, 110), {255, 0, 0}));
    // Out of the view (a closed panel), one never seen is not made at all.
    DrawItem away = item;
    away.texture = "away";
    away.transform = at(-500, 100, 0, {0.84, 0.84});
    draw({before[0], away});
    EXPECT_FALSE(r.last_frame().held);
    EXPECT_FALSE(textures.holds("away"));
}

TEST_F(SdlDraw, PicturesTheLibraryLetsGoOfGiveBackTheirTexturesAndCopiesAtOnce) {
    textures.set_make_ahead(true);
    textures.add_source([](const std::string& name) -> std::shared_ptr<const engine::Image> {
        return name == "made" || name == "kept" ? quarters() : nullptr;
    });
    DrawItem scaled = picture(at(100, 100, 0, {0.84, 0.84})), whole = picture(at(300, 100));
    scaled.texture = "made";
    whole.texture = "kept";
    const engine::DrawList list = {scaled, whole};
    const engine::Image shown = draw(list);
    ASSERT_EQ(platform->renderer().copy_count(), 1u);
    ASSERT_EQ(platform->renderer().uploaded_count(), 2u);
    // Its scene closes: the next frame draws nothing, and only the picture kept stays uploaded.
    textures.keep_only({"kept"});
    draw({});
    EXPECT_EQ(platform->renderer().copy_count(), 0u);
    EXPECT_EQ(platform->renderer().uploaded_count(), 1u);
    // Shown again, it is made again and looks the same.
    EXPECT_EQ(draw(list).pixels, shown.pixels);
}

TEST_F(SdlDraw, CopiesHoldOnlyWhatSavesDrawingTime) {
    textures.put("quarters", quarters());
    // Halved to 32x32 with only 10 columns in the view: those are all each copy holds.
    textures.put("mirrored", quarters());
    DrawItem mirrored = picture(at(10, 200, 0, {-0.5, 0.5}));
    mirrored.texture = "mirrored";
    for (int i = 0; i < 3; ++i) draw({picture(at(-22, 100, 0, {0.5, 0.5})), mirrored});
    EXPECT_EQ(platform->renderer().copy_count(), 2u);
    EXPECT_EQ(platform->renderer().copy_pixels(), 2u * 10 * 32);
    // Enlarged: stretched from the picture itself, with no copy.
    for (int i = 0; i < 3; ++i) draw({picture(at(100, 100, 0, {3, 2.5}))});
    EXPECT_EQ(platform->renderer().copy_count(), 2u);
    EXPECT_EQ(platform->renderer().uploaded_count(), 2u);
}

TEST_F(SdlDraw, APictureBreathingByAFewPixelsKeepsOneCopyAndStillFillsItsSize) {
    textures.put("quarters", quarters());
    const Rgb red{255, 0, 0}, green{0, 255, 0}, blue{0, 0, 255}, black{0, 0, 0};
    for (int height : {32, 33, 34, 33, 32, 31, 30, 34}) {
        engine::Image img;
        for (int frame = 0; frame < 3; ++frame) img = draw({picture(at(100, 100, 0, {0.5, height / 64.0}))});
        EXPECT_EQ(platform->renderer().copy_count(), 1u) << height;
        const Probe probes[] = {{105, 100 + height / 2 - 2, red},
                                {105, 100 + height / 2 + 2, blue},
                                {114, 105, red},
                                {118, 105, green},
                                {105, 100 + height - 1, blue},
                                {105, 100 + height + 1, black}};
        for (const Probe& p : probes)
            EXPECT_TRUE(sdl_testing::near(sdl_testing::pixel(img, p.x, p.y), p.expect, 8))
                << "height " << height << " at " << p.x << "," << p.y;
    }
    // Far from the copy's size, it is copied again.
    for (int frame = 0; frame < 3; ++frame) draw({picture(at(100 + frame, 100, 0, {0.5, 0.75}))});
    EXPECT_EQ(platform->renderer().copy_count(), 2u);
}

TEST_F(SdlDraw, ATurnedPictureIsDrawnRightInTheAreasThatChangedWithoutBeingMadeAgain) {
    int made = 0;
    count_made(made);
    const Rgb grey{40, 40, 40}, red{255, 0, 0}, green{0, 255, 0}, blue{0, 0, 255}, white{255, 255, 255};
    const DrawItem wall = rect(at(0, 0), {1920, 1080}, {40 / 255.0, 40 / 255.0, 40 / 255.0});
    // Turned under the camera's uneven scale, so skewed: no rectangle SDL could copy.
    auto turned = [](double degrees, Color tint = {}) {
        DrawItem i = picture(Transform2D{0.84, 0, 0, 0.9, 0, 0} * at(600, 400, degrees, {3, 3}), tint);
        i.texture = "made";
        return i;
    };
    // A small cover that moves over one corner of it.
    auto frame = [&](double degrees, double cover_x, Color tint = {}) {
        return engine::DrawList{wall, turned(degrees, tint), rect(at(cover_x, 300), {20, 20}, {0, 0, 0})};
    };
    auto check = [&](const engine::Image& img, double degrees, const char* when) {
        const Transform2D t = turned(degrees).transform;
        const std::pair<Vec2, Rgb> quarter_centres[] = {
            {{16, 16}, red}, {{48, 16}, green}, {{16, 48}, blue}, {{48, 48}, white}, {{-8, 32}, grey}};
        for (const auto& [local, colour] : quarter_centres) {
            const Vec2 at_view = t.apply(local);
            const Rgb got = sdl_testing::pixel(img, static_cast<int>(at_view.x), static_cast<int>(at_view.y));
            EXPECT_TRUE(sdl_testing::near(got, colour, 8))
                << when << ": local " << local.x << "," << local.y << " got " << got.r << "," << got.g << ","
                << got.b;
        }
    };
    const Vec2 red_corner = turned(10).transform.apply({4, 4});
    check(draw(frame(10, 100)), 10, "drawn whole");
    // Only the cover moves, onto the red quarter and off again: the area it left shows red.
    draw(frame(10, red_corner.x - 10));
    engine::Image img = draw(frame(10, 100));
    EXPECT_TRUE(sdl_testing::near(
        sdl_testing::pixel(img, static_cast<int>(red_corner.x), static_cast<int>(red_corner.y)), red, 8));
    // Turning on, it is drawn at each new angle, tinted too.
    for (double degrees : {12.0, 20.0, 45.0, -30.0}) check(draw(frame(degrees, 100)), degrees, "turning");
    img = draw(frame(-30, 100, {0, 1, 0, 1}));
    const Vec2 white_centre = turned(-30).transform.apply({48, 48});
    EXPECT_TRUE(sdl_testing::near(
        sdl_testing::pixel(img, static_cast<int>(white_centre.x), static_cast<int>(white_centre.y)), green,
        8));
    EXPECT_EQ(made, 1) << "turning needs the picture made once";
}

TEST_F(SdlDraw, ATurningRoundPictureChangesOnlyTheViewItsPixelsReach) {
    // A red disc of radius 90 in a 200x200 picture, clear round it.
    auto disc = std::make_shared<engine::Image>(200, 200);
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 200; ++x)
            if ((x - 99.5) * (x - 99.5) + (y - 99.5) * (y - 99.5) < 90 * 90) {
                uint8_t* p = disc->at(x, y);
                p[0] = p[3] = 255;
                p[1] = static_cast<uint8_t>(x);  // a pattern that shows the turn
            }
    textures.put("disc", disc);
    const DrawItem wall = rect(at(0, 0), {1920, 1080}, {0.2, 0.2, 0.2});
    auto turned = [](double degrees) {
        DrawItem i = picture(Transform2D{0.84, 0, 0, 0.9, 0, 0} * at(600, 400, degrees) * at(-100, -100));
        i.texture = "disc";
        i.size = {};
        return i;
    };
    const engine::SdlRenderer& r = platform->renderer();
    draw({wall, turned(30)});
    const engine::Image partial = draw({wall, turned(40)});
    // The disc's box, with a pixel of margin round it, not the box of its turned square.
    EXPECT_LE(r.presented_pixels(), size_t{(2 * 77 + 4) * (2 * 82 + 4)});
    // Drawn whole, the frame is the same.
    DrawItem nothing = rect(at(0, 0), {1, 1}, {0, 0, 0, 0});
    const engine::Image whole = draw({wall, turned(40), nothing});
    EXPECT_EQ(r.presented_pixels(), 1920u * 1080u);
    EXPECT_EQ(partial.pixels, whole.pixels);
}

TEST_F(SdlDraw, AnUnknownPictureShowsThePlaceholderInsteadOfFailing) {
    DrawItem i = picture(at(100, 100));
    i.texture = "no such picture";
    i.size = {32, 32};
    const engine::Image img = draw({i});
    EXPECT_TRUE(sdl_testing::near(sdl_testing::pixel(img, 104, 104), {255, 0, 255}, 12));
}

}  // namespace
