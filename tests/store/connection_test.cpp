/*
 * Checks how a database connection reuses prepared statements, gathers writes into one open
 * transaction and puts off repeated writes until a commit or a read. Writes go through the
 * connection under test, while Committed reads the file from outside and sees a value once its
 * transaction is committed. The difference between the two views, together with the commit
 * counter, shows when a group ends. Grouping is switched on after the write-ahead log.
 */
#include "store/connection.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "store/database_manager.h"
#include "store/statement.h"
#include "store_fixture.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

class ConnectionTest : public StoreTest {
  protected:
    void SetUp() override {
        StoreTest::SetUp();
        fs::create_directories(root / "data");
        file = root / "data" / "t.sqlite";
        Exec(file,
             "CREATE TABLE t (id INTEGER PRIMARY KEY, v INTEGER);"
             "INSERT INTO t (v) VALUES (0), (0), (0);");
    }

    static void Set(const Connection& db, int id, int value) {
        Statement update(db, "UPDATE t SET v = ? WHERE id = ?", "t", "update");
        update.Bind(1, value);
        update.Bind(2, id);
        update.Run();
    }
    static void Run(const Connection& db, const char* sql) { Statement(db, sql, "t", sql).Run(); }
    // What another process would read: committed rows only.
    std::string Committed(int id) const { return Query(file, "SELECT v FROM t WHERE id = " + std::to_string(id)); }

    // Walks SQLite's own list of statements on the connection, from null to null, so statements
    // kept for reuse are counted along with those in use.
    static int PreparedOn(const Connection& db) {
        int count = 0;
        for (sqlite3_stmt* s = sqlite3_next_stmt(db.Handle("t", "count"), nullptr); s;
             s = sqlite3_next_stmt(db.Handle("t", "count"), s))
            ++count;
        return count;
    }

    fs::path file;
};

TEST_F(ConnectionTest, StatementsArePreparedOnceAndLentToOneUserAtATime) {
    Connection db(file);
    for (int i = 1; i <= 50; ++i) Set(db, 1 + i % 3, i);
    EXPECT_EQ(PreparedOn(db), 1) << "one kept statement for one text";

    // The same text used while it is still being read gets a statement of its own.
    const std::string sql = "SELECT id, v FROM t ORDER BY id";
    Statement outer(db, sql, "t", "select");
    std::string seen;
    while (outer.Step()) {
        // The inner reader must not share the outer one's statement, or stepping it would move the
        // outer loop's position. Its statement is free again after each pass, so three passes add
        // one: one update and two selects make 3.
        Statement inner(db, sql, "t", "select");
        int rows = 0;
        while (inner.Step()) ++rows;
        seen += std::to_string(outer.ColumnInt(0)) + ":" + std::to_string(rows) + " ";
    }
    EXPECT_EQ(seen, "1:3 2:3 3:3 ");
    EXPECT_EQ(PreparedOn(db), 3);
    // The ids cycle through 2, 3, 1; the last write to row 2 is i = 49, as 1 + 49 % 3 = 2.
    EXPECT_EQ(Committed(2), "49");
}

TEST_F(ConnectionTest, GroupedWritesShareACommitAndTransactionsOfTheirOwnStillCommitAtOnce) {
    Connection db(file);
    ASSERT_TRUE(db.UseWriteAheadLog());
    // An hour is far longer than the test runs, so no commit here comes from the window running
    // out.
    db.GroupWrites(1h);
    const auto commits = db.Commits();
    for (int i = 1; i <= 20; ++i) Set(db, 1, i);
    Run(db, "SAVEPOINT move");
    Set(db, 2, 6);
    Run(db, "RELEASE move");
    EXPECT_EQ(Committed(1), "0") << "grouped writes and savepoints wait for the group's commit";
    EXPECT_EQ(Committed(2), "0");
    EXPECT_EQ(db.Commits(), commits);

    // A transaction of its own first commits the group, then itself.
    Run(db, "BEGIN");
    Set(db, 3, 7);
    Run(db, "COMMIT");
    EXPECT_EQ(Committed(1), "20");
    EXPECT_EQ(Committed(2), "6");
    EXPECT_EQ(Committed(3), "7");
    EXPECT_EQ(db.Commits(), commits + 2);

    Set(db, 3, 5);
    db.CommitGroupedWrites();
    EXPECT_EQ(Committed(3), "5");
}

