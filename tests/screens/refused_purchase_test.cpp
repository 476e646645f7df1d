// Every change that spends and gives, when the progress file refuses its commit (a full or
// failing disk): nothing of it is stored or kept in memory, the player is told, and the
// same tap works once the file takes writes again.
#include <sqlite3.h>

#include <string>

#include "chain/top_cell_manager.h"
#include "engine/prefs.h"
#include "engine/write_trouble.h"
#include "model/idle_item_data.h"
#include "model/product_data.h"
#include "side_activity_game.h"
#include "store/database_manager.h"

namespace sidetest {
namespace {

// Runs eleven purchases, one test run for each enumerator, first with SQLite turning commits of
// the progress file into rollbacks and then with commits allowed again. A run brings the purchase
// to its last tap with Prepare, snapshots file and memory, taps under refusal, compares, and taps
// once more. Prepare and Tap switch on the same value and must split a purchase at the same point,
// so that the change under test falls inside Tap. A new enumerator needs a case in both, a name at
// the same position in Named and an entry in the instantiation list.
enum class Purchase {
    FloorUnlock,
    FloorLevelUp,
    StorageLevelUp,
    WarehouseLevelUp,
    Creature,
    PaidInstantCash,
    FreeInstantCash,
    Chest,
    FreeGems,
    Jackpot,
    Hundredfold,
};

const std::string kUi = "Playfield/UiCanvas/";

// What memory holds of the player, and the preference file: everything a purchase changes.
std::string Memory() {
    AppDelegate& hub = AppDelegate::sharedManager();
    std::string held =
        ClickerCalculation::getStringValueForData(IdleResources::getInstance().amountOfIdleResource(1001));
    held += " gems " + std::to_string(ResourcesData::sharedManager().AmountOfResources(3));
    held +=
        " tutorial " + std::to_string(hub.tutorialIndex) + " creatures " + std::to_string(hub.allProductData.size());
    for (const auto& item : hub.allIdleItemData)
        held += " " + std::to_string(item->myItem->item_my_level) + "/" + std::to_string(item->myItem->my_product_id);
    // A second store built on the preference file gives the stored value next to the live one from
    // Prefs; a key that is missing reads as -1 on its side of the slash.
    const engine::PreferenceStore stored(engine::Prefs::Store().File());
    for (const char* key : {"unlockedKeys", "tutorialIndex"})
        held += std::string(" ") + key + "=" + std::to_string(engine::Prefs::GetInt(key, -1)) + "/" +
                std::to_string(stored.GetInt(key, -1));
    return held;
}

class RefusedPurchase : public SideActivityGame, public ::testing::WithParamInterface<Purchase> {
  protected:
    void SetUp() override { OpenWithAds(); }
    // What the progress file holds: the file and its write-ahead log, where commits go first.
    std::string Progress() {
        // In write-ahead mode a commit can leave the main file untouched until a checkpoint, so
        // comparing that file alone could miss a stored change. Without a log the second part is
        // empty.
        const std::filesystem::path log = SaveFile().string() + "-wal";
        return chaintest::ReadText(SaveFile()) + (std::filesystem::exists(log) ? chaintest::ReadText(log) : "");
    }
    // Every commit of the progress file from now on is turned into a rollback.
    static void RefuseCommits(bool refuse) {
        sqlite3* handle = DatabaseManager::Document().Handle("test", "commit hook");
        // A non-zero return from the hook makes SQLite roll back instead of committing, and a null
        // hook removes it again. The unary plus turns the lambda into a plain function pointer.
        sqlite3_commit_hook(handle, refuse ? +[](void*) { return 1; } : nullptr, nullptr);
    }
    void Rich() {
        SetCash("100000000");
        SetGems(500);
    }
    // Up to the moment of the tap.
    void Prepare(Purchase purchase) {
        switch (purchase) {
            case Purchase::FloorUnlock: return;
            case Purchase::FloorLevelUp:
                // SetIncome ends by setting the cash to 0, so Rich has to come after it; the other
                // way round the purchase would start without money.
                SetIncome(10);
                EndTutorial();
                return Rich();
            case Purchase::StorageLevelUp:
            case Purchase::WarehouseLevelUp: SetIncome(10); return Rich();
            case Purchase::Creature:
                Rich();
                // The floor is unlocked and its buy button clicked while commits still go through,
                // which leaves only the shop row's button for Tap.
                ASSERT_TRUE(Click(FloorPath(0, "UnlockButtons/BtnUnlock")));
                ASSERT_TRUE(Click(FloorPath(0, "Container/BtnBuy")));
                return Advance(0.1);
            case Purchase::PaidInstantCash:
                SetIncome(10);
                Rich();
                OpenSide(Panel::PanelInstantCash);
                return;
            case Purchase::FreeInstantCash:
                // Rich is left out on purpose of the case: the cash stays at the 0 that SetIncome
                // sets, and the free offer has to work with that.
                SetIncome(10);
                OpenSide(Panel::PanelInstantCash);
                return;
            case Purchase::Chest: OpenSide(Panel::PanelPgBoard); return Advance(1.0);
            case Purchase::FreeGems: OpenSide(Panel::PanelGetFreeGemPopup); return;
            case Purchase::Jackpot:
                SetIncome(10);
                OpenSide(Panel::PanelJackpot);
                return;
            case Purchase::Hundredfold:
                SetIncome(10);
                OpenSide(Panel::Panel100x);
                // The watch button and the 31.5 seconds after it are preparation, so only the
                // collecting is tried under refusal.
                ASSERT_TRUE(Click(kUi + "Panel100X/objHolder/Window/objUNWatched/btnWatch"));
                return Advance(31.5);
        }
    }
    void Tap(Purchase purchase) {
        switch (purchase) {
            case Purchase::FloorUnlock: ASSERT_TRUE(Click(FloorPath(0, "UnlockButtons/BtnUnlock"))); return;
            case Purchase::FloorLevelUp: ASSERT_TRUE(Click(FloorPath(0, "Container/BtnLevelUp"))); return;
            case Purchase::StorageLevelUp: return Top().OnClickStorageLevelUp();
            case Purchase::WarehouseLevelUp: return Top().OnCLickWareHouseLevelUp();
            case Purchase::Creature:
                ASSERT_TRUE(Click(kUi + "PanelDragon/Window/Scroller/Content/Cell0/BtnBuy"));
                return;
            case Purchase::PaidInstantCash:
                ASSERT_TRUE(Click(kUi + "PanelInstantCash/Window/container/Offer1/btnBuyBtn"));
                return;
            case Purchase::FreeInstantCash:
                ASSERT_TRUE(Click(kUi + "PanelInstantCash/Window/container/Offer0/btnBuyBtn"));
                return;
            // The waits are part of the tap. The test lifts the refusal as soon as Tap returns, so
            // a commit that came later than the click would otherwise go through.
            case Purchase::Chest: ASSERT_TRUE(Click(kUi + "PanelPgBoard/4")); return Advance(2.5);
            case Purchase::FreeGems:
                ASSERT_TRUE(Click(kUi + "PanelGetFreeGemPopup/Window/btnGetFreeGem"));
                return Advance(0.2);
            case Purchase::Jackpot: ASSERT_TRUE(Click(kUi + "PanelJackpot/Window/BtnAdWatch")); return Advance(0.2);
            case Purchase::Hundredfold: ASSERT_TRUE(Click(kUi + "Panel100X/objHolder/Window/btnCollect")); return;
        }
    }
};

TEST_P(RefusedPurchase, LeavesFileAndMemoryAsTheyWereTellsThePlayerAndWorksLater) {
    Prepare(GetParam());
    const std::string progress = Progress();
    const std::string memory = Memory();
    // Drops whatever was told during the preparation, so that the single message expected below
    // can only come from the refused tap.
    engine::WriteTrouble::TakeTold();

    const std::string shown = Text("Playfield/ResourceBar/Cash") + " " + Text("Playfield/ResourceBar/Gems");
    RefuseCommits(true);
    Tap(GetParam());
    RefuseCommits(false);
    EXPECT_EQ(Memory(), memory);
    EXPECT_EQ(Text("Playfield/ResourceBar/Cash") + " " + Text("Playfield/ResourceBar/Gems"), shown);
    // Compared as a bool because EXPECT_EQ would print the whole contents of both files on
    // failure.
    EXPECT_TRUE(Progress() == progress) << "the progress file changed";
    const auto told = engine::WriteTrouble::TakeTold();
    ASSERT_EQ(told.size(), 1u);
    EXPECT_NE(told[0].find("could not be saved in " + DataPath().string()), std::string::npos) << told[0];
    EXPECT_NE(Text(kUi + "PanelAlert/Window/LblText").find("could not be"), std::string::npos);

    // The snapshots still hold the state before the refused tap, and Prepare is not run again, so
    // a difference now shows that the tap alone was enough.
    Tap(GetParam());
    EXPECT_NE(Memory(), memory) << "the same tap, stored";
    EXPECT_FALSE(Progress() == progress);
}

std::string Named(const ::testing::TestParamInfo<Purchase>& info) {
    static const char* const names[] = {"FloorUnlock", "FloorLevelUp",    "StorageLevelUp",  "WarehouseLevelUp",
                                        "Creature",    "PaidInstantCash", "FreeInstantCash", "Chest",
                                        "FreeGems",    "Jackpot",         "Hundredfold"};
    // The enumerator's number picks the name, so the array must keep the enum's order: Chest is 7,
    // and names[7] is "Chest".
    return names[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(EveryKind, RefusedPurchase,
                         ::testing::Values(Purchase::FloorUnlock, Purchase::FloorLevelUp, Purchase::StorageLevelUp,
                                           Purchase::WarehouseLevelUp, Purchase::Creature, Purchase::PaidInstantCash,
                                           Purchase::FreeInstantCash, Purchase::Chest, Purchase::FreeGems,
                                           Purchase::Jackpot, Purchase::Hundredfold),
                         Named);

}  // namespace
}  // namespace sidetest
