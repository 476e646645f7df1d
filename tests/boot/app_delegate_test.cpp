/*
 * Checks the hub that holds the player, the item lists and the clock, from plain text and date
 * helpers up to whole starts of the game. The first tests call static helpers and need no game
 * files. Many of the fixture's tests package databases, set a virtual clock, start the game and
 * then compare the hub's objects, the preferences and the rows in the save file. Start loads the
 * player and opens the store; store calls made before it throw. Restart and ResetGame drop what is
 * in memory, so what is seen afterwards must come from disk or preferences.
 */
#include "core/app_delegate.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "../model/game_fixture.h"
#include "core/clicker_calculation.h"
#include "core/constants.h"
#include "core/log.h"
#include "engine/log.h"
#include "model/idle_game_data.h"
#include "model/idle_item_data.h"
#include "model/idle_resources.h"
#include "model/income.h"
#include "model/product_data.h"
#include "store/database_manager.h"
#include "store/idle_item.h"
#include "store/idle_my_game.h"
#include "store/idle_my_item.h"
#include "store/idle_resources.h"
#include "store/product_info.h"
#include "store/users.h"

namespace {

using modeltest::ExecuteSql;
using modeltest::QueryInt;

// The unit changes at ten thousand of the one below, not at one thousand: 9999 stays whole, 10000
// becomes 10K and 9999999 is still 9999K. The rest is cut off, not rounded, so 15500 gives 15K.
// Negative values are written in full, however large.
TEST(AppDelegateText, GetStringFromValueShortensByThousands) {
    const struct {
        std::int64_t value;
        const char* text;
    } cases[] = {
        {0, "0"},          {9999, "9999"},           {10000, "10K"},        {15500, "15K"},       {9999999, "9999K"},
        {10000000, "10M"}, {12345678, "12M"},        {9999999999, "9999M"}, {10000000000, "10B"}, {25000000000, "25B"},
        {-5000, "-5000"},  {-50000000, "-50000000"},
    };
    for (const auto& c : cases) EXPECT_EQ(AppDelegate::GetStringFromValue(c.value), c.text) << c.value;
}

// A price is a list of "kind,amount" entries split by semicolons. A kind 1 entry is replaced by
// kind 3 with the given bucks, whatever its own amount; kinds 2, 3 and 4 pass through, and an
// entry that ends up with amount 0 is dropped. "1,500;4,2;2,0" with 30 thus gives "3,30;4,2", and
// "1,500" with 0 gives an empty text.
TEST(AppDelegateText, GetBucksOnlyPriceTurnsCoinsIntoBucks) {
    const struct {
        const char* price;
        int bucks;
        const char* expected;
    } cases[] = {
        {"1,500;4,2;2,0", 30, "3,30;4,2"},
        {"1,500", 0, ""},
        {"2,10;1,5", 7, "2,10;3,7"},
        {"3,15", 20, "3,15"},
        {"1,0;3,15", 20, "3,20;3,15"},
        {"3,0", 20, ""},
        {"", 20, ""},
        {"7;1,5,9;4,3;;", 20, "4,3"},  // entries of other than two fields are dropped
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AppDelegate::GetBucksOnlyPrice(c.price, c.bucks), c.expected) << c.price;
    }
    EXPECT_THROW(AppDelegate::GetBucksOnlyPrice("1,abc", 20), std::invalid_argument);
    EXPECT_THROW(AppDelegate::GetBucksOnlyPrice("3,99999999999", 20), std::invalid_argument);
}

TEST(AppDelegateText, SplittingHelpers) {
    using V = std::vector<std::string>;
    // Empty pieces are left out, so neither doubled nor trailing separators yield an entry, and an
    // empty separator returns the text whole.
    EXPECT_EQ(AppDelegate::ComponentsSeparatedByString("a;;b;", ";"), (V{"a", "b"}));
    EXPECT_EQ(AppDelegate::ComponentsSeparatedByString("1--2----3", "--"), (V{"1", "2", "3"}));
    EXPECT_EQ(AppDelegate::ComponentsSeparatedByString("", ";"), V{});
    EXPECT_EQ(AppDelegate::ComponentsSeparatedByString("abc", ""), V{"abc"});

    EXPECT_EQ(AppDelegate::SplitNumerAfterString("player42x7"), "42");
    EXPECT_EQ(AppDelegate::SplitNumerAfterString("007bond"), "007");
    EXPECT_EQ(AppDelegate::SplitNumerAfterString("abc"), "-1");
    EXPECT_EQ(AppDelegate::SplitNumerAfterString(""), "-1");
}

