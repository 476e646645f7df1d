// Unlocking floors by cash and by rewarded videos, and levelling them up.
#include <algorithm>

#include "chain/floor_parts.h"
#include "chain_game.h"
#include "effects/cloud_drift.h"
#include "engine/log.h"
#include "engine/prefs.h"

namespace chaintest {
namespace {

// Drives the floors through their buttons from a fresh launch, where the first floor is ready to
// unlock, the second is locked and the tutorial still runs. Unlocking a floor makes the next one
// ready, so floors open in order. Tests set the cash, click, then check state, labels and what a
// relaunch brings back; those that need the tutorial over end it first. FloorUnlockByVideo builds
// on this with ads from a fake network.
class FloorUnlock : public ChainGame {
  protected:
    void SetUp() override { Launch(); }
    int Gems() { return ResourcesData::sharedManager().AmountOfResources(3); }
    // A missing node gives a text no label has, so the comparison fails instead of crashing.
    // Visibility is not checked: a hidden label's text comes back too, and a node that is found
    // must hold a Label.
    std::string Text(std::size_t floor, const char* part) {
        engine::Node* node = world->Find(FloorPath(floor, part));
        return node ? node->GetComponent<engine::Label>()->text : "<missing>";
    }
};

TEST_F(FloorUnlock, CashUnlocksTheFirstFloorPaysGemsAndReadiesTheNext) {
    EXPECT_EQ(Floor(0).myState, ContentState::readytounlocked);
    EXPECT_EQ(Floor(1).myState, ContentState::locked);
    EXPECT_TRUE(Shown(FloorPath(0, floor_parts::UnlockArrow)));
    EXPECT_FALSE(Shown(FloorPath(0, floor_parts::BtnUnlockAd))) << "the first two floors are only bought";
    ASSERT_TRUE(Click(FloorPath(0, floor_parts::BtnUnlock)));
    // The first floor costs 10, so a new game's 1000 becomes 990.
    EXPECT_EQ(Cash(), "990");
    EXPECT_EQ(Gems(), 50 + 20 + 10);
    EXPECT_EQ(Floor(0).myState, ContentState::unlocked);
    EXPECT_EQ(Floor(1).myState, ContentState::readytounlocked);
    EXPECT_EQ(scene.floors->myActiveContents, std::vector<ContentItem*>{&Floor(0)});
    EXPECT_EQ(Hub().tutorialIndex, 2);
    EXPECT_TRUE(Shown(FloorPath(0, floor_parts::BuyArrow)));
    EXPECT_EQ(sounds, std::vector<std::string>{"landUnlock"});
    EXPECT_TRUE(Shown(FloorPath(0, "UnlockEffect")));
    Advance(1.1);
    EXPECT_FALSE(Shown(FloorPath(0, "UnlockEffect")));
    // Nothing is set up again after the relaunch, so both states have to come from the save.
    KillAndRelaunch();
    EXPECT_EQ(Floor(0).myState, ContentState::unlocked);
    EXPECT_EQ(Floor(1).myState, ContentState::readytounlocked);
}

// The floor says what the cash lacks, for a moment, and no alert covers the game.
TEST_F(FloorUnlock, ShortCashSaysWhatIsLackingOnTheFloorAndChangesNothing) {
    SetCash("5");
    ASSERT_TRUE(Click(FloorPath(0, floor_parts::BtnUnlock)));
    EXPECT_EQ(scene.ui->Slot(PanelNo(Panel::PanelAlert)), nullptr);
    EXPECT_EQ(Floor(0).myState, ContentState::readytounlocked);
    EXPECT_EQ(Cash(), "5");
    ASSERT_TRUE(Shown(FloorPath(0, floor_parts::UnlockShort)));
    // The price of 10 less the 5 in cash leaves 5.
    EXPECT_EQ(Text(0, floor_parts::UnlockShort), "Need 5 more");
    Advance(2.1);
    EXPECT_FALSE(Shown(FloorPath(0, floor_parts::UnlockShort)));
}

// A closed floor tells its catalogue name and price (the next one its name, its button the
// price); once the guide's steps are over a plate tells the next goal and what holds the
// income back.
TEST_F(FloorUnlock, ClosedFloorsTellNameAndPriceAndThePlateTheNextGoal) {
    const auto info = [&](std::size_t floor) {
        // A hidden label can still hold text, so visibility is tested first and a hidden one gets
        // its own marker.
        return Shown(FloorPath(floor, floor_parts::LockedInfo)) ? Text(floor, floor_parts::LockedInfo) : "<hidden>";
    };
    EXPECT_EQ(info(0), "Floor 1");
    EXPECT_EQ(info(1), "Floor 2: 300");
    EXPECT_EQ(info(2), "Floor 3: 3.00K");
    EXPECT_FALSE(Shown("Playfield/Guidance")) << "the guide's steps say what to do";
    ASSERT_TRUE(Click(FloorPath(0, floor_parts::BtnUnlock)));
    EXPECT_EQ(info(0), "<hidden>");
    EXPECT_EQ(info(1), "Floor 2");

    EndTutorial();
    Advance(0.6);
    ASSERT_TRUE(Shown("Playfield/Guidance"));
    // The price is read from the floor's own unlock label, which holds the plate and the button to
    // the same figure.
    EXPECT_EQ(world->Find("Playfield/Guidance/Goal")->GetComponent<engine::Label>()->text,
              "Unlock floor 1: " + Text(1, floor_parts::UnlockPrice));
    EXPECT_EQ(world->Find("Playfield/Guidance/HeldBack")->GetComponent<engine::Label>()->text,
              "Held back: no floor has a creature yet");
}

TEST_F(FloorUnlock, LevelUpSpendsThePriceAndAtFiveShowsTheTopCellButtons) {
    EndTutorial();
    UnlockWithDragon(0);
    SetCash("100000000");
    SetLevel(*Floor(0).myIdleItemData, 3);
    Floor(0).checkState();
    ASSERT_FALSE(Shown("Playfield/MenuStrip/BtnStorageLevelUp"));
    // Price and cash are read before the click, because the click raises the level and spends the
    // cash that the difference below is taken from.
    const auto price = Floor(0).myIdleItemData->GetLevelUpPrice(1);
    const auto before = CashAmount();
    ASSERT_TRUE(Click(FloorPath(0, floor_parts::BtnLevelUp)));
    EXPECT_EQ(Floor(0).Level(), 4);
    EXPECT_EQ(Digits(ClickerCalculation::subtraction(before, CashAmount())), Digits(price));
    EXPECT_EQ(Text(0, floor_parts::LevelText), " Lvl : 4 ");
    EXPECT_FALSE(Shown("Playfield/MenuStrip/BtnStorageLevelUp"));
    ASSERT_TRUE(Click(FloorPath(0, floor_parts::BtnLevelUp)));
    EXPECT_TRUE(Shown("Playfield/MenuStrip/BtnStorageLevelUp"));
    EXPECT_TRUE(Shown("Playfield/MenuStrip/BtnWareHouseLevelUp"));
    EXPECT_EQ(world->Find("Playfield/MenuStrip/BtnStorageLevelUp/Level")->GetComponent<engine::Label>()->text,
              " Lvl : 1 ");
    // Each says which station it levels.
    for (auto [button, station] : {std::pair{"BtnStorageLevelUp", "Storage"}, {"BtnWareHouseLevelUp", "Warehouse"}}) {
        const engine::Node* caption = world->Find(std::string("Playfield/MenuStrip/") + button + "/Station");
        ASSERT_NE(caption, nullptr) << button;
        EXPECT_EQ(caption->GetComponent<engine::Label>()->text, station);
    }
}

TEST_F(FloorUnlock, EveryFloorKeepsItsColourFromStartToStart) {
    // Looks every node up anew on each call, since the relaunch replaces the world and pointers
    // kept from before it would be stale.
    auto colours = [&] {
        std::vector<engine::Color> seen;
        for (ContentItem* floor : scene.floors->myContents)
            seen.push_back(world->Find(floor->GetNode().Path() + "/Background")->GetComponent<engine::Image>()->color);
        return seen;
    };
    const auto first = colours();
    // Guards the three indexed reads on the next line, which would run past the end of a shorter
    // list.
    ASSERT_GT(first.size(), 2u);
    EXPECT_FALSE(first[0] == first[1] && first[1] == first[2]) << "every floor alike";
    KillAndRelaunch();
    EXPECT_EQ(colours(), first);
}

// Any change of the cash retints every level-up at once, up or down, with no delivery
// needed; the arrow shows only on the one recommended purchase, and only while affordable.
TEST_F(FloorUnlock, EachButtonIsLitWhileCashCoversItAndOnlyTheRecommendedOneIsPointedAt) {
    EndTutorial();
    UnlockWithDragon(0);
    const engine::Color lit = engine::Color::FromBytes(255, 255, 255, 255);
    const engine::Color dim = engine::Color::FromBytes(142, 142, 142, 255);
    // Next levels: the floor 100, the storage 150, the warehouse 200. The floor waits for
    // taps below its automation level, so no level-up adds to the income yet and the floor,
    // which holds it down, is the one recommended.
    const struct {
        const char* cash;
        bool floor, storage, wareHouse;
    } cases[] = {{"99", false, false, false}, {"100", true, false, false}, {"199", true, true, false},
                 {"200", true, true, true},   {"150", true, true, false},  {"50", false, false, false}};
    engine::Node* floorButton = world->Find(FloorPath(0, floor_parts::BtnLevelUp));
    // The cash climbs past each price and then falls back, so buttons must go dim as well as light
    // up. At 199 the floor (100) and the storage (150) are lit but the warehouse (200) is not; at
    // 150 the storage is still lit, since cash equal to the price is enough.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cash);
        // No time is advanced between this and the checks, so the change of cash alone has to
        // update the buttons.
        SetCash(c.cash);
        EXPECT_EQ(world->Find(FloorPath(0, floor_parts::LevelUpArrow))->ActiveSelf(), c.floor);
        EXPECT_EQ(floorButton->GetComponent<engine::Button>()->tint, c.floor ? lit : dim);
        EXPECT_FALSE(Top().storageLevelUpArrow->ActiveSelf());
        EXPECT_EQ(Top().storageLevelUpButton->tint, c.storage ? lit : dim);
        EXPECT_FALSE(Top().wareHouseLevelUpArrow->ActiveSelf());
        EXPECT_EQ(Top().wareHouseLevelUpButton->tint, c.wareHouse ? lit : dim);
    }
}

// Starts with the first two floors open, which makes the third, the first one sold for videos too,
// the next to unlock. The base SetUp must run first, because it launches the game that the other
// steps act on.
class FloorUnlockByVideo : public FloorUnlock {
  protected:
    void SetUp() override {
        FloorUnlock::SetUp();
        StartVideoAds();
        EndTutorial();
        SetCash("10000");
        UnlockWithDragon(0);
        UnlockWithDragon(1);
    }
    // The result tells whether the button took the click, not whether the video paid: a skipped
    // video has to be checked through adCount.
    bool WatchVideo() {
        const bool clicked = Click(FloorPath(2, floor_parts::BtnUnlockAd));
        Advance(0.2);  // the video closes and the next one loads
        return clicked;
    }
    platform::FakeAdNetwork& Network() { return *ads->network; }
};

TEST_F(FloorUnlockByVideo, EachWatchedVideoTakesAThirdOffTheThirdFloorAndTheThirdUnlocksIt) {
    const std::string cash = Cash();
    EXPECT_EQ(Text(2, floor_parts::UnlockPrice),
              ClickerCalculation::getAbbreviationForValue(ClickerCalculation::getNewVector("3000")));
    ASSERT_TRUE(WatchVideo());
    // Each video takes off 1000, a third of the full 3000, so one leaves 2000.
    EXPECT_EQ(Digits(Floor(2).currentUnlockPrice), "2000");
    EXPECT_EQ(Text(2, floor_parts::AdCounter), "1/3");
    EXPECT_EQ(engine::Prefs::GetInt("habitat3"), 1);

    Network().AnswerShows(platform::FakeAdNetwork::ShowAnswer::Skip);
    WatchVideo();
    EXPECT_EQ(Floor(2).adCount, 1) << "a skipped video pays nothing";
    Network().AnswerShows(platform::FakeAdNetwork::ShowAnswer::Finish);

    // The count survives a restart.
    KillAndRelaunch();
    // The ads and the end of the tutorial do not carry over into the relaunched game here, so both
    // are set up again before the next video.
    StartVideoAds();
    EndTutorial();
    EXPECT_EQ(Text(2, floor_parts::AdCounter), "1/3");
    ASSERT_TRUE(WatchVideo());
    // Two videos leave a third of the price open, so the floor is still only ready; the third
    // video brings it to nothing and unlocks the floor without touching the cash.
    EXPECT_EQ(Floor(2).myState, ContentState::readytounlocked);
    ASSERT_TRUE(WatchVideo());
    EXPECT_EQ(Floor(2).myState, ContentState::unlocked);
    EXPECT_EQ(Cash(), cash) << "the videos paid the whole price";
    EXPECT_EQ(Floor(3).myState, ContentState::readytounlocked);
}

TEST_F(FloorUnlockByVideo, AVideoThatEndsAfterACashUnlockUnlocksNothingTwice) {
    ASSERT_TRUE(WatchVideo());
    ASSERT_TRUE(WatchVideo());
    ASSERT_TRUE(Click(FloorPath(2, floor_parts::BtnUnlock)));  // the last third in cash
    // Read after the cash unlock, since unlocking itself can pay gems; from here on the numbers
    // must stand still.
    const int gems = Gems();
    const auto unlocked = scene.floors->myActiveContents.size();
    // Reports a finished video directly, as when one started before the purchase ends after it.
    // The count stays at 2 and the floor is not added to the active list again.
    Floor(2).OnCompleteAd(true);
    EXPECT_EQ(Gems(), gems);
    EXPECT_EQ(scene.floors->myActiveContents.size(), unlocked);
    EXPECT_EQ(Floor(2).adCount, 2);
}

TEST_F(FloorUnlockByVideo, NoVideoReadyLogsAndChangesNothing) {
    Network().SetNoFill(true);
    Tolvo::VideoAdsManager::GetInstance().Init();
    ASSERT_TRUE(WatchVideo());  // spends the loaded one
    // Capturing starts after the first video, so the message can only come from the click that
    // finds none loaded.
    engine::LogCapture log;
    WatchVideo();
    EXPECT_TRUE(log.Contains("Ad Not Available"));
    EXPECT_EQ(Floor(2).adCount, 1);
}

}  // namespace
}  // namespace chaintest

