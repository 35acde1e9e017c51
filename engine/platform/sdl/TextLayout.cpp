#include "engine/platform/sdl/TextLayout.hpp"

#include <algorithm>

#include "engine/core/Utf8.hpp"

namespace engine {
namespace {

// Decodes the code point at byte i and moves i past it. Damaged bytes read as themselves.
char32_t next_code_point(std::string_view s, size_t& i) {
    const auto c0 = static_cast<unsigned char>(s[i]);
    int extra = c0 >= 0xF0 ? 3 : c0 >= 0xE0 ? 2 : c0 >= 0xC0 ? 1 : 0;
    char32_t cp = extra == 3 ? (c0 & 0x07) : extra == 2 ? (c0 & 0x0F) : extra == 1 ? (c0 & 0x1F) : c0;
    ++i;
    while (extra-- > 0 && i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80)
        cp = (cp << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
    return cp;
}

// Marks that must not begin a line (closing punctuation, Latin and Chinese) ...
bool no_break_before(char32_t c) {
    static constexpr std::u32string_view marks =
        U",.!?;:)]}%\u3001\u3002\uFF0C\uFF0E\uFF01\uFF1F\uFF1B\uFF1A\uFF09"
        U"\u300D\u300F\u300B\u3009\u3011\u201D\u2019\u2026";
    return marks.find(c) != std::u32string_view::npos;
}
// ... and marks that must not end one (opening punctuation).
bool no_break_after(char32_t c) {
    static constexpr std::u32string_view marks = U"([{\uFF08\u300C\u300E\u300A\u3008\u3010\u201C\u2018";
    return marks.find(c) != std::u32string_view::npos;
}

// A word, or one Chinese character: the units a line is filled with.
struct Word {
    size_t begin, end;  // bytes in the paragraph
    bool glued;         // no line break may come before this word
};

// Words and single Chinese characters, with the spaces between them left out.
std::vector<Word> words_of(std::string_view para) {
    std::vector<Word> out;
    bool in_word = false;
    char32_t prev = 0;
    for (size_t i = 0; i < para.size();) {
        const size_t at = i;
        const char32_t c = next_code_point(para, i);
        if (c == ' ' || c == '\t') {
            in_word = false;
        } else if (is_cjk(c) || (prev != 0 && is_cjk(prev))) {
            // Any side of a Chinese character is a break opportunity, except around punctuation.
            const bool glued =
                !out.empty() && out.back().end == at && (no_break_before(c) || no_break_after(prev));
            out.push_back({at, i, glued});
            in_word = !is_cjk(c);
        } else if (in_word) {
            out.back().end = i;
        } else {
            const bool glued = !out.empty() && out.back().end == at;
            out.push_back({at, i, glued});
            in_word = true;
        }
        prev = c;
    }
    return out;
}

void lay_out_paragraph(std::string_view text, size_t para_begin, size_t para_end, double wrap_width,
                       const MeasureText& measure, TextLayout& out) {
    const std::string_view para = text.substr(para_begin, para_end - para_begin);
    auto emit = [&](size_t b, size_t e) {
        TextLine line;
        line.text = std::string(para.substr(b, e - b));
        line.first = utf8_length(text.substr(0, para_begin + b));
        line.width = line.text.empty() ? 0 : measure(line.text);
        out.width = std::max(out.width, line.width);
        out.lines.push_back(std::move(line));
    };
    const bool wrap = wrap_width > 0;
    auto fits = [&](size_t b, size_t e) { return !wrap || measure(para.substr(b, e - b)) <= wrap_width; };
    // Cuts an over-long run at line start into lines of whole characters; returns where the rest starts.
    auto cut_long = [&](size_t b, size_t e) {
        while (!fits(b, e)) {
            size_t i = b, keep = b;
            next_code_point(para, i);
            keep = i;  // at least one character a line
            while (i < e) {
                size_t j = i;
                next_code_point(para, j);
                if (!fits(b, j)) break;
                keep = i = j;
            }
            emit(b, keep);
            b = keep;
        }
        return b;
    };
    size_t line_begin = 0;
    size_t line_end = 0;
    bool empty = true;
    for (const Word& p : words_of(para)) {
        if (empty) {
            line_begin = cut_long(0, p.end);  // the paragraph's first line keeps its leading spaces
            line_end = p.end;
            empty = false;
        } else if (p.glued || fits(line_begin, p.end)) {
            line_end = p.end;
        } else {
            emit(line_begin, line_end);
            line_begin = cut_long(p.begin, p.end);
            line_end = p.end;
        }
    }
    emit(line_begin, empty ? 0 : line_end);
}

}  // namespace

bool is_cjk(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) ||  // radicals, punctuation, kana, unified ideographs
           (c >= 0xAC00 && c <= 0xD7AF) ||  // Hangul syllables
           (c >= 0xF900 && c <= 0xFAFF) ||  // compatibility ideographs
           (c >= 0xFE30 && c <= 0xFE4F) ||  // compatibility forms
           (c >= 0xFF00 && c <= 0xFFEF) ||  // full-width forms
           (c >= 0x20000 && c <= 0x2FA1F);  // supplementary ideographs
}

bool has_cjk(std::string_view utf8) {
    for (size_t i = 0; i < utf8.size();)
        if (is_cjk(next_code_point(utf8, i))) return true;
    return false;
}

TextLayout layout_text(std::string_view text, double wrap_width, const MeasureText& measure) {
    TextLayout out;
    size_t begin = 0;
    while (true) {
        const size_t nl = text.find('\n', begin);
        const size_t end = nl == std::string_view::npos ? text.size() : nl;
        lay_out_paragraph(text, begin, end, wrap_width, measure, out);
        if (nl == std::string_view::npos) break;
        begin = nl + 1;
    }
    return out;
}

std::string visible_part(const TextLine& line, int visible) {
    if (visible < 0) return line.text;
    if (static_cast<size_t>(visible) <= line.first) return {};
    return utf8_prefix(line.text, static_cast<size_t>(visible) - line.first);
}

}  // namespace engine
