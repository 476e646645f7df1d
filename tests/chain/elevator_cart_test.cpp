// The elevator and the cart: what they carry, when, and automation by level.
#include "chain_game.h"
#include "engine/prefs.h"

namespace chaintest {
namespace {

const char* kCabin = "Playfield/Shaft/Elevator/Cabin";
const char* kCart = "Playfield/TopCell/Cart";

class ElevatorCart : public ChainGame {
  protected:
    void SetUp() override {
        Launch();
        EndTutorial();
        // Both floors mine only when tapped, so what reaches the boxes is what a test puts there.
        Floor(1).automationLevel = Floor(0).automationLevel;
        UnlockWithDragon(0);
        UnlockWithDragon(1);
        Advance(0.1);  // the cart loop sees the first floor's creature and starts the elevator
        ASSERT_TRUE(Top().elevatortActivated);
    }
    std::string Storage() { return Digits(Top().StorageAmount()); }
    std::string CartLoad() { return Digits(Top().CartAmount()); }
    void SetStorage(const std::string& amount) { Top().SetStorageAmount(ClickerCalculation::getNewVector(amount)); }
};

TEST_F(ElevatorCart, TheElevatorFillsUpToItsCapacityAndPoursItIntoTheStorage) {
    SetBox(0, "60");
    SetBox(1, "70");
    ASSERT_TRUE(Click(kCabin));
    Advance(0.5);
    Click(kCabin);  // no second trip during one
    // Two floors: move and load each, move back, unload: 6 s.
    Advance(5.4);
    EXPECT_EQ(Digits(Elevator().CurrentAmount()), "100");
    EXPECT_EQ(Storage(), "0");
    EXPECT_EQ(Digits(Floor(0).CurrentAmount()), "0");
    EXPECT_EQ(Digits(Floor(1).CurrentAmount()), "30");
    Advance(0.2);
    EXPECT_EQ(Storage(), "100");
    EXPECT_EQ(Digits(Elevator().CurrentAmount()), "0");
    EXPECT_EQ(StoredBox(2001), "100") << "the storage is written when it changes";
    Advance(10);
    EXPECT_FALSE(Elevator().TripRunning());
    EXPECT_EQ(Digits(Floor(1).CurrentAmount()), "30") << "one tap, one trip";
    EXPECT_EQ(Storage(), "100");
}

// The floor that fills the elevator gives only the room left; its other coins stay in its box.
TEST_F(ElevatorCart, TheFloorThatFillsTheElevatorGivesOnlyTheRoomLeft) {
    struct Case {
        const char *first, *second, *leftInSecond;
    };
    for (const Case& c : {Case{"60", "90", "50"}, Case{"30", "250", "180"}, Case{"0", "130", "30"}}) {
        SetBox(0, c.first);
        SetBox(1, c.second);
        ASSERT_TRUE(Click(kCabin));
        Advance(5.4);
        EXPECT_EQ(Digits(Elevator().CurrentAmount()), "100") << c.first << "+" << c.second;
        EXPECT_EQ(Digits(Floor(0).CurrentAmount()), "0") << c.first << "+" << c.second;
        EXPECT_EQ(Digits(Floor(1).CurrentAmount()), c.leftInSecond) << c.first << "+" << c.second;
        Advance(5);
        ASSERT_FALSE(Elevator().TripRunning());
    }
}

// Coins on board when the game quits are not lost: they are in the storage after the restart.
TEST_F(ElevatorCart, AQuitDuringATripPutsTheLoadOnBoardInTheStorage) {
    for (double moment : {0.5, 1.5, 2.5, 3.5, 4.5, 5.5}) {
        SetBox(0, "60");
        SetBox(1, "70");
        SetStorage("5");
        ASSERT_TRUE(Click(kCabin));
        Advance(moment);
        const std::string onBoard = Digits(Elevator().CurrentAmount());
        // A creature that works alone after the restart may be carrying coins too: they go into its box.
        const auto held = [&](std::size_t i) {
            return Digits(ClickerCalculation::addition(Floor(i).CurrentAmount(), Floor(i).CurrentAmountPerDragon()));
        };
        const std::string boxes = held(0) + "/" + held(1);
        QuitAndRelaunch();
        EXPECT_EQ(Digits(Elevator().CurrentAmount()), "0") << moment;
        EXPECT_EQ(Storage(), Digits(ClickerCalculation::addition(ClickerCalculation::getNewVector(onBoard),
                                                                 ClickerCalculation::getNewVector("5"))))
            << moment << " s into the trip, " << onBoard << " on board";
        EXPECT_EQ(Digits(Floor(0).CurrentAmount()) + "/" + Digits(Floor(1).CurrentAmount()), boxes) << moment;
        Floor(1).automationLevel = Floor(0).automationLevel;
    }
}

TEST_F(ElevatorCart, TheCartCarriesAtMostItsCapacityPerTapAndAnEmptyTripDeliversNothing) {
    SetStorage("250");
    const std::string before = Cash();
    std::vector<std::string> delivered;
    for (int trip = 0; trip < 4; ++trip) {
        const auto start = CashAmount();
        ASSERT_TRUE(Click(kCart));
        Advance(4.1);  // there and back: 1 + 1 + 1 + 1 s
        delivered.push_back(CashSince(start));
        Advance(3);
        EXPECT_EQ(CashSince(start), delivered.back()) << "no trip without a tap";
    }
    EXPECT_EQ(delivered, (std::vector<std::string>{"100", "100", "50", "0"}));
    EXPECT_EQ(Storage(), "0");
    EXPECT_EQ(StoredCash(), Cash());
    EXPECT_NE(Cash(), before);
}

TEST_F(ElevatorCart, ACartRestartedWithALoadTakesOnlyTheRoomLeft) {
    Top().SetCartAmount(ClickerCalculation::getNewVector("30"));
    QuitAndRelaunch();
    SetStorage("250");
    const auto start = CashAmount();
    ASSERT_TRUE(Click(kCart));
    Advance(4.1);
    EXPECT_EQ(CashSince(start), "100") << "the kept 30 and 70 of the storage";
    EXPECT_EQ(Storage(), "180");
}

TEST_F(ElevatorCart, TheCartShowsItsCoinPileOnlyWhileItCarriesALoad) {
    const std::string pile = std::string(kCart) + "/Pair/Coins";
    EXPECT_FALSE(Shown(pile)) << "a new game's cart is empty";
    SetStorage("50");
    ASSERT_TRUE(Click(kCart));
    Advance(2.5);  // loaded, on the way to the warehouse
    EXPECT_TRUE(Shown(pile));
    Advance(1.6);
    EXPECT_FALSE(Shown(pile)) << "delivered";
    // A load kept through a restart shows again.
    Top().SetCartAmount(ClickerCalculation::getNewVector("20"));
    QuitAndRelaunch();
    EXPECT_TRUE(Shown(pile));
}

TEST_F(ElevatorCart, ABoostedDeliveryAddsTwiceTheLoad) {
    engine::Prefs::SetInt("boostLastTime", AppDelegate::GetTime() + 3600);
    SetStorage("100");
    const auto start = CashAmount();
    ASSERT_TRUE(Click(kCart));
    Advance(4.1);
    EXPECT_EQ(CashSince(start), "200");
}

TEST_F(ElevatorCart, RaisingTheStorageToLevelThreeStartsTheElevatorLoopAndTapsStartNothingMore) {
    SetLevel(*Top().storageData, 2);
    SetCash("100000000");
    SetBox(0, "10");
    Top().OnClickStorageLevelUp();
    EXPECT_EQ(Top().storageData->myItem->item_my_level, 3);
    EXPECT_TRUE(Elevator().TripRunning()) << "no tap needed";
    Click(kCabin);
    EXPECT_FALSE(Top().doElevatorCommand);
    Advance(30);
    EXPECT_TRUE(Elevator().TripRunning()) << "the loop does not end";
    // Both creatures stand idle, so everything that was in the boxes is in the storage.
    EXPECT_EQ(Storage(), "10");
}

TEST_F(ElevatorCart, FromWarehouseLevelThreeTheCartRunsWithoutATap) {
    SetLevel(*Top().wareHouseData, 3);
    SetStorage("100");
    const auto start = CashAmount();
    Advance(6);
    EXPECT_EQ(Storage(), "0");
    EXPECT_EQ(CashSince(start), "100");
}

TEST_F(ElevatorCart, TapsDoNothingWhileTheFirstUnlockedFloorHasNoCreature) {
    Floor(0).myIdleItemData->myItem->my_product_id = 0;
    SetStorage("100");
    Top().TypeDo(type::typeWarehouse);
    Top().TypeDo(type::typeStorage);
    EXPECT_FALSE(Top().doWareHouseCommand);
    EXPECT_FALSE(Top().doElevatorCommand);
    Advance(6);
    EXPECT_EQ(Storage(), "100");
}

}  // namespace
}  // namespace chaintest
