// The player's actions on the small game, without a scene: what each does when it can,
// what stops it, and a change the progress file refuses, which leaves memory as it was.
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/app_delegate.h"
#include "core/change_signal.h"
#include "core/clicker_calculation.h"
#include "core/constants.h"
#include "core/play_statistics.h"
#include "core/time_stamper.h"
#include "core/tuning.h"
#include "engine/prefs.h"
#include "game_fixture.h"
#include "model/actions/floor_actions.h"
#include "model/actions/reward_actions.h"
#include "model/actions/station_actions.h"
#include "model/boost_clock.h"
#include "model/chest_keys.h"
#include "model/idle_game_data.h"
#include "model/idle_item_data.h"
#include "model/idle_resources.h"
#include "model/resources_data.h"
#include "model/reward_cooldown.h"
#include "model/shaft_reset.h"
#include "store/database_manager.h"
#include "store/idle_item.h"
#include "store/idle_my_game.h"
#include "store/idle_my_item.h"
#include "store/product_info.h"

namespace {

using Kind = Outcome::Kind;

struct Case;

class ActionsTest : public modeltest::SmallGameTest, public ::testing::WithParamInterface<Case> {
  public:
    void SetUp() override {
        SmallGameTest::SetUp();
        AppDelegate::sharedManager().SetTutorialIndex(99);  // past the guide
    }
    void TearDown() override { Tuning::Reset(); }  // the table a case gave
    using GameFixture::SaveFile;

    static void SetCash(const std::string& digits) {
        IdleResources& cash = IdleResources::getInstance();
        cash.subResource(1001, cash.amountOfIdleResource(1001));
        cash.addResource(1001, {digits, "0"});
    }
    static std::string Cash() {
        return ClickerCalculation::getStringValueForData(IdleResources::getInstance().amountOfIdleResource(1001));
    }
    static int Gems() { return ResourcesData::sharedManager().AmountOfResources(3); }
    static int StationPlace(int idle_item_id) {
        const auto& all = AppDelegate::sharedManager().allIdleItemData;
        for (std::size_t i = 0; i < all.size(); ++i)
            if (all[i]->itemInfo->idle_item_id == idle_item_id) return static_cast<int>(i);
        return -1;
    }
    // What the resets left, as the game row keeps it.
    static void SetMultiplier(const char* multiplier) {
        AppDelegate::sharedManager().allIdleGameData.front()->myGame->c2 = multiplier;
    }
    // Every floor of the small game unlocked and staffed, the stations levelled, cash earned.
    static void PlayToTheLastFloor() {
        for (int floor : {3001, 3002, 3003, 3004}) Set(floor, floor == 3001 ? 5 : 1, 7);
        Item(2001).myItem->item_my_level = 4;
        Item(1001).myItem->item_my_level = 3;
        Item(3002).myItem->box_cash = "55";
        engine::Prefs::SetInt("habitat3", 2);
        SetCash("90000");
        Tuning cheap = Tuning::Current();
        cheap.resetCashPerStep = {"1", "3"};  // 90,000 earned: 1 + sqrt(90) after the reset
        Tuning::Use(cheap);
    }
    static std::shared_ptr<DBProductInfo> Creature(int productid) { return DBProductInfo::GetProductInfo(productid); }

    // Everything an action may change in memory.
    std::string Memory() {
        AppDelegate& hub = AppDelegate::sharedManager();
        std::string held = fmt::format("{} gems {} step {} creatures {} cart {} offer {}", Cash(), Gems(),
                                       hub.tutorialIndex, hub.allProductData.size(),
                                       ClickerCalculation::getStringValueForData(cart), offer.RemainingTime());
        held += fmt::format(" resets {} x{}", shaft_reset::Taken(), shaft_reset::Multiplier());
        for (const auto& item : hub.allIdleItemData)
            held += fmt::format(" {}/{}/{}", item->myItem->item_my_level, item->myItem->my_product_id,
                                item->myItem->box_cash.value_or(""));
        for (const std::string& key : {std::string("habitat3"), chest_keys::Key, std::string("boostLastTime"),
                                       std::string(Constants::tagOfflineEarning)})
            held += fmt::format(" {}={}", key, engine::Prefs::GetInt(key, -1));
        return held;
    }
    // Every commit of the progress file from now on is turned into a rollback.
    static void RefuseCommits(bool refuse) {
        sqlite3* handle = DatabaseManager::Document().Handle("test", "commit hook");
        sqlite3_commit_hook(handle, refuse ? +[](void*) { return 1; } : nullptr, nullptr);
    }

