#include "engine/storage/TypedFile.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <set>
#include <system_error>

#include "engine/core/Environment.hpp"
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

uint64_t get_u64(std::string_view in, size_t at) {
    uint64_t v = 0;
    for (int i = 0; i < 8; ++i) v |= static_cast<uint64_t>(static_cast<uint8_t>(in[at + i])) << (8 * i);
    return v;
}

std::filesystem::path& platform_dir() {
    static std::filesystem::path dir;
    return dir;
}

std::string system_error_text(int error) { return std::error_code(error, std::generic_category()).message(); }

// A file descriptor that closes itself.
class Fd {
public:
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd() {
        if (fd_ >= 0) ::close(fd_);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }
    // Closes now and reports the error a late write would show here.
    int close_now() {
        const int rc = ::close(fd_);
        fd_ = -1;
        return rc;
    }

private:
    int fd_;
};

const char* kind_of(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a pipe";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISSOCK(mode)) return "a socket";
    return "not a regular file";
}

// Reads at most `limit` + 1 bytes, so a file that grew past the limit after the size check is
// still caught. Returns the error number of a failed read, or 0.
int read_bounded(int fd, size_t limit, std::string& out) {
    char buffer[1024];
    while (out.size() <= limit) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        if (n == 0) break;
        out.append(buffer, static_cast<size_t>(n));
    }
    return 0;
}

// Opens a save for reading: a regular file only, never a folder, pipe or device (opening a pipe
// would wait for a writer, reading a device might never end). Fills `problem` when it refuses.
std::optional<std::string> read_save_bytes(const std::filesystem::path& path, ReadResult& result) {
    Fd fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (fd.get() < 0) {
        const int error = errno;
        // A missing file, or a data folder that does not exist: the file's defaults, no message.
        if (error == ENOENT || error == ENOTDIR) return std::nullopt;
        result.found = true;
        result.problem = "cannot be opened (" + system_error_text(error) + ")";
        return std::nullopt;
    }
    result.found = true;
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0) {
        result.problem = "cannot be examined (" + system_error_text(errno) + ")";
        return std::nullopt;
    }
    if (!S_ISREG(info.st_mode)) {
        result.problem = std::string("is ") + kind_of(info.st_mode) + ", not a file";
        return std::nullopt;
    }
    const std::string too_big = "is larger than any save (over " + std::to_string(MAX_SAVE_BYTES) + " bytes)";
    if (static_cast<uintmax_t>(info.st_size) > MAX_SAVE_BYTES) {
        result.problem = too_big;
        return std::nullopt;
    }
    std::string data;
    if (const int error = read_bounded(fd.get(), MAX_SAVE_BYTES, data); error != 0) {
        result.problem = "cannot be read (" + system_error_text(error) + ")";
        return std::nullopt;
    }
    if (data.size() > MAX_SAVE_BYTES) {
        result.problem = too_big;
        return std::nullopt;
    }
    return data;
}

std::atomic<unsigned> write_serial{0};

// <file>.<process id>.<serial>.tmp: no two writers, in this process or another, share a name.
std::filesystem::path temporary_path(const std::filesystem::path& path) {
    return path.string() + "." + std::to_string(::getpid()) + "." + std::to_string(++write_serial) +
           TEMPORARY_SUFFIX;
}

// Whether a temporary file's name says that a process still running may be writing it.
bool written_by_live_process(const std::string& name) {
    // name = <file>.<pid>.<serial>.tmp
    const std::string stem = name.substr(0, name.size() - std::strlen(TEMPORARY_SUFFIX));
    const size_t serial_dot = stem.rfind('.');
    if (serial_dot == std::string::npos || serial_dot == 0) return false;
    const size_t pid_dot = stem.rfind('.', serial_dot - 1);
    if (pid_dot == std::string::npos) return false;
    const std::string pid_text = stem.substr(pid_dot + 1, serial_dot - pid_dot - 1);
    if (pid_text.empty() || pid_text.find_first_not_of("0123456789") != std::string::npos) return false;
    const long pid = std::strtol(pid_text.c_str(), nullptr, 10);
    if (pid <= 0 || pid == ::getpid()) return pid == ::getpid();
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

bool is_save_temporary(const std::string& name) {
    const size_t suffix = std::strlen(TEMPORARY_SUFFIX);
    if (name.size() <= suffix || name.compare(name.size() - suffix, suffix, TEMPORARY_SUFFIX) != 0)
        return false;
    // Only the game's own: <something>.save.tmp (older builds) or <something>.save.<pid>.<n>.tmp.
    return name.find(".save.") != std::string::npos;
}

}  // namespace

