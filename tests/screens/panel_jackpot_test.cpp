// The jackpot: 2500 seconds of the unboosted income for a watched video.
#include "screens/panel_jackpot.h"

#include <string>

#include "core/clicker_calculation.h"
#include "engine/prefs.h"
#include "side_activity_game.h"

namespace sidetest {
namespace {

const std::string kWindow = "Playfield/UiCanvas/PanelJackpot/Window";

class Jackpot : public SideActivityGame {
  protected:
    void SetUp() override {
        OpenWithAds();
        SetIncome(12);
        // Shown by hand rather than by waiting for the cycle, so that a hidden button at the end
        // of a test means the panel sent it away.
        bar->BtnWizard->GetNode().SetActive(true);  // its turn on the bar
    }
    bool WizardShown() { return bar->BtnWizard->GetNode().ActiveSelf(); }
};

TEST_F(Jackpot, AWatchedVideoPaysTwoThousandFiveHundredTimesTheUnboostedRate) {
    // A boost reaching an hour ahead is running during the test. The pay is still 12 times 2500,
    // which is 30000, and not the doubled 60000.
    engine::Prefs::SetInt("boostLastTime", AppDelegate::GetTime() + 3600);  // the boost does not count
    OpenSide(Panel::PanelJackpot);
    EXPECT_EQ(Text(kWindow + "/LblAmount"),
              ClickerCalculation::getAbbreviationForValue(ClickerCalculation::getNewVector("30000")));
    ASSERT_TRUE(Click(kWindow + "/BtnAdWatch"));
    Advance(0.2);
    EXPECT_EQ(Cash(), "30000");
    EXPECT_EQ(OpenPanel(Panel::PanelJackpot), nullptr);
    EXPECT_FALSE(WizardShown());
    EXPECT_EQ(Shows(platform::AdKind::Interstitial), 0);
}

TEST_F(Jackpot, AnUnfinishedVideoClosesThePanelWithoutPay) {
    OpenSide(Panel::PanelJackpot);
    // Even without pay the offer is used up: the panel closes and the button leaves the bar.
    Network().AnswerShows(Answer::Skip);
    ASSERT_TRUE(Click(kWindow + "/BtnAdWatch"));
    Advance(0.2);
    EXPECT_EQ(Cash(), "0");
    EXPECT_EQ(OpenPanel(Panel::PanelJackpot), nullptr);
    EXPECT_FALSE(WizardShown());
}

TEST_F(Jackpot, MissingOutAsksForAnInterstitialAndPaysNothing) {
    for (const char* button : {"BtnMissOut", "BtnBack"}) {
        // The first pass hid the button, so it is put back for the second way out.
        bar->BtnWizard->GetNode().SetActive(true);
        // The count of shown ads carries over between passes, so each one is compared with its own
        // starting value.
        const int before = Shows(platform::AdKind::Interstitial);
        OpenSide(Panel::PanelJackpot);
        ASSERT_TRUE(Click(kWindow + "/" + button));
        Advance(0.5);
        EXPECT_EQ(Shows(platform::AdKind::Interstitial), before + 1) << button;
        EXPECT_EQ(OpenPanel(Panel::PanelJackpot), nullptr) << button;
        EXPECT_FALSE(WizardShown()) << button;
    }
    EXPECT_EQ(Cash(), "0");
}

TEST_F(Jackpot, AVideoThatEndsAfterThePanelClosedPaysOnce) {
    OpenSide(Panel::PanelJackpot);
    // The panel is left while the video is still running. The reward must arrive all the same, and
    // 30000 means it came once.
    ASSERT_TRUE(Click(kWindow + "/BtnAdWatch"));
    ASSERT_TRUE(Click(kWindow + "/BtnMissOut"));
    Advance(0.5);
    EXPECT_EQ(Cash(), "30000");
    EXPECT_EQ(OpenPanel(Panel::PanelJackpot), nullptr);
}

}  // namespace
}  // namespace sidetest
