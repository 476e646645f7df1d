/*
 * Opens the worker house panel from the menu strip and reads its title, price and five rows of
 * figures, then steps through the items and closes the panel. The playfield has a single item
 * here, so stepping left or right comes back to the same one. The panel's fields are read directly
 * where the labels do not follow them.
 */
#include "screens/panel_level_up.h"

#include <gtest/gtest.h>

#include "panel_game.h"

namespace panelstest {
namespace {

using WorkerHousePanelTest = PanelGame;

const std::string kPanel = "Playfield/UiCanvas/PanelLevelUp";

TEST_F(WorkerHousePanelTest, ShowsFiveFiguresOfTheWorkerHouse) {
    Open();
    ASSERT_TRUE(Click("Playfield/MenuStrip/BtnLevelUp"));
    Advance(0.1);
    ASSERT_NE(OpenPanel(Panel::PanelLevelUp), nullptr);
    EXPECT_EQ(Text(kPanel + "/Window/LblPanelName"), "Worker House Level 1");
    EXPECT_EQ(Text(kPanel + "/Window/BtnUpdate/LblUpdatePrice"), "200a");
    // The worker house at level 1: mining speed 10, capacity 100, reward 1000, one miner
    // walking at 1.
    const std::pair<const char*, const char*> rows[] = {
        {"Minning Speed", "10"},      {"Work Capacity", "100"}, {"Walking Speed", "1"},
        {"Extraction Speed", "1000"}, {"Minor Count", "1"},
    };
    engine::Node* holder = world->Find(kPanel + "/Window/Properties");
    ASSERT_NE(holder, nullptr);
    // Checked before the loop, which would not notice a sixth row.
    ASSERT_EQ(holder->Children().size(), 5u);
    for (int i = 0; i < 5; ++i) {
        const std::string row = kPanel + "/Window/Properties/Row" + std::to_string(i);
        EXPECT_TRUE(Shown(row));
        EXPECT_EQ(Text(row + "/LblWorker"), rows[i].first);
        EXPECT_EQ(Text(row + "/LblCoinPerSec"), rows[i].second);
        EXPECT_EQ(Text(row + "/LblPlusT"), "");
    }
}

TEST_F(WorkerHousePanelTest, SteppingWithOneItemStaysOnItAndKeepsAddingTheSums) {
    Open();
    ASSERT_TRUE(Click("Playfield/MenuStrip/BtnLevelUp"));
    Advance(0.1);
    auto* panel = OpenPanel(Panel::PanelLevelUp)->GetComponent<PanelLevelUp>();
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->itemIdleData.size(), 1u);
    for (const char* button : {"BtnLeft", "BtnRight"}) {
        ASSERT_TRUE(Click(kPanel + "/Window/" + button));
        EXPECT_EQ(panel->currentLoadItemNo, 0);
    }
    // Opening the panel adds the item's figures once and each of the two steps adds them again, so
    // a miner count and walking speed of 1 become 3.
    EXPECT_EQ(panel->minorCount, 3);
    EXPECT_EQ(panel->walkingSpeed, 3);
    // The rows are built only when the panel opens.
    EXPECT_EQ(Text(kPanel + "/Window/Properties/Row4/LblCoinPerSec"), "1");
    // The button accepts the tap and the panel stays open.
    EXPECT_TRUE(Click(kPanel + "/Window/BtnUpdate"));
    EXPECT_NE(OpenPanel(Panel::PanelLevelUp), nullptr);
}

TEST_F(WorkerHousePanelTest, BothCloseButtonsCloseIt) {
    Open();
    for (const char* close : {"Window/BtnCross", "BtnCrossBack"}) {
        // Opened afresh for each button, since the one before has closed it.
        ASSERT_TRUE(Click("Playfield/MenuStrip/BtnLevelUp"));
        Advance(0.1);
        ASSERT_NE(OpenPanel(Panel::PanelLevelUp), nullptr);
        ASSERT_TRUE(Click(kPanel + "/" + close)) << close;
        EXPECT_EQ(OpenPanel(Panel::PanelLevelUp), nullptr) << close;
    }
}

}  // namespace
}  // namespace panelstest
