// Typed-value files: a fixed sequence of tagged values with no names and no header, used by the saves.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <variant>
#include <vector>

namespace engine {

// One stored value: a 64-bit integer, a 64-bit real or a boolean. The type is kept on disk, so a real
// -13.6 reads back as a real and an integer as an integer.
using TypedValue = std::variant<int64_t, double, bool>;

struct ReadResult {
    bool found = false;              // the file existed and could be opened
    std::vector<TypedValue> values;  // every value read before the end or the first damage
    bool complete = false;           // the whole file was read without damage
    std::string problem;             // empty when complete; otherwise what stopped the reader
};

// Reads every value it can; never throws on a short, empty or garbage file.
ReadResult read_typed_file(const std::filesystem::path& path);

// Writes atomically: a temporary file in the same folder, flushed, then renamed over the old one.
// On failure the old file is untouched, one line goes to the error output, and false is returned.
bool write_typed_file(const std::filesystem::path& path, const std::vector<TypedValue>& values);

// The player's data folder: $DOORWATCH_DATA_DIR when set, otherwise the platform's per-user folder
// (set once by the real platform at start-up). Created when missing.
std::filesystem::path user_data_dir();
void set_platform_data_dir(const std::filesystem::path& dir);

// Typed readers for a value that may be missing or of another type.
inline const int64_t* as_int(const ReadResult& r, size_t i) {
    return i < r.values.size() ? std::get_if<int64_t>(&r.values[i]) : nullptr;
}
inline const double* as_real(const ReadResult& r, size_t i) {
    return i < r.values.size() ? std::get_if<double>(&r.values[i]) : nullptr;
}
inline const bool* as_bool(const ReadResult& r, size_t i) {
    return i < r.values.size() ? std::get_if<bool>(&r.values[i]) : nullptr;
}

}  // namespace engine
