#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/storage/TypedFile.hpp"

using namespace engine;

namespace {

std::filesystem::path temp_file(const char* name) {
    auto dir = std::filesystem::temp_directory_path() / ("doorwatch-storage-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    return dir / name;
}

}  // namespace

TEST(TypedFile, ValuesRoundTripWithTheirTypes) {
    const auto path = temp_file("round.save");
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
    EXPECT_FALSE(std::filesystem::exists(path.string() + ".tmp"));
}

TEST(TypedFile, DamagedFilesGiveWhatCameBeforeTheDamage) {
    const auto path = temp_file("damaged.save");
    ASSERT_TRUE(write_typed_file(path, {int64_t{1}, 2.5, true}));
    const auto full = std::filesystem::file_size(path);
    struct Case {
        const char* what;
        std::string bytes;
        size_t expect_values;
    };
    std::string good;
    {
        std::ifstream in(path, std::ios::binary);
        good.assign(std::istreambuf_iterator<char>(in), {});
    }
    ASSERT_EQ(good.size(), full);
    const Case cases[] = {
        {"empty", "", 0},
        {"cut inside the real", good.substr(0, 9 + 4), 1},
        {"cut inside the boolean", good.substr(0, 18 + 1), 2},
        {"garbage after two values", good.substr(0, 18) + "\x7f\x01\x02", 2},
        {"pure garbage", "not a save file at all", 0},
        {"bad boolean byte", good.substr(0, 18) + std::string("\x03\x05", 2), 2},
    };
    for (const Case& c : cases) {
        {
            std::ofstream out(path, std::ios::binary | std::ios::trunc);
            out << c.bytes;
        }
        const ReadResult r = read_typed_file(path);
        EXPECT_TRUE(r.found) << c.what;
        EXPECT_EQ(r.values.size(), c.expect_values) << c.what;
        EXPECT_EQ(r.complete, c.bytes.empty()) << c.what;
    }
    std::filesystem::remove(path);
    const ReadResult missing = read_typed_file(path);
    EXPECT_FALSE(missing.found);
    EXPECT_TRUE(missing.values.empty());
}

TEST(TypedFile, AFailedWriteKeepsTheOldFile) {
    const auto path = temp_file("keep.save");
    ASSERT_TRUE(write_typed_file(path, {int64_t{42}}));
    // A folder where the temporary file should go makes the write fail.
    std::filesystem::create_directories(path.string() + ".tmp");
    EXPECT_FALSE(write_typed_file(path, {int64_t{7}}));
    std::filesystem::remove_all(path.string() + ".tmp");
    const ReadResult r = read_typed_file(path);
    ASSERT_EQ(r.values.size(), 1u);
    EXPECT_EQ(*as_int(r, 0), 42);
}

TEST(TypedFile, DataFolderComesFromTheEnvironmentFirst) {
    const auto dir = temp_file("datadir");
    ::setenv("DOORWATCH_DATA_DIR", dir.c_str(), 1);
    EXPECT_EQ(user_data_dir(), dir);
    EXPECT_TRUE(std::filesystem::is_directory(dir));
    ::unsetenv("DOORWATCH_DATA_DIR");
}