TEST(AppDelegateTime, DayDifferenceCountsLeapDays) {
    const struct {
        Date from, to;
        int days;
    } cases[] = {
        {{28, 2, 2024}, {1, 3, 2024}, 2},  {{28, 2, 2023}, {1, 3, 2023}, 1},
        {{31, 12, 2023}, {1, 1, 2024}, 1}, {{1, 1, 2000}, {1, 1, 2001}, 366},  // 2000 is a leap year
        {{1, 1, 1900}, {1, 1, 1901}, 365},                                     // 1900 is not
        {{1, 3, 2024}, {28, 2, 2024}, -2}, {{5, 6, 2025}, {5, 6, 2025}, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AppDelegate::GetNumberOfDaysDifference(c.from, c.to), c.days)
            << c.from.d << "." << c.from.m << "." << c.from.y;
    }
    // In January and February the year's own leap day is still ahead, so the count stops at the
    // year before: 505 - 20 + 5 = 490 for February 2024, but 506 - 20 + 5 = 491 from March.
    EXPECT_EQ(AppDelegate::GetCountLeapYears({1, 2, 2024}), 2023 / 4 - 2023 / 100 + 2023 / 400);
    EXPECT_EQ(AppDelegate::GetCountLeapYears({1, 3, 2024}), 2024 / 4 - 2024 / 100 + 2024 / 400);
}

TEST(AppDelegateTime, UnixTimestampConversionsRoundTrip) {
    const engine::LocalDateTime leapDay{2024, 2, 29, 13, 45, 7};
    const std::int32_t seconds = AppDelegate::GetUnixTimstamp(leapDay);
    // The fields are converted as they stand, with no time zone shift: 1709164800 is midnight UTC
    // of that day, and 13:45:07 adds 49507 seconds.
    EXPECT_EQ(seconds, 1709214307);
    EXPECT_EQ(AppDelegate::ConvertFromUnixTimestamp(seconds), leapDay);
    EXPECT_EQ(AppDelegate::ConvertFromUnixTimestamp(seconds + 0.75), leapDay) << "fractions are dropped";
    EXPECT_EQ(AppDelegate::GetUnixTimstamp(engine::LocalDateTime{}), 0);
}

TEST(Log, WritesOnlyWhileSwitchedOn) {
    engine::LogCapture capture;
    ASSERT_FALSE(Log::LOGGING_ENABLED) << "off in the shipped game";
    Log::L("quiet");
    Log::E("quiet");
    Log::F("{0} {1}", "quiet", 1);
    EXPECT_TRUE(capture.Lines().empty());
    Log::LOGGING_ENABLED = true;
    Log::L("info");
    Log::E("broken");
    Log::F("Domin id -> {0}, {1}", 4, "B");
    // The switch is static and outlives the test, so it is turned off again before the comparison;
    // a later test in this process would otherwise write to the log.
    Log::LOGGING_ENABLED = false;
    EXPECT_EQ(capture.Lines(), (std::vector<std::string>{"info", "Error: broken", "Domin id -> 4, B"}));
}

class AppDelegateTest : public modeltest::GameFixture {};

TEST_F(AppDelegateTest, TutorialStepSurvivesARestart) {
    EXPECT_EQ(AppDelegate::sharedManager().tutorialIndex, 1) << "absent key";
    AppDelegate::sharedManager().SetTutorialIndex(6);
    AppDelegate::sharedManager().UpdateTutorialIndex();
    ResetGame();
    EXPECT_EQ(AppDelegate::sharedManager().tutorialIndex, 7);
    EXPECT_EQ(AppDelegate::sharedManager().tutorialEndIndex, 8);
}

TEST_F(AppDelegateTest, DomainFollowsTheDrawnId) {
    EXPECT_EQ(AppDelegate::GetDomainType(), DomainType::A) << "absent key";
    // Of these ids 2 and 4 give B, while 0 and the odd ones give A, so the rule is not simply even
    // against odd.
    const struct {
        int id;
        DomainType domain;
    } cases[] = {{0, DomainType::A}, {1, DomainType::A}, {2, DomainType::B},
                 {3, DomainType::A}, {4, DomainType::B}, {5, DomainType::A}};
    for (const auto& c : cases) {
        engine::Prefs::SetInt(Constants::domainId, c.id);
        EXPECT_EQ(AppDelegate::GetDomainType(), c.domain) << c.id;
    }
}

