#include "store/transaction.h"

#include <sqlite3.h>

#include <optional>
#include <stdexcept>
#include <vector>

#include "core/change_signal.h"
#include "engine/application.h"
#include "engine/prefs.h"
#include "engine/write_trouble.h"
#include "store/connection.h"
#include "store/database_manager.h"
#include "store/preference_journal.h"
#include "store/statement.h"
#include "store/store_error.h"

// State shared by an outermost transaction and all parts nested in it. The outermost one deletes
// it, in Commit or Abandon.
struct Transaction::Change {
    const Connection& file;
    // Null when no preference store is installed; the hold, discard and release steps are then
    // skipped.
    engine::PreferenceStore* preferences;
    std::vector<std::function<void()>> undo;
    bool broken = false;  // an inner part ended without its commit
    // A savepoint in the file's grouped writes (Connection::GroupWrites), committed with
    // them: whole or absent like a transaction of its own.
    bool grouped = false;
};

namespace {

void Run(const Connection& file, const char* sql) { Statement(file, sql, file.File().filename().string(), sql).Run(); }

// SQLite switches autocommit off for the length of a transaction, so 0 means one is open.
bool InTransaction(const Connection& file) {
    return sqlite3_get_autocommit(file.Handle(file.File().filename().string(), "check")) == 0;
}

}  // namespace

Transaction::Transaction() : Transaction(DatabaseManager::Document()) {}

Transaction::Transaction(const Connection& file) : change_(open_), outermost_(open_ == nullptr) {
    if (!outermost_) {
        if (&change_->file != &file) throw std::logic_error("a transaction inside another one on a different file");
        return;
    }
    const bool grouped = file.GroupsWrites();
    Run(file, grouped ? "SAVEPOINT change" : "BEGIN IMMEDIATE");
    auto* preferences = engine::Prefs::Installed();
    if (preferences) preferences->Hold();
    change_ = new Change{file, preferences, {}, false, grouped};
    open_ = change_;
    // The screens hear of the change once it has ended, not while it may be undone.
    ChangeSignal::Hold();
}

Transaction::~Transaction() {
    if (ended_) return;
    if (!outermost_) {
        // The outer code may swallow the exception that ended this part; the mark still makes the
        // outermost Commit refuse.
        change_->broken = true;
        return;
    }
    Abandon();
}

void Transaction::OnRollback(std::function<void()> undo) { change_->undo.push_back(std::move(undo)); }

bool Transaction::Open() { return open_ != nullptr; }

void Transaction::Abandon() noexcept {
    ended_ = true;
    std::unique_ptr<Change> change(change_);
    open_ = nullptr;
    try {
        if (change->grouped) {
            Run(change->file, "ROLLBACK TO change");
            Run(change->file, "RELEASE change");
        } else if (InTransaction(change->file)) {
            Run(change->file, "ROLLBACK");
        }
    } catch (...) {  // the error that got us here is the one to report
    }
    for (auto it = change->undo.rbegin(); it != change->undo.rend(); ++it) (*it)();
    if (change->preferences) change->preferences->Discard();
    ChangeSignal::Release();
}

void Transaction::Commit() {
    if (ended_) throw std::logic_error("a transaction committed twice");
    if (!outermost_) {
        ended_ = true;
        return;
    }
    const Connection& file = change_->file;
    if (change_->broken) {
        Abandon();
        throw StoreError::For(file.File().filename().string(), "commit", "a part of the change failed");
    }
    preference_journal::Entries preferences;
    try {
        if (change_->preferences) preferences = change_->preferences->HeldChanges();
        preference_journal::Write(file, preferences);
        Run(file, change_->grouped ? "RELEASE change" : "COMMIT");
    } catch (...) {
        Abandon();
        throw;
    }
    ended_ = true;
    std::unique_ptr<Change> change(change_);
    open_ = nullptr;
    // The journal stays for the next start while the preference file lacks the change.
    if (change->preferences && change->preferences->Release() && !preferences.empty()) {
        try {
            preference_journal::Clear(file);
        } catch (const StoreError& e) {
            // The next start writes the same entries again; told like any failed write.
            engine::WriteTrouble::Failed(DatabaseManager::ProgressFileName, e.what());
        }
    }
    ChangeSignal::Release();
}

namespace {

// Runs `change` as one transaction, or as part of the open one (whose failure it then is).
// Returns the failure, or nothing when the change was stored.
std::optional<std::string> TryChange(const std::function<void(Transaction&)>& change) {
    // Read before the Transaction below is constructed, because that sets open_ and the answer
    // would always be true.
    const bool inner = Transaction::Open();
    try {
        Transaction transaction;
        change(transaction);
        transaction.Commit();
        return std::nullopt;
    } catch (const StoreError& e) {
        // The failure belongs to the outermost change, so it travels on to the caller that can
        // report it.
        if (inner) throw;
        return std::string(e.what());
    }
}

std::string Folder() { return engine::Application::DataPath().string(); }

}  // namespace

bool StoreChange(const std::string& what, const std::function<void(Transaction&)>& change) {
    const auto failure = TryChange(change);
    if (failure)
        engine::WriteTrouble::Refused(what + " could not be saved in " + Folder() + " (" + *failure +
                                      "); nothing was spent or given.");
    return !failure;
}

namespace {

bool TellBackground(const std::optional<std::string>& failure) {
    if (failure) {
        engine::WriteTrouble::Failed(DatabaseManager::ProgressFileName,
                                     "Progress could not be saved in " + Folder() + " (" + *failure +
                                         "); the game goes on and tries again at the next change.");
        return false;
    }
    engine::WriteTrouble::Succeeded(DatabaseManager::ProgressFileName);
    return true;
}

}  // namespace

bool StoreInBackground(const std::function<void(Transaction&)>& change) {
    const bool inner = Transaction::Open();
    const auto failure = TryChange(change);
    // Inside an open transaction nothing is stored yet, so nothing is told; the outermost change
    // reports the outcome.
    return inner || TellBackground(failure);
}

void StoreLatest(const void* row, std::function<void(const Connection&)> write) {
    Connection& progress = DatabaseManager::Document();
    if (!progress.GroupsWrites() || Transaction::Open()) {
        StoreInBackground([&](Transaction&) { write(progress); });
        return;
    }
    // One statement is whole or absent by itself: no savepoint around it.
    progress.WriteBeforeCommit(row, [write = std::move(write)](const Connection& file) {
        // A StoreError is caught and told here, so it does not reach the code that runs the
        // callback.
        try {
            write(file);
            TellBackground(std::nullopt);
        } catch (const StoreError& e) {
            TellBackground(std::string(e.what()));
        }
    });
}
