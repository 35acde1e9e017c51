// What the loaders make of damaged, odd or hand-edited save files: the values that survive, the
// defaults, and the one log line that says which file, which values and why.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "engine/core/Log.hpp"
#include "engine/storage/TypedFile.hpp"
#include "game/screens/VolumeMapping.hpp"
#include "game/state/Global.hpp"

namespace fs = std::filesystem;
using engine::TypedValue;

namespace {

class SaveReading : public ::testing::Test {
protected:
    void SetUp() override {
        static int counter = 0;
        dir = fs::temp_directory_path() /
              ("doorwatch-save-reading-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        fs::remove_all(dir);
        fs::create_directories(dir);
        ::setenv("DOORWATCH_DATA_DIR", dir.c_str(), 1);
        old_hook =
            engine::set_log_hook([this](engine::LogStream, const std::string& line) { log.push_back(line); });
    }
    void TearDown() override {
        engine::set_log_hook(old_hook);
        ::unsetenv("DOORWATCH_DATA_DIR");
        fs::remove_all(dir);
    }
    void put_bytes(const char* file, const std::string& bytes) {
        fs::remove_all(dir / file);
        std::ofstream(dir / file, std::ios::binary) << bytes;
    }
    void put(const char* file, const std::vector<TypedValue>& values) {
        put_bytes(file, engine::encode_typed_values(values));
    }
    std::string only_line() {
        EXPECT_EQ(log.size(), 1u);
        return log.empty() ? std::string() : log.front();
    }

    fs::path dir;
    std::vector<std::string> log;
    engine::LogHook old_hook;
};

TEST_F(SaveReading, DamagedSettingsKeepWhatIsGoodAndSayWhatFellBack) {
    const std::vector<TypedValue> good{int64_t{2}, -13.6, -6.0, int64_t{1}, true, true};
    struct Case {
        const char* what;
        std::vector<TypedValue> values;
        int language;
        double sound, music;
        int window_size;
        bool captions;
        const char* line;  // the part of the log line that says why; empty: no line
    };
    const Case cases[] = {
        {"whole", good, 2, -13.6, -6, 1, true, ""},
        {"short",
         {int64_t{2}, -13.6, -6.0},
         2,
         -13.6,
         -6,
         3,
         false,
         "ends after 3 of 6 values; values 4-6 take their defaults"},
        {"empty", {}, 0, -2, -12, 3, false, "ends after 0 of 6 values; values 1-6 take their defaults"},
        {"real for integer",
         {1.0, -13.6, -6.0, int64_t{1}, true, true},
         0,
         -13.6,
         -6,
         1,
         true,
         "value 1 is a real, not an integer; value 1 takes its default"},
        {"two wrong",
         {int64_t{7}, -13.6, true, int64_t{1}, true, true},
         0,
         -13.6,
         -12,
         1,
         true,
         "value 1 (7) is out of range; value 3 is a boolean, not a number; values 1, 3 take their defaults"},
        {"volume the sliders cannot show",
         {int64_t{2}, -50.0, 24.0, int64_t{1}, true, true},
         2,
         -2,
         -12,
         1,
         true,
         "value 2 (-50 dB) is outside what the sliders show; value 3 (24 dB) is outside"},
        {"volume between steps",
         {int64_t{2}, -13.5, -80.0, int64_t{1}, true, true},
         2,
         -13.6,
         -80,
         1,
         true,
         "value 2 (-13.5 dB) lies between the sliders' steps and reads as -13.6"},
        {"whole-number volume of an older save",
         {int64_t{2}, int64_t{-2}, int64_t{0}, int64_t{1}, true, true},
         2,
         -2,
         0,
         1,
         true,
         ""},
        {"too many",
         {int64_t{2}, -13.6, -6.0, int64_t{1}, true, true, true},
         2,
         -13.6,
         -6,
         1,
         true,
         "holds 7 values where 6 are expected"},
    };
    for (const Case& c : cases) {
        log.clear();
        put(game::Global::SETTINGS_FILE, c.values);
        game::Global g;
        g.load_settings();
        EXPECT_EQ(g.language, c.language) << c.what;
        EXPECT_NEAR(g.sound_level, c.sound, 1e-9) << c.what;
        EXPECT_NEAR(g.music_level, c.music, 1e-9) << c.what;
        EXPECT_EQ(g.window_size, c.window_size) << c.what;
        EXPECT_EQ(g.accessibility_option, c.captions) << c.what;
        EXPECT_TRUE(g.save_file_exist) << c.what;
        if (!*c.line) {
            EXPECT_TRUE(log.empty()) << c.what << ": " << (log.empty() ? "" : log[0]);
            continue;
        }
        const std::string line = only_line();
        EXPECT_NE(line.find((dir / game::Global::SETTINGS_FILE).string() + ": "), std::string::npos) << line;
        EXPECT_NE(line.find(c.line), std::string::npos) << c.what << ": " << line;
    }
}

// A folder, a pipe, an endless device, a huge file: each start draws with that file's defaults and
// one line, at once; the other files still load.
TEST_F(SaveReading, OddThingsAtASavePathGiveTheirDefaultsAndOneLine) {
    put(game::Global::RECORD_02_FILE, {true, true});
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> make;
        const char* why;
    };
    const Case cases[] = {
        {"folder", [](const fs::path& p) { fs::create_directories(p / "inside"); },
         "is a folder, not a file"},
        {"pipe", [](const fs::path& p) { ::mkfifo(p.c_str(), 0644); }, "is a pipe, not a file"},
        {"link to /dev/zero", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); },
         "is a device, not a file"},
        {"huge", [](const fs::path& p) { std::ofstream(p) << std::string(200'000, '\x01'); },
         "is larger than any save"},
    };
    for (const Case& c : cases) {
        log.clear();
        const fs::path path = dir / game::Global::RECORD_FILE;
        fs::remove_all(path);
        c.make(path);
        game::Global g;
        g.tutorial_phone = false;
        g.doppel_captured_record = 12;
        g.load_record();
        EXPECT_TRUE(g.tutorial_phone) << c.what;
        EXPECT_EQ(g.doppel_captured_record, 0) << c.what;
        EXPECT_TRUE(g.secret && g.evil_badge) << c.what;
        const std::string line = only_line();
        EXPECT_EQ(line.rfind(path.string() + ": " + c.why, 0), 0u) << line;
        EXPECT_NE(line.find("; every value takes its default"), std::string::npos) << line;
    }
}

TEST_F(SaveReading, AComplaintIsLoggedOncePerRunNotAtEveryOpening) {
    put(game::Global::ACHIEVEMENTS_FILE, {int64_t{1}, int64_t{2}});
    game::Global g;
    for (int opening = 0; opening < 3; ++opening) g.load_achievements();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("value 2 (2) is out of range"), std::string::npos) << log[0];
    EXPECT_NE(log[0].find("ends after 2 of 15 values"), std::string::npos) << log[0];
    EXPECT_EQ(g.achievements.at("S_RANK"), 1);
    // Another fault in the same file is news.
    put(game::Global::ACHIEVEMENTS_FILE, {int64_t{1}});
    g.load_achievements();
    EXPECT_EQ(log.size(), 2u);
}

// Every level a slider can set reads back exactly and gives the slider back its own position, so
// opening the options or the pause panel never changes a saved level.
TEST_F(SaveReading, EveryLevelTheSlidersSetReadsBackUnchanged) {
    EXPECT_EQ(game::_lineal_value_slider(0), game::Global::SILENT_VOLUME_DB);
    EXPECT_NEAR(game::_lineal_value_slider(1), game::Global::QUIETEST_VOLUME_DB, 1e-12);
    EXPECT_EQ(game::_lineal_value_slider(100), game::Global::LOUDEST_VOLUME_DB);
    for (int step = 0; step <= 100; ++step) {
        const double level = game::_lineal_value_slider(step);
        put(game::Global::SETTINGS_FILE, {int64_t{0}, level, level, int64_t{3}, false, false});
        game::Global g;
        g.load_settings();
        EXPECT_EQ(g.sound_level, level) << step;
        EXPECT_EQ(g.music_level, level) << step;
        EXPECT_EQ(game::_lineal_value_slider(std::round(game::_lineal_inverse_slider_value(g.sound_level))),
                  level)
            << step;
    }
    EXPECT_TRUE(log.empty()) << log.front();
}

}  // namespace
