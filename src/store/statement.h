#pragma once
// One prepared statement. Values only ever reach SQL through Bind; errors become
// StoreError naming the table and the operation the statement serves.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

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

    // True while a row is available; false once the statement is done.
    bool Step();
    // Runs a statement that returns no rows.
    void Run();

    int ColumnCount() const;
    std::string_view ColumnName(int index) const;
    std::int32_t ColumnInt(int index) const;
    double ColumnDouble(int index) const;
    std::optional<std::string> ColumnText(int index) const;  // NULL reads as absent

  private:
    [[noreturn]] void Fail(const std::string& what) const;
    void Check(int code);

    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
    std::string table_;
    std::string operation_;
};