TEST_F(AppDelegateTest, ClockGivesWholeUtcSecondsAndStampsThePlayerSeen) {
    clock.Set(1750000123.97);
    EXPECT_EQ(AppDelegate::GetTime(), 1750000123);
    AppDelegate::SetSpentTime();
    EXPECT_EQ(engine::Prefs::GetInt(Constants::tagOfflineEarning), 1750000123);
    // 4000000000 does not fit; the clock must stop at the largest int32 instead of wrapping round
    // to a negative time.
    clock.Set(4e9);  // past the int32 range
    EXPECT_EQ(AppDelegate::GetTime(), 2147483647);
}

TEST_F(AppDelegateTest, ChineseEditionIsDecidedOnceFromTheIdentifier) {
    engine::Application::Configure({"1.0", "com.tolvo.dragonshaft.cn", DataPath(), PackagedPath()});
    EXPECT_TRUE(AppDelegate::sharedManager().IsChineseVersion());
    EXPECT_EQ(engine::Prefs::GetInt(Constants::chineseVersion), 1);
    // The identifier loses its ending here, yet the answer must stay: the first call stored 1, and
    // deleting that key is what makes the next call look at the identifier again.
    engine::Application::Configure({"1.0", "com.tolvo.dragonshaft", DataPath(), PackagedPath()});
    EXPECT_TRUE(AppDelegate::sharedManager().IsChineseVersion()) << "later calls read the stored answer";

    engine::Prefs::DeleteKey(Constants::chineseVersion);
    EXPECT_FALSE(AppDelegate::sharedManager().IsChineseVersion());
    EXPECT_EQ(engine::Prefs::GetInt(Constants::chineseVersion, -1), 0);
}

TEST_F(AppDelegateTest, UserRankFromTheLegacyKeys) {
    EXPECT_EQ(AppDelegate::GetUserXp(), 1) << "fresh install";
    engine::Prefs::SetInt(Constants::levelUnderWater, 3);
    engine::Prefs::SetInt("PlayCount2", 4);
    EXPECT_EQ(AppDelegate::GetUserXp(), 25);
    engine::Prefs::SetInt(Constants::levelUnderWater, 0);
    // A rank of 0 - 1 would name the key "PlayCount-1"; the 5 stored there must not be counted.
    engine::Prefs::SetInt("PlayCount-1", 5);
    EXPECT_EQ(AppDelegate::GetUserXp(), 1) << "a negative rank counts as 0";
}

TEST_F(AppDelegateTest, FirstStartCreatesThePlayerAndSecondStartOnlyRefreshesTheVisit) {
    PackageSmallGame();
    clock.Set(1750000000);
    AppDelegate& hub = Start(true);
    ASSERT_TRUE(hub.userInfo);
    const DBUserInfo& created = *hub.userInfo;
    EXPECT_NE(created.uid, 0);
    EXPECT_EQ(created.level, 1);
    EXPECT_EQ(created.coins, 1800);
    EXPECT_EQ(created.bucks, 24);
    EXPECT_EQ(created.experience, 0);
    EXPECT_EQ(created.active_screenid, 1);
    EXPECT_EQ(created.UDID, "deviceUDID");
    EXPECT_EQ(created.last_visited, 1750000000);
    EXPECT_EQ(QueryInt(SaveFile(), "SELECT COUNT(*) FROM users"), 1);
    EXPECT_EQ(QueryInt(SaveFile(), "SELECT COUNT(*) FROM idle_my_game WHERE idle_game_id = 1"), 1);
    EXPECT_EQ(engine::Prefs::GetInt(Constants::SelectedProdcutId), 2808);
    EXPECT_EQ(hub.allIdleGameData.size(), 1u);
    EXPECT_EQ(hub.allIdleItemData.size(), 6u);

    const int uid = created.uid;
    // The row is changed directly in the file, so finding values other than the starting 1800
    // coins and level 1 proves that the second start reads the player and does not create it anew.
    ExecuteSql(SaveFile(), "UPDATE users SET coins = 77, level = 4");
    clock.Set(1750003600);
    AppDelegate& again = Restart();
    EXPECT_EQ(again.userInfo->uid, uid);
    EXPECT_EQ(again.userInfo->coins, 77);
    EXPECT_EQ(again.userInfo->level, 4);
    EXPECT_EQ(again.userInfo->last_visited, 1750003600);
    EXPECT_EQ(QueryInt(SaveFile(), "SELECT last_visited FROM users"), 1750003600);
    EXPECT_EQ(QueryInt(SaveFile(), "SELECT COUNT(*) FROM users"), 1);
    EXPECT_EQ(QueryInt(SaveFile(), "SELECT COUNT(*) FROM idle_my_game"), 1);
    EXPECT_EQ(QueryInt(SaveFile(), "SELECT COUNT(*) FROM idle_my_item"), 7) << "no second row per station";
}

