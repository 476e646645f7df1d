#pragma once
// One database file in the private data folder, copied from the application package when
// it is missing or when a replacement is requested, then opened.
#include <filesystem>
#include <memory>
#include <string>

#include "store/connection.h"

class DataService {
  public:
    // Copies the packaged file when needed (see CopyFromPackage), then opens the file.
    // Throws StoreError naming the file when the packaged file is missing or broken; the
    // stored file is then left as it was. With `copyAgainWhenDamaged` (a catalogue copy,
    // which holds nothing of the player's) a stored file that fails its check is replaced
    // from the package.
    DataService(const std::string& DatabaseName, bool replaceDBFile, bool copyAgainWhenDamaged = false);

    const std::shared_ptr<Connection>& connection() const { return _connection; }

    std::filesystem::path filepath;
    std::filesystem::path dbPath;

    // Replaces `target` with the packaged file `name` only after checking that the package
    // holds a SQLite database with every table of the game; the replacement is atomic.
    static void CopyFromPackage(const std::string& name, const std::filesystem::path& target);

  private:
    std::shared_ptr<Connection> _connection;
};
