// The boost clock and the home screen's boost label.
#include "chain/boost_manager.h"
#include "chain_game.h"
#include "core/change_signal.h"
#include "core/constants.h"
#include "engine/prefs.h"
#include "model/boost_clock.h"
#include "screens/panel_off_line_earning.h"

namespace chaintest {
namespace {

// Launches a whole playfield for each test. Label() reads the text the player sees, and Ahead()
// gives the seconds from the game's clock to the booked end, so 14400 means a boost of four hours.
class Boost : public ChainGame {
  protected:
    void SetUp() override { Launch(); }
    std::string Label() { return scene.boost->txtBoost->text; }
    int Ahead() { return BoostClock::GetBoostedTime() - AppDelegate::GetTime(); }
};

TEST_F(Boost, AVideoAddsFourHoursAndIsRefusedFromTwentyHoursAhead) {
    EXPECT_FALSE(BoostClock::CheckIsBoosted());
    EXPECT_EQ(Label(), "Boost For 4h");
    // An accepted video adds 14400 s to what is already booked. From 71940 the result is 86340,
    // just under a day; from 72000 it would be exactly 86400, and that is already refused.
    const struct {
        int ahead;  // boost booked before the video
        bool accepted;
        int after;
    } cases[] = {{0, true, 14400}, {3600, true, 18000}, {71940, true, 86340}, {72000, false, 72000}};
    for (const auto& c : cases) {
        // No boost is tested as a missing key, not as an end equal to now. Each row writes its own
        // start, so the previous row's booking does not carry over.
        if (c.ahead == 0)
            engine::Prefs::DeleteKey("boostLastTime");
        else
            engine::Prefs::SetInt("boostLastTime", AppDelegate::GetTime() + c.ahead);
        EXPECT_EQ(BoostClock::CheckAndSetBoostTime(), c.accepted) << c.ahead;
        EXPECT_EQ(Ahead(), c.after) << c.ahead;
    }
}

TEST_F(Boost, AnEndBookedUnderAClockSetFarAheadIsADayFromNowForEveryReader) {
    engine::Prefs::SetInt("boostLastTime", AppDelegate::GetTime() + 3 * 86400);
    // This read comes first on purpose: it cuts the three days to one and also writes the
    // shortened end back, which the next line finds in the preferences.
    EXPECT_EQ(Ahead(), 86400);
    EXPECT_EQ(engine::Prefs::GetInt("boostLastTime"), AppDelegate::GetTime() + 86400);
    scene.boost->LoadBoostData();
    EXPECT_EQ(scene.boost->timeLeft, 86400);
    EXPECT_FALSE(BoostClock::CheckAndSetBoostTime());
}

TEST_F(Boost, TheLabelCountsDownAndReturnsToTheOfferWhenTheBoostEnds) {
    int refreshed = 0;
    std::string barTimer;
    ChangeSignal::Subscribe({Change::boost}, [&](Changes) { ++refreshed; });
    ScreenHooks::Installed().updateBoostTimer = [&](const std::string& time) { barTimer = time; };
    clock.Jump(0.5);  // away from the second's edge, where rounding would decide
    engine::Prefs::SetInt("boostLastTime", AppDelegate::GetTime() + 3);
    scene.boost->LoadBoostData();
    EXPECT_EQ(Label(), "00:00:03");
    Advance(1.05);
    EXPECT_EQ(Label(), "00:00:02");
    EXPECT_EQ(barTimer, "00:00:02");
    // With the 1.05 s before, 4.05 s have passed, which is beyond the end booked 3 s ahead.
    Advance(3);
    EXPECT_EQ(Label(), "Boost For 4h");
    EXPECT_GE(refreshed, 1) << "the bar drops the doubled rate";
    EXPECT_FALSE(scene.boost->IsRunning("UpdateTimer"));
}

TEST_F(Boost, ABoostStoredBeforeAStartKeepsRunning) {
    BoostClock::SetBoostedTime();
    // The relaunch skips the quit save, so the end has to be stored by the booking itself.
    KillAndRelaunch();
    clock.Jump(3600);
    Advance(1.1);  // the label's next second
    // 14400 - 3600 - 1 leaves 10799 s.
    EXPECT_EQ(Label(), "02:59:59");
    EXPECT_TRUE(BoostManager::CheckIsBoosted());
}

// A device clock the int32 stamps cannot hold is treated like a clock set back or far
// ahead: no boost read or booked, no doubled delivery, no offline pay, stamps untouched.
TEST_F(Boost, AClockOutsideTheStampsRangeBooksNoBoostAndPaysNothingExtra) {
    EndTutorial();
    UnlockWithDragon(0);
    const double normal = clock.NowUnixSeconds();
    // Two clocks before the epoch, the largest int32 itself, which already counts as outside, and
    // one beyond it.
    for (double extreme : {-2208988800.0, -1.0, 2147483647.0, 4102444800.0}) {
        // Back to the normal clock first, because the stamps compared below can only be booked
        // under a clock in range.
        clock.Set(normal);
        engine::Prefs::DeleteKey("boostLastTime");
        BoostClock::SetBoostedTime();
        AppDelegate::SetSpentTime();
        const int boostEnd = engine::Prefs::GetInt("boostLastTime");
        const int spent = engine::Prefs::GetInt(Constants::tagOfflineEarning);

        clock.Set(extreme);
        // The stored end lies far ahead of a clock before the epoch, so a plain comparison of the
        // two would report a boost here.
        EXPECT_FALSE(BoostClock::CheckIsBoosted()) << extreme;
        EXPECT_FALSE(BoostClock::CheckAndSetBoostTime()) << extreme;
        EXPECT_EQ(PanelOffLineEarning::SecondsAway(), 0) << extreme;
        AppDelegate::SetSpentTime();
        EXPECT_EQ(engine::Prefs::GetInt("boostLastTime"), boostEnd) << extreme;
        EXPECT_EQ(engine::Prefs::GetInt(Constants::tagOfflineEarning), spent) << extreme;
        // Subtracted as long long, since the distance between two int32 times can overflow an int.
        EXPECT_GE(static_cast<long long>(BoostClock::GetBoostedTime()) - AppDelegate::GetTime(), -1) << extreme;

        // The cart is filled by hand, so one delivery shows the rate: 100 is plain, 200 would be
        // doubled.
        Top().SetCartAmount(ClickerCalculation::getNewVector("100"));
        const auto cash = CashAmount();
        Top().AddToWareHouse();
        EXPECT_EQ(CashSince(cash), "100") << "not doubled at " << extreme;
    }
}

}  // namespace
}  // namespace chaintest
