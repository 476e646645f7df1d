#pragma once
// The prepared statements of one connection, kept for reuse: compiling a statement costs
// more than running a small one. A statement is lent to one user at a time; a second user
// of the same text while the first still holds it gets one of its own, kept as well.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

class StatementCache {
  public:
    // What the connection needs to know of a statement before it runs (connection.h).
    struct Kind {
        bool writes = false;     // changes the database
        int savepoints = 0;      // SAVEPOINT opens one (+1), RELEASE closes one (-1)
        bool savepoint = false;  // those and ROLLBACK TO: nests in any transaction
        bool topLevel = false;   // BEGIN, COMMIT, END, ROLLBACK: a transaction of its own
    };
    // A lent statement; Give returns it.
    struct Lease {
        sqlite3_stmt* stmt = nullptr;
        Kind kind;
        std::vector<sqlite3_stmt*>* pool = nullptr;
    };

    explicit StatementCache(sqlite3* db) : db_(db) {}
    ~StatementCache();
    StatementCache(const StatementCache&) = delete;
    StatementCache& operator=(const StatementCache&) = delete;

    // A ready statement for the text, compiled on first use. On failure the lease holds
    // no statement and `error` says why.
    Lease Take(const std::string& sql, std::string& error);
    // Resets the statement and keeps it for the next user (or finalizes it once closed).
    void Give(const Lease& lease);
    // Finalizes every kept statement; statements still lent are finalized when given back.
    void Close();

  private:
    struct Entry {
        Kind kind;
        std::vector<sqlite3_stmt*> idle;
    };
    sqlite3* db_;
    bool closed_ = false;
    std::unordered_map<std::string, Entry> entries_;
};
