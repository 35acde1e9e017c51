#include "engine/storage/TypedFile.hpp"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <system_error>

#include "engine/core/Log.hpp"

namespace engine {
namespace {

// On-disk tags. Integers and reals take eight little-endian bytes, booleans one byte (0 or 1).
constexpr uint8_t TAG_INT = 1;
constexpr uint8_t TAG_REAL = 2;
constexpr uint8_t TAG_BOOL = 3;

void put_u64(std::string& out, uint64_t v) {
    for (int i = 0; i < 8; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}

uint64_t get_u64(const std::string& in, size_t at) {
    uint64_t v = 0;
    for (int i = 0; i < 8; ++i) v |= static_cast<uint64_t>(static_cast<uint8_t>(in[at + i])) << (8 * i);
    return v;
}

std::filesystem::path& platform_dir() {
    static std::filesystem::path dir;
    return dir;
}

}  // namespace

ReadResult read_typed_file(const std::filesystem::path& path) {
    ReadResult result;
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        result.problem = "missing";
        return result;
    }
    result.found = true;
    const std::string data((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    size_t at = 0;
    while (at < data.size()) {
        const uint8_t tag = static_cast<uint8_t>(data[at]);
        if (tag == TAG_INT || tag == TAG_REAL) {
            if (at + 9 > data.size()) {
                result.problem = "cut short at byte " + std::to_string(at);
                return result;
            }
            const uint64_t bits = get_u64(data, at + 1);
            if (tag == TAG_INT) {
                result.values.emplace_back(static_cast<int64_t>(bits));
            } else {
                double d;
                std::memcpy(&d, &bits, sizeof d);
                result.values.emplace_back(d);
            }
            at += 9;
        } else if (tag == TAG_BOOL) {
            if (at + 2 > data.size()) {
                result.problem = "cut short at byte " + std::to_string(at);
                return result;
            }
            const uint8_t b = static_cast<uint8_t>(data[at + 1]);
            if (b > 1) {
                result.problem = "bad boolean at byte " + std::to_string(at);
                return result;
            }
            result.values.emplace_back(b == 1);
            at += 2;
        } else {
            result.problem = "unknown tag at byte " + std::to_string(at);
            return result;
        }
    }
    result.complete = true;
    return result;
}

bool write_typed_file(const std::filesystem::path& path, const std::vector<TypedValue>& values) {
    std::string data;
    for (const TypedValue& v : values) {
        if (const auto* i = std::get_if<int64_t>(&v)) {
            data.push_back(static_cast<char>(TAG_INT));
            put_u64(data, static_cast<uint64_t>(*i));
        } else if (const auto* d = std::get_if<double>(&v)) {
            uint64_t bits;
            std::memcpy(&bits, d, sizeof bits);
            data.push_back(static_cast<char>(TAG_REAL));
            put_u64(data, bits);
        } else {
            data.push_back(static_cast<char>(TAG_BOOL));
            data.push_back(std::get<bool>(v) ? 1 : 0);
        }
    }
    const std::filesystem::path tmp = path.string() + ".tmp";
    {
        FILE* f = std::fopen(tmp.c_str(), "wb");
        if (!f) {
            log_error("could not write " + path.string() + ": cannot create temporary file");
            return false;
        }
        const bool ok = std::fwrite(data.data(), 1, data.size(), f) == data.size() && std::fflush(f) == 0;
        const bool closed = std::fclose(f) == 0;
        if (!ok || !closed) {
            std::error_code ec;
            std::filesystem::remove(tmp, ec);
            log_error("could not write " + path.string() + ": write failed");
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(tmp, path, ec);
    if (ec) {
        std::filesystem::remove(tmp, ec);
        log_error("could not write " + path.string() + ": " + ec.message());
        return false;
    }
    return true;
}

void set_platform_data_dir(const std::filesystem::path& dir) { platform_dir() = dir; }

std::filesystem::path user_data_dir() {
    std::filesystem::path dir;
    if (const char* env = std::getenv("DOORWATCH_DATA_DIR"); env && *env) {
        dir = env;
    } else if (!platform_dir().empty()) {
        dir = platform_dir();
    } else {
        const char* home = std::getenv("HOME");
        dir = std::filesystem::path(home ? home : ".") / ".local/share/doorwatch";
    }
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    return dir;
}

}  // namespace engine
