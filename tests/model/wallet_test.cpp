/*
 * Puts the idle currency store and the integer resource store through spending, earning and
 * affordability checks, on a small packaged game started anew for each test. Changes are made
 * through the shared instances and read back both from memory and, by SQL, from the save file, so
 * a change that reaches only one of them is caught. The fixture counts wallet and shortage signals
 * to tell an announced change from a refused one. Expected values rest on the starting balances:
 * 1000 of resid 1001, 50 of resid 3, 5 of resid 2 and none of resid 1.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "core/big_number.h"
#include "core/change_signal.h"
#include "engine/log.h"
#include "game_fixture.h"
#include "model/idle_resources.h"
#include "model/resources_data.h"
#include "store/idle_resources.h"
#include "store/resources.h"

namespace {

using modeltest::QueryInt;

class WalletTest : public modeltest::GameFixture {
  protected:
    void SetUp() override {
        PackageSmallGame();
        Start(true);
        // Subscribed after Start, so signals raised while the game starts are not counted and both
        // counters begin at 0.
        ChangeSignal::Subscribe({Change::wallet}, [this](Changes) { ++refreshes; });
        ChangeSignal::Subscribe({Change::cashShort}, [this](Changes) { ++alerts; });
    }
    long long StoredCash() const {
        return QueryInt(SaveFile(), "SELECT CAST(amount AS INTEGER) FROM idle_resources WHERE resid = 1001");
    }
    long long StoredAmount(int resid) const {
        return QueryInt(SaveFile(), "SELECT amount FROM resources WHERE resid = " + std::to_string(resid));
    }
    int refreshes = 0;
    int alerts = 0;
};

TEST_F(WalletTest, CashIsSpentOnlyWhenItCovers) {
    IdleResources& cash = IdleResources::getInstance();
    // The steps share one running balance, so moving or adding a row changes what the rows after
    // it must expect. At 5000, 50 percent more gives 7500; taking 200 percent would need 15000 and
    // is refused; 10 percent takes 750 and leaves 6750; times 3 is 20250.
    const struct {
        const char* name;
        // A plain function pointer accepts only lambdas without captures, so the wallet is handed
        // in as the argument.
        void (*change)(IdleResources&);
        const char* balance;
    } steps[] = {
        {"one more than the balance changes nothing",
         [](IdleResources& w) {
             w.subResource(1001, {"1001", "0"});
         },
         "1000"},
        {"the exact balance leaves zero", [](IdleResources& w) { w.subResource(1001, "1000", "0"); }, "0"},
        {"a value with an exponent is its full number", [](IdleResources& w) { w.addResource(1001, "5", "3"); },
         "5000"},
        {"add", [](IdleResources& w) { w.addResource(1001, {"250"}); }, "5250"},
        {"spend",
         [](IdleResources& w) {
             w.subResource(1001, {"250", "0"});
         },
         "5000"},
        {"percentage added", [](IdleResources& w) { w.addResourcePercentage(1001, "50"); }, "7500"},
        {"percentage that would go below zero", [](IdleResources& w) { w.subResourcePercentage(1001, "200"); }, "7500"},
        {"percentage taken", [](IdleResources& w) { w.subResourcePercentage(1001, "10"); }, "6750"},
        {"multiplied", [](IdleResources& w) { w.addResourceMultiply(1001, "3"); }, "20250"},
    };
    for (const auto& step : steps) {
        step.change(cash);
        EXPECT_EQ(cash.amountOfIdleResource(1001).at(0), step.balance) << step.name;
        EXPECT_EQ(StoredCash(), std::stoll(step.balance)) << step.name << ": written at once";
    }
    // Nine steps less the two refused ones: a refused change must send no signal.
    EXPECT_EQ(refreshes, 7) << "each of the seven stored changes is told once";
}

TEST_F(WalletTest, CashCheckOpensTheAlertOnlyWhenAsked) {
    IdleResources& cash = IdleResources::getInstance();
    engine::LogCapture log;
    EXPECT_TRUE(cash.checkResourceAvailable(1001, {"1000", "0"}, true)) << "a price equal to the balance";
    EXPECT_FALSE(cash.checkResourceAvailable(1001, {"1001", "0"}, false));
    EXPECT_EQ(alerts, 0);
    // The second number is a power of ten: 2 with exponent 3 is 2000, more than the 1000 held.
    EXPECT_FALSE(cash.checkResourceAvailable(1001, {"2", "3"}, true));
    EXPECT_EQ(alerts, 1);
    EXPECT_TRUE(log.Contains("Show Alert"));

    ChangeSignal::Clear();
    EXPECT_FALSE(cash.checkResourceAvailable(1001, {"1001", "0"}, true)) << "no screen: only the answer";
}

TEST_F(WalletTest, AResourceWithoutARowReadsZeroAndDropsChanges) {
    IdleResources& cash = IdleResources::getInstance();
    // A missing row gives an object with resid 0 rather than a null pointer, so resid is what
    // tells a caller that nothing was found.
    EXPECT_EQ(cash.getIdleResourcesInfo(1003)->resid, 0);
    EXPECT_EQ(cash.amountOfIdleResource(1003), (BigNumber{"0", "0"}));
    cash.addResource(1003, {"10", "0"});
    cash.addResourceMultiply(1003, "2");
    EXPECT_EQ(cash.amountOfIdleResource(1003), (BigNumber{"0", "0"}));
    // Still the two rows of the start: adding to an unknown resid must not insert one.
    EXPECT_EQ(QueryInt(SaveFile(), "SELECT COUNT(*) FROM idle_resources"), 2);
    EXPECT_TRUE(cash.checkResourceAvailable(1003, ZeroAmount(), true));

    ResourcesData& gems = ResourcesData::sharedManager();
    EXPECT_EQ(gems.GetResourceInfo(9)->resid, 0);
    gems.AddResource(9, 5, true);
    EXPECT_EQ(gems.AmountOfResources(9), 0);
    EXPECT_EQ(QueryInt(SaveFile(), "SELECT COUNT(*) FROM resources"), 3);
}

TEST_F(WalletTest, CostStringsPayAndEarnIntegerResources) {
    ResourcesData& wallet = ResourcesData::sharedManager();
    // Costs are "resid,amount" entries split by semicolons. Buying subtracts, so 50 - 15 leaves 35
    // of resid 3.
    wallet.AddResourceToBuy("3,15;-1,5");
    EXPECT_EQ(wallet.AmountOfResources(3), 35) << "the resid -1 entry is ignored";
    wallet.AddResource("1,5;2,3");
    // Doubling adds twice the amount, so resid 1 goes from 0 to 5 and then to 15. The entry
    // without a comma is skipped.
    wallet.AddResourceDouble("1,5;bad");
    EXPECT_EQ(wallet.AmountOfResources(1), 15);
    EXPECT_EQ(wallet.AmountOfResources(2), 8);
    EXPECT_EQ(StoredAmount(3), 35);
    EXPECT_EQ(StoredAmount(1), 15);
    wallet.AddResource(3, -40, true);
    EXPECT_EQ(wallet.AmountOfResources(3), -5) << "no lower bound: callers check first";
    // The first addition fits, -5 + 2147483647 = 2147483642; the second would pass the 32-bit
    // range and is clamped.
    wallet.AddResource(3, std::numeric_limits<int>::max(), true);
    wallet.AddResource(3, std::numeric_limits<int>::max(), true);
    EXPECT_EQ(wallet.AmountOfResources(3), std::numeric_limits<int>::max()) << "stays at the int32 edge";

    ResetGame();
    Start();
    EXPECT_EQ(ResourcesData::sharedManager().AmountOfResources(1), 15) << "reloaded from the rows";
}

TEST_F(WalletTest, GemChecksAnswerAndLogTheFirstShortEntry) {
    const ResourcesData& wallet = ResourcesData::sharedManager();
    const struct {
        const char* cost;
        bool available;
    } cases[] = {{"3,50", true}, {"3,51", false}, {"7", true}, {"", true}, {"3,10;1,1", false}, {"3,0;1,0", true}};
    // An empty cost or an entry without an amount asks for nothing and passes. Otherwise every
    // entry must be covered: "3,10;1,1" fails on resid 1 alone, while a zero price is met by a
    // zero balance.
    for (const auto& c : cases) EXPECT_EQ(wallet.CheckResourceAvailable(c.cost, true), c.available) << c.cost;

    engine::LogCapture log;
    // Resid 2 is covered (5 against 1), resid 3 is short (50 against 51) and ends the check, so
    // resid 1, also short, is not logged.
    wallet.CheckResourceAvailable("2,1;3,51;1,9", false);
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"3........rsrc value.......51", "Resource Not Available!"}));

    EXPECT_TRUE(wallet.CheckResourceAvailable(3, 50, true));
    EXPECT_FALSE(wallet.CheckResourceAvailable(3, 51, true));
    EXPECT_TRUE(wallet.CheckLevelAvailability(1));
    EXPECT_FALSE(wallet.CheckLevelAvailability(2));
    EXPECT_FLOAT_EQ(wallet.BucksValueForResource(3), 2.5f);
    EXPECT_FLOAT_EQ(wallet.BucksValueForResource(9), 0.0f);
    // With a repeated resid the last entry counts: 7, neither the first amount 5 nor the sum 12.
    EXPECT_FLOAT_EQ(ResourcesData::GetAmountResource("3,5;1,2;3,7", 3), 7.0f);
    EXPECT_FLOAT_EQ(ResourcesData::GetAmountResource("3,5", 4), 0.0f);
}

}  // namespace
