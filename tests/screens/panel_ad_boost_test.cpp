// The ad boost panel on the boost clock: the offer, the countdown, the twenty-hour rule,
// and a device clock set far ahead and back.
#include "screens/panel_ad_boost.h"

#include <algorithm>
#include <string>

#include "chain/boost_manager.h"
#include "engine/prefs.h"
#include "model/boost_clock.h"
#include "side_activity_game.h"

namespace sidetest {
namespace {

const std::string kPanel = "Playfield/UiCanvas/PanelAdBoost";
const std::string kWindow = kPanel + "/Window";
constexpr int kHour = 3600;

class AdBoost : public SideActivityGame {
  protected:
    void SetUp() override { OpenWithAds(); }

    int Now() { return AppDelegate::GetTime(); }
    // The stored value is the absolute second at which the boost ends, not a duration. BookAhead
    // and Ahead convert to and from the seconds left.
    void BookAhead(int seconds) { engine::Prefs::SetInt("boostLastTime", Now() + seconds); }
    int Ahead() { return engine::Prefs::GetInt("boostLastTime") - Now(); }
    float Fill() { return Part<engine::Image>(kWindow + "/ProgressBarBack/ProgressBarFront")->fillAmount; }
    std::string Timer() { return Text(kWindow + "/LblTimer"); }
    engine::Button& BoostNow() { return *Part<engine::Button>(kWindow + "/BtnBoostNow"); }
    std::string Words(const std::string& part) {
        return world->Find(kWindow + "/" + part)->GetComponentInChildren<engine::Label>()->text;
    }
    long VideosAskedFor() {
        // Requests are counted by their analytics event, so a request shows up even if no video
        // follows it.
        const auto events = ads->analytics.EventNames();
        return std::count(events.begin(), events.end(), "AdBoostPanelAdWatchCalled");
    }
    void WatchVideo() {
        ASSERT_TRUE(Click(kWindow + "/BtnBoostNow"));
        Advance(0.2);
    }
};

TEST_F(AdBoost, AVideoWithoutABoostBooksFourHoursAndStartsTheCountdown) {
    OpenSide(Panel::PanelAdBoost);
    EXPECT_EQ(Timer(), "Boost for 4h");
    EXPECT_FLOAT_EQ(Fill(), 0);
    WatchVideo();
    // Time is kept in whole seconds, and the 0.2 s in WatchVideo may cross one, hence the
    // tolerance of 1.
    EXPECT_NEAR(Ahead(), 4 * kHour, 1);
    EXPECT_EQ(Timer(), "04:00:00");
    // The bar is full at 24 hours, so 4 hours fill 4/24 = 1/6 of it.
    EXPECT_NEAR(Fill(), 1.0f / 6, 1e-4);
    EXPECT_TRUE(BoostManager::CheckIsBoosted());
    EXPECT_TRUE(Shown(kPanel)) << "the panel stays, showing the countdown";
    Advance(10);
    EXPECT_EQ(Timer(), "03:59:50");
}

TEST_F(AdBoost, AVideoIsAcceptedWhileLessThanTwentyHoursLieAhead) {
    const struct {
        int before;
        bool accepted;
    } cases[] = {{1 * kHour, true}, {20 * kHour, false}, {20 * kHour - 60, true}, {26 * kHour, false}};
    for (const auto& c : cases) {
        BookAhead(c.before);
        // The booking is first cut to 24 hours, then 4 are added if the video is accepted. 1 h
        // becomes 5 h, 20 h less a minute becomes 24 h less a minute, and 20 h stays. 26 h is
        // refused but still ends up as 24 h.
        const int expected = std::min(c.before, 24 * kHour) + (c.accepted ? 4 * kHour : 0);
        EXPECT_EQ(PanelAdBoost::CheckAndSetBoostTime(), c.accepted) << c.before;
        EXPECT_NEAR(Ahead(), expected, 1) << c.before;
    }
}

TEST_F(AdBoost, TheCountdownReachingZeroReturnsThePanelToTheOffer) {
    BookAhead(5);
    OpenSide(Panel::PanelAdBoost);
    EXPECT_EQ(Timer(), "00:00:05");
    Advance(6);
    EXPECT_EQ(Timer(), "Boost for 4h");
    EXPECT_FLOAT_EQ(Fill(), 0);
    EXPECT_FALSE(BoostManager::CheckIsBoosted());
}

TEST_F(AdBoost, AnUnfinishedVideoBooksNothing) {
    OpenSide(Panel::PanelAdBoost);
    Network().AnswerShows(Answer::Skip);
    WatchVideo();
    // The key must not exist at all: a skipped video may not even write a zero.
    EXPECT_FALSE(engine::Prefs::HasKey("boostLastTime"));
    EXPECT_EQ(Timer(), "Boost for 4h");
}

TEST_F(AdBoost, ABoostBookedUnderAClockSetFarAheadEndsADayAfterTheRealTime) {
    clock.Jump(30 * 86400.0);
    ASSERT_TRUE(PanelAdBoost::CheckAndSetBoostTime());
    // The end now lies 30 days and 4 hours ahead of the real time, 2606400 seconds, and must be
    // read as 86400.
    clock.Jump(-30 * 86400.0);  // the clock set right again
    EXPECT_EQ(BoostClock::GetBoostedTime() - Now(), 24 * kHour) << "read as a day ahead, and stored so";
    // Read directly from the prefs, this shows that GetBoostedTime also wrote the shortened value
    // back.
    EXPECT_EQ(engine::Prefs::GetInt("boostLastTime") - Now(), 24 * kHour);

    OpenSide(Panel::PanelAdBoost);
    EXPECT_EQ(Ahead(), 24 * kHour);
    EXPECT_FLOAT_EQ(Fill(), 1);
    EXPECT_FALSE(Click(kWindow + "/BtnBoostNow")) << "no video offered: a day lies ahead";
    Advance(0.2);
    EXPECT_NEAR(Ahead(), 24 * kHour, 1);
    // The jump lands on the end of the boost itself, and that second no longer counts as boosted.
    clock.Jump(24.0 * kHour);
    EXPECT_FALSE(BoostManager::CheckIsBoosted());
}

TEST_F(AdBoost, AVideoThatEndsAfterThePanelClosedBooksItsBoostOnce) {
    OpenSide(Panel::PanelAdBoost);
    ASSERT_TRUE(Click(kWindow + "/BtnBoostNow"));
    // The panel is closed before any time passes, so the video's result arrives when the panel is
    // gone. The booking must not depend on the panel, and 4 hours rather than 8 show that it
    // happens once.
    ASSERT_TRUE(Click(kWindow + "/BtnCross"));
    EXPECT_EQ(sounds.back(), "crossButton");
    Advance(0.5);
    EXPECT_EQ(OpenPanel(Panel::PanelAdBoost), nullptr);
    EXPECT_NEAR(Ahead(), 4 * kHour, 1);
    EXPECT_TRUE(BoostManager::SharedManager()->isBoostEnable) << "the boost label runs";
}

TEST_F(AdBoost, FromTwentyHoursBookedTheButtonIsOffSaysWhyAndAsksForNoVideo) {
    const struct {
        int booked;  // seconds of boost ahead when the panel opens
        bool offered;
    } cases[] = {{0, true}, {71999, true}, {72000, false}, {86400, false}};
    for (const auto& c : cases) {
        // Each round overwrites the booking, so the 4 hours an accepted video adds don't carry
        // over into the next case. The cases 71999 and 72000 lie on either side of 20 * 3600.
        BookAhead(c.booked);
        const std::string panel = OpenSide(Panel::PanelAdBoost);
        Advance(0.2);
        EXPECT_EQ(BoostNow().Interactable(), c.offered) << c.booked;
        EXPECT_EQ(Words("Caption").find("20 hours or more are booked") != std::string::npos, !c.offered) << c.booked;
        EXPECT_EQ(Words("BtnBoostNow"), c.offered ? "Watch video" : "Fully booked") << c.booked;
        const long asked = VideosAskedFor();
        // A direct call passes by the disabled button, so the panel's own check has to refuse the
        // video.
        world->Find(panel)->GetComponent<PanelAdBoost>()->AdButtonCallBack();  // as a tap that reached it
        Advance(0.2);
        EXPECT_EQ(VideosAskedFor() - asked, c.offered ? 1 : 0) << c.booked;
        ASSERT_TRUE(Click(kWindow + "/BtnCross")) << c.booked;
        world->Tick(0.0);
    }
}

TEST_F(AdBoost, TheButtonComesBackOnceLessThanTwentyHoursAreLeft) {
    // One second above the limit: after 0.2 s the button is still off, and after 2.7 s in all
    // fewer than 72000 seconds remain. The open panel has to notice this by itself.
    BookAhead(72001);
    OpenSide(Panel::PanelAdBoost);
    Advance(0.2);
    EXPECT_FALSE(BoostNow().Interactable());
    Advance(2.5);
    EXPECT_TRUE(BoostNow().Interactable());
    EXPECT_EQ(Words("BtnBoostNow"), "Watch video");
}

}  // namespace
}  // namespace sidetest
