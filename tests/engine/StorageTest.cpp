/*
 * Checks the typed save file against real files: values go out through write_typed_file and come
 * back through read_typed_file, whose ReadResult says what was found, whether it was whole and
 * what was wrong. Damaged bytes, odd things at the path, failing and competing writers and
 * leftover temporaries follow, then the choice of data folder. Files live in folders under the
 * system's temporary directory that are emptied before use. Tests that expect a report read it
 * through LogCapture, and those that set DOORWATCH_DATA_DIR unset it again, since the environment
 * is shared by the whole process.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/core/Environment.hpp"
#include "engine/core/Log.hpp"
#include "engine/storage/TypedFile.hpp"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// The process id keeps test runs going on at the same time apart. The folder is emptied first, so
// asking for the same name again deletes what the earlier call's user left there.
fs::path temp_dir(const std::string& name) {
    auto dir = fs::temp_directory_path() / ("doorwatch-storage-" + std::to_string(::getpid())) / name;
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

// Each call empties the shared "files" folder, so a second call within a test would delete the
// first file.
fs::path temp_file(const char* name) { return temp_dir("files") / name; }

// Writes bytes as they are, past the encoder, so that tests can make files the encoder would not.
// The stream closes on return, before anyone reads the file.
void put_bytes(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// Collects the log lines of one test.
class LogCapture {
public:
    LogCapture() {
        // The hook holds this object's address, so the object must stay in place until the
        // destructor puts the previous hook back. Until then lines are collected here and not
        // passed on to the old hook.
        old_ = set_log_hook([this](LogStream, const std::string& line) { lines.push_back(line); });
    }
    ~LogCapture() { set_log_hook(old_); }
    std::vector<std::string> lines;

private:
    LogHook old_;
};

// Looks at the last extension only, so "a.save.12.1.tmp" counts; subfolders are not searched.
size_t temporaries_in(const fs::path& dir) {
    size_t n = 0;
    for (const auto& e : fs::directory_iterator(dir))
        if (e.path().extension() == ".tmp") ++n;
    return n;
}

}  // namespace

TEST(TypedFile, ValuesRoundTripWithTheirTypes) {
    const auto path = temp_file("round.save");
    // 0.0 next to false, and whole numbers next to reals, would show a lost type; 1 << 40 would
    // show a value cut to 32 bits.
    const std::vector<TypedValue> values{int64_t{2}, -13.6, true, int64_t{-7}, 0.0, false, int64_t{1} << 40};
    ASSERT_TRUE(write_typed_file(path, values));
    const ReadResult r = read_typed_file(path);
    EXPECT_TRUE(r.found);
    EXPECT_TRUE(r.complete);
    ASSERT_EQ(r.values.size(), values.size());
    EXPECT_EQ(r.values, values);
    ASSERT_NE(as_real(r, 1), nullptr);  // a real stays real
    EXPECT_EQ(*as_real(r, 1), -13.6);
    EXPECT_EQ(as_int(r, 1), nullptr);
    EXPECT_EQ(as_bool(r, 0), nullptr);  // an integer is not a boolean
    EXPECT_EQ(temporaries_in(path.parent_path()), 0u);
}

TEST(TypedFile, DamagedFilesGiveWhatCameBeforeTheDamage) {
    const auto path = temp_file("damaged.save");
    const std::string good = encode_typed_values({int64_t{1}, 2.5, true});
    // The cuts below rely on this layout: the integer fills bytes 0 to 8, the real 9 to 17 and the
    // boolean 18 and 19. A cut at 13 thus leaves one value, a cut at 19 two.
    ASSERT_EQ(good.size(), 20u);
    struct Case {
        const char* what;
        std::string bytes;
        size_t expect_values;
    };
    const Case cases[] = {
        {"empty", "", 0},
        {"cut inside the real", good.substr(0, 9 + 4), 1},
        {"cut inside the boolean", good.substr(0, 18 + 1), 2},
        {"garbage after two values", good.substr(0, 18) + "\x7f\x01\x02", 2},
        {"pure garbage", "not a save file at all", 0},
        {"bad boolean byte", good.substr(0, 18) + std::string("\x03\x05", 2), 2},
    };
    for (const Case& c : cases) {
        put_bytes(path, c.bytes);
        const ReadResult r = read_typed_file(path);
        EXPECT_TRUE(r.found) << c.what;
        EXPECT_EQ(r.values.size(), c.expect_values) << c.what;
        // An empty file counts as complete with no values and no problem; every other case here
        // must be incomplete and name a problem.
        EXPECT_EQ(r.complete, c.bytes.empty()) << c.what;
        EXPECT_EQ(r.problem.empty(), c.bytes.empty()) << c.what;
    }
    fs::remove(path);
    const ReadResult missing = read_typed_file(path);
    EXPECT_FALSE(missing.found);
    EXPECT_TRUE(missing.values.empty());
    EXPECT_TRUE(missing.problem.empty());
}

// Whatever sits at a save's path, reading returns at once, never throws, and says why it read
// nothing; the other files of the folder are left alone.
TEST(TypedFile, OddThingsAtASavePathAreRefusedWithoutThrowingOrWaiting) {
    const fs::path dir = temp_dir("odd");
    const fs::path neighbour = dir / "neighbour.save";
    ASSERT_TRUE(write_typed_file(neighbour, {int64_t{5}}));
    struct Case {
        const char* what;
        // Run in the loop just before the read, so each odd thing appears only when its turn
        // comes.
        std::function<fs::path()> make;
        bool found;
        const char* problem;  // a part of the problem text; empty: no problem
    };
    const Case cases[] = {
        {"a folder",
         [&] {
             fs::create_directories(dir / "folder.save");
             return dir / "folder.save";
         },
         true, "folder"},
        {"a pipe with no writer",
         [&] {
             ::mkfifo((dir / "pipe.save").c_str(), 0644);
             // Opening a pipe for reading normally blocks until a writer opens it, so a plain open
             // would hang the test here.
             return dir / "pipe.save";
         },
         true, "a pipe"},
        {"a link to an endless device",
         [&] {
             // The link has to be judged by its target: a device reports no useful length, and
             // reading this one never reaches an end.
             fs::create_symlink("/dev/zero", dir / "zero.save");
             return dir / "zero.save";
         },
         true, "a device"},
        {"a file longer than any save",
         [&] {
             // One byte over the limit, the smallest size that must be refused.
             put_bytes(dir / "big.save", std::string(MAX_SAVE_BYTES + 1, '\x03'));
             return dir / "big.save";
         },
         true, "larger"},
        {"a dangling link",
         [&] {
             fs::create_symlink(dir / "nowhere", dir / "dangling.save");
             return dir / "dangling.save";
         },
         false, ""},
        {"a missing folder", [&] { return dir / "no-such-folder" / "a.save"; }, false, ""},
        {"a folder path that is a file",
         [&] {
             // A path that runs through a plain file cannot exist, so it counts as not found and
             // not as refused.
             put_bytes(dir / "plain", "x");
             return dir / "plain" / "a.save";
         },
         false, ""},
    };
    for (const Case& c : cases) {
        const fs::path path = c.make();
        const ReadResult r = read_typed_file(path);
        EXPECT_EQ(r.found, c.found) << c.what;
        EXPECT_TRUE(r.values.empty()) << c.what;
        EXPECT_EQ(r.refused, c.found) << c.what;
        EXPECT_FALSE(r.complete && c.found) << c.what;
        EXPECT_NE(r.problem.find(c.problem), std::string::npos) << c.what << ": " << r.problem;
        // An empty text is found at position 0 of any string, so the check above proves nothing
        // for these cases.
        if (!*c.problem) {
            EXPECT_TRUE(r.problem.empty()) << c.what;
        }
    }
    // Exactly at the limit is still a save (a long run of booleans).
    std::string longest;
    // A boolean takes two bytes, so half as many pairs as the limit has bytes fill the file. The
    // length is given explicitly so that the bytes are taken as counted.
    for (size_t i = 0; i < MAX_SAVE_BYTES / 2; ++i) longest += std::string("\x03\x01", 2);
    put_bytes(dir / "longest.save", longest);
    EXPECT_EQ(read_typed_file(dir / "longest.save").values.size(), MAX_SAVE_BYTES / 2);

    if (::geteuid() != 0) {  // the superuser reads any file
        put_bytes(dir / "locked.save", encode_typed_values({true}));
        // Deleting a file needs rights on its folder, not on the file, so temp_dir can still clear
        // this one away later.
        fs::permissions(dir / "locked.save", fs::perms::none);
        const ReadResult locked = read_typed_file(dir / "locked.save");
        EXPECT_TRUE(locked.found);
        EXPECT_NE(locked.problem.find("cannot be opened"), std::string::npos) << locked.problem;
    }
    const ReadResult kept = read_typed_file(neighbour);
    ASSERT_EQ(kept.values.size(), 1u);
    EXPECT_EQ(*as_int(kept, 0), 5);
}

TEST(TypedFile, AFailedWriteKeepsTheOldThingAndNamesTheSystemError) {
    const fs::path dir = temp_dir("fail");
    LogCapture log;
    // A folder where the save should go: the rename fails, the folder and its content stay.
    fs::create_directories(dir / "taken.save" / "inside");
    EXPECT_FALSE(write_typed_file(dir / "taken.save", {int64_t{7}}));
    EXPECT_TRUE(fs::is_directory(dir / "taken.save" / "inside"));
    // No folder at all: the temporary file cannot be made.
    EXPECT_FALSE(write_typed_file(dir / "missing" / "a.save", {int64_t{7}}));
    // One line for each failed write; the indexing below depends on it.
    ASSERT_EQ(log.lines.size(), 2u);
    EXPECT_NE(log.lines[0].find("taken.save"), std::string::npos) << log.lines[0];
    // The expected text is built from the error code, so the test does not depend on how the
    // system words it.
    EXPECT_NE(log.lines[0].find(std::error_code(EISDIR, std::generic_category()).message()),
              std::string::npos)
        << log.lines[0];
    EXPECT_NE(log.lines[1].find(std::error_code(ENOENT, std::generic_category()).message()),
              std::string::npos)
        << log.lines[1];
    // "Success" is the usual text for error number 0, a sign that the real error was lost before
    // it was reported.
    for (const std::string& line : log.lines) EXPECT_EQ(line.find("Success"), std::string::npos) << line;
    EXPECT_EQ(temporaries_in(dir), 0u);
}

// Two game instances saving into one folder: each write has its own temporary file, so a reader
// only ever finds one complete version or the other, and nothing is left behind.
TEST(TypedFile, TwoWritersIntoOneFolderNeverLoseACompleteFile) {
    const fs::path dir = temp_dir("two");
    const fs::path path = dir / "shared.save";
    // The two versions differ in length and in types, so a mixture of them would equal neither.
    const std::vector<TypedValue> a{int64_t{1}, 1.5, true}, b{int64_t{2}, false, -3.0, int64_t{9}};
    // Written before the threads start, so the reader never meets a missing file, which would
    // count as a bad read.
    ASSERT_TRUE(write_typed_file(path, a));
    std::atomic<int> failed_writes{0};
    const auto writer = [&](const std::vector<TypedValue>& values) {
        for (int i = 0; i < 150; ++i)
            if (!write_typed_file(path, values)) ++failed_writes;
    };
    // Each thread gets its own copy of the values, but the writer still refers to path and
    // failed_writes, so both threads must be joined before those go out of scope.
    std::thread first(writer, a), second(writer, b);
    int bad_reads = 0;
    for (int i = 0; i < 300; ++i) {
        const ReadResult r = read_typed_file(path);
        if (!r.complete || (r.values != a && r.values != b)) ++bad_reads;
    }
    first.join();
    second.join();
    EXPECT_EQ(failed_writes.load(), 0);
    EXPECT_EQ(bad_reads, 0);
    EXPECT_EQ(temporaries_in(dir), 0u);
}

TEST(TypedFile, StaleTemporariesOfDeadWritersAreRemoved) {
    const fs::path dir = temp_dir("stale");
    // Carries the id of this running process, so its writer counts as alive and the file must
    // stay.
    const std::string own = "b.save." + std::to_string(::getpid()) + ".4.tmp";
    for (const char* name : {"a.save.999999999.1.tmp", "a.save.tmp", "notes.tmp", "a.save"})
        put_bytes(dir / name, "x");
    put_bytes(dir / own, "x");
    remove_stale_temporaries(dir);
    EXPECT_FALSE(fs::exists(dir / "a.save.999999999.1.tmp"));  // no such process
    EXPECT_FALSE(fs::exists(dir / "a.save.tmp"));              // an older build's name
    EXPECT_TRUE(fs::exists(dir / own));                        // a writer still running
    EXPECT_TRUE(fs::exists(dir / "notes.tmp"));                // not the game's
    EXPECT_TRUE(fs::exists(dir / "a.save"));
}

TEST(TypedFile, DataFolderComesFromTheEnvironmentAndEmptyMeansUnset) {
    // "inner" is left unmade on purpose: user_data_dir() has to create it, which the last check
    // confirms.
    const auto dir = temp_dir("datadir") / "inner";
    ::unsetenv("DOORWATCH_DATA_DIR");
    const fs::path unset = user_data_dir();
    ::setenv("DOORWATCH_DATA_DIR", "", 1);
    EXPECT_FALSE(environment_setting("DOORWATCH_DATA_DIR"));
    EXPECT_EQ(user_data_dir(), unset);
    ::setenv("DOORWATCH_DATA_DIR", dir.c_str(), 1);
    EXPECT_EQ(user_data_dir(), dir);
    EXPECT_TRUE(fs::is_directory(dir));
    ::unsetenv("DOORWATCH_DATA_DIR");
}

TEST(TypedFile, AFolderThatCannotBeMadeIsReportedOnce) {
    // A plain file stands where a parent folder would have to be, so creating "data" below it
    // fails even for the superuser.
    const fs::path blocker = temp_dir("blocked") / "file";
    put_bytes(blocker, "x");
    ::setenv("DOORWATCH_DATA_DIR", (blocker / "data").c_str(), 1);
    LogCapture log;
    user_data_dir();
    // The second call fails the same way but must add no line, so the report has to be remembered
    // between calls.
    user_data_dir();
    ::unsetenv("DOORWATCH_DATA_DIR");
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find((blocker / "data").string()), std::string::npos) << log.lines[0];
}
