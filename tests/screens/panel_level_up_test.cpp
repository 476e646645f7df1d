// The worker-house panel: the warehouse and its cart as the economy works them out, and
// no control that does nothing.
#include "screens/panel_level_up.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "core/number_notation.h"
#include "core/tuning.h"
#include "model/approx_amount.h"
#include "model/idle_item_data.h"
#include "model/income.h"
#include "model/trip_times.h"
#include "panel_game.h"
#include "store/idle_my_item.h"

namespace panelstest {
namespace {

using WorkerHousePanelTest = PanelGame;

const std::string kPanel = "Playfield/UiCanvas/PanelLevelUp";

// Returns a reference into the game's data, so a level set through it is the one the panel and the
// economy read. The list must hold an item of this type, as front() needs one, so the tests call
// Open first.
IdleItemData& Warehouse() {
    return *IdleItemData::GetAllIdleItemForType(static_cast<int>(type::typeWarehouse)).front();
}

TEST_F(WorkerHousePanelTest, ShowsTheWarehouseAndCartFiguresOfTheEconomyAtEachLevel) {
    Open();
    UnlockFloors(1, true);
    // A cart that waits for a tap, and one that runs alone.
    for (const int level : {1, Tuning::Current().automation.topCellLevel + 2}) {
        SCOPED_TRACE(level);
        // Writes the level directly instead of buying it, and does so before the panel is opened.
        Warehouse().myItem->item_my_level = level;
        ASSERT_TRUE(Click("Playfield/MenuStrip/BtnLevelUp"));
        Advance(0.1);
        ASSERT_NE(OpenPanel(Panel::PanelLevelUp), nullptr);
        EXPECT_EQ(Text(kPanel + "/Window/LblPanelName"), "Warehouse Level " + std::to_string(level));
        // Worked out after the level is set, so the expected figures belong to the same level as
        // the panel's.
        const income::Flow flow = income::Now();
        const bool alone = level >= Tuning::Current().automation.topCellLevel;
        // Confirms that the economy agrees with the level rule: the cart adds no flow at level 1
        // and does at two levels above the automation threshold. The "Cart carries" row below
        // depends on it.
        ASSERT_EQ(flow.cart > 0, alone);
        char trip[32];
        std::snprintf(trip, sizeof trip, "%.1f s", trip_times::CartOf(Warehouse()).Trip());
        // Each row has two pairs: the first holds the label and its value, the second holds the
        // smaller text beside them in its second member. The figures come from the same economy
        // functions at the current and the next level, so they follow the tuning.
        const std::pair<std::string, std::string> rows[][2] = {
            {{"Cart load", ShowAmount(Warehouse().GetWorkerCapacityForLevel(level))},
             {"", std::string("next ").append(ShowAmount(Warehouse().GetWorkerCapacityForLevel(level + 1)))}},
            {{"Cart trip", trip}, {"", ""}},
            {{"Cart carries", alone ? ShowAmount(approx_amount::FromDouble(flow.cart)) + "/s" : "on a tap"}, {"", ""}},
            // x1: the next level's price and what it adds to the income.
            {{"Level-up x1", ShowAmount(Warehouse().GetLevelUpPriceForLevel(level))},
             {"", std::string("+").append(ShowAmount(income::AddedByLevelUp(Warehouse()))).append("/s")}},
            {{"Floor output", "x" + std::to_string(Tuning::Current().levelMilestones.outputMultiplier)},
             {"", "every " + std::to_string(Tuning::Current().levelMilestones.every)}},
        };
        engine::Node* holder = world->Find(kPanel + "/Window/Properties");
        ASSERT_NE(holder, nullptr);
        // The exact count also catches a row added to the panel without an expectation here.
        ASSERT_EQ(holder->Children().size(), std::size(rows));
        for (std::size_t i = 0; i < std::size(rows); ++i) {
            const std::string row = kPanel + "/Window/Properties/Row" + std::to_string(i);
            EXPECT_EQ(Text(row + "/LblWorker"), rows[i][0].first);
            EXPECT_EQ(Text(row + "/LblCoinPerSec"), rows[i][0].second);
            EXPECT_EQ(Text(row + "/LblPlusT"), rows[i][1].second);
            EXPECT_NE(Text(row + "/LblCoinPerSec"), "0") << row;
        }
        // Closed so that the next level starts with a click that opens the panel afresh.
        ASSERT_TRUE(Click(kPanel + "/Window/BtnCross"));
    }
}

TEST_F(WorkerHousePanelTest, HasNoControlThatDoesNothingAndBothCloseButtonsCloseIt) {
    Open();
    // Both paths are relative to the panel: one button lies inside the window, the other directly
    // under the panel.
    for (const char* close : {"Window/BtnCross", "BtnCrossBack"}) {
        ASSERT_TRUE(Click("Playfield/MenuStrip/BtnLevelUp"));
        Advance(0.1);
        ASSERT_NE(OpenPanel(Panel::PanelLevelUp), nullptr);
        for (const char* gone : {"BtnUpdate", "BtnLeft", "BtnRight"})
            EXPECT_EQ(world->Find(kPanel + "/Window/" + gone), nullptr) << gone;
        ASSERT_TRUE(Click(kPanel + "/" + close)) << close;
        // Checked without a further tick, so the slot has to be empty as soon as the click
        // returns.
        EXPECT_EQ(OpenPanel(Panel::PanelLevelUp), nullptr) << close;
    }
}

}  // namespace
}  // namespace panelstest
