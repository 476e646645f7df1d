#include "store/connection.h"

#include <sqlite3.h>

#include <cctype>
#include <cstring>
#include <memory>

#include "engine/log.h"
#include "store/store_error.h"

namespace {

struct CloseHandle {
    void operator()(sqlite3* handle) const { sqlite3_close(handle); }
};
using OwnedHandle = std::unique_ptr<sqlite3, CloseHandle>;

// A file's path as a URI that opens it as it stands, taking no lock and making no index.
std::string ImmutableUri(const std::filesystem::path& file) {
    std::string uri = "file:";
    static const char kHex[] = "0123456789ABCDEF";
    for (const unsigned char c : file.string()) {
        if (std::isalnum(c) || std::strchr("/-_.~", c)) {
            uri += static_cast<char>(c);
        } else {
            uri += '%';
            uri += kHex[c >> 4];
            uri += kHex[c & 15];
        }
    }
    return uri + "?immutable=1";
}

bool CannotRead(sqlite3* handle) {
    sqlite3_stmt* stmt = nullptr;
    int code = sqlite3_prepare_v2(handle, "SELECT count(*) FROM sqlite_master", -1, &stmt, nullptr);
    if (code == SQLITE_OK) code = sqlite3_step(stmt);
    sqlite3_finalize(stmt);
    return (code & 0xff) == SQLITE_READONLY || (code & 0xff) == SQLITE_CANTOPEN;
}

}  // namespace

// The game uses its files from its main thread only: no locking of each call.
Connection::Connection(const std::filesystem::path& file)
    : Connection(file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX) {}

