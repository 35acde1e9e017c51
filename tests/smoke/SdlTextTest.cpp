// Text drawn through the real fonts: the reveal never moves what is already shown, alignment in
// the box, the outline, and the Chinese font for any text with Chinese characters.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/smoke/SdlFixture.hpp"

namespace {

using engine::DrawItem;
using engine::HAlign;
using engine::VAlign;

// The style's own colour is replaced by opaque white, which the ink and colour counts rely on. A
// visible count of -1 shows the whole text; the transform puts the box's corner at (200, 100).
DrawItem text(const std::string& t, engine::TextStyle style = {}, int visible = -1) {
    DrawItem i;
    i.kind = DrawItem::Kind::Text;
    i.text = t;
    i.style = style;
    i.style.color = {1, 1, 1, 1};
    i.visible_characters = visible;
    i.transform = engine::Transform2D::make({200, 100}, 0, {1, 1});
    return i;
}

struct Ink {
    int count = 0;
    // The limits start inside out, so the first inked pixel sets all four; with no ink max_x and
    // max_y stay at -1.
    int min_x = 1 << 30, max_x = -1, min_y = 1 << 30, max_y = -1;
};

Ink ink_of(const engine::Image& img) {
    Ink k;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            const uint8_t* p = img.at(x, y);
            // Faint glyph edges are left out: (30, 30, 30) sums to 90 and counts, (29, 30, 30)
            // does not.
            if (p[0] + p[1] + p[2] < 90) continue;
            ++k.count;
            k.min_x = std::min(k.min_x, x);
            k.max_x = std::max(k.max_x, x);
            k.min_y = std::min(k.min_y, y);
            k.max_y = std::max(k.max_y, y);
        }
    return k;
}

class SdlText : public sdl_testing::SdlFixture {};

TEST_F(SdlText, TheRevealShowsAPartOfTheFullTextWithoutMovingIt) {
    engine::TextStyle st;
    st.size = 40;
    st.box_width = 500;
    st.align = HAlign::Center;
    const std::string t = "The night desk never sleeps, and neither do the ones who knock.";
    const engine::Image full = draw({text(t, st)});
    // 37 code points end at "neit", inside "neither": wrapping the shown part by itself could put
    // that piece on another line than the full text does.
    const engine::Image part = draw({text(t, st, 37)});
    const Ink f = ink_of(full), p = ink_of(part);
    ASSERT_GT(p.count, 0);
    EXPECT_LT(p.count, f.count);
    EXPECT_GT(f.max_y - f.min_y, 80) << "the text wraps onto several lines";
    int moved = 0;
    for (int y = 0; y < part.height; ++y)
        for (int x = 0; x < part.width; ++x) {
            const uint8_t* a = part.at(x, y);
            const uint8_t* b = full.at(x, y);
            // Looks only at pixels lit in the part, since the rest of the text is rightly missing
            // there. The text is white, so red stands for all three channels.
            if (a[0] > 40 && std::abs(a[0] - b[0]) > 40) ++moved;
        }
    // Allows about one inked pixel in fifty: with 5000 of them, at most 99 may differ.
    EXPECT_LT(moved, p.count / 50) << "revealed glyphs must lie exactly where the full text has them";
}

TEST_F(SdlText, AlignmentPlacesTheTextInItsBox) {
    struct Case {
        HAlign h;
        VAlign v;
        int left, right, top, bottom;  // where the ink must lie in view pixels (box 200..800, 100..400)
    };
    // The box's middle is (500, 250), so centred ink may reach 100 to each side and 30 up and
    // down.
    const Case cases[] = {
        {HAlign::Left, VAlign::Top, 200, 400, 100, 160},
        {HAlign::Right, VAlign::Bottom, 600, 800, 340, 400},
        {HAlign::Center, VAlign::Center, 400, 600, 220, 280},
    };
    for (const Case& c : cases) {
        engine::TextStyle st;
        st.size = 40;
        st.box_width = 600;
        st.box_height = 300;
        st.align = c.h;
        st.valign = c.v;
        const Ink k = ink_of(draw({text("Knock", st)}));
        EXPECT_GE(k.min_x, c.left) << static_cast<int>(c.h);
        EXPECT_LE(k.max_x, c.right) << static_cast<int>(c.h);
        EXPECT_GE(k.min_y, c.top) << static_cast<int>(c.v);
        EXPECT_LE(k.max_y, c.bottom) << static_cast<int>(c.v);
    }
}

