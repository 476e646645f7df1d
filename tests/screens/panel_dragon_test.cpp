/*
 * Checks the creature shop on two levels: sorting, prices and row texts on bare PanelDragon and
 * ImgCellDragonBuy objects, and whole purchases by clicks in a running game. A purchase test opens
 * the game, unlocks floors and then opens the shop from a floor's button or from the menu, and
 * that choice decides which floor gets the creature. Afterwards it compares gems, owned products
 * and floors, because a sale has to change all of them together and a refused one none.
 */
#include "screens/panel_dragon.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "model/product_data.h"
#include "panel_game.h"
#include "screens/img_cell_dragon_buy.h"
#include "store/product_info.h"
#include "store/users.h"

namespace panelstest {
namespace {

using DragonShopTest = PanelGame;

const std::string kShop = "Playfield/UiCanvas/PanelDragon";
const std::string kMenuDragon = "Playfield/MenuStrip/BtnDragon";

// The default price is a single pair; the number after the comma is the amount, here 10.
std::shared_ptr<DBProductInfo> Creature(int id, const char* name, int level, const char* price = "3,10") {
    auto info = DBProductInfo::Create();
    info->productid = id;
    info->product_name = name;
    info->level = level;
    info->buy_price = price;
    return info;
}

std::vector<std::string> Names(const PanelDragon::ProductList& list) {
    std::vector<std::string> names;
    for (const auto& info : list) names.push_back(info->product_name.value_or(""));
    return names;
}

TEST_F(DragonShopTest, ListsUnownedCreaturesReachableNewestFirstThenTheOthers) {
    Open();
    UnlockFloors(1, true);  // owns 2808
    // At level 3, A, B and C are within reach, while D (5) and E (7) are not. The reachable ones
    // come with the highest level first, and of two at the same level the later in the catalogue
    // leads: C, B, A. D and E follow, and the owned 2808 drops out.
    Hub().userInfo->level = 3;
    PanelDragon shop;
    shop.allProduct = {Creature(9001, "A", 1), Creature(2808, "Owned", 1), Creature(9002, "B", 2),
                       Creature(9003, "C", 2), Creature(9004, "D", 5),     Creature(9005, "E", 7)};
    shop.ReorderAllSelectedProduct();
    EXPECT_EQ(Names(shop.allSelectedProduct), (std::vector<std::string>{"C", "B", "A", "D", "E"}));
    EXPECT_EQ(shop.DragonCount, 5);

    // The same shop sorts a second time, so the earlier result has to be cleared: five entries
    // must become none.
    shop.allProduct = {Creature(2808, "Owned", 1)};
    shop.ReorderAllSelectedProduct();
    EXPECT_TRUE(shop.allSelectedProduct.empty());
    EXPECT_EQ(shop.DragonCount, 0);
}

TEST_F(DragonShopTest, RowShowsTheAmountOfASinglePricePair) {
    Open();
    const struct {
        // Only one complete pair with a numeric amount has a price. Two pairs, a lone number, a
        // non-number and an empty text all give 0.
        const char* price;
        std::int64_t amount;
    } cases[] = {{"3,15", 15}, {"3,15;1,5", 0}, {"15", 0}, {"3,x", 0}, {"", 0}};
    ImgCellDragonBuy cell;
    for (const auto& c : cases) {
        cell.itemInfo = Creature(9001, "A", 1, c.price);
        EXPECT_EQ(cell.GetPrice(), c.amount) << c.price;
    }
}

// Every creature mines alike: a dearer one says so before it is bought.
TEST_F(DragonShopTest, EachRowSaysWhatItsCreatureDoesAndADearerOneThatItGivesNothingMore) {
    // The text depends on whether the price is above the cheapest one, and it names the cheapest
    // price, not its own. A cheapest price of 0 means there is nothing to compare with, so the
    // plain text is used.
    const struct {
        std::int64_t price, cheapest;
        const char* says;
    } cases[] = {{12, 12, "Works its floor alone; the floor's level sets what it mines."},
                 {70, 12, "Mines the same as a 12-gem creature: its dearer price buys only its look."},
                 {12, 0, "Works its floor alone; the floor's level sets what it mines."}};
    for (const auto& c : cases) EXPECT_EQ(ImgCellDragonBuy::EffectText(c.price, c.cheapest), c.says) << c.price;

    Open();
    UnlockFloors(2, false);
    ASSERT_TRUE(Click(FloorPath(1, "Container/BtnBuy")));
    Advance(0.1);
    // Frost at 20 gems, Ember at 15.
    const std::string rows = kShop + "/Window/Scroller/Content/";
    EXPECT_EQ(Text(rows + "Cell0/LblEffect"),
              "Mines the same as a 15-gem creature: its dearer price buys only its look.");
    EXPECT_EQ(Text(rows + "Cell1/LblEffect"), "Works its floor alone; the floor's level sets what it mines.");
}

TEST_F(DragonShopTest, BuyingPlacesTheCreatureOnTheFloorThatOpenedTheShop) {
    Open();
    // Both floors are unlocked without a creature. The shop is opened from the second, index 1,
    // although the first is free as well.
    UnlockFloors(2, false);
    EXPECT_TRUE(Shown(FloorPath(1, "Container/BtnBuy/Arrow"))) << "a floor without a creature is pointed at";
    ASSERT_TRUE(Click(FloorPath(1, "Container/BtnBuy")));
    Advance(0.1);
    ASSERT_NE(OpenPanel(Panel::PanelDragon), nullptr);
    EXPECT_EQ(Text(kShop + "/Window/LblBucks"), std::to_string(Gems()));
    EXPECT_FALSE(Shown(kShop + "/Window/LblNoFloor"));

    // Both catalogue creatures at level 1: the later one comes first.
    const std::string row = kShop + "/Window/Scroller/Content/Cell0";
    EXPECT_EQ(Text(row + "/LblDagonName"), "Frost");
    EXPECT_EQ(Text(row + "/BtnBuy/LblPrice"), "20");
    EXPECT_EQ(Text(kShop + "/Window/Scroller/Content/Cell1/LblDagonName"), "Ember");
    EXPECT_TRUE(Shown(row + "/ImgArrowBuy")) << "an unlocked floor without a creature: the first one is pointed at";

    const int gems = Gems();
    // Cleared so that the two sounds counted below belong to this purchase alone.
    sounds.clear();
    ASSERT_TRUE(Click(row + "/BtnBuy"));
    EXPECT_EQ(Gems(), gems - 20);
    EXPECT_EQ(OpenPanel(Panel::PanelDragon), nullptr);
    // A creature's voice, then the shop closes.
    ASSERT_EQ(sounds.size(), 2u);
    // Which voice is played isn't fixed, so the test only asks that it is one of the creature
    // sounds.
    const auto& voices = SoundManager::Instance()->dragonSound;
    EXPECT_NE(std::find(voices.begin(), voices.end(), sounds[0]), voices.end()) << sounds[0];
    EXPECT_EQ(sounds[1], "crossButton");
    EXPECT_TRUE(ProductData::IsMyProductById(2810));
    // Floor 0 was free too and comes first, so its staying empty shows that the floor which opened
    // the shop takes precedence.
    EXPECT_FALSE(Floor(0).HasDragon());
    ASSERT_TRUE(Floor(1).HasDragon());
    // The floor's station sits at its position plus two among the loaded idle items.
    EXPECT_EQ(Hub().allIdleItemData.at(3), Floor(1).myIdleItemData);
    EXPECT_EQ(Floor(1).myIdleItemData->myProductData->productInfo->productid, 2810);

    // The floor now works: a tap on its creature brings a load to its box.
    ASSERT_NE(Floor(1).Dragon(), nullptr);
    EXPECT_EQ(Digits(Floor(1).CurrentAmount()), "0");
    ASSERT_TRUE(Click(FloorPath(1, "Container/DragonHolder/Dragon")));
    // The load needs time to arrive: the box is still empty before the tap and holds 10 after
    // these ten seconds.
    Advance(10);
    EXPECT_EQ(Digits(Floor(1).CurrentAmount()), "10");
}

TEST_F(DragonShopTest, DuringTheTutorialTheFirstRowPointsAndBuyingAdvancesIt) {
    Open();
    UnlockFloors(1, false);
    // The step to 3 below only means something if the tutorial stands at 2 when the shop opens.
    ASSERT_EQ(Hub().tutorialIndex, 2);
    ASSERT_TRUE(Click(FloorPath(0, "Container/BtnBuy")));
    Advance(0.1);
    const std::string rows = kShop + "/Window/Scroller/Content/";
    EXPECT_TRUE(Shown(rows + "Cell0/ImgArrowBuy"));
    // Both floor and creature are still missing a match here, yet only the first row may carry the
    // arrow.
    EXPECT_FALSE(Shown(rows + "Cell1/ImgArrowBuy"));
    ASSERT_TRUE(Click(rows + "Cell0/BtnBuy"));
    EXPECT_EQ(Hub().tutorialIndex, 3);
    EXPECT_TRUE(Floor(0).HasDragon());
}

TEST_F(DragonShopTest, TooFewGemsOpensTheFreeGemPanelAndSellsNothing) {
    Open();
    UnlockFloors(1, false);
    ASSERT_TRUE(Click(FloorPath(0, "Container/BtnBuy")));
    Advance(0.1);
    // One gem short of the price of 20. The gems are lowered after the shop has opened, so the
    // purchase must check the current amount and not the one at opening.
    SetGems(19);
    ASSERT_TRUE(Click(kShop + "/Window/Scroller/Content/Cell0/BtnBuy"));
    EXPECT_NE(OpenPanel(Panel::PanelGetFreeGemPopup), nullptr);
    EXPECT_NE(OpenPanel(Panel::PanelDragon), nullptr);  // the shop stays open
    EXPECT_EQ(Gems(), 19);
    EXPECT_FALSE(Floor(0).HasDragon());
    EXPECT_FALSE(ProductData::IsMyProductById(2810));
}

// Opened from the menu, no floor asked: the first unlocked floor without a creature takes
// it, also after a floor opened the shop earlier and the player closed it.
TEST_F(DragonShopTest, MenuShopPlacesOnTheFirstFreeUnlockedFloor) {
    Open();
    UnlockFloors(3, false);
    // With floor 0 taken, floors 1 and 2 are free. The shop is opened from floor 2 and closed
    // again; if that request were kept, the later purchase from the menu would land on floor 2
    // instead of floor 1.
    GiveDragon(0);
    ASSERT_TRUE(Click(FloorPath(2, "Container/BtnBuy")));
    Advance(0.1);
    ASSERT_TRUE(Click(kShop + "/Window/BtnCross"));
    ASSERT_EQ(OpenPanel(Panel::PanelDragon), nullptr);

    ASSERT_TRUE(Click(kMenuDragon));
    Advance(0.1);
    EXPECT_FALSE(Shown(kShop + "/Window/LblNoFloor"));
    const int gems = Gems();
    ASSERT_TRUE(Click(kShop + "/Window/Scroller/Content/Cell0/BtnBuy"));
    EXPECT_EQ(Gems(), gems - 20);
    EXPECT_TRUE(Floor(1).HasDragon());
    EXPECT_FALSE(Floor(2).HasDragon());
    // Besides the floor's data, the creature itself must have appeared on the floor.
    EXPECT_NE(Floor(1).Dragon(), nullptr);
}

TEST_F(DragonShopTest, MenuShopWithoutAFreeFloorSaysSoAndSellsNothing) {
    Open();
    UnlockFloors(1, true);
    ASSERT_TRUE(Click(kMenuDragon));
    Advance(0.1);
    EXPECT_TRUE(Shown(kShop + "/Window/LblNoFloor"));
    const std::string buy = kShop + "/Window/Scroller/Content/Cell0/BtnBuy";
    // The row has to exist first; otherwise the failed click below could simply mean that there
    // was no button.
    ASSERT_NE(world->Find(buy), nullptr);
    EXPECT_FALSE(Click(buy));
    auto* shop = world->Find(kShop)->GetComponent<PanelDragon>();
    const int gems = Gems();
    // Row 0 is bought past the disabled button, so the shop itself must refuse when no floor is
    // free. Gems, ownership and the open panel all stay as they were.
    shop->BuyBtnCallBack(0);  // even when called directly
    EXPECT_EQ(Gems(), gems);
    EXPECT_FALSE(ProductData::IsMyProductById(2810));
    EXPECT_NE(OpenPanel(Panel::PanelDragon), nullptr);
}

}  // namespace
}  // namespace panelstest
