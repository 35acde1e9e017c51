// The eight save files of Global. Each is a fixed sequence of typed values; every value read back
// is checked for its type and range, and a value that is wrong or missing takes its default, so a
// damaged file never stops the game.
#include <cmath>
#include <filesystem>

#include "engine/core/Log.hpp"
#include "engine/storage/TypedFile.hpp"
#include "game/state/Global.hpp"

namespace game {
namespace {

std::filesystem::path save_path(const char* file) { return engine::user_data_dir() / file; }

// Reads one file value by value; the first value that had to fall back is reported once.
class SaveReader {
public:
    explicit SaveReader(const char* file) : file_(file), data_(engine::read_typed_file(save_path(file))) {}
    ~SaveReader() {
        if (data_.found && !problem_.empty())
            engine::log_error(std::string(file_) + ": " + problem_ + "; using defaults");
    }
    SaveReader(const SaveReader&) = delete;
    SaveReader& operator=(const SaveReader&) = delete;

    bool found() const { return data_.found; }

    int integer(int fallback, int64_t min, int64_t max) {
        const size_t i = next_++;
        const int64_t* v = engine::as_int(data_, i);
        if (!v) return note(i, fallback);
        if (*v < min || *v > max) return note_range(i, fallback);
        return static_cast<int>(*v);
    }
    // Integers are taken too: an older save may hold a whole-number volume as one.
    double number(double fallback, double min, double max) {
        const size_t i = next_++;
        double value = 0;
        if (const double* d = engine::as_real(data_, i))
            value = *d;
        else if (const int64_t* n = engine::as_int(data_, i))
            value = static_cast<double>(*n);
        else
            return note(i, fallback);
        if (!std::isfinite(value) || value < min || value > max) return note_range(i, fallback);
        return value;
    }
    bool boolean(bool fallback) {
        const size_t i = next_++;
        const bool* v = engine::as_bool(data_, i);
        return v ? *v : note(i, fallback);
    }

private:
    template <class T>
    T note(size_t i, T fallback) {
        if (problem_.empty())
            problem_ = i < data_.values.size() ? "value " + std::to_string(i + 1) + " has the wrong type"
                                               : "file ends before value " + std::to_string(i + 1);
        return fallback;
    }
    template <class T>
    T note_range(size_t i, T fallback) {
        if (problem_.empty()) problem_ = "value " + std::to_string(i + 1) + " is out of range";
        return fallback;
    }

    const char* file_;
    engine::ReadResult data_;
    size_t next_ = 0;
    std::string problem_;
};

constexpr int64_t MAX_COUNT = 1'000'000'000;

void write(const char* file, const std::vector<engine::TypedValue>& values) {
    // write_typed_file keeps the old file and logs one line when the write fails.
    engine::write_typed_file(save_path(file), values);
}

std::vector<engine::TypedValue> flags_of(const FlagDict& dict) {
    std::vector<engine::TypedValue> out;
    for (const auto& [key, flag] : dict) out.emplace_back(static_cast<int64_t>(flag));
    return out;
}

void read_flags(const char* file, FlagDict& dict, const std::vector<std::string>& keys) {
    SaveReader in(file);
    dict = FlagDict(keys);
    if (!in.found()) return;
    for (auto& [key, flag] : dict) flag = in.integer(0, 0, 1);
}

}  // namespace

void Global::save_settings() {
    write(SETTINGS_FILE, {static_cast<int64_t>(language), sound_level, music_level,
                          static_cast<int64_t>(window_size), accessibility_option, accessibility_option_2});
    write(SETTINGS_02_FILE, {fixed_camera, small_textbox});
    write(SETTINGS_03_FILE, {tripo});
    write(SETTINGS_04_FILE, {epilepsy});
}

void Global::load_settings() {
    {
        SaveReader in(SETTINGS_FILE);
        if (in.found()) {
            language = in.integer(0, 0, 2);
            sound_level = in.number(-2, MIN_VOLUME_DB, MAX_VOLUME_DB);
            music_level = in.number(-12, MIN_VOLUME_DB, MAX_VOLUME_DB);
            window_size = in.integer(3, 0, 3);
            apply_window_size();
            accessibility_option = in.boolean(false);
            accessibility_option_2 = in.boolean(false);
            save_file_exist = true;
        } else {
            language = 0;
            sound_level = -2;
            music_level = -12;
            window_size = 3;
            accessibility_option = false;
            accessibility_option_2 = false;
        }
    }
    {
        // The player's camera choice is kept like every other setting.
        SaveReader in(SETTINGS_02_FILE);
        fixed_camera = in.boolean(true);
        small_textbox = in.boolean(false);
    }
    tripo = SaveReader(SETTINGS_03_FILE).boolean(false);
    epilepsy = SaveReader(SETTINGS_04_FILE).boolean(false);
}

void Global::save_record() {
    auto n = [](int v) { return engine::TypedValue(static_cast<int64_t>(v)); };
    write(RECORD_FILE, {tutorial_phone, morvasco, badge, n(doppel_captured_record), n(doppel_entered_record),
                        n(chars_killed_record), n(days_killed_record), n(days_successfully_complete_record),
                        n(S_rank_record), n(A_rank_record), n(B_rank_record), n(C_rank_record),
                        n(D_rank_record), n(E_rank_record), n(F_rank_record)});
    write(RECORD_02_FILE, {secret, evil_badge});
}

void Global::load_record() {
    {
        SaveReader in(RECORD_FILE);
        tutorial_phone = in.boolean(true);
        morvasco = in.boolean(false);
        badge = in.boolean(false);
        for (int* count :
             {&doppel_captured_record, &doppel_entered_record, &chars_killed_record, &days_killed_record,
              &days_successfully_complete_record, &S_rank_record, &A_rank_record, &B_rank_record,
              &C_rank_record, &D_rank_record, &E_rank_record, &F_rank_record})
            *count = in.integer(0, 0, MAX_COUNT);
    }
    SaveReader in(RECORD_02_FILE);
    secret = in.boolean(false);
    evil_badge = in.boolean(false);
}

void Global::save_achievements() {
    write(ACHIEVEMENTS_FILE, flags_of(achievements));
    write(ACHIEVEMENTS_02_FILE, flags_of(achievements_2));
}

void Global::load_achievements() {
    read_flags(ACHIEVEMENTS_FILE, achievements, ACHIEVEMENT_KEYS);
    read_flags(ACHIEVEMENTS_02_FILE, achievements_2, ACHIEVEMENT_2_KEYS);
}

}  // namespace game
