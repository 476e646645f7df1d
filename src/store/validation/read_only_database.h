#pragma once
// A read-only SQLite connection for checking packaged files: nothing it does can change
// the file, and a failed query is an answer to report, not an exception.
#include <sqlite3.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

class ReadOnlyDatabase {
  public:
    // One result row, every column as text (NULL as an absent value).
    using Row = std::vector<std::optional<std::string>>;

    // Opens `path`; `error` is set when the file cannot be opened or is no SQLite database.
    explicit ReadOnlyDatabase(const std::filesystem::path& path);
    ReadOnlyDatabase(const ReadOnlyDatabase&) = delete;
    ReadOnlyDatabase& operator=(const ReadOnlyDatabase&) = delete;
    ~ReadOnlyDatabase();

    const std::string& error() const { return error_; }

    // Runs `sql` with `params` bound in order (as text; SQLite compares them with integer
    // columns as numbers) and returns its rows, or sets `failure` to the database's error.
    std::vector<Row> Query(const std::string& sql, const std::vector<std::string>& params, std::string& failure) const;

  private:
    sqlite3* db_ = nullptr;
    std::string error_;
};
