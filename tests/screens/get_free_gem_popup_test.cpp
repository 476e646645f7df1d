// Free gems for a watched video, and the notice when no video is ready.
#include "screens/get_free_gem_popup.h"

#include <string>

#include "side_activity_game.h"

namespace sidetest {
namespace {

const std::string kWindow = "Playfield/UiCanvas/PanelGetFreeGemPopup/Window";

class FreeGems : public SideActivityGame {};

TEST_F(FreeGems, AFinishedVideoGivesEightGemsAndClosesThePanel) {
    OpenWithAds();
    OpenSide(Panel::PanelGetFreeGemPopup);
    // The amounts on the panel fix the sums below: 50 gems at the start and 8 for the video make
    // 58.
    EXPECT_EQ(Text(kWindow + "/txtFreeGemAmount"), "8");
    EXPECT_EQ(Text(kWindow + "/IapScoreBar/textBucks"), "50");
    // The answer is chosen before the click because the click starts the video; the 0.2 s
    // afterwards let the result arrive. The skipped video comes first, so the finished one also
    // shows that the same panel can be used again.
    Network().AnswerShows(Answer::Skip);
    ASSERT_TRUE(Click(kWindow + "/btnGetFreeGem"));
    Advance(0.2);
    EXPECT_EQ(Gems(), 50);
    ASSERT_NE(OpenPanel(Panel::PanelGetFreeGemPopup), nullptr) << "an unfinished video changes nothing";

    Network().AnswerShows(Answer::Finish);
    ASSERT_TRUE(Click(kWindow + "/btnGetFreeGem"));
    Advance(0.2);
    EXPECT_EQ(Gems(), 58);
    EXPECT_EQ(Text("Playfield/ResourceBar/Gems"), "58");
    EXPECT_EQ(OpenPanel(Panel::PanelGetFreeGemPopup), nullptr);
    EXPECT_NE(world->Find("Playfield/FlyingCoins")->Child("FlyingCoin"), nullptr);
}

TEST_F(FreeGems, WithoutAVideoTheNoticeFadesForASecondAndAHalf) {
    Open();  // no ad network: no video is ever ready
    OpenSide(Panel::PanelGetFreeGemPopup);
    const std::string notice = kWindow + "/txtVideoNotAv";
    EXPECT_FALSE(Shown(notice));
    ASSERT_TRUE(Click(kWindow + "/btnGetFreeGem"));
    Advance(0.75);
    EXPECT_TRUE(Shown(notice));
    // At 0.75 s, half of the fade, the notice must be visibly paler yet more than half opaque.
    const float fading = Part<engine::Label>(notice)->color.a;
    EXPECT_GT(fading, 0.5f);
    EXPECT_LT(fading, 1.0f);
    // This brings the total to 1.75 s, past the end of the fade. The notice is then hidden with
    // its alpha back at 1, so the next showing starts opaque instead of invisible.
    Advance(1.0);
    EXPECT_FALSE(Shown(notice));
    EXPECT_FLOAT_EQ(Part<engine::Label>(notice)->color.a, 1);
    EXPECT_EQ(Gems(), 50);
}

TEST_F(FreeGems, TheCrossClosesWithTheTapSound) {
    Open();
    OpenSide(Panel::PanelGetFreeGemPopup);
    ASSERT_TRUE(Click(kWindow + "/btnCross"));
    EXPECT_EQ(sounds.back(), "tapButton");
    // A tick of zero length lets the closing take effect without any game time passing.
    world->Tick(0.0);
    EXPECT_EQ(OpenPanel(Panel::PanelGetFreeGemPopup), nullptr);
}

}  // namespace
}  // namespace sidetest
