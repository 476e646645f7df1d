// Changes of the progress file that land whole or not at all, with the memory and the
// preferences that go with them.
#include "store/transaction.h"

#include <gtest/gtest.h>

#include "core/change_signal.h"
#include "engine/prefs.h"
#include "engine/write_trouble.h"
#include "store/database_manager.h"
#include "store/preference_journal.h"
#include "store/resources.h"
#include "store/store_error.h"
#include "store_fixture.h"

namespace {

// Each test starts with 10 coins and 50 bucks, both in the file and in the records `coins` and
// `gems`; `told` collects the messages of WriteTrouble.
class TransactionTest : public StoreTest {
  protected:
    void SetUp() override {
        StoreTest::SetUp();
        Package("INSERT INTO resources (resid, res_name, amount) VALUES (1, 'coins', 10), (3, 'bucks', 50);");
        OpenStore();
        // Relies on the rows coming back with resid 1 before resid 3.
        const auto rows = DBResourceInfo::Select(DatabaseManager::Document());
        coins = rows.at(0);
        gems = rows.at(1);
        engine::WriteTrouble::Reset();
        engine::WriteTrouble::Listen([this](const std::string& message) { told.push_back(message); });
    }
    void TearDown() override {
        engine::WriteTrouble::Listen(nullptr);
        engine::WriteTrouble::Reset();
        StoreTest::TearDown();
    }

    // Reads through a second connection, so a change still inside an open transaction is not seen.
    std::string Stored(int resid) {
        return Query(Progress(), "SELECT amount FROM resources WHERE resid = " + std::to_string(resid));
    }
    std::filesystem::path Progress() const { return DataFile("scores.sqlite"); }
    // The next update of the row fails, as a full disk would fail it.
    void FailUpdatesOf(int resid) {
        // The trigger stays in the file and stops each update of that row until it is dropped. Its
        // name is fixed, so a second call needs a DROP TRIGGER first.
        Exec(Progress(), "CREATE TRIGGER full BEFORE UPDATE ON resources WHEN NEW.resid = " + std::to_string(resid) +
                             " BEGIN SELECT RAISE(ABORT, 'database or disk is full'); END;");
    }
    // One row changed through its record, kept by `change`.
    static void Pay(Transaction& change, DBResourceInfo& record, int amount) {
        // Keep comes before the new amount, so the value to restore is the old one.
        change.Keep(record);
        record.amount += amount;
        record.UpdateDatabase();
    }

