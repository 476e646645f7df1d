#pragma once
// One game, export or import at a time on a data folder: two processes writing the same
// save would each overwrite what the other earned. The lock is on a file in the folder,
// beside the save it guards; the system drops it when the process ends, however it ends.
#include <filesystem>
#include <stdexcept>

namespace engine {

class FolderInUse : public std::runtime_error {
  public:
    explicit FolderInUse(const std::filesystem::path& folder);
};

// The lock file is something else (a directory, a link, a FIFO) or cannot be opened: with
// no lock, a second game on the folder would go unnoticed.
class FolderLockRefused : public std::runtime_error {
  public:
    FolderLockRefused(const std::filesystem::path& file, const std::string& why);
};

class FolderLock {
  public:
    static constexpr const char* FileName = "dragonshaft.lock";

    // Makes the folder when it is missing. Throws FolderInUse while another holder has the
    // folder, in this process or another, and FolderLockRefused when the lock cannot be
    // taken. Only a read-only file system or one without locks goes on without the lock,
    // with a warning in the log: nobody else can write such a folder anyway, or nothing
    // could tell.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

  private:
    int fd_ = -1;
};

}  // namespace engine
