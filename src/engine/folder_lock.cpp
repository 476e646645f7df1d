/*
 * Holds an exclusive flock on a file in the data folder for the object's lifetime. The constructor
 * opens the file, checks its type, then locks it; a failed step throws or, in the tolerated cases,
 * logs a warning and leaves fd_ at -1. The destructor closes the descriptor, which drops the lock,
 * and the file itself stays.
 */
#include "engine/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include "engine/log.h"

namespace engine {

namespace {

// Never through a link, and without waiting for a FIFO's other end.
constexpr int kFlags = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;

bool Lockless(int error) { return error == ENOLCK || error == EOPNOTSUPP || error == ENOSYS; }

void Warn(const std::filesystem::path& file, int error) {
    Debug::LogError("the lock file " + file.string() + " cannot be taken (" + std::strerror(error) +
                    "); a second game on this folder would not be noticed");
}

}  // namespace

FolderInUse::FolderInUse(const std::filesystem::path& folder)
    : std::runtime_error("another Dragonshaft is using the data folder " + folder.string() + "; close it first") {}

FolderLockRefused::FolderLockRefused(const std::filesystem::path& file, const std::string& why)
    : std::runtime_error("the lock file " + file.string() + " cannot be taken: " + why +
                         "; remove or replace it to use the folder") {}

FolderLock::FolderLock(const std::filesystem::path& folder) {
    std::error_code ignored;  // a folder that cannot be made shows in the open below
    std::filesystem::create_directories(folder, ignored);
    const std::filesystem::path file = folder / FileName;
    fd_ = ::open(file.c_str(), O_RDWR | O_CREAT | kFlags, 0644);
    int error = errno;
    if (fd_ < 0 && (error == EROFS || error == EACCES)) {
        // A lock file that exists can be locked through a descriptor for reading.
        fd_ = ::open(file.c_str(), O_RDONLY | kFlags);
        // On a read-only file system with no lock file there is nothing to lock. After EACCES the
        // same absence is refused below.
        if (fd_ < 0 && errno == ENOENT && error == EROFS) {
            Warn(file, error);
            return;
        }
        if (fd_ < 0) error = errno;
    }
    if (fd_ < 0) throw FolderLockRefused(file, std::strerror(error));
    struct stat info {};
    // Asks the descriptor, not the path, so the answer concerns the very file to be locked. A
    // throwing constructor runs no destructor, hence the close by hand.
    if (::fstat(fd_, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd_);
        fd_ = -1;
        throw FolderLockRefused(file, "it is not a regular file");
    }
    // The lock belongs to this open of the file, so a second FolderLock in the same process
    // conflicts too.
    if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) return;
    // Saved first, since close may change errno.
    error = errno;
    ::close(fd_);
    fd_ = -1;
    if (error == EWOULDBLOCK) throw FolderInUse(folder);
    if (Lockless(error)) {
        Warn(file, error);
        return;
    }
    throw FolderLockRefused(file, std::strerror(error));
}

FolderLock::~FolderLock() {
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace engine