    std::shared_ptr<DBResourceInfo> coins;
    std::shared_ptr<DBResourceInfo> gems;
    std::vector<std::string> told;
};

// The inner commit leaves the file at 10 and 50; the outer one then stores both parts together, 10
// - 5 = 5 and 50 + 20 = 70.
TEST_F(TransactionTest, OnlyTheOutermostCommitReachesTheFile) {
    {
        Transaction outer;
        Pay(outer, *coins, -5);
        {
            Transaction inner;
            Pay(inner, *gems, 20);
            inner.Commit();
        }
        EXPECT_EQ(Stored(1), "10") << "another reader sees nothing of the change before the commit";
        EXPECT_EQ(Stored(3), "50");
        outer.Commit();
    }
    EXPECT_EQ(Stored(1), "5");
    EXPECT_EQ(Stored(3), "70");
    EXPECT_FALSE(Transaction::Open());
}

TEST_F(TransactionTest, AnyPartThatFailsPutsFileMemoryAndPreferencesBack) {
    prefs->SetInt("tutorialIndex", 3);
    FailUpdatesOf(3);
    // Coins go from 10 to 5 and the index from 3 to 4 before the reward hits the trigger on row 3,
    // so there is something to put back.
    const bool stored = StoreChange("The purchase", [&](Transaction& change) {
        Pay(change, *coins, -5);
        engine::Prefs::SetInt("tutorialIndex", 4);
        // The result is ignored here: the failed inner change has to fail the outer one without
        // help from the caller.
        StoreChange("Its reward", [&](Transaction& reward) { Pay(reward, *gems, 20); });
    });
    EXPECT_FALSE(stored);
    EXPECT_EQ(coins->amount, 10) << "memory as before";
    EXPECT_EQ(gems->amount, 50);
    EXPECT_EQ(prefs->GetInt("tutorialIndex"), 3);
    EXPECT_EQ(Stored(1), "10") << "file as before";
    // A new store on the same path shows what the preference file holds, not what `prefs`
    // remembers.
    EXPECT_EQ(engine::PreferenceStore(prefs->File()).GetInt("tutorialIndex"), 3);
    ASSERT_EQ(told.size(), 1u) << "told once, by the outermost change";
    EXPECT_NE(told[0].find("The purchase could not be saved"), std::string::npos) << told[0];
    EXPECT_NE(told[0].find("database or disk is full"), std::string::npos) << told[0];

    // A part that ends without its commit fails the whole change, even when its error is
    // caught on the way.
    Transaction outer;
    // The trigger from above still stops row 3, so the inner part ends uncommitted and its error
    // is swallowed. Commit then throws, with the coins already back from 9 to 10 while `outer`
    // still exists.
    Pay(outer, *coins, -1);
    try {
        Transaction inner;
        Pay(inner, *gems, 1);
    } catch (...) {
    }
    EXPECT_THROW(outer.Commit(), StoreError);
    EXPECT_EQ(coins->amount, 10);
    EXPECT_EQ(Stored(1), "10");
}

// Listeners hear of a change once, after it ended, and see the memory as it ended:
// committed, or put back.
TEST_F(TransactionTest, WhatAChangePublishedIsToldOnceAfterItEnds) {
    std::vector<int> seen;  // the coins a listener saw, once per telling
    ChangeSignal::Subscribe({Change::wallet, Change::floor}, [&](Changes) { seen.push_back(coins->amount); });
    // Both cases end at 7: the first commits 10 - 3, the second starts from 7, falls to 4 and is
    // put back.
    const struct {
        const char* name;
        bool failing;
        int coinsAfter;
    } cases[] = {{"committed", false, 7}, {"rolled back", true, 7}};
    for (const auto& c : cases) {
        seen.clear();
        if (c.failing) FailUpdatesOf(3);
        StoreChange("The test", [&](Transaction& outer) {
            Pay(outer, *coins, -3);
            ChangeSignal::Publish(Change::wallet);
            // Wallet is published twice and floor once, all before the update that can fail; the
            // listener, subscribed to both, is still told a single time.
            StoreChange("The inner part", [&](Transaction& inner) {
                ChangeSignal::Publish(Change::wallet);
                ChangeSignal::Publish(Change::floor);
                Pay(inner, *gems, 1);
            });
            EXPECT_TRUE(seen.empty()) << c.name << ": nothing is told while the change is open";
        });
        EXPECT_EQ(seen, std::vector<int>{c.coinsAfter}) << c.name;
    }
    seen.clear();
    ChangeSignal::Publish(Change::floor);
    EXPECT_EQ(seen.size(), 1u) << "outside a change, at once";
}

// As in a headless wait: the failed change is taken back inside the group, which commits
// what came before it.
TEST_F(TransactionTest, AChangeThatFailsInsideGroupedWritesLeavesNothingInTheGroup) {
    // Coins go to 9 in the first change, then to 4 and back to 9 in the second, so the group
    // commits 9 and the bucks stay at 50.
    FailUpdatesOf(3);
    {
        DatabaseManager::GroupedWrites grouped;
        EXPECT_TRUE(StoreChange("Before", [&](Transaction& change) { Pay(change, *coins, -1); }));
        EXPECT_FALSE(StoreChange("The purchase", [&](Transaction& change) {
            Pay(change, *coins, -5);
            Pay(change, *gems, 20);
        }));
        grouped.Commit();
    }
    EXPECT_EQ(coins->amount, 9);
    EXPECT_EQ(Stored(1), "9") << "the failed change's coins are not in the file";
    EXPECT_EQ(Stored(3), "50");
}

TEST_F(TransactionTest, PreferencesOfACommittedChangeSurviveAKillBeforeTheirFileIsWritten) {
    // The preference file cannot be replaced: the change is stored, its preferences wait in
    // the progress file, as after a kill between the two writes.
    std::filesystem::remove(prefs->File());
    // A directory at this path keeps a file from taking its place; it is empty, so the plain
    // remove below can clear it.
    std::filesystem::create_directory(prefs->File());
    EXPECT_TRUE(StoreChange("The chest", [&](Transaction& change) {
        Pay(change, *gems, 20);
        engine::Prefs::SetInt("unlockedKeys", 1);
    }));
    EXPECT_EQ(Stored(3), "70");
    std::filesystem::remove(prefs->File());

    // Acts as the next start: with no file to load it lacks the key, until Replay takes it from
    // the journal and it reaches the preference file.
    engine::PreferenceStore restarted(prefs->File());
    EXPECT_FALSE(restarted.HasKey("unlockedKeys"));
    preference_journal::Replay(DatabaseManager::Document(), restarted);
    EXPECT_EQ(engine::PreferenceStore(prefs->File()).GetInt("unlockedKeys"), 1);
    EXPECT_EQ(Query(Progress(), "SELECT COUNT(*) FROM preference_journal"), "0") << "replayed once";
}

// The counterpart with a writable preference file: the journal is empty without a Replay.
TEST_F(TransactionTest, PreferencesWrittenWithTheChangeLeaveNoJournalBehind) {
    EXPECT_TRUE(StoreChange("The chest", [&](Transaction& change) {
        Pay(change, *gems, 20);
        engine::Prefs::SetInt("unlockedKeys", 1);
    }));
    EXPECT_EQ(engine::PreferenceStore(prefs->File()).GetInt("unlockedKeys"), 1);
    EXPECT_EQ(Query(Progress(), "SELECT COUNT(*) FROM preference_journal"), "0");
}

TEST_F(TransactionTest, BackgroundWritesAreToldOnceUntilOneSucceeds) {
    FailUpdatesOf(1);
    // The record is not given to Keep, so three failed writes still leave 10 + 3 = 13 in memory,
    // and they lead to one message together.
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(StoreInBackground([&](Transaction&) {
            coins->amount += 1;
            coins->UpdateDatabase();
        }));
    EXPECT_EQ(coins->amount, 13) << "memory holds the truth and is written again later";
    EXPECT_EQ(told.size(), 1u);
    Exec(Progress(), "DROP TRIGGER full");
    // One write stores the whole backlog, 13, and its success arms the report again, so the next
    // failure is message two.
    EXPECT_TRUE(StoreInBackground([&](Transaction&) { coins->UpdateDatabase(); }));
    EXPECT_EQ(Stored(1), "13");
    FailUpdatesOf(1);
    StoreInBackground([&](Transaction&) { coins->UpdateDatabase(); });
    EXPECT_EQ(told.size(), 2u);
}

}  // namespace
