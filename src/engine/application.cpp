/*
 * Holds the application's facts in one process-wide record and does its file access. Configure
 * fills the record, and Info builds a default one on first use when none is set. Files are read
 * whole and written through a temporary file that is flushed and then renamed over the target, so
 * a failure before the rename leaves the old contents in place.
 */
#include "engine/application.h"

#include <fcntl.h>
#include <unistd.h>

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

// The optional lets Info tell a record not yet set from a configured one.
std::optional<ApplicationInfo>& Configured() {
    static std::optional<ApplicationInfo> info;
    return info;
}

[[noreturn]] void ThrowErrno(const std::string& what, const fs::path& path) {
    throw std::system_error(errno, std::generic_category(), what + " " + path.string());
}

// Writes everything or throws; a short write on a full disk must not pass as success.
void WriteFully(int fd, const std::uint8_t* data, std::size_t size, const fs::path& path) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            // A signal stopped the call before any byte was written, so the same range is tried
            // again.
            if (errno == EINTR) continue;
            ThrowErrno("cannot write", path);
        }
        // One call may take fewer bytes than asked: if 60 of 100 are accepted, the next round
        // sends the last 40.
        data += n;
        size -= static_cast<std::size_t>(n);
    }
}

// Flushing the file covers its contents only; the folder is flushed too so that the new name can
// survive a power loss.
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
    // The default record has an empty packaged path, so packaged names then resolve against the
    // working directory.
    if (!info) info = ApplicationInfo{BuildVersion(), BuildIdentifier(), DefaultDataPath(), {}};
    return *info;
}

fs::path Application::DefaultDataPath() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return fs::path(xdg) / "dragonshaft";
    const char* home = std::getenv("HOME");
    return fs::path(home && *home ? home : ".") / ".local" / "share" / "dragonshaft";
}

std::string Application::BuildVersion() { return DS_BUILD_VERSION; }
std::string Application::BuildIdentifier() { return DS_BUILD_IDENTIFIER; }

namespace files {

std::optional<std::vector<std::uint8_t>> ReadPackaged(const std::string& name) {
    return ReadAll(Application::PackagedPath() / name);
}

std::optional<std::vector<std::uint8_t>> ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened, for whatever reason, gives nullopt; a read error after opening
    // throws.
    if (!in) return std::nullopt;
    std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) throw std::runtime_error("cannot read " + path.string());
    return bytes;
}

bool Exists(const fs::path& path) {
    std::error_code ec;
    return fs::exists(path, ec);
}

void Delete(const fs::path& path) {
    std::error_code ec;
    // A missing file is no error here, so deleting it twice succeeds.
    fs::remove(path, ec);
    if (ec) throw std::system_error(ec, "cannot delete " + path.string());
}

void WriteAllBytes(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    fs::path temp = path;
    temp += ".tmp";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) ThrowErrno("cannot create", temp);
    try {
        WriteFully(fd, bytes.data(), bytes.size(), temp);
        // The data must reach the disk before the rename, or a crash could leave the final name on
        // an incomplete file.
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
        // The unlink may overwrite errno, so the cause of the failed rename is kept for the
        // exception.
        const int saved = errno;
        ::unlink(temp.c_str());
        errno = saved;
        ThrowErrno("cannot replace", path);
    }
    SyncFolder(path.parent_path());
}

void CheckWritable(const fs::path& folder) {
    try {
        fs::create_directories(folder);
        const fs::path probe = folder / ".write-check";
        // A real write goes through the same steps as a save, so a full disk shows up here as well
        // as missing permission.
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
