// The key-and-chest board on the virtual clock, with videos from the scriptable network.
#include "board/pg_board.h"

#include <algorithm>
#include <string>
#include <vector>

#include "../screens/side_activity_game.h"
#include "board/button_reward.h"
#include "engine/prefs.h"
#include "engine/random.h"

namespace sidetest {
namespace {

const std::string kBoard = "Playfield/UiCanvas/PanelPgBoard";
const std::string kKeys = kBoard + "/KeyAdWatchHolder/KeyHolder";
const std::string kVideoButton = kBoard + "/KeyAdWatchHolder/adWatchBtn";
// A tap is refused for the key's flight and the pause after it; the gems land a second
// after the reveal.
constexpr double kUntilTapsAgain = 0.7;
constexpr double kUntilRewarded = 1.9;

// Each test starts with the ads set up and opens the board itself, so it can first set the stored
// keys, the gems or the random seed.
class Board : public SideActivityGame {
  protected:
    void SetUp() override { OpenWithAds(); }

    void OpenBoard() {
        OpenSide(Panel::PanelPgBoard);
        Advance(1.0);  // the intro, then the slots pop in
    }
    // Shares its name with the Panel in Panel::PanelPgBoard, which still compiles because a name
    // before :: is looked up without regard to functions. The results of Find and GetComponent are
    // dereferenced unchecked, so call this, and Chest, only while the board is open.
    PGBoard& Panel() { return *world->Find(kBoard)->GetComponent<PGBoard>(); }
    std::string Slot(int i) { return kBoard + "/" + std::to_string(i); }
    ButtonReward& Chest(int i) { return *world->Find(Slot(i))->GetComponent<ButtonReward>(); }
    // Both halves are needed: the lock still showing and the amount still hidden, each read from
    // the node's own active flag.
    bool Closed(int i) { return Chest(i).imgLocked->ActiveSelf() && !Chest(i).lblAMount->GetNode().ActiveSelf(); }
    // Reads the stored number directly, past the board's own clamping getter; -1 means that
    // nothing is stored, which differs from a stored 0.
    int Keys() { return engine::Prefs::GetInt(PGBoard::UnlockedKeysKey, -1); }
    int KeysShown() {
        int shown = 0;
        for (int n = 1; n <= 3; ++n) shown += Shown(kKeys + "/Keyplace" + std::to_string(n) + "/key") ? 1 : 0;
        return shown;
    }
    int Badges() {
        int shown = 0;
        for (int i = 0; i < 9; ++i) shown += Chest(i).imgAdIcon->ActiveSelf() ? 1 : 0;
        return shown;
    }
    long Taps() { return std::count(sounds.begin(), sounds.end(), "tapReward"); }
    // Opens chest i and waits until its gems have landed.
    void OpenChest(int i) {
        ASSERT_TRUE(Click(Slot(i))) << "chest " << i;
        Advance(kUntilRewarded);
    }
};

TEST_F(Board, TheFirstVisitComesWithThreeKeysAndNineClosedChests) {
    ASSERT_FALSE(engine::Prefs::HasKey(PGBoard::UnlockedKeysKey));
    const auto before = ads->analytics.EventNames().size();
    OpenBoard();
    EXPECT_EQ(Keys(), 3) << "stored at once";
    EXPECT_EQ(KeysShown(), 3);
    EXPECT_TRUE(Shown(kBoard + "/KeyAdWatchHolder/tapToOpen"));
    EXPECT_FALSE(Shown(kVideoButton));
    EXPECT_FALSE(Shown(kBoard + "/unlockDragonBtn"));
    EXPECT_EQ(Text(kBoard + "/lblReward"), "15");
    EXPECT_EQ(Text(kBoard + "/Counters/bucksCounterText"), "50");
    for (int i = 0; i < 9; ++i) EXPECT_TRUE(Closed(i)) << i;
    EXPECT_EQ(Badges(), 0);
    const auto events = ads->analytics.EventNames();
    EXPECT_EQ(std::count(events.begin() + static_cast<long>(before), events.end(), "PGBoard_Open"), 1);
}

// The gems are the player's at the tap, with the key spent; the board's counter shows
// them landing a second after the reveal, and the close button waits for that.
TEST_F(Board, AChestPaysAtTheTapAndItsCounterShowsTheGemsASecondAfterTheReveal) {
    OpenBoard();
    ASSERT_TRUE(Click(Slot(4)));
    EXPECT_EQ(Keys(), 2) << "the key is spent at the tap";
    EXPECT_EQ(KeysShown(), 2);
    // Column 1 of a chest's row holds the gems it paid; column 2 is -1 for a chest not yet opened,
    // which later tests rely on. The amount depends on the deal, so it is read here instead of
    // being written down.
    const int amount = Panel().collectedItemsArray[4][1];
    EXPECT_EQ(Gems(), 50 + amount);
    Advance(0.95);  // flight, pause, opening: revealed
    EXPECT_EQ(Chest(4).lblAMount->text, std::to_string(amount));
    EXPECT_FALSE(Shown(kBoard + "/crossBtn"));
    EXPECT_EQ(Text(kBoard + "/Counters/bucksCounterText"), "50");
    Advance(1.0);
    EXPECT_TRUE(Shown(kBoard + "/crossBtn"));
    EXPECT_EQ(Text(kBoard + "/Counters/bucksCounterText"), std::to_string(50 + amount));
}

TEST_F(Board, TapsWhileAKeyFliesOrOnAnOpenedChestOnlyPlayTheTapSound) {
    OpenBoard();
    ASSERT_TRUE(Click(Slot(0)));
    // 0.3 seconds is inside the 0.7 in which taps are refused, so the next two clicks reach the
    // board but must change nothing. With the first tap and the one after the long wait, that
    // makes the four tap sounds counted below.
    Advance(0.3);
    ASSERT_TRUE(Click(Slot(1)));
    ASSERT_TRUE(Click(Slot(0)));
    EXPECT_EQ(Keys(), 2);
    EXPECT_EQ(Panel().collectedItemsArray[1][2], -1);
    Advance(kUntilRewarded);
    ASSERT_TRUE(Click(Slot(0)));
    EXPECT_EQ(Keys(), 2) << "an opened chest takes no key";
    EXPECT_EQ(Taps(), 4);
    EXPECT_TRUE(Closed(1));
}

TEST_F(Board, ThreeOpenedChestsLeaveTheVideoPromptAndAFinishedVideoGivesExactlyThreeKeys) {
    OpenBoard();
    for (int i : {0, 1, 2}) OpenChest(i);
    EXPECT_EQ(Keys(), 0);
    EXPECT_TRUE(Shown(kVideoButton));
    EXPECT_FALSE(Shown(kKeys));
    EXPECT_FALSE(Shown(kBoard + "/KeyAdWatchHolder/tapToOpen"));
    EXPECT_EQ(Badges(), 6) << "on the closed chests only";

    Network().AnswerShows(Answer::Skip);
    ASSERT_TRUE(Click(Slot(5)));  // no key: the tap asks for a video
    Advance(0.2);
    EXPECT_EQ(Keys(), 0) << "an unfinished video gives nothing";
    EXPECT_TRUE(Closed(5));

    Network().AnswerShows(Answer::Finish);
    ASSERT_TRUE(Click(kVideoButton));
    EXPECT_EQ(Network().LastReward(), "3 keys") << "the video says what it pays";
    Advance(0.2);
    EXPECT_EQ(Keys(), 3);
    EXPECT_EQ(KeysShown(), 3);
    EXPECT_FALSE(Shown(kVideoButton));
    EXPECT_EQ(Badges(), 0);
    EXPECT_EQ(Shows(platform::AdKind::Rewarded), 2);
}

TEST_F(Board, TheStoredKeyCountNeverLeavesZeroToThree) {
    // Adding 3 to 2 gives 5, cut to 3. Adding 0 to a stored 7 or -4 shows that a value already out
    // of range is brought back too, and in the preference itself, since Keys reads the stored
    // number.
    const struct { int stored, added, expected; } cases[] = {{0, 3, 3}, {2, 3, 3}, {1, 1, 2}, {7, 0, 3}, {-4, 0, 0}};
    for (const auto& c : cases) {
        engine::Prefs::SetInt(PGBoard::UnlockedKeysKey, c.stored);
        PGBoard::addUnlockedKeysAmount(c.added);
        EXPECT_EQ(PGBoard::getUnlockedKeysAmount(), c.expected) << c.stored << " + " << c.added;
        EXPECT_EQ(Keys(), c.expected);
        EXPECT_EQ(PGBoard::isUnlockedKeysFulled(), c.expected == 3);
    }
}

TEST_F(Board, TheCompletionButtonPressedAtOnceLosesNoPrize) {
    SetGems(0);
    OpenBoard();
    for (int i = 0; i < 9; ++i) {
        if (Keys() == 0) {
            ASSERT_TRUE(Click(kVideoButton));
            Advance(0.2);
        }
        // The last chest is left for the tap below, since OpenChest would wait until its gems had
        // landed.
        if (i < 8) OpenChest(i);
    }
    ASSERT_TRUE(Click(Slot(8)));
    Advance(0.1);
    // The button shows as soon as the last chest is tapped, before its gems land.
    ASSERT_TRUE(Shown(kBoard + "/unlockDragonBtn"));
    ASSERT_TRUE(Click(kBoard + "/unlockDragonBtn"));
    // Time enough for what is still pending when the board closes, so a lost prize or a second
    // payment would show in the total.
    Advance(3);
    EXPECT_EQ(Gems(), 50) << "the last chest's prize was lost";
}

TEST_F(Board, ANineChestBoardPaysFiftyGemsInAnyOrderAndShowsTheCompletionButton) {
    for (std::uint64_t seed : {1u, 7u, 2024u}) {
        engine::Random::Shared().Seed(seed);
        // Each round pays 50 gems, so the balance is cleared for every seed. The keys carry on:
        // the first round begins with the three given ones, the later rounds with none and so with
        // a video before chests 0, 3 and 6.
        SetGems(0);
        OpenBoard();
        std::vector<int> prizes;
        for (int i = 0; i < 9; ++i) {
            if (Keys() == 0) {
                ASSERT_TRUE(Click(kVideoButton));
                Advance(0.2);
            }
            OpenChest(i);
            prizes.push_back(Panel().collectedItemsArray[i][1]);
        }
        // The seed may change which prize comes when, so the amounts are sorted before comparing.
        // They add up to 2+2+3+5+5+5+6+7+15 = 50, the balance checked next.
        std::sort(prizes.begin(), prizes.end());
        EXPECT_EQ(prizes, (std::vector<int>{2, 2, 3, 5, 5, 5, 6, 7, 15})) << "seed " << seed;
        EXPECT_EQ(Gems(), 50) << "seed " << seed;
        EXPECT_TRUE(Shown(kBoard + "/unlockDragonBtn"));
        EXPECT_FALSE(Shown(kVideoButton));
        EXPECT_FALSE(Shown(kKeys));
        EXPECT_FALSE(Shown(kBoard + "/KeyAdWatchHolder/tapToOpen"));
        ASSERT_TRUE(Click(kBoard + "/unlockDragonBtn"));
        // A tick of no length lets the close take effect without moving the clock.
        world->Tick(0.0);
        EXPECT_FALSE(Shown(kBoard));
    }
}

TEST_F(Board, TheNthChestOpenedPaysTheNthPrizeDealtWhicheverChestIsTapped) {
    OpenBoard();
    const int dealt[] = {15, 7, 6, 5, 5, 5, 3, 2, 2};
    // Replaces the random deal with a known one by writing the amount column, keeping column 0 as
    // dealt. Chests 8, 4 and 0 must then pay 15, 7 and 6: the deal is used up in the order of
    // opening, not by slot.
    for (int i = 0; i < 9; ++i) Panel().itemsArray[i] = {Panel().itemsArray[i][0], dealt[i], 0, 0};
    std::vector<int> paid;
    for (int slot : {8, 4, 0}) {
        const int before = Gems();
        OpenChest(slot);
        paid.push_back(Gems() - before);
        EXPECT_EQ(Panel().collectedItemsArray[slot][1], paid.back()) << "the chest shows what it paid";
    }
    EXPECT_EQ(paid, (std::vector<int>{15, 7, 6}));
}

TEST_F(Board, ReopeningDealsNineClosedChestsAndKeepsTheKeys) {
    OpenBoard();
    OpenChest(3);
    OpenChest(8);
    ASSERT_TRUE(Click(kBoard + "/crossBtn"));
    EXPECT_EQ(sounds.back(), "crossButton");
    world->Tick(0.0);
    EXPECT_EQ(OpenPanel(Panel::PanelPgBoard), nullptr);
    OpenBoard();
    EXPECT_EQ(Keys(), 1);
    EXPECT_EQ(KeysShown(), 1);
    for (int i = 0; i < 9; ++i) EXPECT_TRUE(Closed(i)) << i;
    for (const auto& row : Panel().collectedItemsArray) EXPECT_EQ(row[2], -1);
}

TEST_F(Board, AVideoThatEndsAfterTheBoardClosedGivesItsKeysOnce) {
    // Without a key the board offers the video button, which the test needs at once.
    engine::Prefs::SetInt(PGBoard::UnlockedKeysKey, 0);
    OpenBoard();
    ASSERT_TRUE(Click(kVideoButton));
    ASSERT_TRUE(Click(kBoard + "/crossBtn"));  // before the network answers
    Advance(0.5);
    EXPECT_EQ(OpenPanel(Panel::PanelPgBoard), nullptr);
    EXPECT_EQ(Keys(), 3);
    EXPECT_EQ(Shows(platform::AdKind::Rewarded), 1);
}

}  // namespace
}  // namespace sidetest
