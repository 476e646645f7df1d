// A game killed at any moment (no quit save) loses no storage, cart load or cash, and a
// move of money between two rows lands whole or not at all.
#include "chain_game.h"
#include "engine/log.h"

namespace chaintest {
namespace {

const char* kCart = "Playfield/TopCell/Cart";

class KillSave : public ChainGame {
  protected:
    void SetUp() override {
        Launch();
        EndTutorial();
        UnlockWithDragon(0);
        Advance(0.1);
    }
    void SetStorage(const std::string& amount) { Top().SetStorageAmount(ClickerCalculation::getNewVector(amount)); }
    // Cash, storage and cart together: what the chain holds beyond the floors.
    std::string Total() {
        auto sum = ClickerCalculation::addition(CashAmount(), Top().StorageAmount());
        return Digits(ClickerCalculation::addition(sum, Top().CartAmount()));
    }
    // A fault injected into the save file: the next write of that kind fails.
    void FailWrites(const std::string& when) {
        ExecuteSql(DataFile(), "CREATE TRIGGER kill BEFORE UPDATE ON idle_my_item WHEN " + when +
                                   " BEGIN SELECT RAISE(ABORT, 'killed'); END;");
    }
    std::filesystem::path DataFile() { return engine::Application::DataPath() / "scores.sqlite"; }
};

TEST_F(KillSave, AKillAtAnyMomentOfACartTripLosesAndDoublesNothing) {
    SetStorage("250");
    const std::string total = Total();
    // Before the tap, at the storage, on the way, at the warehouse, just after delivery.
    for (double moment : {0.0, 1.5, 2.5, 3.5, 4.05}) {
        ASSERT_TRUE(Click(kCart));
        Advance(moment);
        KillAndRelaunch();
        EXPECT_EQ(Total(), total) << "killed " << moment << " s into a trip";
        Advance(8);  // a load saved on the way is delivered by itself
        EXPECT_EQ(Digits(Top().CartAmount()), "0") << "after the kill at " << moment << " s";
        EXPECT_EQ(Total(), total);
    }
}

TEST_F(KillSave, TheQuitSaveStillWritesStorageCartAndBoxes) {
    SetStorage("40");
    Top().cartAmount = ClickerCalculation::getNewVector("7");  // as if set without its writer
    Floor(0).currentAmount = ClickerCalculation::getNewVector("3");
    QuitAndRelaunch();
    EXPECT_EQ(Digits(Top().StorageAmount()), "40");
    EXPECT_EQ(Digits(Top().CartAmount()), "7");
    EXPECT_EQ(Digits(Floor(0).CurrentAmount()), "3");
}

// A move that cannot be stored leaves memory as the file: the load is neither lost nor
// paid twice, and the next pass moves it once the file takes writes again.
TEST_F(KillSave, ADeliveryThatCannotEmptyTheCartAddsNoCash) {
    Top().SetCartAmount(ClickerCalculation::getNewVector("100"));
    const auto cash = CashAmount();
    const std::string stored = StoredCash();
    FailWrites("NEW.idle_item_id = 1001 AND NEW.box_cash = '0'");
    engine::LogCapture log;
    Top().AddToWareHouse();
    EXPECT_TRUE(log.Contains("killed"));
    EXPECT_EQ(StoredCash(), stored);
    EXPECT_EQ(StoredBox(1001), "100");
    EXPECT_EQ(CashAmount(), cash);
    EXPECT_EQ(Digits(Top().CartAmount()), "100");
    ExecuteSql(DataFile(), "DROP TRIGGER kill");
    Top().AddToWareHouse();
    EXPECT_EQ(CashSince(cash), "100");
    EXPECT_EQ(StoredBox(1001), "0");
}

TEST_F(KillSave, ALoadThatCannotLeaveTheStorageDoesNotReachTheCart) {
    SetStorage("250");
    FailWrites("NEW.idle_item_id = 2001 AND NEW.box_cash = '150'");
    engine::LogCapture log;
    ASSERT_TRUE(Click(kCart));
    Advance(1.1);
    EXPECT_TRUE(log.Contains("killed"));
    EXPECT_EQ(StoredBox(2001), "250");
    EXPECT_EQ(StoredBox(1001), "0");
    EXPECT_EQ(Digits(Top().StorageAmount()), "250");
    EXPECT_EQ(Digits(Top().CartAmount()), "0");
}

}  // namespace
}  // namespace chaintest