    BigNumber cart = {"40", "0"};
    TimeStamper offer{"test offer"};
};

struct Case {
    const char* name;
    void (*prepare)(ActionsTest&);
    Outcome (*act)(ActionsTest&);
    Kind kind;
    void (*check)(ActionsTest&);  // what a done action changed
};

void Nothing(ActionsTest&) {}

const Case kCases[] = {
    {"UnlockForCash", [](ActionsTest&) { ActionsTest::Set(3001, 0); },
     [](ActionsTest&) { return actions::UnlockFloor(ActionsTest::Item(3001), &ActionsTest::Item(3002), 1, 30); },
     Kind::done,
     [](ActionsTest&) {
         EXPECT_EQ(ActionsTest::Cash(), "990");
         EXPECT_EQ(ActionsTest::Gems(), 80);
         EXPECT_EQ(ActionsTest::Item(3001).myItem->item_my_level, 1);
         EXPECT_EQ(ActionsTest::Item(3002).myItem->item_my_level, 0) << "the next floor is ready";
     }},
    {"UnlockAtTheGuidesFirstStep",
     [](ActionsTest&) {
         ActionsTest::Set(3001, 0);
         AppDelegate::sharedManager().SetTutorialStep(TutorialStep::UnlockFirstFloor);
     },
     [](ActionsTest&) { return actions::UnlockFloor(ActionsTest::Item(3001), &ActionsTest::Item(3002), 1, 30); },
     Kind::done,
     [](ActionsTest&) { EXPECT_TRUE(AppDelegate::sharedManager().AtTutorialStep(TutorialStep::BuyFirstCreature)); }},
    {"LevelFiveMovesTheGuideAndReadiesTheSecondFloor",
     [](ActionsTest&) {
         ActionsTest::Set(3001, 4, 11);
         ActionsTest::SetCash("100000");
         AppDelegate::sharedManager().SetTutorialStep(TutorialStep::LevelUpFirstFloor);
     },
     [](ActionsTest&) { return actions::LevelUpFloor(ActionsTest::Item(3001), &ActionsTest::Item(3002)); }, Kind::done,
     [](ActionsTest&) {
         EXPECT_TRUE(AppDelegate::sharedManager().AtTutorialStep(TutorialStep::UnlockSecondFloor));
         EXPECT_EQ(ActionsTest::Item(3002).myItem->item_my_level, 0);
     }},
    {"UnlockShortOfCash", [](ActionsTest&) { ActionsTest::Set(3003, 0); },
     [](ActionsTest&) { return actions::UnlockFloor(ActionsTest::Item(3003), nullptr, 3, 30); }, Kind::shortOfCash,
     nullptr},
    {"UnlockOfALockedFloor", [](ActionsTest&) { ActionsTest::Set(3003, -1); },
     [](ActionsTest&) { return actions::UnlockFloor(ActionsTest::Item(3003), nullptr, 3, 30); }, Kind::refused,
     nullptr},
    {"UnlockOfAnUnlockedFloor", [](ActionsTest&) { ActionsTest::Set(3001, 1); },
     [](ActionsTest&) { return actions::UnlockFloor(ActionsTest::Item(3001), nullptr, 1, 30); }, Kind::refused,
     nullptr},
    {"ThirdVideoUnlocksTheThirdFloor",
     [](ActionsTest&) {
         ActionsTest::Set(3003, 0);
         ActionsTest::SetCash("5000");
         for (int video = 1; video <= 2; ++video)
             EXPECT_EQ(actions::WatchUnlockVideo(ActionsTest::Item(3003), nullptr, 3, 30).kind, Kind::done);
         EXPECT_EQ(ActionsTest::Item(3003).myItem->item_my_level, 0) << "two videos of three";
         // 5000 less two shares of a third, as the big numbers divide it.
         EXPECT_EQ(actions::UnlockTermsOf(ActionsTest::Item(3003), 3).price, (BigNumber{"3000", "0"}));
     },
     [](ActionsTest&) { return actions::WatchUnlockVideo(ActionsTest::Item(3003), nullptr, 3, 30); }, Kind::done,
     [](ActionsTest&) {
         EXPECT_EQ(ActionsTest::Item(3003).myItem->item_my_level, 1);
         EXPECT_EQ(ActionsTest::Cash(), "3000") << "what is left of the price: 5000 less three shares";
     }},
    {"LevelUp", [](ActionsTest&) { ActionsTest::Set(3001, 1, 11); },
     [](ActionsTest&) { return actions::LevelUpFloor(ActionsTest::Item(3001), nullptr); }, Kind::done,
     [](ActionsTest&) {
         EXPECT_EQ(ActionsTest::Cash(), "900");
         EXPECT_EQ(ActionsTest::Item(3001).myItem->item_my_level, 2);
     }},
    {"LevelUpShortOfCash",
     [](ActionsTest&) {
         ActionsTest::Set(3001, 1, 11);
         ActionsTest::SetCash("99");
     },
     [](ActionsTest&) { return actions::LevelUpFloor(ActionsTest::Item(3001), nullptr); }, Kind::shortOfCash, nullptr},
    {"LevelUpOfALockedFloor", [](ActionsTest&) { ActionsTest::Set(3002, -1); },
     [](ActionsTest&) { return actions::LevelUpFloor(ActionsTest::Item(3002), nullptr); }, Kind::refused, nullptr},
    {"LevelUpPastTheHighestLevel", [](ActionsTest&) { ActionsTest::Set(3001, Tuning::Current().highestLevel, 11); },
     [](ActionsTest&) { return actions::LevelUpFloor(ActionsTest::Item(3001), nullptr); }, Kind::refused, nullptr},
    {"StationLevelUpPastTheHighestLevel", [](ActionsTest&) { ActionsTest::Set(2001, Tuning::Current().highestLevel); },
     [](ActionsTest&) { return actions::LevelUpStation(ActionsTest::Item(2001), ZeroAmount()); }, Kind::refused,
     nullptr},
    {"StorageLevelUp", Nothing,
     [](ActionsTest&) {
         return actions::LevelUpStation(ActionsTest::Item(2001), {"7", "0"});
     },
     Kind::done,
     [](ActionsTest&) {
         EXPECT_EQ(ActionsTest::Cash(), "850");
         EXPECT_EQ(ActionsTest::Item(2001).myItem->item_my_level, 2);
         EXPECT_EQ(ActionsTest::Item(2001).myItem->box_cash, "7") << "stored with the box it holds";
     }},
    {"WarehouseLevelUpShortOfCash", [](ActionsTest&) { ActionsTest::SetCash("199"); },
     [](ActionsTest&) { return actions::LevelUpStation(ActionsTest::Item(1001), ZeroAmount()); }, Kind::shortOfCash,
     nullptr},
    {"Creature", [](ActionsTest&) { ActionsTest::Set(3001, 1); },
     [](ActionsTest&) { return actions::BuyCreature(*ActionsTest::Creature(2808), ActionsTest::StationPlace(3001)); },
     Kind::done,
     [](ActionsTest&) {
         EXPECT_EQ(ActionsTest::Gems(), 35);
         EXPECT_NE(ActionsTest::Item(3001).myItem->my_product_id, 0);
     }},
    {"CreatureShortOfGems", [](ActionsTest&) { ResourcesData::sharedManager().AddResource(3, -36, true); },
     [](ActionsTest&) { return actions::BuyCreature(*ActionsTest::Creature(2808), ActionsTest::StationPlace(3001)); },
     Kind::shortOfGems, nullptr},
    {"CreatureWithNoFloor", Nothing,
     [](ActionsTest&) { return actions::BuyCreature(*ActionsTest::Creature(2808), -1); }, Kind::refused, nullptr},
    {"PaidInstantCash", Nothing,
     [](ActionsTest& t) {
         return actions::BuyInstantCash(10, {"5", "3"}, &t.offer);
     },
     Kind::done,
     [](ActionsTest& t) {
         EXPECT_EQ(ActionsTest::Cash(), "6000");
         EXPECT_EQ(ActionsTest::Gems(), 40);
         EXPECT_FALSE(t.offer.CheckCooldownIsOver(60)) << "the offer cools down";
     }},
    {"InstantCashShortOfGems", Nothing,
     [](ActionsTest& t) {
         return actions::BuyInstantCash(51, {"5", "3"}, &t.offer);
     },
     Kind::shortOfGems, nullptr},
    {"Chest", [](ActionsTest&) { chest_keys::Set(2); }, [](ActionsTest&) { return actions::OpenChest(7); }, Kind::done,
     [](ActionsTest&) {
         EXPECT_EQ(ActionsTest::Gems(), 57);
         EXPECT_EQ(chest_keys::Held(), 1);
     }},
    {"ChestWithoutAKey", Nothing, [](ActionsTest&) { return actions::OpenChest(7); }, Kind::refused, nullptr},
    {"FreeGems", Nothing, [](ActionsTest&) { return actions::GiveFreeGems(5); }, Kind::done,
     [](ActionsTest&) { EXPECT_EQ(ActionsTest::Gems(), 55); }},
    {"OfflineEarnings", Nothing,
     [](ActionsTest&) {
         return actions::CollectOfflineEarnings({"25", "0"}, 59);
     },
     Kind::done,
     [](ActionsTest&) {
         EXPECT_EQ(ActionsTest::Cash(), "1025");
         EXPECT_EQ(engine::Prefs::GetInt(Constants::tagOfflineEarning), AppDelegate::GetTime()) << "stamped";
         const auto last = actions::LastOfflineReturn();
         EXPECT_EQ(last.seconds, 59);
         EXPECT_EQ(ClickerCalculation::getStringValueForData(last.paid), "25");
     }},
    {"DoubledOfflineEarnings", Nothing,
     [](ActionsTest&) {
         return actions::DoubleOfflineEarnings({"25", "0"});
     },
     Kind::done, [](ActionsTest&) { EXPECT_EQ(ActionsTest::Cash(), "1025"); }},
    {"Jackpot", Nothing,
     [](ActionsTest&) {
         return actions::PayJackpot({"3", "1"});
     },
     Kind::done, [](ActionsTest&) { EXPECT_EQ(ActionsTest::Cash(), "1030"); }},
    {"Hundredfold", Nothing,
     [](ActionsTest&) {
         return actions::CollectHundredfold({"1", "3"});
     },
     Kind::done,
     [](ActionsTest&) {
         EXPECT_EQ(ActionsTest::Cash(), "2000");
         EXPECT_EQ(reward_cooldown::HundredfoldSecondsLeft(), Tuning::Current().hundredfold.cooldownSeconds)
             << "its cooldown starts";
     }},
    {"Boost", Nothing, [](ActionsTest&) { return actions::StartBoost(); }, Kind::done,
     [](ActionsTest&) { EXPECT_EQ(BoostClock::GetBoostedTime() - AppDelegate::GetTime(), BoostClock::BoostHour()); }},
    {"BoostBookedADayAhead",
     [](ActionsTest&) {
         for (int i = 0; i < 5; ++i) BoostClock::SetBoostedTime();
     },
     [](ActionsTest&) { return actions::StartBoost(); }, Kind::refused, nullptr},
    {"CartDelivery", Nothing, [](ActionsTest& t) { return actions::DeliverCart(ActionsTest::Item(1001), t.cart); },
     Kind::done,
     [](ActionsTest& t) {
         EXPECT_EQ(ActionsTest::Cash(), "1040");
         EXPECT_TRUE(ClickerCalculation::isNumberZero(t.cart));
     }},
    {"BoostedCartDelivery", [](ActionsTest&) { BoostClock::SetBoostedTime(); },
     [](ActionsTest& t) { return actions::DeliverCart(ActionsTest::Item(1001), t.cart); }, Kind::done,
     [](ActionsTest&) { EXPECT_EQ(ActionsTest::Cash(), "1080"); }},
    {"CartDeliveryAfterResets", [](ActionsTest&) { ActionsTest::SetMultiplier("1.525"); },
     [](ActionsTest& t) { return actions::DeliverCart(ActionsTest::Item(1001), t.cart); }, Kind::done,
     [](ActionsTest&) { EXPECT_EQ(ActionsTest::Cash(), "1061"); }},
    {"BoostedCartDeliveryAfterResets",
     [](ActionsTest&) {
         ActionsTest::SetMultiplier("1.525");
         BoostClock::SetBoostedTime();
     },
     [](ActionsTest& t) { return actions::DeliverCart(ActionsTest::Item(1001), t.cart); }, Kind::done,
     [](ActionsTest&) { EXPECT_EQ(ActionsTest::Cash(), "1122"); }},
    {"CartDeliveryAfterManyResets", [](ActionsTest&) { ActionsTest::SetMultiplier("1e17"); },
     [](ActionsTest& t) { return actions::DeliverCart(ActionsTest::Item(1001), t.cart); }, Kind::done,
     [](ActionsTest&) { EXPECT_EQ(ActionsTest::Cash(), "4000000000000001000"); }},
    {"Reset", [](ActionsTest&) { ActionsTest::PlayToTheLastFloor(); }, [](ActionsTest&) { return shaft_reset::Take(); },
     Kind::done,
     [](ActionsTest& t) {
         EXPECT_EQ(modeltest::QueryInt(t.SaveFile(), "SELECT c1 FROM idle_my_game"), 1) << "stored";
         EXPECT_EQ(ActionsTest::Cash(), "1000") << "a new game's cash";
         EXPECT_EQ(ActionsTest::Gems(), 50) << "the gems stay";
         const int levels[][2] = {{3001, 0}, {3002, -1}, {3003, -1}, {3004, -1}, {2001, 1}, {1001, 1}};
         for (const auto& [floor, level] : levels) {
             EXPECT_EQ(ActionsTest::Item(floor).myItem->item_my_level, level) << floor;
             EXPECT_EQ(ActionsTest::Item(floor).myItem->box_cash, "0") << floor;
         }
         EXPECT_EQ(ActionsTest::Item(3002).myItem->my_product_id, 7) << "the creature stays on its floor";
         EXPECT_EQ(engine::Prefs::GetInt("habitat3", -1), -1) << "no video counts toward an unlock";
         EXPECT_EQ(shaft_reset::Taken(), 1);
         EXPECT_NEAR(shaft_reset::Multiplier(), 1 + std::sqrt(90.0), 0.001);
         EXPECT_FALSE(shaft_reset::Offered());
     }},
    {"ResetBeforeTheLastFloor",
     [](ActionsTest&) {
         ActionsTest::PlayToTheLastFloor();
         ActionsTest::Set(3004, 0);
     },
     [](ActionsTest&) { return shaft_reset::Take(); }, Kind::refused, nullptr},
};

// A done action is first tried with the progress file refusing its commit: nothing of it
// stays in memory, and then the same action is done.
TEST_P(ActionsTest, IsDoneOrSaysWhatStoppedItAndLeavesNothingWhenRefusedOrNotStored) {
    const Case& c = GetParam();
    c.prepare(*this);
    const std::string before = Memory();
    if (c.kind == Kind::done) {
        int told = 0;
        ChangeSignal::Subscribe({Change::wallet, Change::boost}, [&](Changes) { ++told; });
        RefuseCommits(true);
        const Outcome refused = c.act(*this);
        RefuseCommits(false);
        EXPECT_EQ(refused.kind, Kind::notStored) << refused.why;
        EXPECT_FALSE(refused.why.empty());
        EXPECT_EQ(Memory(), before) << "memory as before the action";
        told = 0;
        const Outcome outcome = c.act(*this);
        ASSERT_EQ(outcome.kind, Kind::done) << outcome.why;
        EXPECT_EQ(told, 1) << "the screens are told once";
        c.check(*this);
        return;
    }
    const Outcome outcome = c.act(*this);
    EXPECT_EQ(outcome.kind, c.kind) << outcome.why;
    EXPECT_FALSE(outcome.why.empty());
    EXPECT_EQ(Memory(), before) << "nothing changed";
}

INSTANTIATE_TEST_SUITE_P(EveryAction, ActionsTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
