/*
 * Keeps one process-wide application record, works out the per-user base folders, and reads and
 * replaces files. The path getters all go through Info(), which fills the record with build
 * defaults if Configure has not run yet. Writes go through WriteAllBytes, which fills a temporary
 * file and renames it over the target. Failed system calls become exceptions carrying the errno,
 * while a missing file is an empty result for the readers.
 */
#include "engine/application.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>

#include "build_info.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// A local static is built on first call, so other static objects may ask for it during their own
// construction.
std::optional<ApplicationInfo>& Configured() {
    static std::optional<ApplicationInfo> info;
    return info;
}

// Reads errno, so call it before anything else can overwrite the failed call's value.
[[noreturn]] void ThrowErrno(const std::string& what, const fs::path& path) {
    throw std::system_error(errno, std::generic_category(), what + " " + path.string());
}

// Writes everything or throws; a short write on a full disk must not pass as success.
void WriteFully(int fd, const std::uint8_t* data, std::size_t size, const fs::path& path) {
    // write may take only part: of 10 bytes it may accept 4, and the next round offers the
    // remaining 6.
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            ThrowErrno("cannot write", path);
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
}

// A rename changes the folder, not the file, so the folder needs its own flush for the new name to
// survive a power cut. A bare file name has an empty parent, which means the current folder.
void SyncFolder(const fs::path& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;  // best effort: the rename itself already happened
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

void Application::Configure(ApplicationInfo info) {
    // A folder that cannot be made is told by the first write there (files::CheckWritable).
    std::error_code ignored;
    fs::create_directories(info.dataPath, ignored);
    Configured() = std::move(info);
}

const ApplicationInfo& Application::Info() {
    auto& info = Configured();
    if (!info) info = ApplicationInfo{BuildVersion(), BuildIdentifier(), DefaultDataPath(), {}};
    return *info;
}

const fs::path& Application::ConfigPath() { return Info().configPath.empty() ? DataPath() : Info().configPath; }
const fs::path& Application::StatePath() { return Info().statePath.empty() ? DataPath() : Info().statePath; }

fs::path Application::XdgFolder(XdgBase base) {
    struct Place {
        const char* variable;
        const char* underHome;
    };
    // Indexed by the enum's value, so the rows must stay in the order of XdgBase.
    static constexpr Place places[] = {{"XDG_DATA_HOME", ".local/share"},
                                       {"XDG_CONFIG_HOME", ".config"},
                                       {"XDG_STATE_HOME", ".local/state"},
                                       {"XDG_CACHE_HOME", ".cache"}};
    const Place& place = places[static_cast<int>(base)];
    // A relative path is no base folder: the game would follow the current folder.
    if (const char* xdg = std::getenv(place.variable); xdg && *xdg == '/') return fs::path(xdg) / "dragonshaft";
    const char* home = std::getenv("HOME");
    // With HOME unset or empty the data folder becomes ./.local/share/dragonshaft.
    return fs::path(home && *home ? home : ".") / place.underHome / "dragonshaft";
}

std::string Application::BuildVersion() { return DS_BUILD_VERSION; }
std::string Application::BuildIdentifier() { return DS_BUILD_IDENTIFIER; }
std::string Application::BuildCommit() { return DS_BUILD_COMMIT; }
std::string Application::VersionText() { return "dragonshaft " + BuildVersion() + " (commit " + BuildCommit() + ")"; }

namespace files {

std::optional<std::vector<std::uint8_t>> ReadPackaged(const std::string& name) {
    return ReadAll(Application::PackagedPath() / name);
}

// Any failure to open gives an empty result, not just a missing file; ReadRegular tells the two
// apart.
std::optional<std::vector<std::uint8_t>> ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) throw std::runtime_error("cannot read " + path.string());
    return bytes;
}

