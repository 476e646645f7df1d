/*
 * Opens a SQLite file for reading, runs queries on it and hands back complete result sets as text.
 * The constructor sends its probe through the same query routine callers use, so a failed open and
 * a file that is no database both end in the stored error. Later failures go to the caller's
 * string instead.
 */
#include "store/validation/read_only_database.h"

ReadOnlyDatabase::ReadOnlyDatabase(const std::filesystem::path& path) {
    if (sqlite3_open_v2(path.string().c_str(), &db_, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        error_ = db_ ? sqlite3_errmsg(db_) : "out of memory";
        return;
    }
    // Opening succeeds on any file; the first read tells whether it is a database at all.
    std::string failure;
    Query("SELECT count(*) FROM sqlite_master", {}, failure);
    if (!failure.empty()) error_ = failure;
}

ReadOnlyDatabase::~ReadOnlyDatabase() { sqlite3_close(db_); }

std::vector<ReadOnlyDatabase::Row> ReadOnlyDatabase::Query(const std::string& sql,
                                                           const std::vector<std::string>& params,
                                                           std::string& failure) const {
    std::vector<Row> rows;
    failure.clear();
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK) {
        failure = sqlite3_errmsg(db_);
        return rows;
    }
    // SQLite numbers placeholders from 1, so params[0] is bound at index 1.
    for (std::size_t i = 0; i < params.size(); ++i)
        sqlite3_bind_text(stmt, static_cast<int>(i + 1), params[i].c_str(), static_cast<int>(params[i].size()),
                          SQLITE_TRANSIENT);
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        Row row;
        for (int c = 0; c < sqlite3_column_count(stmt); ++c) {
            const unsigned char* text = sqlite3_column_text(stmt, c);
            if (text) {
                row.emplace_back(reinterpret_cast<const char*>(text));
            } else {
                row.emplace_back(std::nullopt);
            }
        }
        rows.push_back(std::move(row));
    }
    // Rows read before an error are still returned, so callers must test failure, not the row
    // count. The message is fetched before finalizing the statement.
    if (rc != SQLITE_DONE) failure = sqlite3_errmsg(db_);
    sqlite3_finalize(stmt);
    return rows;
}
