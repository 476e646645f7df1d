/*
 * Runs one SQL statement through a compiled handle leased from the connection's cache. A caller
 * binds the parameters, then steps and reads columns while Step returns true. Failures to prepare,
 * bind or step end in Fail, which throws, so callers see no SQLite result codes.
 */
#include "store/statement.h"

#include <sqlite3.h>

#include "store/connection.h"
#include "store/store_error.h"

// Members are initialised in the order the class declares them: Handle reads table and operation
// before they are moved into table_ and operation_, which must stay declared after db_.
Statement::Statement(const Connection& connection, const std::string& sql, std::string table, std::string operation)
    : connection_(connection),
      db_(connection.Handle(table, operation)),
      cache_(connection.Statements()),
      table_(std::move(table)),
      operation_(std::move(operation)) {
    std::string error;
    lease_ = cache_->Take(sql, error);
    if (!lease_.stmt) Fail(error);
    stmt_ = lease_.stmt;
}

Statement::~Statement() { cache_->Give(lease_); }

void Statement::Fail(const std::string& what) const {
    throw StoreError::For(table_, operation_, what, sqlite3_errcode(db_), sqlite3_system_errno(db_));
}

void Statement::Check(int code) {
    if (code != SQLITE_OK) Fail(sqlite3_errmsg(db_));
}

void Statement::Bind(int index, std::int32_t value) { Check(sqlite3_bind_int(stmt_, index, value)); }

void Statement::Bind(int index, double value) { Check(sqlite3_bind_double(stmt_, index, value)); }

void Statement::Bind(int index, const std::optional<std::string>& value) {
    if (!value) {
        Check(sqlite3_bind_null(stmt_, index));
        return;
    }
    // SQLITE_TRANSIENT makes SQLite copy the bytes, so the caller's string may go away before
    // Step.
    Check(sqlite3_bind_text(stmt_, index, value->data(), static_cast<int>(value->size()), SQLITE_TRANSIENT));
}

void Statement::BindKept(int index, const std::optional<std::string>& value) {
    if (!value) {
        Check(sqlite3_bind_null(stmt_, index));
        return;
    }
    Check(sqlite3_bind_text(stmt_, index, value->data(), static_cast<int>(value->size()), SQLITE_STATIC));
}

bool Statement::Step() {
    // BeforeRun is called once per run, not per row: reading two rows takes three Steps but one
    // BeforeRun.
    if (!running_) {
        running_ = true;
        connection_.BeforeRun(lease_.kind);
    }
    const int code = sqlite3_step(stmt_);
    if (code == SQLITE_ROW) return true;
    running_ = false;  // a further Step runs the statement again
    if (code == SQLITE_DONE) return false;
    Fail(sqlite3_errmsg(db_));
}

void Statement::Run() {
    while (Step()) {
    }
}

int Statement::ColumnCount() const { return sqlite3_column_count(stmt_); }

std::string_view Statement::ColumnName(int index) const {
    const char* name = sqlite3_column_name(stmt_, index);
    return name ? std::string_view(name) : std::string_view();
}

std::int32_t Statement::ColumnInt(int index) const { return sqlite3_column_int(stmt_, index); }

int Statement::ColumnType(int index) const { return sqlite3_column_type(stmt_, index); }

std::int64_t Statement::ColumnInt64(int index) const { return sqlite3_column_int64(stmt_, index); }

double Statement::ColumnDouble(int index) const { return sqlite3_column_double(stmt_, index); }

std::optional<std::string> Statement::ColumnText(int index) const {
    if (sqlite3_column_type(stmt_, index) == SQLITE_NULL) return std::nullopt;
    // The text is fetched before its byte count, because the fetch may convert the value: an
    // integer 42 becomes "42", two bytes. The explicit length keeps embedded zero bytes.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, index));
    return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(stmt_, index)));
}
