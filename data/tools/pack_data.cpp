// pack_data OUTPUT SQL_FILE...
//
// Runs the SQL files, in order, into a new SQLite database and puts it at OUTPUT. The
// database is built in a temporary file next to OUTPUT and renamed over it only when
// every statement succeeded, so a failed build never leaves a half-filled file behind.
// A failing statement is reported with its file and line.
#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct PackError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::string ReadWholeFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw PackError(path.string() + ": cannot be read");
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// 1-based line of the character at `offset` in `text`.
int LineAt(const std::string& text, std::size_t offset) {
    int line = 1;
    for (std::size_t i = 0; i < offset && i < text.size(); ++i) {
        if (text[i] == '\n') ++line;
    }
    return line;
}

// The first character of the statement at `p`: white space and comments skipped.
const char* SkipBlank(const char* p, const char* end) {
    while (p < end) {
        if (std::isspace(static_cast<unsigned char>(*p))) {
            ++p;
        } else if (end - p >= 2 && p[0] == '-' && p[1] == '-') {
            while (p < end && *p != '\n') ++p;
        } else if (end - p >= 2 && p[0] == '/' && p[1] == '*') {
            p += 2;
            while (end - p >= 2 && !(p[0] == '*' && p[1] == '/')) ++p;
            p = std::min(p + 2, end);
        } else {
            break;
        }
    }
    return p;
}

class Database {
  public:
    explicit Database(const fs::path& path) {
        if (sqlite3_open_v2(path.string().c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
            SQLITE_OK) {
            const std::string message = db_ ? sqlite3_errmsg(db_) : "out of memory";
            sqlite3_close(db_);
            throw PackError(path.string() + ": cannot be created: " + message);
        }
    }
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;
    ~Database() { sqlite3_close(db_); }

    // Closes explicitly so a failure to flush is reported rather than lost in the destructor.
    void Close(const fs::path& path) {
        if (sqlite3_close(db_) != SQLITE_OK) {
            throw PackError(path.string() + ": cannot be closed: " + sqlite3_errmsg(db_));
        }
        db_ = nullptr;
    }

    sqlite3* get() const { return db_; }

  private:
    sqlite3* db_ = nullptr;
};

class Statement {
  public:
    Statement() = default;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(stmt_); }
    sqlite3_stmt** out() { return &stmt_; }
    sqlite3_stmt* get() const { return stmt_; }

  private:
    sqlite3_stmt* stmt_ = nullptr;
};

void RunFile(sqlite3* db, const fs::path& path) {
    const std::string sql = ReadWholeFile(path);
    const char* const begin = sql.c_str();
    const char* cursor = begin;
    const char* const end = begin + sql.size();
    while (cursor < end) {
        Statement stmt;
        const char* tail = nullptr;
        const int prepared = sqlite3_prepare_v2(db, cursor, static_cast<int>(end - cursor), stmt.out(), &tail);
        if (prepared != SQLITE_OK) {
            const int at = sqlite3_error_offset(db);
            const char* where = at >= 0 ? cursor + at : SkipBlank(cursor, end);
            const std::size_t offset = static_cast<std::size_t>(where - begin);
            std::ostringstream out;
            out << path.string() << ":" << LineAt(sql, offset) << ": " << sqlite3_errmsg(db);
            throw PackError(out.str());
        }
        if (stmt.get() == nullptr) break;  // only comments or white space remained
        const char* start = SkipBlank(cursor, tail);
        int rc;
        while ((rc = sqlite3_step(stmt.get())) == SQLITE_ROW) {
        }
        if (rc != SQLITE_DONE) {
            std::ostringstream out;
            out << path.string() << ":" << LineAt(sql, static_cast<std::size_t>(start - begin)) << ": "
                << sqlite3_errmsg(db);
            throw PackError(out.str());
        }
        cursor = tail;
    }
}

void Pack(const fs::path& output, const std::vector<fs::path>& sqlFiles) {
    fs::path temp = output;
    temp += ".tmp";
    std::error_code ignored;
    fs::remove(temp, ignored);
    try {
        Database db(temp);
        for (const fs::path& file : sqlFiles) RunFile(db.get(), file);
        db.Close(temp);
        fs::rename(temp, output);
    } catch (...) {
        fs::remove(temp, ignored);
        throw;
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: pack_data OUTPUT SQL_FILE...\n");
        return 2;
    }
    std::vector<fs::path> files(argv + 2, argv + argc);
    try {
        Pack(argv[1], files);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "pack_data: %s\n", e.what());
        return 1;
    }
    return 0;
}
