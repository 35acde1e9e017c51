// Breaking a text into lines for drawing: explicit line breaks, wrapping at spaces and between
// Chinese characters, and the revealed part of each line for a typewriter reveal. Pure code over a
// measuring function, so the rules are tested without fonts.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct TextLine {
    std::string text;
    size_t first = 0;  // code point index of the line's first character in the whole text
    double width = 0;
};

struct TextLayout {
    std::vector<TextLine> lines;
    double width = 0;  // the widest line
};

using MeasureText = std::function<double(std::string_view)>;

// wrap_width <= 0 breaks only at line breaks. A word wider than the line is cut between characters.
TextLayout layout_text(std::string_view text, double wrap_width, const MeasureText& measure);

// What a line shows when the first `visible` code points of the whole text are revealed (-1: all).
// Lines never move as the text is revealed, because the layout is always of the whole text.
std::string visible_part(const TextLine& line, int visible);

bool is_cjk(char32_t c);
bool has_cjk(std::string_view utf8);

}  // namespace engine
