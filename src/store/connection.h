#pragma once
// An open SQLite database file. Owns the handle; closing is explicit (the quit save closes
// the connections in a fixed order) and also happens on destruction.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

struct sqlite3;

class Connection {
  public:
    // Opens read-write, creating the file when missing. Throws StoreError naming the file.
    explicit Connection(const std::filesystem::path& file);
    // A read-only database held in memory, for checking a file's bytes before they are
    // written anywhere. `label` names it in errors.
    Connection(const std::string& label, const std::vector<std::uint8_t>& image);
    // An existing file opened to be looked at, perhaps damaged: never created, and its
    // write-ahead log is never folded into the file on close.
    static std::unique_ptr<Connection> Inspect(const std::filesystem::path& file);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    void Close();
    bool IsOpen() const { return handle_ != nullptr; }
    const std::filesystem::path& File() const { return file_; }

    // The handle for a statement; throws StoreError naming table and operation when closed.
    sqlite3* Handle(const std::string& table, const std::string& operation) const;
    std::int64_t LastInsertRowId() const;

    // A consistent image of the whole database, taken with SQLite's online backup (so
    // committed changes still in the write-ahead log are included), in rollback-journal
    // form so that it opens from memory.
    std::vector<std::uint8_t> Image() const;

  private:
    Connection(const std::filesystem::path& file, int flags);
    std::filesystem::path file_;
    sqlite3* handle_ = nullptr;
};
