#include "store/connection.h"

#include <sqlite3.h>

#include <cstring>
#include <memory>

#include "store/store_error.h"

namespace {

struct CloseHandle {
    void operator()(sqlite3* handle) const { sqlite3_close(handle); }
};
using OwnedHandle = std::unique_ptr<sqlite3, CloseHandle>;

}  // namespace

Connection::Connection(const std::filesystem::path& file)
    : Connection(file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE) {}

std::unique_ptr<Connection> Connection::Inspect(const std::filesystem::path& file) {
    std::unique_ptr<Connection> connection(new Connection(file, SQLITE_OPEN_READWRITE));
    sqlite3_db_config(connection->handle_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    return connection;
}

Connection::Connection(const std::filesystem::path& file, int flags) : file_(file) {
    sqlite3* handle = nullptr;
    const int code = sqlite3_open_v2(file.c_str(), &handle, flags, nullptr);
    if (code != SQLITE_OK) {
        const std::string detail = handle ? sqlite3_errmsg(handle) : sqlite3_errstr(code);
        sqlite3_close(handle);
        throw StoreError::For(file.string(), "open", detail);
    }
    handle_ = handle;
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
}

Connection::~Connection() { Close(); }

void Connection::Close() {
    if (!handle_) return;
    // Statements are finalised by their owners before this; close_v2 defers if one is not.
    sqlite3_close_v2(handle_);
    handle_ = nullptr;
}

sqlite3* Connection::Handle(const std::string& table, const std::string& operation) const {
    if (!handle_) throw StoreError::For(table, operation, "the connection to " + file_.string() + " is closed");
    return handle_;
}

std::int64_t Connection::LastInsertRowId() const { return handle_ ? sqlite3_last_insert_rowid(handle_) : 0; }

std::vector<std::uint8_t> Connection::Image() const {
    const std::string label = file_.string();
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
