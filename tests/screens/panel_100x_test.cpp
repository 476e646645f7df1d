// The hundredfold reward: 31 seconds of a hundred times the income, hidden rather than
// closed, and shown again by the screen manager.
#include "screens/panel_100x.h"

#include <string>

#include "core/time_stamper.h"
#include "core/tuning.h"
#include "side_activity_game.h"

namespace sidetest {
namespace {

const std::string kPanel = "Playfield/UiCanvas/Panel100X";
const std::string kWindow = kPanel + "/objHolder/Window";

class Hundredfold : public SideActivityGame {
  protected:
    void SetUp() override {
        OpenWithAds();
        // At an income of 10, each count is worth 10 * 100 = 1000, shown as "+1.00K", and 31
        // counts make 31000.
        SetIncome(10);
        OpenSide(Panel::Panel100x);
    }
    // The panel is looked up again on each call, so no reference outlives a restart. Although this
    // method shares its name with the enum, Panel::Panel100x still works inside the class, because
    // lookup before "::" ignores functions.
    Panel100X& Panel() { return *world->Find(kPanel)->GetComponent<Panel100X>(); }
    engine::Button& BarButton() { return *Part<engine::Button>("Playfield/ResourceBar/Btn100x"); }
    std::string BarCaption() { return Text("Playfield/ResourceBar/Btn100x/Text"); }
    // An ASSERT in a helper leaves only that helper, and the calling test goes on. Its later
    // expectations must therefore be able to fail by themselves.
    void CountAndCollect() {
        Watch();
        Advance(31);
        ASSERT_TRUE(Click(kWindow + "/btnCollect"));
    }
    void Watch() {
        ASSERT_TRUE(Click(kWindow + "/objUNWatched/btnWatch"));
        Advance(0.2);
    }
};

TEST_F(Hundredfold, ThirtyOneCountsOfAHundredTimesTheRateAreCollected) {
    EXPECT_FALSE(Shown(kWindow + "/btnCollect"));
    Watch();
    EXPECT_TRUE(Panel().IsWatched());
    EXPECT_TRUE(Shown(kWindow + "/objWatched"));
    EXPECT_FALSE(Shown(kWindow + "/objUNWatched"));
    // The timer runs from 30 down to 0, which makes 31 counts. It shows 30 right after the video
    // and 15 after another 15 seconds.
    EXPECT_EQ(Text(kWindow + "/objWatched/txtTimer"), "30");
    EXPECT_EQ(Text(kWindow + "/objWatched/txtValue"), "+1.00K");
    Advance(15);
    EXPECT_EQ(Text(kWindow + "/objWatched/txtTimer"), "15");
    EXPECT_FALSE(Panel().IsCollectReady());
    Advance(16);
    ASSERT_TRUE(Panel().IsCollectReady());
    EXPECT_EQ(Digits(Panel().Value()), "31000");
    // The number is taken before the click, so the later check sees only the interstitial that
    // collecting brings up.
    const int interstitials = Shows(platform::AdKind::Interstitial);
    ASSERT_TRUE(Click(kWindow + "/btnCollect"));
    EXPECT_EQ(Cash(), "31000");
    EXPECT_FALSE(Shown(kPanel + "/objHolder")) << "hidden, not destroyed";
    EXPECT_NE(OpenPanel(Panel::Panel100x), nullptr);
    EXPECT_EQ(Shows(platform::AdKind::Interstitial), interstitials + 1);
    // Since the panel lives on, collecting has to reset its state; otherwise the next showing
    // would start with an old reward.
    EXPECT_FALSE(Panel().IsWatched());
    EXPECT_FALSE(Panel().IsCollectReady());
}

TEST_F(Hundredfold, TheCountGoesOnWhileHiddenAndTheSamePanelShowsAgain) {
    Watch();
    // The pointer is kept so that the panel shown later can be compared with it by identity.
    engine::Node* panel = OpenPanel(Panel::Panel100x);
    ASSERT_TRUE(Click(kWindow + "/btnCross"));
    EXPECT_FALSE(Shown(kPanel + "/objHolder"));
    // One second more than the count needs: the value must stay at 31000 and not grow to 32000.
    Advance(32);
    scene.ui->LoadStorePanel(PanelNo(Panel::Panel100x));
    world->Tick(0.0);
    EXPECT_EQ(OpenPanel(Panel::Panel100x), panel) << "no second copy";
    EXPECT_TRUE(Shown(kWindow + "/btnCollect"));
    EXPECT_EQ(Digits(Panel().Value()), "31000");
}

TEST_F(Hundredfold, AnUnfinishedVideoLeavesTheOffer) {
    Network().AnswerShows(Answer::Skip);
    Watch();
    EXPECT_FALSE(Panel().IsWatched());
    EXPECT_TRUE(Shown(kWindow + "/objUNWatched"));
    ASSERT_FALSE(Click(kWindow + "/btnCollect")) << "hidden until the count is over";
    EXPECT_EQ(Cash(), "0");
}

// Collected, it is offered again only once its cooldown has passed, a restart between.
TEST_F(Hundredfold, ACollectStartsACooldownThatARestartKeeps) {
    const int cooldown = Tuning::Current().hundredfold.cooldownSeconds;
    // The jump of cooldown - 120 further down must go forwards, so the tuned cooldown has to be
    // longer than two minutes.
    ASSERT_GT(cooldown, 120);
    EXPECT_TRUE(BarButton().Interactable());
    const std::string caption = BarCaption();
    EXPECT_EQ(caption, "100x");
    CountAndCollect();
    Advance(1);
    EXPECT_FALSE(BarButton().Interactable());
    EXPECT_EQ(BarCaption(), TimeStamper::GetTimeInHours(cooldown - 1)) << "the bar shows the time it waits";
    const int videos = Shows(platform::AdKind::Rewarded);
    scene.ui->LoadStorePanel(PanelNo(Panel::Panel100x));
    world->Tick(0.0);
    // The panel can still be opened and its button tapped during the cooldown. The refusal comes
    // after the tap, which is why the number of videos is compared.
    ASSERT_TRUE(Click(kWindow + "/objUNWatched/btnWatch"));
    Advance(0.2);
    EXPECT_EQ(Shows(platform::AdKind::Rewarded), videos) << "no video while it cools down";
    EXPECT_FALSE(Panel().IsWatched());

    // The stored stamp must survive a full restart: the world quits, is destroyed, and the process
    // state is reset before the game opens again.
    world->Quit();
    world.reset();
    ResetProcess();
    OpenWithAds();
    Advance(1);
    EXPECT_FALSE(BarButton().Interactable()) << "the stamp is stored";
    clock.Jump(cooldown - 120);
    // Each clock jump is followed by a second of play, which gives the bar time to take up the new
    // time.
    Advance(1);
    EXPECT_FALSE(BarButton().Interactable()) << "two minutes short";
    clock.Jump(120);
    Advance(1);
    EXPECT_TRUE(BarButton().Interactable());
    EXPECT_EQ(BarCaption(), caption);
    // Cash is set to zero so that any amount found below comes from the second collect.
    SetCash("0");
    OpenSide(Panel::Panel100x);
    CountAndCollect();
    EXPECT_NE(Cash(), "0") << "offered and paid again";
    EXPECT_FALSE(BarButton().Interactable()) << "and cooling down again";
}

}  // namespace
}  // namespace sidetest
