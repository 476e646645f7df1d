#pragma once
// A data folder of its own for one run, gone with it unless kept.
#include <filesystem>
#include <string>

class ScratchFolder {
  public:
    // Under the cache folder (the temporary folder when it cannot be made), named by
    // `purpose`, the process and a count.
    explicit ScratchFolder(const std::string& purpose);
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    // Left in place when this goes, for someone to look into.
    void Keep() { kept_ = true; }

  private:
    std::filesystem::path path_;
    bool kept_ = false;
};