namespace chaintest {
namespace {

TEST_F(FloorUnlock, OnlyTheFirstFloorShowsTheHillWhoseCloudsDriftBetweenTheEdges) {
    EXPECT_TRUE(Shown(FloorPath(0, "Hill")));
    EXPECT_FALSE(Shown(FloorPath(1, "Hill")));
    engine::Node* leftwards = world->Find(FloorPath(0, "Hill/Cloud_2"));
    engine::Node* rightwards = world->Find(FloorPath(0, "Hill/Cloud_1"));
    Advance(1);
    EXPECT_LT(leftwards->transform.localPosition.x, 0);
    EXPECT_GT(rightwards->transform.localPosition.x, 0);
    // Each leg lasts 50 to 59 s: out to one edge within the first minute, the other within two.
    float lowest = 0, highest = -1000;
    // Starts at 1 because a second has already passed. Two legs of at most 59 s take 118 s, so the
    // far edge is reached before sampling ends at 120 s.
    for (double t = 1; t < 120; t += 0.25) {
        Advance(0.25);
        const float x = leftwards->transform.localPosition.x;
        if (t < 60)
            lowest = std::min(lowest, x);
        else
            highest = std::max(highest, x);
    }
    EXPECT_LT(lowest, -590);
    EXPECT_GT(highest, 590);
    // Shown again, each cloud keeps drifting its one way, not two at once.
    Floor(0).ShowCloudHill();
    const auto& parts = leftwards->Components();
    // The cast gives null for other kinds of component, so this counts the drifts alone; a second
    // one would move the same cloud twice.
    EXPECT_EQ(std::count_if(parts.begin(), parts.end(),
                            [](const auto& part) { return dynamic_cast<const CloudDrift*>(part.get()); }),
              1);
}

}  // namespace
}  // namespace chaintest