TEST_F(SdlText, TheOutlineSurroundsTheFill) {
    engine::TextStyle st;
    st.size = 60;
    st.outline_size = 4;
    st.outline_color = {0, 1, 0, 1};
    const engine::Image img = draw({text("O", st)});
    int green = 0, white = 0;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            const sdl_testing::Rgb p = sdl_testing::pixel(img, x, y);
            // White is high in green too, so low red tells the outline from the fill; blended edge
            // pixels such as (128, 255, 128) count as neither.
            if (p.g > 200 && p.r < 60) ++green;
            if (p.r > 200 && p.g > 200 && p.b > 200) ++white;
        }
    EXPECT_GT(green, 100);
    EXPECT_GT(white, 100);
}

TEST_F(SdlText, ChineseTextUsesTheChineseFontWhateverTheRole) {
    engine::TextStyle ui, paper;
    paper.role = engine::FontRole::Paper;
    // Latin text differs between the roles' fonts ...
    const Ink latin_ui = ink_of(draw({text("Wall", ui)})), latin_paper = ink_of(draw({text("Wall", paper)}));
    EXPECT_NE(latin_ui.max_x - latin_ui.min_x, latin_paper.max_x - latin_paper.min_x);
    // ... while a Chinese text is drawn by the same font in both.
    const engine::Image cn_ui = draw({text("夜班门卫 A", ui)});
    const engine::Image cn_paper = draw({text("夜班门卫 A", paper)});
    // Two blank images would also be equal, so ink is required as well.
    EXPECT_GT(ink_of(cn_ui).count, 200);
    EXPECT_EQ(cn_ui.pixels, cn_paper.pixels);
}

TEST_F(SdlText, UnusedTextTexturesAreDroppedAndRevealStepsAtOnce) {
    const std::string line = "A long line of dialogue, revealed one letter at a time.";
    platform->present({text("Shift one")}, textures);
    for (int shown = 1; shown <= static_cast<int>(line.size()); ++shown)
        platform->present({text("Shift one"), text(line, {}, shown)}, textures);
    // Each reveal step is a new text, shown for one frame. The bound leaves room for Shift one,
    // the steps still within KEEP_UNUSED_REVEAL_FRAMES, and the current one.
    EXPECT_LE(platform->renderer().text().cached_textures(),
              1u + engine::SdlText::KEEP_UNUSED_REVEAL_FRAMES + 1);
    // Runs KEEP_UNUSED_FRAMES + 2 frames, enough for everything last drawn before the loop to pass
    // the limit and leave Shift two alone.
    for (uint64_t i = 0; i <= engine::SdlText::KEEP_UNUSED_FRAMES + 1; ++i)
        platform->present({text("Shift two")}, textures);
    EXPECT_EQ(platform->renderer().text().cached_textures(), 1u);
}

class SdlTextResized : public sdl_testing::SdlFixture {
protected:
    void SetUp() override {
        fixed_window = false;
        SdlFixture::SetUp();
    }
    // Events are polled between the resize and the drawing so the platform can take in the new
    // size; their content does not matter.
    engine::Image draw_at(int w, int h, const engine::DrawList& list) {
        SDL_SetWindowSize(platform->window(), w, h);
        std::vector<engine::InputEvent> ignored;
        platform->poll_events(ignored);
        return draw(list);
    }
};

TEST_F(SdlTextResized, TextDrawnForASmallerWindowKeepsItsPlaceInTheView) {
    engine::TextStyle st;
    st.size = 40;
    st.box_width = 500;
    st.box_height = 300;
    st.align = HAlign::Center;
    st.valign = VAlign::Center;
    const engine::DrawList list = {text("Apartment 3B, the night visitor", st)};
    const Ink big = ink_of(draw_at(1920, 1080, list));
    const engine::Image small_img = draw_at(960, 540, list);
    ASSERT_EQ(small_img.width, 960);
    const Ink small = ink_of(small_img);
    // The capture has the window's size, so ink at half scale is doubled before comparing; 6 view
    // units are 3 pixels of the small window.
    EXPECT_NEAR(small.min_x * 2, big.min_x, 6);
    EXPECT_NEAR(small.max_x * 2, big.max_x, 6);
    EXPECT_NEAR(small.min_y * 2, big.min_y, 6);
    EXPECT_NEAR(small.max_y * 2, big.max_y, 6);
}

}  // namespace
