// Instant cash: the offers of the panel's template, their prices, and cooldowns that are
// kept across restarts under the extended offer name.
#include "screens/panel_instant_cash.h"

#include <string>

#include "core/clicker_calculation.h"
#include "engine/prefs.h"
#include "screens/instant_cash_item.h"
#include "side_activity_game.h"

namespace sidetest {
namespace {

const std::string kPanel = "Playfield/UiCanvas/PanelInstantCash";
// The offers are children of this node, named Offer0, Offer1 and so on.
const std::string kRows = kPanel + "/Window/container";

// Each test starts with ads running, an income of 10 and the panel open. The helpers take an
// offer's index, counted from 0, and build its path from it.
class InstantCash : public SideActivityGame {
  protected:
    void SetUp() override {
        OpenWithAds();
        // The rewards expected below rest on this figure: the free offer's 1800 is 180 times the
        // income, the 50-gem offer's 108000 is 10800 times.
        SetIncome(10);
        OpenSide(Panel::PanelInstantCash);
    }
    std::string Row(int i) { return kRows + "/Offer" + std::to_string(i); }
    std::string Buy(int i) { return Row(i) + "/btnBuyBtn"; }
    bool Usable(int i) { return Part<engine::Button>(Buy(i))->Interactable(); }
    std::string Timer(int i) { return Text(Row(i) + "/txtTimer"); }
    // Ends the game and starts it again as a new process would. The world is destroyed before the
    // process state is reset, and only then is a new one opened. Cash is set to 0 so that later
    // checks count from a known amount.
    void Restart() {
        world->Quit();
        world.reset();
        ResetProcess();
        Open();
        StartAds();
        SetCash("0");
        OpenSide(Panel::PanelInstantCash);
    }
};

// The gems the panels show follow the wallet while they are open, whatever changes it; the
// coins, never earned, are shown nowhere.
TEST_F(InstantCash, TheGemCountFollowsTheWalletAndNoCoinCounterShows) {
    const std::string bar = kPanel + "/Window/IapScoreBar";
    SetGems(122);
    world->Tick(0.0);
    EXPECT_EQ(Text(bar + "/textBucks"), "122");
    SetGems(72);  // spent elsewhere while the panel is open
    // There is no tick between the change and this check, so the label has to follow the wallet at
    // once.
    EXPECT_EQ(Text(bar + "/textBucks"), "72");
    ASSERT_TRUE(Click(Buy(1)));  // an offer of 10 gems
    // The 72 gems less the price of 10.
    EXPECT_EQ(Text(bar + "/textBucks"), "62");
    for (const char* gone : {"/textCoins", "/CoinIcon"}) EXPECT_EQ(world->Find(bar + gone), nullptr) << gone;
    OpenSide(Panel::PanelPgBoard);
    for (const char* gone : {"btnPlus", "CoinIcon", "coinCounterText"})
        EXPECT_EQ(world->Find("Playfield/UiCanvas/PanelPgBoard/Counters/" + std::string(gone)), nullptr) << gone;
}

TEST_F(InstantCash, EachOfferShowsItsPriceAndItsMultipleOfTheIncome) {
    // The key joins the offer's name, its kind and its index. It is checked as both the item's
    // name and the time stamper's id, and cooldowns are stored under it.
    const struct {
        const char* cost;
        const char* reward;
        const char* key;
    } rows[] = {{"FREE", "1800", "Cash Free 0"},
                {"10", "18000", "Cash Paid 1"},
                {"WATCH", "6000", "Cash Ad 2"},
                {"50", "108000", "Cash Paid 3"}};
    for (int i = 0; i < 4; ++i) {
        const auto& row = rows[i];
        EXPECT_EQ(Text(Buy(i) + "/txtCost"), row.cost) << i;
        EXPECT_EQ(Text(Row(i) + "/txtRewardVal"),
                  ClickerCalculation::getAbbreviationForValue(ClickerCalculation::getNewVector(row.reward)))
            << i;
        auto* item = world->Find(Row(i))->GetComponent<InstantCashItem>();
        EXPECT_EQ(item->myCashItemData.name, row.key);
        EXPECT_EQ(item->timeStamper->stamperId, row.key);
        EXPECT_TRUE(Usable(i)) << "never stamped: usable at once";
    }
    EXPECT_FALSE(Shown(Buy(0) + "/imgBuyCurrency")) << "free offers have no price currency";
    EXPECT_TRUE(Shown(Buy(1) + "/imgBuyCurrency"));
}

// Whatever its price, an offer is offered again only once its cooldown has passed: paid
// offers too, or gems would buy hours of income at each opening of the panel.
struct CooldownCase {
    const char* name;
    int offer;
    // Exactly the price of the offer, so the balance must be 0 after the purchase.
    int gems;
    const char* paid;
    const char* key;
    // Only the start of the timer text, leaving the seconds open.
    const char* afterAMinute;  // the timer a minute after a use, to the minute
    // In seconds: 3600 is one hour, 43200 is twelve.
    double cooldown;
};

class OfferCooldown : public InstantCash, public ::testing::WithParamInterface<CooldownCase> {};

TEST_P(OfferCooldown, OfferedAgainOnlyOnceItHasPassedAlsoAcrossARestart) {
    const CooldownCase& c = GetParam();
    SetGems(c.gems);
    ASSERT_TRUE(Click(Buy(c.offer)));
    EXPECT_EQ(Cash(), c.paid);
    EXPECT_EQ(Gems(), 0);
    EXPECT_FALSE(Usable(c.offer));
    EXPECT_TRUE(engine::Prefs::HasKey(c.key));
    // One second more than a minute, so the minutes have dropped to 58: 3600 - 61 = 3539 s, which
    // is 00:58:59.
    Advance(61);
    // rfind with position 0 matches only at the start of the text, so this is a prefix test.
    EXPECT_EQ(Timer(c.offer).rfind(c.afterAMinute, 0), 0u) << Timer(c.offer);
    EXPECT_TRUE(world->Find("Playfield/FlyingCoins")->Child("FlyingCoin") == nullptr) << "the coins have landed";

    Restart();
    EXPECT_FALSE(Usable(c.offer)) << "the cooldown is stored";
    EXPECT_EQ(Timer(c.offer).rfind(c.afterAMinute, 0), 0u) << Timer(c.offer);
    // The price is in the wallet again, so the refused click below can't be put down to missing
    // gems.
    SetGems(c.gems);
    EXPECT_FALSE(Click(Buy(c.offer))) << "not offered while it cools down";
    EXPECT_EQ(Cash(), "0");
    // For the free offer 61 + 3480 + 1 = 3542 s have now been advanced, short of 3600. The next
    // jump of 60 and another second bring it to 3603.
    clock.Jump(c.cooldown - 120);
    Advance(1);
    EXPECT_FALSE(Usable(c.offer)) << "a minute short";
    clock.Jump(60);
    Advance(1);
    EXPECT_TRUE(Usable(c.offer));
    EXPECT_EQ(Timer(c.offer), "");
}

INSTANTIATE_TEST_SUITE_P(
    FreeAndPaid, OfferCooldown,
    ::testing::Values(CooldownCase{"Free", 0, 0, "1800", "Cash Free 0", "again in 00:58:", 3600},
                      CooldownCase{"Paid", 3, 50, "108000", "Cash Paid 3", "again in 11:58:", 43200}),
    [](const ::testing::TestParamInfo<CooldownCase>& info) { return std::string(info.param.name); });

TEST_F(InstantCash, TheVideoOfferPaysForAFinishedVideoAndKeysItsCooldownAsCashAd2) {
    // A skipped video must neither pay nor start the cooldown, which is why the same offer can be
    // clicked again below.
    Network().AnswerShows(Answer::Skip);
    ASSERT_TRUE(Click(Buy(2)));
    // Gives the video time to end, since its outcome arrives after the click.
    Advance(0.2);
    EXPECT_EQ(Cash(), "0");
    EXPECT_TRUE(Usable(2));
    Network().AnswerShows(Answer::Finish);
    ASSERT_TRUE(Click(Buy(2)));
    Advance(0.2);
    EXPECT_EQ(Cash(), "6000");
    EXPECT_FALSE(Usable(2));
    EXPECT_TRUE(engine::Prefs::HasKey("Cash Ad 2"));
    // Checked 0.2 s after the click, while the coins are still on their way; the cooldown test
    // finds none after 61 s.
    EXPECT_NE(world->Find("Playfield/FlyingCoins")->Child("FlyingCoin"), nullptr) << "coins fly to the cash";
}

TEST_F(InstantCash, APaidOfferWithTooFewGemsOpensTheFreeGemPanelAndStaysUsable) {
    // One gem short of the price of 10.
    SetGems(9);
    ASSERT_TRUE(Click(Buy(1)));
    world->Tick(0.0);
    EXPECT_NE(OpenPanel(Panel::PanelGetFreeGemPopup), nullptr);
    EXPECT_EQ(Gems(), 9);
    EXPECT_EQ(Cash(), "0");
    EXPECT_TRUE(Usable(1));

    // With enough gems the same offer sells straight away, so the failed attempt has left no
    // cooldown behind.
    SetGems(10);
    ASSERT_TRUE(Click(Buy(1)));
    EXPECT_EQ(Gems(), 0);
    EXPECT_EQ(Cash(), "18000");
    EXPECT_FALSE(Usable(1)) << "it cools down";
    EXPECT_TRUE(engine::Prefs::HasKey("Cash Paid 1"));
}

TEST_F(InstantCash, AVideoThatEndsAfterThePanelClosedPaysAndStampsOnce) {
    ASSERT_TRUE(Click(Buy(2)));
    // Closes the panel while the video is still running, so the payment can't depend on the panel
    // being there.
    ASSERT_TRUE(Click(kPanel + "/Window/btnCross"));
    Advance(0.5);
    EXPECT_EQ(OpenPanel(Panel::PanelInstantCash), nullptr);
    // Exactly one reward; a second payment would make it 12000.
    EXPECT_EQ(Cash(), "6000");
    OpenSide(Panel::PanelInstantCash);
    EXPECT_FALSE(Usable(2)) << "the cooldown was stamped";
}

}  // namespace
}  // namespace sidetest
