// The boost clock and the home screen's boost label.
#include "chain/boost_clock.h"
#include "chain/boost_manager.h"
#include "chain_game.h"
#include "engine/prefs.h"

namespace chaintest {
namespace {

class Boost : public ChainGame {
  protected:
    void SetUp() override { Launch(); }
    std::string Label() { return scene.boost->txtBoost->text; }
    int Ahead() { return BoostClock::GetBoostedTime() - AppDelegate::GetTime(); }
};

TEST_F(Boost, AVideoAddsFourHoursAndIsRefusedFromTwentyHoursAhead) {
    EXPECT_FALSE(BoostClock::CheckIsBoosted());
    EXPECT_EQ(Label(), "Boost For 4h");
    const struct {
        int ahead;  // boost booked before the video
        bool accepted;
        int after;
    } cases[] = {{0, true, 14400}, {3600, true, 18000}, {71940, true, 86340}, {72000, false, 72000}};
    for (const auto& c : cases) {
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
    EXPECT_EQ(Ahead(), 86400);
    EXPECT_EQ(engine::Prefs::GetInt("boostLastTime"), AppDelegate::GetTime() + 86400);
    scene.boost->LoadBoostData();
    EXPECT_EQ(scene.boost->timeLeft, 86400);
    EXPECT_FALSE(BoostClock::CheckAndSetBoostTime());
}

TEST_F(Boost, TheLabelCountsDownAndReturnsToTheOfferWhenTheBoostEnds) {
    int refreshed = 0;
    std::string barTimer;
    ScreenHooks::Installed().refreshResourceBar = [&] { ++refreshed; };
    ScreenHooks::Installed().updateBoostTimer = [&](const std::string& time) { barTimer = time; };
    clock.Jump(0.5);  // away from the second's edge, where rounding would decide
    engine::Prefs::SetInt("boostLastTime", AppDelegate::GetTime() + 3);
    scene.boost->LoadBoostData();
    EXPECT_EQ(Label(), "00:00:03");
    Advance(1.05);
    EXPECT_EQ(Label(), "00:00:02");
    EXPECT_EQ(barTimer, "00:00:02");
    Advance(3);
    EXPECT_EQ(Label(), "Boost For 4h");
    EXPECT_GE(refreshed, 1) << "the bar drops the doubled rate";
    EXPECT_FALSE(scene.boost->IsRunning("UpdateTimer"));
}

TEST_F(Boost, ABoostStoredBeforeAStartKeepsRunning) {
    BoostClock::SetBoostedTime();
    KillAndRelaunch();
    clock.Jump(3600);
    Advance(1.1);
    EXPECT_EQ(Label(), "03:00:00");
    EXPECT_TRUE(BoostManager::CheckIsBoosted());
}

}  // namespace
}  // namespace chaintest
