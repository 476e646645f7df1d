#pragma once
// An open SQLite database file. Owns the handle; closing is explicit (the quit save closes
// the connections in a fixed order) and also happens on destruction.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "store/statement_cache.h"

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

    // Commits grouped writes, checkpoints a write-ahead log, then closes.
    void Close();
    bool IsOpen() const { return handle_ != nullptr; }
    const std::filesystem::path& File() const { return file_; }

    // The handle for a statement; throws StoreError naming table and operation when closed.
    sqlite3* Handle(const std::string& table, const std::string& operation) const;
    std::int64_t LastInsertRowId() const;
    // The statements prepared on this connection (statement.h borrows from them).
    const std::shared_ptr<StatementCache>& Statements() const { return statements_; }

    // Write-ahead logging with synchronous=NORMAL: a commit is one append to the log and
    // survives a killed process; the log is synced into the file at checkpoints, so a
    // power cut may take back the commits since the last one but never damages the file.
    // Checkpoints run at Close, every kCheckpointInterval of wall time that saw a commit,
    // and whenever SQLite's log reaches its page limit. False when the file refused the
    // log (a read-only folder, say); it then keeps its rollback journal.
    bool UseWriteAheadLog();
    static constexpr std::chrono::seconds kCheckpointInterval{60};

    // While a window is set, writes outside any explicit transaction share one
    // transaction that is committed at the first write after it is `window` of wall time
    // old, before a transaction of its own begins (BEGIN), and by CommitGroupedWrites.
    // Savepoints nest in it and the group commits only between them, so what a savepoint
    // holds stays whole. For running faster than real time, where one commit per game
    // event would cost more than the game itself.
    void GroupWrites(std::optional<std::chrono::milliseconds> window);
    bool GroupsWrites() const { return groupWindow_.has_value(); }
    void CommitGroupedWrites();
    std::uint64_t Commits() const { return commits_; }  // every commit since opening

    // While writes are grouped: a write of one statement that only the latest version of
    // `row` needs (a floor's box, rewritten at every mining step). It runs once, before the
    // group commits, before anything outside a savepoint reads the file, and at Close; a
    // later write of the same row replaces it. The write reports its own failure.
    using LatestWrite = std::function<void(const Connection&)>;
    void WriteBeforeCommit(const void* row, LatestWrite write);

    // Called by Statement before a statement runs.
    void BeforeRun(StatementCache::Kind kind) const;

    // A consistent image of the whole database, taken with SQLite's online backup (so
    // committed changes still in the write-ahead log are included), in rollback-journal
    // form so that it opens from memory.
    std::vector<std::uint8_t> Image() const;

  private:
    // `uri` is what SQLite opens when it is not the file's own path.
    Connection(const std::filesystem::path& file, int flags, const std::string& uri = {});
    using WallClock = std::chrono::steady_clock;
    void Execute(const char* sql, const char* operation) const;
    void CommitGroup() const;
    void WriteLatest() const;
    void AfterCommit() const;
    void CheckpointWhenDue() const;

    std::filesystem::path file_;
    sqlite3* handle_ = nullptr;
    std::shared_ptr<StatementCache> statements_;
    bool writeAheadLog_ = false;
    std::optional<std::chrono::milliseconds> groupWindow_;
    // Statements run on const connections; what they start and end is kept here.
    mutable bool groupOpen_ = false;
    mutable int savepointsInGroup_ = 0;  // open inside the group
    mutable WallClock::time_point groupStarted_{};
    mutable WallClock::time_point lastCheckpoint_ = WallClock::now();
    mutable bool commitsSinceCheckpoint_ = false;
    // Latest writes waiting for the group's commit, in the order their rows first came.
    mutable std::vector<std::pair<const void*, LatestWrite>> latest_;
    mutable bool writingLatest_ = false;
    std::uint64_t commits_ = 0;
};
