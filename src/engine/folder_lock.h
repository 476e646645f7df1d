#pragma once
// One game, export or import at a time on a data folder: two processes writing the same
// save would each overwrite what the other earned. The lock is on a file in the folder;
// the system drops it when the process ends, however it ends.
#include <filesystem>
#include <stdexcept>

namespace engine {

class FolderInUse : public std::runtime_error {
  public:
    explicit FolderInUse(const std::filesystem::path& folder);
};

class FolderLock {
  public:
    static constexpr const char* FileName = "dragonshaft.lock";

    // Throws FolderInUse while another holder has the folder, in this process or another.
    // Where no lock can be taken at all (a read-only folder, a file system without locks)
    // nothing is refused: the writes that follow tell what is wrong.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

  private:
    int fd_ = -1;
};

}  // namespace engine
