/*
 * Holds an exclusive, non-blocking flock on a file in the folder for the object's lifetime;
 * closing the descriptor releases it.
 */
#include "engine/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace engine {

FolderInUse::FolderInUse(const std::filesystem::path& folder)
    : std::runtime_error("another Dragonshaft is using the data folder " + folder.string() + "; close it first") {}

FolderLock::FolderLock(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / FileName;
    fd_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd_ < 0) return;
    if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) return;
    // Saved first because close may overwrite errno, and only EWOULDBLOCK means that another
    // holder has the lock.
    const int error = errno;
    ::close(fd_);
    fd_ = -1;
    if (error == EWOULDBLOCK) throw FolderInUse(folder);
}

FolderLock::~FolderLock() {
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace engine
