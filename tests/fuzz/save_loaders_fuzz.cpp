// The eight save loaders on any file content: the first byte picks the file, the rest is what it
// holds. After any input every value the game loaded is one it can use.
#include <unistd.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/core/Log.hpp"
#include "engine/storage/TypedFile.hpp"
#include "game/state/Global.hpp"
#include "tests/fuzz/FuzzSeeds.hpp"

namespace {

using game::Global;

// The order is relied on below: indexes 0 to 3 go to load_settings, 4 and 5 to load_record, 6 and
// 7 to load_achievements. The seeds' tag bytes are indexes into this list too, so moving an entry
// means changing both.
constexpr std::array<const char*, 8> FILES = {
    Global::SETTINGS_FILE, Global::SETTINGS_02_FILE, Global::SETTINGS_03_FILE,  Global::SETTINGS_04_FILE,
    Global::RECORD_FILE,   Global::RECORD_02_FILE,   Global::ACHIEVEMENTS_FILE, Global::ACHIEVEMENTS_02_FILE};

// A folder of this run's own, removed at exit (kept on the heap so that it outlives the exit).
const std::filesystem::path& data_dir() {
    // The lambda runs once, on the first call; later calls return the same path. That first call
    // also creates the folder and sets the environment variable, so it has to come before anything
    // that looks for the game's data there.
    static const auto* dir = [] {
        auto* d = new std::filesystem::path(std::filesystem::temp_directory_path() /
                                            ("doorwatch-fuzz-" + std::to_string(::getpid())));
        std::filesystem::create_directories(*d);
        ::setenv("DOORWATCH_DATA_DIR", d->c_str(), 1);
        // The handler captures nothing, as atexit takes a plain function pointer, and gets the
        // path by calling data_dir() again. The error_code overload keeps a failed removal from
        // throwing during exit.
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(data_dir(), ec);
        });
        return d;
    }();
    return *dir;
}

// Aborts instead of using assert, so the checks stay active in builds that define NDEBUG and the
// fuzzer sees a failure as a crash.
void check(bool ok) {
    if (!ok) std::abort();
}

// Silence is matched exactly and may lie outside the range; other levels must be finite and within
// the limits, give or take 1e-9 for rounding. NaN fails both halves.
bool usable_volume(double db) {
    return db == Global::SILENT_VOLUME_DB || (std::isfinite(db) && db >= Global::QUIETEST_VOLUME_DB - 1e-9 &&
                                              db <= Global::LOUDEST_VOLUME_DB + 1e-9);
}

// The size is compared first, which keeps keys[i++] within bounds. Keys must also come in the
// listed order, so a file that adds, drops or reorders one is caught.
void check_flags(const game::FlagDict& dict, const std::vector<std::string>& keys) {
    check(dict.size() == keys.size());
    size_t i = 0;
    for (const auto& [key, flag] : dict) {
        check(key == keys[i++]);
        check(flag == 0 || flag == 1);
    }
}

std::string with_tag(uint8_t file, const std::string& bytes) {
    return std::string(1, static_cast<char>(file)) + bytes;
}

}  // namespace

// Replaces the log output with a hook that does nothing, then offers one valid file each for
// indexes 0, 1, 3, 4 and 6. The record seed is three booleans followed by the integers 0 to 11.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    engine::set_log_hook([](engine::LogStream, const std::string&) {});
    using engine::encode_typed_values;
    std::vector<engine::TypedValue> record{true, false, true};
    for (int i = 0; i < 12; ++i) record.emplace_back(int64_t{i});
    std::vector<engine::TypedValue> flags(15, engine::TypedValue(int64_t{1}));
    fuzz::seed_corpus(
        *argc, *argv,
        {with_tag(0, encode_typed_values({int64_t{1}, -13.6, -12.0, int64_t{2}, true, false})),
         with_tag(1, encode_typed_values({false, true})), with_tag(3, encode_typed_values({true})),
         with_tag(4, encode_typed_values(record)), with_tag(6, encode_typed_values(flags))});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    // The remainder makes every first byte valid: 12 % 8 is 4, the first record file.
    const size_t which = data[0] % FILES.size();
    const std::filesystem::path path = data_dir() / FILES[which];
    {
        // The inner block closes the stream, so the bytes are on disk before a loader opens the
        // file. Truncating removes the tail of a longer earlier input, and a one-byte input leaves
        // an empty file.
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data + 1), static_cast<std::streamsize>(size - 1));
    }
    // Built after data_dir() has run above. Values and files from earlier inputs stay in place, so
    // a result can depend on the inputs that came before.
    static Global g;  // as in the game, one Global reloads its files again and again
    if (which < 4)
        g.load_settings();
    else if (which < 6)
        g.load_record();
    else
        g.load_achievements();

    // All the checks run whichever loader was called, since a load must not leave any of the other
    // values out of range either.
    check(g.language >= 0 && g.language <= 2);
    check(usable_volume(g.sound_level) && usable_volume(g.music_level));
    check(g.window_size >= 0 && g.window_size <= 3);
    for (int count :
         {g.doppel_captured_record, g.doppel_entered_record, g.chars_killed_record, g.days_killed_record,
          g.days_successfully_complete_record, g.S_rank_record, g.A_rank_record, g.B_rank_record,
          g.C_rank_record, g.D_rank_record, g.E_rank_record, g.F_rank_record})
        check(count >= 0 && count <= 1'000'000'000);
    check_flags(g.achievements, Global::ACHIEVEMENT_KEYS);
    check_flags(g.achievements_2, Global::ACHIEVEMENT_2_KEYS);
    return 0;
}
