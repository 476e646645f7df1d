#pragma once
// One prepared statement, borrowed from its connection's cache for the statement's life
// (statement_cache.h). Values only ever reach SQL through Bind; errors become StoreError
// naming the table and the operation the statement serves.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "store/statement_cache.h"

struct sqlite3;
struct sqlite3_stmt;
class Connection;

class Statement {
  public:
    Statement(const Connection& connection, const std::string& sql, std::string table, std::string operation);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // Parameters count from 1, as in SQLite.
    void Bind(int index, std::int32_t value);
    void Bind(int index, double value);
    void Bind(int index, const std::optional<std::string>& value);  // absent binds NULL
    // The same without a copy, for a value that stays alive until the statement has run.
    void BindKept(int index, const std::optional<std::string>& value);
    void BindKept(int index, const std::optional<std::string>&& value) = delete;  // a temporary would not

    // True while a row is available; false once the statement is done.
    bool Step();
    // Runs a statement that returns no rows.
    void Run();

    int ColumnCount() const;
    std::string_view ColumnName(int index) const;
    std::int32_t ColumnInt(int index) const;
    double ColumnDouble(int index) const;
    std::optional<std::string> ColumnText(int index) const;  // NULL reads as absent
    int ColumnType(int index) const;                         // SQLITE_INTEGER, SQLITE_TEXT, ...
    std::int64_t ColumnInt64(int index) const;

  private:
    [[noreturn]] void Fail(const std::string& what) const;
    void Check(int code);

    const Connection& connection_;
    sqlite3* db_;
    std::shared_ptr<StatementCache> cache_;
    StatementCache::Lease lease_;
    sqlite3_stmt* stmt_ = nullptr;
    bool running_ = false;  // stepped since it was lent
    std::string table_;
    std::string operation_;
};
