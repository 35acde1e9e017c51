// The eight save files of Global. Each is a fixed sequence of typed values; every value read back
// is checked for its type and range, and a value that is wrong or missing takes its default, so a
// damaged file never stops the game.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <sstream>

#include "engine/core/Log.hpp"
#include "engine/storage/TypedFile.hpp"
#include "game/state/Global.hpp"

namespace game {
namespace {

std::filesystem::path save_path(const char* file) { return engine::user_data_dir() / file; }

const char* type_name(const engine::TypedValue& v) {
    if (std::holds_alternative<int64_t>(v)) return "an integer";
    if (std::holds_alternative<double>(v)) return "a real";
    return "a boolean";
}

std::string number_text(double v) {
    std::ostringstream out;
    out << v;
    return out.str();
}

// "2", "2, 5", "4-6": the values that took their defaults, 1-based.
std::string value_list(const std::vector<size_t>& values) {
    std::string out;
    for (size_t i = 0; i < values.size();) {
        size_t j = i;
        while (j + 1 < values.size() && values[j + 1] == values[j] + 1) ++j;
        if (!out.empty()) out += ", ";
        out += std::to_string(values[i] + 1);
        if (j > i) out += "-" + std::to_string(values[j] + 1);
        i = j + 1;
    }
    return out;
}

// A complaint about a file is logged once a run: the loading screen and the menu read the same
// damaged file again at every opening. A new fault in it is news; an empty line marks it sound.
void log_once(const std::filesystem::path& file, const std::string& line) {
    static std::map<std::filesystem::path, std::string> last_logged;
    std::string& last = last_logged[file];
    if (last == line) return;
    last = line;
    if (!line.empty()) engine::log_error(line);
}

// Reads one file value by value. When any value falls back, one line names the file, the values
// that took their defaults and why.
class SaveReader {
public:
    explicit SaveReader(const char* file) : path_(save_path(file)), data_(engine::read_typed_file(path_)) {}
    ~SaveReader() { report(); }
    SaveReader(const SaveReader&) = delete;
    SaveReader& operator=(const SaveReader&) = delete;

    bool found() const { return data_.found; }

    int integer(int fallback, int64_t min, int64_t max) {
        const size_t i = next_++;
        const int64_t* v = engine::as_int(data_, i);
        if (!v) return wrong_type(i, "an integer", fallback);
        if (*v < min || *v > max)
            return fall_back(i, "(" + std::to_string(*v) + ") is out of range", fallback);
        return static_cast<int>(*v);
    }
    // Integers are taken too: an older save may hold a whole-number volume as one. The level must be
    // one the volume sliders can show (silence, or one of their steps), or opening the options would
    // change it behind the player's back; a level between two steps is read as the nearer one.
    double volume(double fallback) {
        const size_t i = next_++;
        double value = 0;
        if (const double* d = engine::as_real(data_, i))
            value = *d;
        else if (const int64_t* n = engine::as_int(data_, i))
            value = static_cast<double>(*n);
        else
            return wrong_type(i, "a number", fallback);
        if (value == Global::SILENT_VOLUME_DB) return value;
        constexpr double slack = 1e-9;
        if (!std::isfinite(value) || value < Global::QUIETEST_VOLUME_DB - slack ||
            value > Global::LOUDEST_VOLUME_DB + slack)
            return fall_back(i, "(" + number_text(value) + " dB) is outside what the sliders show", fallback);
        const double steps = std::round((value - Global::QUIETEST_VOLUME_DB) / Global::VOLUME_STEP_DB);
        const double nearest = Global::QUIETEST_VOLUME_DB + steps * Global::VOLUME_STEP_DB;
        if (std::abs(nearest - value) <= slack) return value;
        notes_.push_back("value " + std::to_string(i + 1) + " (" + number_text(value) +
                         " dB) lies between the sliders' steps and reads as " + number_text(nearest));
        return nearest;
    }
    bool boolean(bool fallback) {
        const size_t i = next_++;
        const bool* v = engine::as_bool(data_, i);
        return v ? *v : wrong_type(i, "a boolean", fallback);
    }

private:
    template <class T>
    T fall_back(size_t i, const std::string& why, T fallback) {
        fell_back_.push_back(i);
        notes_.push_back("value " + std::to_string(i + 1) + " " + why);
        return fallback;
    }
    template <class T>
    T wrong_type(size_t i, const char* expected, T fallback) {
        if (i >= data_.values.size()) {
            fell_back_.push_back(i);  // the end of the file is reported once, in report()
            return fallback;
        }
        return fall_back(i, std::string("is ") + type_name(data_.values[i]) + ", not " + expected, fallback);
    }

    void report() {
        if (!data_.found) return log_once(path_, {});
        std::string line = path_.string() + ": ";
        if (data_.refused) {
            log_once(path_, line + data_.problem + "; every value takes its default");
            return;
        }
        std::vector<std::string> reasons = notes_;
        if (data_.values.size() < next_) {
            std::string end = "ends after " + std::to_string(data_.values.size()) + " of " +
                              std::to_string(next_) + " values";
            if (!data_.problem.empty()) end += " (" + data_.problem + ")";
            reasons.insert(reasons.begin(), end);
        } else if (!data_.complete) {
            reasons.push_back("damaged after its " + std::to_string(next_) + " values (" + data_.problem +
                              "); the rest is ignored");
        } else if (data_.values.size() > next_) {
            reasons.push_back("holds " + std::to_string(data_.values.size()) + " values where " +
                              std::to_string(next_) + " are expected; the rest is ignored");
        }
        if (reasons.empty()) return log_once(path_, {});
        for (size_t r = 0; r < reasons.size(); ++r) line += (r ? "; " : "") + reasons[r];
        if (!fell_back_.empty()) {
            std::sort(fell_back_.begin(), fell_back_.end());
            line += fell_back_.size() == 1 ? "; value " : "; values ";
            line += value_list(fell_back_) +
                    (fell_back_.size() == 1 ? " takes its default" : " take their defaults");
        }
        log_once(path_, line);
    }

    std::filesystem::path path_;
    engine::ReadResult data_;
    size_t next_ = 0;
    std::vector<size_t> fell_back_;
    std::vector<std::string> notes_;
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
            sound_level = in.volume(-2);
            music_level = in.volume(-12);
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
