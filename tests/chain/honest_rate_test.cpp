// The income the game shows against what the chain really delivers, played headless.
#include <gtest/gtest.h>

#include <cstdlib>
#include <utility>

#include "chain_game.h"
#include "core/app_delegate.h"
#include "model/approx_amount.h"
#include "model/boost_clock.h"
#include "model/idle_game_data.h"
#include "model/income.h"
#include "store/idle_my_game.h"

namespace chaintest {
namespace {

struct RateCase {
    const char* name;
    const char* catalogue;  // changes to the small catalogue's base rows
    bool boosted;
    income::Station limit;
    const char* multiplier = "0";  // what the resets left: "0" in a save with none
};

void PrintTo(const RateCase& c, std::ostream* out) { *out << c.name; }

// Five floors with creatures, the first at its automation level; storage and warehouse at 3.
class HonestRate : public ChainGame, public ::testing::WithParamInterface<RateCase> {
  protected:
    void SetUp() override {
        ExecuteSql(PackagedPath() / "scores.sqlite", GetParam().catalogue);
        Launch();
        EndTutorial();
        SetCash("1000000");
        for (std::size_t floor = 0; floor < 5; ++floor) UnlockWithDragon(floor);
        SetLevel(*Floor(0).myIdleItemData, 5);
        SetLevel(*Top().storageData, 3);
        SetLevel(*Top().wareHouseData, 3);
        AppDelegate::sharedManager().allIdleGameData.front()->myGame->c2 = GetParam().multiplier;
        AppDelegate::sharedManager().allIdleGameData.front()->myGame->UpdataDatabase();
        QuitAndRelaunch();
        if (GetParam().boosted) BoostClock::SetBoostedTime();
    }
    static double Cash() { return approx_amount::ToDouble(CashAmount()); }
};

TEST_P(HonestRate, TheShownIncomeIsWhatTheChainDelivers) {
    Advance(120);  // the boxes and the storage settle
    const double before = Cash();
    constexpr double kSpan = 600;
    Advance(kSpan);
    const double delivered = (Cash() - before) / kSpan;
    const income::Flow flow = income::Now();
    EXPECT_EQ(flow.limit, GetParam().limit) << flow.why;
    const double boost = GetParam().boosted ? 2 : 1;
    EXPECT_NEAR(flow.rate * boost, delivered, delivered * 0.02) << flow.why;
    // The resets' multiplier raises what is delivered and the rate alike.
    if (const double multiplier = std::atof(GetParam().multiplier); multiplier > 1) {
        DbText& kept = AppDelegate::sharedManager().allIdleGameData.front()->myGame->c2;
        const DbText was = std::exchange(kept, "0");
        const double plain = income::Now().rate;
        kept = was;
        EXPECT_NEAR(flow.rate, plain * multiplier, plain * 0.001);
    }
    // The figure shown is a whole number of coins.
    EXPECT_NEAR(approx_amount::ToDouble(income::Shown()), delivered, delivered * 0.02 + 0.5 * boost) << flow.why;
}

// Floors 2 to 5 mine 100 a dig up to 300; the storage's base capacity 1000.
constexpr const char* kBigFloors =
    "UPDATE idle_item_level_up SET mining_speed = '100', worker_capacity = '300' WHERE idle_item_id > 3001;";
constexpr const char* kBigFloorsAndStorage =
    "UPDATE idle_item_level_up SET mining_speed = '100', worker_capacity = '300' WHERE idle_item_id > 3001;"
    "UPDATE idle_item_level_up SET worker_capacity = '1000' WHERE idle_item_id = 2001;";

INSTANTIATE_TEST_SUITE_P(
    Cases, HonestRate,
    ::testing::Values(RateCase{"FloorsBound", "SELECT 1;", false, income::Station::Floors},
                      RateCase{"ElevatorBound", kBigFloors, false, income::Station::Elevator},
                      RateCase{"CartBound", kBigFloorsAndStorage, false, income::Station::Cart},
                      RateCase{"CartBoundBoosted", kBigFloorsAndStorage, true, income::Station::Cart},
                      RateCase{"FloorsBoundBoosted", "SELECT 1;", true, income::Station::Floors},
                      RateCase{"FloorsBoundAfterResets", "SELECT 1;", false, income::Station::Floors, "2.5"},
                      RateCase{"CartBoundBoostedAfterResets", kBigFloorsAndStorage, true, income::Station::Cart,
                               "1.75"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace chaintest
