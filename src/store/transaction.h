#pragma once
// One change of the progress file that lands whole or not at all, together with the
// memory that mirrors it and the preferences it writes. Transactions nest: an inner one
// joins the outermost, whose commit alone reaches the file. When the outermost one ends
// without its commit, or its commit fails, the file is rolled back, every value it was
// asked to keep is put back and the preferences written meanwhile are undone. What the
// change published (core/change_signal.h) is told once, after it has ended either way.
#include <functional>
#include <memory>
#include <string>
#include <utility>

class Connection;

class Transaction {
  public:
    Transaction();  // on the progress file
    explicit Transaction(const Connection& file);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    // Throws StoreError when the change could not be stored; the file, the kept values and
    // the preferences are then as they were before it. An inner commit only ends its part.
    void Commit();

    // `value` is put back as it is now unless the change commits.
    template <class T>
    void Keep(T& value) {
        OnRollback([&value, saved = value]() mutable { value = std::move(saved); });
    }
    void OnRollback(std::function<void()> undo);

    static bool Open();

  private:
    struct Change;
    void Abandon() noexcept;

    static inline Change* open_ = nullptr;  // the outermost transaction's change
    Change* change_;
    bool outermost_;
    bool ended_ = false;
};

// Runs `change` as one transaction (inside an open one, as part of it). False when it
// could not be stored: everything kept is as before, and the player is told that `what`
// did not happen.
bool StoreChange(const std::string& what, const std::function<void(Transaction&)>& change);

// The same for the writes the game makes by itself (a box, a station, a delivery): a
// failure is told once until a write succeeds again. What memory keeps without being
// kept by the transaction is written again with the row's next change.
bool StoreInBackground(const std::function<void(Transaction&)>& change);

// A background write of one statement that only the latest version of `row` needs: the
// rows the game rewrites at every step of play. While the progress file groups its writes
// (a headless wait) it is written once before the group commits (Connection::
// WriteBeforeCommit); otherwise, and inside an open transaction, at once, as
// StoreInBackground writes.
void StoreLatest(const void* row, std::function<void(const Connection&)> write);
