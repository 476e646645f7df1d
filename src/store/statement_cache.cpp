/*
 * Lends compiled statements by their SQL text and takes them back for reuse. Take hands out an
 * idle statement or compiles one, and Give resets it into the pool its lease points to. The kind
 * of a text is worked out once, on its first successful compile, and travels with every later
 * lease. After Close, Take refuses and Give finalizes.
 */
#include "store/statement_cache.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <string_view>

namespace {

// Collects up to count runs of letters in upper case, skipping everything between them: "rollback
// to change" gives ROLLBACK, TO, CHANGE.
std::vector<std::string> FirstWords(std::string_view sql, std::size_t count) {
    std::vector<std::string> words;
    std::size_t i = 0;
    while (words.size() < count && i < sql.size()) {
        while (i < sql.size() && !std::isalpha(static_cast<unsigned char>(sql[i]))) ++i;
        std::string word;
        for (; i < sql.size() && std::isalpha(static_cast<unsigned char>(sql[i])); ++i)
            word += static_cast<char>(std::toupper(static_cast<unsigned char>(sql[i])));
        if (!word.empty()) words.push_back(std::move(word));
    }
    return words;
}

// What a transaction statement does; others are neither.
StatementCache::Kind TransactionKind(std::string_view sql) {
    // Three words are needed because TO may come second or, after TRANSACTION, third.
    const auto words = FirstWords(sql, 3);
    if (words.empty()) return {};
    const std::string& first = words[0];
    if (first == "SAVEPOINT") return {false, 1, true, false};
    if (first == "RELEASE") return {false, -1, true, false};
    if (first == "BEGIN" || first == "COMMIT" || first == "END") return {false, 0, false, true};
    if (first == "ROLLBACK") {
        // ROLLBACK [TRANSACTION] TO name undoes to a savepoint and stays in the transaction.
        const bool toSavepoint = std::find(words.begin() + 1, words.end(), "TO") != words.end();
        return {false, 0, toSavepoint, !toSavepoint};
    }
    return {};
}

}  // namespace

StatementCache::~StatementCache() { Close(); }

StatementCache::Lease StatementCache::Take(const std::string& sql, std::string& error) {
    if (closed_) {
        error = "the connection is closed";
        return {};
    }
    auto found = entries_.find(sql);
    if (found != entries_.end() && !found->second.idle.empty()) {
        Entry& entry = found->second;
        sqlite3_stmt* stmt = entry.idle.back();
        entry.idle.pop_back();
        return {stmt, entry.kind, &entry.idle};
    }
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v3(db_, sql.c_str(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT, &stmt, nullptr) !=
        SQLITE_OK) {
        error = sqlite3_errmsg(db_);
        sqlite3_finalize(stmt);
        return {};
    }
    if (found == entries_.end()) {
        Kind kind = TransactionKind(sql);
        // SQLite itself judges whether the compiled statement writes; the first words decide just
        // the transaction fields.
        kind.writes = sqlite3_stmt_readonly(stmt) == 0;
        found = entries_.emplace(sql, Entry{kind, {}}).first;
    }
    // The pool pointer survives later insertions, as unordered_map never moves its elements.
    return {stmt, found->second.kind, &found->second.idle};
}

void StatementCache::Give(const Lease& lease) {
    if (!lease.stmt) return;
    // This test has to come before any use of lease.pool, because Close clears the map that owns
    // the pools.
    if (closed_) {
        sqlite3_finalize(lease.stmt);
        return;
    }
    // A reset ends a half-read SELECT, which would otherwise hold its snapshot of the file.
    sqlite3_reset(lease.stmt);
    // A reset keeps the old bindings. Clearing them makes unbound parameters NULL for the next
    // user and drops pointers left by BindKept.
    sqlite3_clear_bindings(lease.stmt);
    lease.pool->push_back(lease.stmt);
}

void StatementCache::Close() {
    if (closed_) return;
    closed_ = true;
    for (auto& [sql, entry] : entries_)
        for (sqlite3_stmt* stmt : entry.idle) sqlite3_finalize(stmt);
    entries_.clear();
}
