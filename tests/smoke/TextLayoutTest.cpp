// Line breaking by rule, with every code point 10 units wide.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Utf8.hpp"
#include "engine/platform/sdl/TextLayout.hpp"

namespace {

// Measures code points, not bytes: 夜班 is six bytes long but 20 units wide.
double ten_each(std::string_view s) { return 10.0 * static_cast<double>(engine::utf8_length(s)); }

struct LayoutCase {
    const char* text;
    double width;
    std::vector<std::string> lines;
    // Index in the whole text, in code points, of each line's first character; spaces and line
    // breaks dropped at a break still count.
    std::vector<size_t> firsts;
};

TEST(TextLayout, BreaksAtSpacesBetweenChineseCharactersAndAtLineBreaks) {
    // At 75, "aaa bbb" takes 70 and fits, and "ccc" starts at 8, after the dropped space. Width 0
    // turns wrapping off. The Chinese comma runs to 40 past a width of 30, since it may not open
    // the next line.
    const LayoutCase cases[] = {
        {"aaa bbb ccc", 75, {"aaa bbb", "ccc"}, {0, 8}},
        {"aaa bbb ccc", 0, {"aaa bbb ccc"}, {0}},
        {"ab\n\ncd", 100, {"ab", "", "cd"}, {0, 3, 4}},
        {"  indented", 200, {"  indented"}, {0}},
        {"abcdefghij", 40, {"abcd", "efgh", "ij"}, {0, 4, 8}},
        {"夜班门卫夜班", 40, {"夜班门卫", "夜班"}, {0, 4}},
        {"夜班门，卫", 30, {"夜班门，", "卫"}, {0, 4}},  // a comma never starts a line
        {"Hello夜班", 60, {"Hello夜", "班"}, {0, 6}},
        {"a  b", 10, {"a", "b"}, {0, 3}},
    };
    for (const LayoutCase& c : cases) {
        const engine::TextLayout l = engine::layout_text(c.text, c.width, ten_each);
        std::vector<std::string> got;
        std::vector<size_t> firsts;
        for (const auto& line : l.lines) {
            got.push_back(line.text);
            firsts.push_back(line.first);
        }
        EXPECT_EQ(got, c.lines) << c.text;
        EXPECT_EQ(firsts, c.firsts) << c.text;
    }
}

TEST(TextLayout, TheRevealCountsCodePointsAcrossLinesWithABreakCountingOne) {
    const engine::TextLayout l = engine::layout_text("aaa bbb\n夜班", 75, ten_each);
    ASSERT_EQ(l.lines.size(), 2u);
    // Each line gets the same total count and works out its own share; the bar marks where the
    // first line ends.
    auto shown = [&](int visible) {
        return engine::visible_part(l.lines[0], visible) + "|" + engine::visible_part(l.lines[1], visible);
    };
    EXPECT_EQ(shown(0), "|");
    EXPECT_EQ(shown(5), "aaa b|");
    EXPECT_EQ(shown(8), "aaa bbb|");  // the line break is the eighth character
    EXPECT_EQ(shown(9), "aaa bbb|夜");
    EXPECT_EQ(shown(-1), "aaa bbb|夜班");
    // The widest line, seven characters of 10, not the 75 allowed.
    EXPECT_DOUBLE_EQ(l.width, 70);
}

}  // namespace
