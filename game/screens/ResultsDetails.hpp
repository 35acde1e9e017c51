// The results screen's details of what went wrong in the shift.
#pragma once

#include <string>

namespace game {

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