std::optional<std::vector<std::uint8_t>> ReadRegular(const fs::path& path, std::size_t limit) {
    // Non-blocking, so that opening a FIFO with no writer returns at once.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        if (errno == ENOENT) return std::nullopt;
        ThrowErrno("cannot open", path);
    }
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat info {};
    // Asks the open descriptor, not the path, so the file checked is the one read even if the path
    // is replaced meanwhile.
    if (::fstat(fd, &info) != 0) ThrowErrno("cannot read", path);
    if (!S_ISREG(info.st_mode)) throw std::runtime_error(path.string() + " is not a regular file");
    const auto tooLarge = [&] {
        return std::runtime_error(path.string() + " is larger than " + std::to_string(limit >> 20) + " MB");
    };
    // Refused before the buffer is allocated, so a huge file costs no memory.
    if (static_cast<std::uintmax_t>(info.st_size) > limit) throw tooLarge();
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(info.st_size));
    std::size_t size = 0;
    // The size from fstat is only a first guess; reading goes on until read returns 0. A 1000-byte
    // file under a 1 MB limit gets its buffer raised to 65536, reads 1000, then 0, and is trimmed
    // back to 1000.
    for (;;) {
        // One byte beyond the limit shows a file that grew meanwhile.
        if (bytes.size() - size < 4096) bytes.resize(std::min(limit + 1, std::max(bytes.size() * 2, size + 65536)));
        // Full here means limit + 1 bytes were read. Without this check read would be asked for 0
        // bytes, return 0, and pass a cut-off file as complete.
        if (size == bytes.size()) throw tooLarge();
        const ssize_t n = ::read(fd, bytes.data() + size, bytes.size() - size);
        if (n < 0) {
            if (errno == EINTR) continue;
            ThrowErrno("cannot read", path);
        }
        if (n == 0) break;
        size += static_cast<std::size_t>(n);
    }
    bytes.resize(size);
    return bytes;
}

// Looks at the path itself without following a symbolic link, because a rename would replace the
// link and not its target. A missing file is fine.
void CheckReplaceable(const fs::path& path) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) {
        if (errno == ENOENT) return;
        ThrowErrno("cannot look at", path);
    }
    if (!S_ISREG(info.st_mode)) throw std::runtime_error(path.string() + " is not a regular file; it is left alone");
}

bool Exists(const fs::path& path) {
    std::error_code ec;
    return fs::exists(path, ec);
}

void Delete(const fs::path& path) {
    std::error_code ec;
    // Removing a file that does not exist sets no error, so deleting twice is harmless.
    fs::remove(path, ec);
    if (ec) throw std::system_error(ec, "cannot delete " + path.string());
}

void WriteAllBytes(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    // The temporary file lies beside the target because a rename cannot cross file systems.
    // Readers of the target see the old content or the new, never a half-written mix.
    fs::path temp = path;
    temp += ".tmp";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) ThrowErrno("cannot create", temp);
    try {
        WriteFully(fd, bytes.data(), bytes.size(), temp);
        // Flushed before the rename; otherwise a crash could leave the target's name on content
        // that never reached the disk.
        if (::fsync(fd) != 0) ThrowErrno("cannot flush", temp);
    } catch (...) {
        ::close(fd);
        ::unlink(temp.c_str());
        throw;
    }
    if (::close(fd) != 0) {
        ::unlink(temp.c_str());
        ThrowErrno("cannot close", temp);
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        // unlink may change errno, and the error to report is the rename's.
        const int saved = errno;
        ::unlink(temp.c_str());
        errno = saved;
        ThrowErrno("cannot replace", path);
    }
    SyncFolder(path.parent_path());
}

// Rehearses a whole save with a small probe file, so a full disk or missing permission shows up
// here.
void CheckWritable(const fs::path& folder) {
    try {
        fs::create_directories(folder);
        const fs::path probe = folder / ".write-check";
        WriteAllBytes(probe, {'o', 'k', '\n'});
        if (::unlink(probe.c_str()) != 0) ThrowErrno("cannot remove", probe);
    } catch (const std::system_error& e) {
        throw std::system_error(e.code(), "the data folder " + folder.string() + " cannot be written");
    }
}

void WriteAllText(const fs::path& path, const std::string& text) {
    WriteAllBytes(path, std::vector<std::uint8_t>(text.begin(), text.end()));
}

}  // namespace files
}  // namespace engine
