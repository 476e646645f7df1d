// Opening panels by number, the start-up order and the quit save.
#include "../chain/chain_game.h"
#include "core/screen_hooks.h"

namespace chaintest {
namespace {

// Tests the panel manager and the start and quit of the game around it. Panels are opened by
// number through LoadStorePanel and then looked up twice: in the manager's slot for that number
// and among the children of the canvas, since an older copy can stay on the canvas after the slot
// has moved on. The remaining tests launch, relaunch or quit and look at the floors, buttons and
// database connections.
class UIManagerPanels : public ChainGame {
  protected:
    void SetUp() override {
        // Two stand-in panels: the hundredfold (9), shown again, and the ad boost (4).
        for (auto [id, name] : {std::pair{9, "Panel100X"}, {4, "PanelAdBoost"}})
            panels.Register(id, name, [](engine::Node& panel) { panel.AddChild("Content"); });
        Launch();
    }
    int Copies(const std::string& name) {
        int count = 0;
        // Destroyed nodes are left out, because a node can be marked destroyed while the canvas
        // still lists it.
        for (const auto& child : scene.uiCanvas->Children()) count += child->Name() == name && !child->IsDestroyed();
        return count;
    }
};

TEST_F(UIManagerPanels, PanelNineIsShownAgainWhileEveryOtherPanelOpensANewCopy) {
    scene.ui->LoadStorePanel(PanelNo(Panel::Panel100x));
    engine::Node* first = scene.ui->Slot(PanelNo(Panel::Panel100x));
    ASSERT_NE(first, nullptr);
    // With the content hidden by hand, the second load has to do more than keep the old node: it
    // must also make the content active again.
    first->Children().front()->SetActive(false);  // the panel hid its content
    scene.ui->LoadStorePanel(PanelNo(Panel::Panel100x));
    EXPECT_EQ(Copies("Panel100X"), 1);
    EXPECT_EQ(scene.ui->Slot(PanelNo(Panel::Panel100x)), first);
    EXPECT_TRUE(first->Children().front()->ActiveSelf());

    scene.ui->LoadStorePanel(PanelNo(Panel::PanelAdBoost));
    engine::Node* older = scene.ui->Slot(PanelNo(Panel::PanelAdBoost));
    scene.ui->LoadStorePanel(PanelNo(Panel::PanelAdBoost));
    EXPECT_EQ(Copies("PanelAdBoost"), 2);
    EXPECT_NE(scene.ui->Slot(PanelNo(Panel::PanelAdBoost)), older) << "the slot holds the newest copy";

    for (int id : {1, 10, 120, 155}) scene.ui->LoadStorePanel(id);
    // The three children are the one hundredfold panel and the two ad boost copies, so none of the
    // four unregistered numbers has added a node.
    EXPECT_EQ(scene.uiCanvas->Children().size(), 3u) << "other numbers open nothing";
}

TEST_F(UIManagerPanels, StartUpBuildsOneFloorPerStationAndTheHooksReachTheScreens) {
    ASSERT_EQ(scene.floors->myContents.size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(Floor(i).itemNoIndex, static_cast<int>(i));
        EXPECT_EQ(world->Find(FloorPath(i, "LblNo"))->GetComponent<engine::Label>()->text, std::to_string(i));
        EXPECT_EQ(Floor(i).GetNode().Name(), std::to_string(Floor(i).myIdleItemData->myItem->idle_my_item_id));
    }
    // Floors are built for all five stations, but on a new game none is unlocked and so none is
    // active.
    EXPECT_TRUE(scene.floors->myActiveContents.empty());
    ScreenHooks::LoadStorePanel(PanelNo(Panel::PanelAdBoost));
    EXPECT_NE(scene.ui->Slot(PanelNo(Panel::PanelAdBoost)), nullptr);
}

TEST_F(UIManagerPanels, TheFirstFrameAfterAStartShowsWhatTheSavedFloorsAllow) {
    EndTutorial();
    SetCash("100000000");
    for (std::size_t i = 0; i < 3; ++i) ASSERT_TRUE(Click(FloorPath(i, "UnlockButtons/BtnUnlock")));
    GiveDragon(0);
    // The unlocks, the creature and level 5 are made before the relaunch, so what is shown
    // afterwards has to come from the save.
    SetLevel(*Floor(0).myIdleItemData, 5);
    KillAndRelaunch();
    EXPECT_EQ(scene.floors->myActiveContents.size(), 3u);
    EXPECT_TRUE(Shown("Playfield/MenuStrip/BtnStorageLevelUp")) << "the top cell sets up after the floors are built";
    EXPECT_TRUE(Shown("Playfield/ResourceBar/BtnPgBoard")) << "the bar is refreshed after the floors are built";
}

TEST_F(UIManagerPanels, TheQuitSaveClosesBothConnections) {
    world->Quit();
    EXPECT_FALSE(DatabaseManager::Instance->databaseDocument->IsOpen());
    EXPECT_FALSE(DatabaseManager::Instance->databaseBinary->IsOpen());
    // The periodic routine has to be stopped too, not only the connections closed.
    EXPECT_FALSE(scene.ui->IsRunning("UpdateSpentTime"));
}

}  // namespace
}  // namespace chaintest