TEST_F(ConnectionTest, AGroupPastItsWindowCommitsOnlyBetweenSavepoints) {
    Connection db(file);
    ASSERT_TRUE(db.UseWriteAheadLog());
    db.GroupWrites(0ms);  // every write finds the group old enough
    const auto before = db.Commits();
    for (int i = 1; i <= 5; ++i) Set(db, 1, 100 + i);
    // The first write finds no earlier one to commit, and the fifth is still open, so the file
    // shows 104 and not 105.
    EXPECT_EQ(db.Commits(), before + 4) << "each write commits the one before it";
    EXPECT_EQ(Committed(1), "104");

    // A delivery's two halves: never one without the other in the file.
    Run(db, "SAVEPOINT move");
    Set(db, 2, 1);
    Set(db, 3, 1);
    EXPECT_EQ(Committed(2), "0");
    // ROLLBACK TO undoes both halves but leaves the savepoint open, so the next two writes still
    // belong to it and RELEASE ends it.
    Run(db, "ROLLBACK TO move");
    Set(db, 2, 2);
    Set(db, 3, 2);
    Run(db, "RELEASE move");
    EXPECT_EQ(Committed(3), "0");
    // The first write after the savepoint finds the group too old and commits it, both halves
    // together, before it starts its own.
    Set(db, 1, 200);
    EXPECT_EQ(Committed(2), "2");
    EXPECT_EQ(Committed(3), "2");

    db.GroupWrites(std::nullopt);
    EXPECT_EQ(Committed(1), "200");
    Set(db, 2, 8);
    EXPECT_EQ(Committed(2), "8") << "ungrouped writes commit one by one";
}

TEST_F(ConnectionTest, ALatestWriteRunsOnceBeforeTheGroupCommitsOrTheFileIsRead) {
    Connection db(file);
    ASSERT_TRUE(db.UseWriteAheadLog());
    db.GroupWrites(1h);
    int runs = 0;
    int box = 0;
    const int row = 1;  // its address is the row's key
    // Each call registers under the same key and takes the place of the one before. box is
    // captured by reference, so the write uses its value at the time it runs.
    auto later = [&] {
        db.WriteBeforeCommit(&row, [&](const Connection& on) {
            ++runs;
            Set(on, 1, box);
        });
    };
    for (box = 1; box <= 30; ++box) later();
    EXPECT_EQ(runs, 0);
    // runs is read after Step has returned, so it includes a write started by the read itself; -1
    // would mean that no row came back.
    EXPECT_EQ(Statement(db, "SELECT v FROM t WHERE id = 1", "t", "select").Step() ? runs : -1, 1)
        << "a reader of the file waits for the latest write";
    EXPECT_EQ(Committed(1), "0") << "and the write still waits for the group's commit";

    // Inside a savepoint it waits on: a rollback would take it back.
    box = 40;
    later();
    Run(db, "SAVEPOINT move");
    Statement(db, "SELECT v FROM t WHERE id = 1", "t", "select").Step();
    Run(db, "ROLLBACK TO move");
    Run(db, "RELEASE move");
    // Neither the read inside the savepoint nor its release has run the waiting write, so the
    // rollback had nothing of it to undo.
    EXPECT_EQ(runs, 1);
    db.CommitGroupedWrites();
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(Committed(1), "40");

    box = 50;
    later();
    db.Close();
    EXPECT_EQ(runs, 3);
    EXPECT_EQ(Committed(1), "50") << "closing writes what waits";
}

TEST_F(ConnectionTest, CloseCommitsAndCheckpointsTheLogIntoTheFile) {
    {
        Connection db(file);
        ASSERT_TRUE(db.UseWriteAheadLog());
        db.GroupWrites(1h);
        Set(db, 3, 42);
        db.Close();
    }
    // A log that is gone and one that is left empty are both accepted.
    EXPECT_FALSE(fs::exists(file.string() + "-wal") && fs::file_size(file.string() + "-wal") > 0);
    // The main file alone holds the write: a copy without the log reads it.
    const fs::path copy = root / "copy.sqlite";
    fs::copy_file(file, copy);
    EXPECT_EQ(Query(copy, "SELECT v FROM t WHERE id = 3"), "42");
}

TEST_F(ConnectionTest, TheStoreOpensBothFilesWithTheWriteAheadLog) {
    Package();
    OpenStore();
    for (Connection* db : {&DatabaseManager::Document(), &DatabaseManager::Binary()}) {
        SCOPED_TRACE(db->File().string());
        Statement mode(*db, "PRAGMA journal_mode", "pragma", "journal mode");
        ASSERT_TRUE(mode.Step());
        EXPECT_EQ(mode.ColumnText(0), "wal");
        // This setting belongs to a connection and is not stored in the file, so it has to be
        // asked on the store's own connections.
        Statement sync(*db, "PRAGMA synchronous", "pragma", "synchronous");
        ASSERT_TRUE(sync.Step());
        EXPECT_EQ(sync.ColumnInt(0), 1) << "NORMAL";
    }
}

}  // namespace
