// Counting and cutting UTF-8 text by code points (a line break counts as one).
#pragma once

#include <string>
#include <string_view>

namespace engine {

inline size_t utf8_length(std::string_view s) {
    size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

// The first `count` code points of s.
inline std::string utf8_prefix(std::string_view s, size_t count) {
    size_t seen = 0, i = 0;
    for (; i < s.size(); ++i) {
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
            if (seen == count) break;
            ++seen;
        }
    }
    return std::string(s.substr(0, i));
}

// Removes the last code point (for a text field's Backspace).
inline void utf8_pop_back(std::string& s) {
    while (!s.empty()) {
        const unsigned char c = static_cast<unsigned char>(s.back());
        s.pop_back();
        if ((c & 0xC0) != 0x80) break;
    }
}

}  // namespace engine