std::unique_ptr<Connection> Connection::Inspect(const std::filesystem::path& file) {
    std::unique_ptr<Connection> connection(new Connection(file, SQLITE_OPEN_READWRITE));
    sqlite3_db_config(connection->handle_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // On read-only media SQLite cannot make a write-ahead log's index. With no log beside
    // it the file alone holds every commit, and nothing can write it while it is read.
    std::error_code noLog;
    if (CannotRead(connection->handle_) && !std::filesystem::exists(file.string() + "-wal", noLog) && !noLog)
        connection.reset(new Connection(file, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, ImmutableUri(file)));
    return connection;
}

Connection::Connection(const std::filesystem::path& file, int flags, const std::string& uri) : file_(file) {
    sqlite3* handle = nullptr;
    const int code = sqlite3_open_v2(uri.empty() ? file.c_str() : uri.c_str(), &handle, flags, nullptr);
    if (code != SQLITE_OK) {
        const std::string detail = handle ? sqlite3_errmsg(handle) : sqlite3_errstr(code);
        const int systemError = handle ? sqlite3_system_errno(handle) : 0;
        sqlite3_close(handle);
        throw StoreError::For(file.string(), "open", detail, code, systemError);
    }
    handle_ = handle;
    statements_ = std::make_shared<StatementCache>(handle_);
    sqlite3_commit_hook(
        handle_,
        [](void* self) {
            auto* connection = static_cast<Connection*>(self);
            ++connection->commits_;
            connection->commitsSinceCheckpoint_ = true;
            return 0;
        },
        this);
}

Connection::Connection(const std::string& label, const std::vector<std::uint8_t>& image) : file_(label) {
    sqlite3* handle = nullptr;
    if (sqlite3_open_v2(":memory:", &handle, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        sqlite3_close(handle);
        throw StoreError::For(label, "open", "no memory for a database");
    }
    const auto size = static_cast<sqlite3_int64>(image.size());
    auto* copy = static_cast<unsigned char*>(sqlite3_malloc64(image.empty() ? 1 : image.size()));
    if (!copy) {
        sqlite3_close(handle);
        throw StoreError::For(label, "open", "no memory for a database");
    }
    if (!image.empty()) std::memcpy(copy, image.data(), image.size());
    // The handle owns the copy from here on, also when the call fails.
    const int code = sqlite3_deserialize(handle, "main", copy, size, size,
                                         SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_READONLY);
    if (code != SQLITE_OK) {
        const std::string detail = sqlite3_errmsg(handle);
        sqlite3_close(handle);
        throw StoreError::For(label, "open", detail);
    }
    handle_ = handle;
    statements_ = std::make_shared<StatementCache>(handle_);
}

Connection::~Connection() { Close(); }

void Connection::Close() {
    if (!handle_) return;
    try {
        CommitGroup();
        if (writeAheadLog_) Execute("PRAGMA wal_checkpoint(TRUNCATE)", "checkpoint");
    } catch (const StoreError& e) {
        // Closing goes on: what was committed is in the log, which the next opening reads.
        engine::Debug::LogError(e.what());
    }
    statements_->Close();
    // A statement still lent out is finalized when given back; close_v2 waits for it.
    sqlite3_close_v2(handle_);
    handle_ = nullptr;
}

sqlite3* Connection::Handle(const std::string& table, const std::string& operation) const {
    if (!handle_) throw StoreError::For(table, operation, "the connection to " + file_.string() + " is closed");
    return handle_;
}

std::int64_t Connection::LastInsertRowId() const { return handle_ ? sqlite3_last_insert_rowid(handle_) : 0; }

void Connection::Execute(const char* sql, const char* operation) const {
    char* message = nullptr;
    if (sqlite3_exec(Handle(file_.string(), operation), sql, nullptr, nullptr, &message) == SQLITE_OK) return;
    const std::string detail = message ? message : sqlite3_errmsg(handle_);
    sqlite3_free(message);
    throw StoreError::For(file_.string(), operation, detail, sqlite3_errcode(handle_), sqlite3_system_errno(handle_));
}

bool Connection::UseWriteAheadLog() {
    sqlite3_stmt* stmt = nullptr;
    std::string mode;
    if (sqlite3_prepare_v2(Handle(file_.string(), "journal mode"), "PRAGMA journal_mode=WAL", -1, &stmt, nullptr) ==
            SQLITE_OK &&
        sqlite3_step(stmt) == SQLITE_ROW)
        mode = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    sqlite3_finalize(stmt);
    writeAheadLog_ = mode == "wal";
    if (writeAheadLog_) Execute("PRAGMA synchronous=NORMAL", "synchronous");
    return writeAheadLog_;
}

void Connection::GroupWrites(std::optional<std::chrono::milliseconds> window) {
    if (!window) CommitGroup();
    groupWindow_ = window;
}

void Connection::CommitGroupedWrites() { CommitGroup(); }

void Connection::WriteBeforeCommit(const void* row, LatestWrite write) {
    for (auto& [waiting, latest] : latest_)
        if (waiting == row) {
            latest = std::move(write);
            return;
        }
    latest_.emplace_back(row, std::move(write));
}

void Connection::WriteLatest() const {
    // Never inside a savepoint: its rollback would take them back.
    if (latest_.empty() || writingLatest_ || savepointsInGroup_ > 0 || !handle_) return;
    writingLatest_ = true;
    auto writes = std::move(latest_);
    latest_.clear();
    try {
        for (const auto& [row, write] : writes) write(*this);
    } catch (...) {
        writingLatest_ = false;
        throw;
    }
    writingLatest_ = false;
}

void Connection::CommitGroup() const {
    WriteLatest();  // they may open the group themselves
    if (!groupOpen_ || !handle_) return;
    groupOpen_ = false;
    savepointsInGroup_ = 0;
    // A failed write can have ended the transaction already.
    if (sqlite3_get_autocommit(handle_)) return;
    try {
        Execute("COMMIT", "commit");
    } catch (const StoreError&) {
        // Leave no half-open transaction behind; rows are written again when they next change.
        if (!sqlite3_get_autocommit(handle_)) sqlite3_exec(handle_, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void Connection::BeforeRun(StatementCache::Kind kind) const {
    if (!handle_) return;  // the statement itself reports the closed connection
    if (kind.topLevel) {
        // A transaction of its own commits (or fails) on its own, as it would ungrouped.
        CommitGroup();
        return;
    }
    // Savepoints nest in the group like any write and stay whole: the group commits only
    // between them.
    if (!kind.writes && !kind.savepoint) {
        WriteLatest();  // a reader sees every row as the game holds it
        return;
    }
    const auto now = WallClock::now();
    if (groupOpen_ && !writingLatest_) {  // the latest writes go into the group they commit
        const bool betweenSavepoints = savepointsInGroup_ == 0 && kind.savepoints >= 0;
        if (now - groupStarted_ >= *groupWindow_ && betweenSavepoints) CommitGroup();
    }
    if (groupOpen_) {
        savepointsInGroup_ += kind.savepoints;
        return;
    }
    if (!sqlite3_get_autocommit(handle_)) return;  // inside someone's transaction
    CheckpointWhenDue();
    if (!groupWindow_) return;
    Execute("BEGIN", "begin grouped writes");
    groupOpen_ = true;
    groupStarted_ = now;
    savepointsInGroup_ = kind.savepoints;
}

void Connection::CheckpointWhenDue() const {
    if (!writeAheadLog_ || !commitsSinceCheckpoint_) return;
    const auto now = WallClock::now();
    if (now - lastCheckpoint_ < kCheckpointInterval) return;
    lastCheckpoint_ = now;
    commitsSinceCheckpoint_ = false;
    // Passive: it copies what it can without waiting, and nothing it leaves is lost.
    sqlite3_wal_checkpoint_v2(handle_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
}

std::vector<std::uint8_t> Connection::Image() const {
    WriteLatest();
    const std::string label = file_.string();
    // SQLite's backup cannot read through a connection that is writing: a group of writes
    // is committed first, and inside a transaction of its own the file as committed is
    // read on a connection of its own.
    if (groupOpen_ && savepointsInGroup_ == 0) CommitGroup();
    const char* onDisk = handle_ ? sqlite3_db_filename(handle_, "main") : nullptr;
    if (onDisk && *onDisk && !sqlite3_get_autocommit(handle_))
        return Connection(file_, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX).Image();
    sqlite3* source = Handle(label, "backup");
    sqlite3* opened = nullptr;
    const int openCode = sqlite3_open_v2(":memory:", &opened, SQLITE_OPEN_READWRITE, nullptr);
    OwnedHandle copy(opened);
    if (openCode != SQLITE_OK) throw StoreError::For(label, "backup", "no memory for a copy");
    sqlite3_backup* backup = sqlite3_backup_init(copy.get(), "main", source, "main");
    if (!backup) throw StoreError::For(label, "backup", sqlite3_errmsg(copy.get()));
    const int step = sqlite3_backup_step(backup, -1);
    const int finish = sqlite3_backup_finish(backup);
    if (step != SQLITE_DONE) throw StoreError::For(label, "backup", sqlite3_errstr(step));
    if (finish != SQLITE_OK) throw StoreError::For(label, "backup", sqlite3_errmsg(copy.get()));
    sqlite3_int64 size = 0;
    unsigned char* bytes = sqlite3_serialize(copy.get(), "main", &size, 0);
    if (!bytes) throw StoreError::For(label, "backup", "the copy could not be read");
    std::vector<std::uint8_t> image(bytes, bytes + size);
    sqlite3_free(bytes);
    // Header bytes 18 and 19 are the file format's write and read versions: 2 marks a
    // write-ahead-log database, which cannot be opened from memory, 1 the rollback journal.
    // The copy holds every page, so nothing is left in a log it would need.
    if (image.size() > 19) image[18] = image[19] = 1;
    return image;
}
