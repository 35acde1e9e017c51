// The rank of a finished day shift, from the share of doppelgangers let in and residents killed.
#pragma once

#include <string>

namespace game {

// Points are the let-in share plus the killed share (0 to 2); both shares are 0 when either count
// on the level is 0. The bounds are the decimals 0.34, 0.67, 1.34 and 1.67, not thirds.
inline double shift_points(long long doppel_entered, long long doppels_on_level, long long chars_killed,
                           long long chars_on_level) {
    if (doppels_on_level == 0 || chars_on_level == 0) return 0.0;
    return static_cast<double>(doppel_entered) / static_cast<double>(doppels_on_level) +
           static_cast<double>(chars_killed) / static_cast<double>(chars_on_level);
}

inline std::string rank_for_points(double points) {
    if (points == 0.0) return "S";
    if (points < 0.34) return "A";
    if (points < 0.67) return "B";
    if (points < 1.0) return "C";
    if (points < 1.34) return "D";
    if (points < 1.67) return "E";
    return "F";
}

// "*A*B" → "* A\n\n* B\n\n"; a string with no entry gives a single space.
inline std::string details_text(const std::string& record) {
    std::string out;
    size_t at = record.find('*');
    while (at != std::string::npos) {
        const size_t next = record.find('*', at + 1);
        out += "* " + record.substr(at + 1, next == std::string::npos ? std::string::npos : next - at - 1) +
               "\n\n";
        at = next;
    }
    return out.empty() ? " " : out;
}

}  // namespace game