ReadResult read_typed_file(const std::filesystem::path& path) {
    ReadResult result;
    const std::optional<std::string> bytes = read_save_bytes(path, result);
    if (!bytes) {
        result.refused = result.found;
        return result;
    }
    parse_typed_values(*bytes, result);
    return result;
}

void parse_typed_values(std::string_view data, ReadResult& result) {
    result.values.clear();
    result.complete = false;
    size_t at = 0;
    while (at < data.size()) {
        const uint8_t tag = static_cast<uint8_t>(data[at]);
        if (tag == TAG_INT || tag == TAG_REAL) {
            if (at + 9 > data.size()) {
                result.problem = "cut short at byte " + std::to_string(at);
                return;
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
                return;
            }
            const uint8_t b = static_cast<uint8_t>(data[at + 1]);
            if (b > 1) {
                result.problem = "bad boolean at byte " + std::to_string(at);
                return;
            }
            result.values.emplace_back(b == 1);
            at += 2;
        } else {
            result.problem = "unknown tag at byte " + std::to_string(at);
            return;
        }
    }
    result.complete = true;
}

std::string encode_typed_values(const std::vector<TypedValue>& values) {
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
    return data;
}

bool write_typed_file(const std::filesystem::path& path, const std::vector<TypedValue>& values) {
    const std::string data = encode_typed_values(values);
    const std::filesystem::path tmp = temporary_path(path);
    // Every failure keeps the old file, removes the temporary one and names the system's error,
    // taken before the clean-up can overwrite it.
    const auto fail = [&](const char* step, int error) {
        ::unlink(tmp.c_str());
        log_error("could not write " + path.string() + ": " + step + " failed (" + system_error_text(error) +
                  ")");
        return false;
    };
    {
        Fd fd(::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0644));
        if (fd.get() < 0) {
            const int error = errno;
            log_error("could not write " + path.string() + ": creating " + tmp.filename().string() +
                      " failed (" + system_error_text(error) + ")");
            return false;
        }
        size_t done = 0;
        while (done < data.size()) {
            const ssize_t n = ::write(fd.get(), data.data() + done, data.size() - done);
            if (n < 0) {
                if (errno == EINTR) continue;
                return fail("writing", errno);
            }
            done += static_cast<size_t>(n);
        }
        // On the disk before the rename, so a power cut leaves the old file or the whole new one.
        if (::fsync(fd.get()) != 0) return fail("syncing", errno);
        if (fd.close_now() != 0) return fail("closing", errno);
    }
    if (::rename(tmp.c_str(), path.c_str()) != 0) return fail("renaming", errno);
    // The rename itself reaches the disk with the folder.
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    Fd dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() < 0 || ::fsync(dir.get()) != 0)
        log_error("wrote " + path.string() + " but could not sync its folder (" + system_error_text(errno) +
                  ")");
    return true;
}

void remove_stale_temporaries(const std::filesystem::path& dir) {
    std::error_code ec;
    std::filesystem::directory_iterator it(dir, ec), end;
    for (; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (!is_save_temporary(name) || written_by_live_process(name)) continue;
        std::error_code type_ec;
        if (!it->is_regular_file(type_ec)) continue;
        std::error_code remove_ec;
        std::filesystem::remove(it->path(), remove_ec);
    }
}

void set_platform_data_dir(const std::filesystem::path& dir) { platform_dir() = dir; }

std::filesystem::path user_data_dir() {
    std::filesystem::path dir;
    if (const auto env = environment_setting("DOORWATCH_DATA_DIR")) {
        dir = *env;
    } else if (!platform_dir().empty()) {
        dir = platform_dir();
    } else {
        const auto home = environment_setting("HOME");
        dir = std::filesystem::path(home ? *home : ".") / ".local/share/doorwatch";
    }
    // Made (and cleaned of an earlier crash's temporary files) the first time this run asks for it;
    // a folder that cannot be made is reported once, not at every save.
    static std::set<std::filesystem::path> prepared;
    if (prepared.insert(dir).second) {
        std::error_code ec;
        std::filesystem::create_directories(dir, ec);
        if (ec || !std::filesystem::is_directory(dir, ec))
            log_error("cannot make the data folder " + dir.string() + " (" +
                      (ec ? ec.message() : std::string("a file of that name is in the way")) +
                      "); settings and records will not be saved");
        else
            remove_stale_temporaries(dir);
    }
    return dir;
}

}  // namespace engine
