// Typed-value files: a fixed sequence of tagged values with no names and no header, used by the saves.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

// One stored value: a 64-bit integer, a 64-bit real or a boolean. The type is kept on disk, so a real
// -13.6 reads back as a real and an integer as an integer.
using TypedValue = std::variant<int64_t, double, bool>;

// No save comes near this; anything longer is damaged and is not read at all.
inline constexpr size_t MAX_SAVE_BYTES = 4096;
// Temporary files of a write end so: <file>.<process id>.<serial>.tmp.
inline constexpr const char* TEMPORARY_SUFFIX = ".tmp";

struct ReadResult {
    bool found = false;              // something exists at the path (it may still be refused)
    std::vector<TypedValue> values;  // every value read before the end or the first damage
    bool complete = false;           // the whole file was read without damage
    std::string problem;             // empty when complete; otherwise what stopped the reader
    bool refused = false;            // found but not read at all (folder, device, too long, unreadable)
};

// Reads every value it can and never throws or blocks. Only a regular file of at most
// MAX_SAVE_BYTES is read; a folder, pipe, device, unreadable or oversized file gives no values and
// a `problem` saying why. A missing file (or folder) is not found and has no problem.
ReadResult read_typed_file(const std::filesystem::path& path);

// The byte form of a sequence of values, and back (values up to the first damage).
std::string encode_typed_values(const std::vector<TypedValue>& values);
void parse_typed_values(std::string_view data, ReadResult& result);

// Writes so that a crash or a power cut leaves either the old file or the whole new one: a
// temporary file of its own in the same folder, synced, renamed over the old one, then the folder
// synced. On failure the old file is untouched, one line with the system's error goes to the error
// output, and false is returned.
bool write_typed_file(const std::filesystem::path& path, const std::vector<TypedValue>& values);

// Removes the temporary files of writes that a crash cut short (none of a process still running).
void remove_stale_temporaries(const std::filesystem::path& dir);

// The player's data folder: $DOORWATCH_DATA_DIR when set and not empty, otherwise the platform's
// per-user folder (set once by the real platform at start-up). The first call of the run for a
// folder creates it (or logs once that it cannot) and removes stale temporary files from it.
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