TEST_F(AppDelegateTest, AFailedFirstStartLeavesNoHalfCreatedPlayer) {
    PackageSmallGame();
    // The files are put in place by hand so that one table can be removed before the first start.
    // That start then fails halfway, and the player row already written has to be undone with it.
    for (const char* file : {"scores.sqlite", "scores-A.sqlite"})
        std::filesystem::copy_file(PackagedPath() / file, DataPath() / file);
    ExecuteSql(SaveFile(), "DROP TABLE idle_my_game");  // the player row goes in, the game row fails
    EXPECT_ANY_THROW(Start(false));
    EXPECT_FALSE(AppDelegate::IsUserInfoLoaded());
    EXPECT_EQ(QueryInt(SaveFile(), "SELECT COUNT(*) FROM users"), 0);
}

TEST_F(AppDelegateTest, SeveralPlayerRowsUseTheFirstInTableOrder) {
    PackageSmallGame();
    Start(true);
    ExecuteSql(SaveFile(),
               "INSERT INTO users (uid, UDID, coins, bucks, experience, active_screenid, level, last_visited) "
               "VALUES (50, 'second', 1, 2, 3, 1, 9, 0), (7, 'third', 1, 2, 3, 1, 8, 0);"
               "UPDATE users SET level = 5 WHERE UDID = 'deviceUDID';");
    // Without an ORDER BY the database decides which row comes first, so the test asks it instead
    // of assuming a uid.
    const int first = static_cast<int>(QueryInt(SaveFile(), "SELECT uid FROM users LIMIT 1"));
    AppDelegate& hub = Restart();
    EXPECT_EQ(hub.userInfo->uid, first);
    EXPECT_EQ(hub.userInfo->level, QueryInt(SaveFile(), "SELECT level FROM users LIMIT 1"));
    EXPECT_EQ(QueryInt(SaveFile(), "SELECT last_visited FROM users WHERE uid = 50"), 0) << "others untouched";
}

TEST_F(AppDelegateTest, ASelectedCreatureIsKept) {
    PackageSmallGame();
    engine::Prefs::SetInt(Constants::SelectedProdcutId, 2812);
    Start(true);
    EXPECT_EQ(engine::Prefs::GetInt(Constants::SelectedProdcutId), 2812);
}

TEST_F(AppDelegateTest, TheLoadOpensTheStoreSoACatalogueReplacementTakesEffect) {
    PackageSmallGame();
    Start(true);
    // The catalogue and the progress are in different files. Emptying one and changing the other
    // lets the test tell them apart: Restart(false) keeps the empty catalogue, Start(true) copies
    // four products back, and the 4242 must outlive both.
    ExecuteSql(DataPath() / "scores-A.sqlite", "DELETE FROM product_info");
    ExecuteSql(SaveFile(), "UPDATE idle_resources SET amount = '4242' WHERE resid = 1001");

    Restart(false);
    EXPECT_TRUE(DBProductInfo::GetAllProductInfo().empty()) << "no replacement asked";

    ResetGame();
    // Scene objects that start before the load must not reach the store first.
    EXPECT_THROW(IdleResources::getInstance(), std::logic_error);
    EXPECT_THROW(AppDelegate::sharedManager().GetAllProduct(), std::logic_error);
    EXPECT_THROW(DBProductInfo::GetAllProductInfo(), std::logic_error);
    EXPECT_THROW(DBIdleResources::Create(1001), std::logic_error);
    EXPECT_EQ(DatabaseManager::Instance, nullptr);

    Start(true);
    EXPECT_EQ(DBProductInfo::GetAllProductInfo().size(), 4u) << "the catalogue was copied again";
    EXPECT_EQ(IdleResources::getInstance().amountOfIdleResource(1001)[0], "4242") << "progress kept";
}

