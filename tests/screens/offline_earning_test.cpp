// Offline earnings when the playfield starts, and the time stamp behind them.
#include "../chain/chain_game.h"
#include "core/constants.h"
#include "engine/prefs.h"
#include "screens/panel_off_line_earning.h"

namespace chaintest {
namespace {

const char* kPanel = "Playfield/UiCanvas/PanelOffLineEarning";

// One floor with a creature and a chain that delivers 100 a second.
class OfflineEarning : public ChainGame {
  protected:
    void SetUp() override {
        ExecuteSql(PackagedPath() / "scores.sqlite", CartBoundRows(100));
        Launch();
        UnlockWithDragon(0);
        AutomateChain();
    }
    std::string Stamp() { return std::to_string(engine::Prefs::GetInt(Constants::tagOfflineEarning)); }
    std::string Now() { return std::to_string(AppDelegate::GetTime()); }
    // The game closed at a stamp, the device clock moved, and the game started again.
    void AwayFor(double seconds) {
        AppDelegate::SetSpentTime();
        world->Quit();
        world.reset();
        ResetProcess();
        clock.Jump(seconds);
        Launch();
    }
    std::string PanelText(const char* part) {
        return world->Find(std::string(kPanel) + "/Window/" + part)->GetComponent<engine::Label>()->text;
    }
};

TEST_F(OfflineEarning, PaysTheRateTimesTheSecondsAwayCappedAtThreeHours) {
    EndTutorial();
    const struct {
        double away;
        const char* paid;
        const char* label;
    } cases[] = {{59, "5900", "00:00:59"}, {5 * 3600, "1080000", "03:00:00"}};
    for (const auto& c : cases) {
        const auto before = CashAmount();
        AwayFor(c.away);
        ASSERT_TRUE(Shown(kPanel)) << c.away;
        EXPECT_EQ(CashSince(before), c.paid) << "paid at once, whichever button closes it";
        EXPECT_EQ(PanelText("LblTime"), c.label);
        EXPECT_EQ(PanelText("LblCoinAmount"),
                  ClickerCalculation::getAbbreviationForValue(ClickerCalculation::getNewVector(c.paid)));
        EXPECT_EQ(Stamp(), Now()) << "the same absence is not paid twice";
        ASSERT_TRUE(Click(std::string(kPanel) + "/Window/BtnCollect"));
        EXPECT_EQ(sounds.back(), "cashCollect");
    }
}

// Time played is produced in play: a quit stamps it, so the next start pays only the time away.
TEST_F(OfflineEarning, AQuitStampsTheTimePlayedSoTheRestartPaysOnlyTheTimeAway) {
    EndTutorial();
    AppDelegate::SetSpentTime();
    clock.Jump(14);  // played since the last stamp, short of the next one
    const auto before = CashAmount();
    world->Quit();
    EXPECT_EQ(Stamp(), Now());
    world.reset();
    ResetProcess();
    clock.Jump(30);
    Launch();
    EXPECT_EQ(CashSince(before), "3000") << "30 s away at 100/s";
}

TEST_F(OfflineEarning, TheDoubleButtonPaysTheAmountOnceMoreForAWatchedVideo) {
    EndTutorial();
    const auto before = CashAmount();
    AwayFor(59);
    auto& ads = StartVideoAds();
    const std::string button = std::string(kPanel) + "/Window/Btn2X";
    ads.network->AnswerShows(platform::FakeAdNetwork::ShowAnswer::Skip);
    ASSERT_TRUE(Click(button));
    Advance(0.2);
    EXPECT_TRUE(Shown(kPanel)) << "an unfinished video pays nothing and the panel stays";
    EXPECT_EQ(CashSince(before), "5900");
    ads.network->AnswerShows(platform::FakeAdNetwork::ShowAnswer::Finish);
    ASSERT_TRUE(Click(button));
    Advance(0.2);
    EXPECT_FALSE(Shown(kPanel));
    EXPECT_EQ(CashSince(before), "11800");
}

TEST_F(OfflineEarning, NothingDuringTheTutorialOrWithoutAStampOrAWorkingFloor) {
    const auto before = CashAmount();
    AwayFor(600);  // tutorial index 2
    EXPECT_FALSE(Shown(kPanel));
    EXPECT_EQ(CashSince(before), "0");

    EndTutorial();
    engine::Prefs::DeleteKey(Constants::tagOfflineEarning);
    EXPECT_EQ(Digits(PanelOffLineEarning::SetOfflineEarning()), "0") << "never stamped";
    AppDelegate::SetSpentTime();
    clock.Jump(600);
    Floor(0).myIdleItemData->myItem->my_product_id = 0;
    EXPECT_EQ(Digits(PanelOffLineEarning::SetOfflineEarning()), "0") << "no floor holds a creature";
}

TEST_F(OfflineEarning, AClockSetBackPaysNothingAndRenewsTheStamp) {
    EndTutorial();
    const auto before = CashAmount();
    AwayFor(-3600);
    EXPECT_FALSE(Shown(kPanel));
    EXPECT_EQ(CashSince(before), "0");
    EXPECT_EQ(Stamp(), Now());
    // The next absence is measured from the renewed stamp.
    world->Quit();
    world.reset();
    ResetProcess();
    clock.Jump(59);
    Launch();
    EXPECT_EQ(CashSince(before), "5900");
}

// The chain pays the seconds of play as it delivers them: the menu's shortcut pays none of
// them again, and tells what the last return paid.
TEST_F(OfflineEarning, TheMenuShortcutDuringPlayPaysNothingAndShowsTheLastReturn) {
    EndTutorial();
    const auto Shortcut = [&] {
        for (const char* button : {"BtnCollect", "BtnCross"})
            if (Shown(std::string(kPanel) + "/Window/" + button)) Click(std::string(kPanel) + "/Window/" + button);
        Advance(20);  // played since the last stamp
        const auto before = CashAmount();
        EXPECT_TRUE(Click("Playfield/MenuStrip/BtnOffline"));
        Advance(0.1);
        EXPECT_TRUE(Shown(kPanel));
        EXPECT_EQ(CashSince(before), "0") << "pays nothing the chain produced";
        EXPECT_FALSE(world->Find(std::string(kPanel) + "/Window/Btn2X")->GetComponent<engine::Button>()->Interactable())
            << "nothing to double";
    };
    Shortcut();
    EXPECT_EQ(PanelText("LblTime"), "");
    EXPECT_EQ(PanelText("LblNote").rfind("Nothing earned away yet.", 0), 0u) << PanelText("LblNote");

    AwayFor(59);
    ASSERT_TRUE(Shown(kPanel));
    EXPECT_EQ(PanelText("LblCap"), "Pays for up to 3 hours away");
    Shortcut();
    EXPECT_EQ(PanelText("LblTime"), "Last time away: 00:00:59");
    EXPECT_EQ(PanelText("LblCoinAmount"), "5.90K");
    EXPECT_EQ(PanelText("LblCap"), "Pays for up to 3 hours away");
}

TEST_F(OfflineEarning, TheStampIsWrittenEveryFifteenSecondsOfPlay) {
    engine::Prefs::DeleteKey(Constants::tagOfflineEarning);
    KillAndRelaunch();
    Advance(14.9);
    EXPECT_FALSE(engine::Prefs::HasKey(Constants::tagOfflineEarning)) << "the first stamp comes 15 s after start";
    Advance(0.2);
    const int first = engine::Prefs::GetInt(Constants::tagOfflineEarning);
    EXPECT_LE(AppDelegate::GetTime() - first, 1);
    Advance(15);
    EXPECT_NEAR(engine::Prefs::GetInt(Constants::tagOfflineEarning) - first, 15, 1);
}

}  // namespace
}  // namespace chaintest
