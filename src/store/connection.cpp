#include "store/connection.h"

#include <sqlite3.h>

#include <cstring>

#include "store/store_error.h"

Connection::Connection(const std::filesystem::path& file) : file_(file) {
    sqlite3* handle = nullptr;
    const int code = sqlite3_open_v2(file.c_str(), &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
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