TEST_F(AppDelegateTest, TheShippedGameStartsWithTheFirstFloorReadyToUnlock) {
    for (const char* file : {"scores.sqlite", "scores-A.sqlite", "scores-B.sqlite"})
        std::filesystem::copy_file(std::filesystem::path(DS_PACKAGED_DIR) / file, PackagedPath() / file);
    AppDelegate& hub = Start(true);
    const auto floors = IdleItemData::GetAllIdleItemForType(103);
    ASSERT_GE(floors.size(), 25u);
    EXPECT_EQ(floors.front()->myItem->item_my_level, 0);
    for (std::size_t i = 1; i < floors.size(); ++i) EXPECT_EQ(floors[i]->myItem->item_my_level, -1) << i;
    for (int kind : {101, 102}) {
        const auto top = IdleItemData::GetAllIdleItemForType(kind);
        ASSERT_EQ(top.size(), 1u) << kind;
        EXPECT_EQ(top.front()->myItem->item_my_level, 1) << kind;
    }
    const auto& first = *floors.front()->itemInfo;
    // The price is kept as two texts, a number and its exponent, joined here into the form the
    // resource amounts have. Asking for not smaller lets cash exactly equal to the price pass.
    EXPECT_FALSE(ClickerCalculation::isSmaller(
        IdleResources::getInstance().amountOfIdleResource(1001),
        ClickerCalculation::getNewVector(first.starting_price.value_or("?"), first.starting_price_exp.value_or("?"))))
        << "the starting cash unlocks the first floor";

    floors.front()->myItem->item_my_level = 1;
    // A new product is placed at the item selected in the hub; index 2 is the first floor, as the
    // next check confirms.
    hub.selectedIdleItemDataIndex = 2;
    ProductData::CreateProductInDatabase(hub.startProductId, false, 1, "");
    EXPECT_EQ(floors.front()->myProductData->productInfo->productid, hub.startProductId);
    EXPECT_GT(income::FloorOutput(*floors.front(), 1), 0);
}

TEST_F(AppDelegateTest, WaitingObjectsRunAfterTheLoadInRequestOrder) {
    PackageSmallGame();
    std::vector<std::string> order;
    // The callback notes the item count at the moment it runs: 6 shows that the lists were already
    // filled, which a callback run too early would not find.
    AppDelegate::WhenUserInfoLoaded(
        [&] { order.push_back("first:" + std::to_string(AppDelegate::sharedManager().allIdleItemData.size())); });
    AppDelegate::WhenUserInfoLoaded([&] { order.push_back("second"); });
    EXPECT_TRUE(order.empty());
    EXPECT_FALSE(AppDelegate::IsUserInfoLoaded());
    Start(true);
    EXPECT_TRUE(AppDelegate::IsUserInfoLoaded());
    EXPECT_EQ(order, (std::vector<std::string>{"first:6", "second"}));
    AppDelegate::WhenUserInfoLoaded([&] { order.push_back("late"); });
    EXPECT_EQ(order.back(), "late") << "runs at once once loaded";
}

// Creatures within the player's level and not yet owned come first, in reverse catalogue order;
// the others follow in plain order. Owning 2810 therefore moves it from second place to behind
// 2808, but still ahead of 2820, which needs level 3.
TEST_F(AppDelegateTest, ShopOrderPutsReachableUnownedCreaturesFirstInReverse) {
    PackageSmallGame();
    AppDelegate& hub = Start(true);
    auto ids = [&] {
        std::vector<int> list;
        for (const auto& info : hub.GetAllProduct()) list.push_back(info->productid);
        return list;
    };
    // Catalogue order is by level: 2808, 2810, 2812 (level 1), 2820 (level 3).
    EXPECT_EQ(ids(), (std::vector<int>{2812, 2810, 2808, 2820}));

    hub.selectedIdleItemDataIndex = 2;
    ProductData::CreateProductInDatabase(2810, false, 1, "");
    EXPECT_EQ(ids(), (std::vector<int>{2812, 2808, 2810, 2820}));
    EXPECT_EQ(hub.GetProductIndex(2820), 3);
    // An unknown id gives 0, the same as the first creature, so 0 does not prove that the id was
    // found. An index past the last of the four gives null instead.
    EXPECT_EQ(hub.GetProductIndex(4444), 0);
    EXPECT_EQ(hub.GetProductInfo(1)->productid, 2808);
    EXPECT_EQ(hub.GetProductInfo(4), nullptr);
}

}  // namespace
