/*
 * Runs one instant-cash offer from display to payout. init fills the row, connects the button to
 * the callback for its cost type and starts a check each second that locks or frees the button by
 * the stored cooldown. Free and video offers are paid through StoreReward with a price of 0 gems,
 * while paid ones call the same action directly to learn whether gems were short. Coins fly only
 * after the payout has been stored.
 */
#include "screens/instant_cash_item.h"

#include <fmt/format.h>

#include <utility>

#include "chain/claim_animation.h"
#include "core/log.h"
#include "core/number_notation.h"
#include "engine/node.h"
#include "engine/ui.h"
#include "kit/canvas_point.h"
#include "model/actions/reward_actions.h"
#include "screens/panel_parts/instant_cash.h"
#include "screens/ui_manager.h"
#include "services/ad_viewer.h"
#include "services/video_ads_manager.h"
#include "store/transaction.h"

namespace {

constexpr int kFlyingCoins = 10;

}  // namespace

// These words become part of the stored cooldown key, so changing one makes running cooldowns of
// that type unfindable. A value outside the enum reads "Free".
std::string InstantCashItem::CostTypeName(costType type) {
    switch (type) {
        case costType::Free: return "Free";
        case costType::Ad: return "Ad";
        case costType::Paid: return "Paid";
    }
    return "Free";
}

void InstantCashItem::Awake() {
    const engine::Node& root = GetNode();
    imgCoinimage = InstantCashOfferParts::imgCoinimage.In(root);
    imgBuyCurrency = InstantCashOfferParts::imgBuyCurrency.In(root);
    txtTimeVal = InstantCashOfferParts::txtTimeVal.In(root);
    txtRewardVal = InstantCashOfferParts::txtRewardVal.In(root);
    txtCost = InstantCashOfferParts::txtCost.In(root);
    txtTimer = InstantCashOfferParts::txtTimer.In(root);
    btnBuyBtn = InstantCashOfferParts::btnBuyBtn.In(root);
}

// An ad offer named "Cash" at position 1 gets "Cash Ad 1". Moving an offer in the list or changing
// its cost type therefore gives it a different stamp.
std::string InstantCashItem::CooldownKey(const InstantCashItemData& data, int i) {
    return data.name + fmt::format(" {} {}", CostTypeName(data.myCosttype), i);
}

void InstantCashItem::init(InstantCashItemData data, int i) {
    myCashItemData = std::move(data);
    // From here on the name is the key, which the stamp below and the video callback both use.
    // Building a key from this data again would add the suffix twice.
    myCashItemData.name = CooldownKey(myCashItemData, i);
    if (imgCoinimage) imgCoinimage->picture = myCashItemData.coinImage;
    if (imgBuyCurrency) {
        imgBuyCurrency->picture = myCashItemData.imgBuyCurrency;
        imgBuyCurrency->GetNode().SetActive(!myCashItemData.imgBuyCurrency.empty());
    }
    if (txtRewardVal) txtRewardVal->text = ShowAmount(myCashItemData.rewardVal);
    SetCostType();
    timeStamper.emplace(myCashItemData.name);
    if (txtTimeVal) txtTimeVal->text = myCashItemData.staticTimeValueMINUTES;
    // Checked at once so that a row still cooling down does not look buyable for the first second;
    // the stamp has to exist by then.
    checkingCooldown();
    InvokeRepeating([this] { checkingCooldown(); }, 1, 1, "checkingCooldown");
}

// Sets the button's caption and connects the one callback that suits the cost type. A row without
// a button gets neither.
void InstantCashItem::SetCostType() {
    if (!btnBuyBtn) return;
    switch (myCashItemData.myCosttype) {
        case costType::Paid:
            if (txtCost) txtCost->text = std::to_string(myCashItemData.cost);
            btnBuyBtn->AddListener([this] { buyPaidCallback(); });
            break;
        case costType::Ad:
            if (txtCost) txtCost->text = "WATCH";
            btnBuyBtn->AddListener([this] { buyAdCallback(); });
            break;
        case costType::Free:
            if (txtCost) txtCost->text = "FREE";
            btnBuyBtn->AddListener([this] { buyFreeCallback(); });
            break;
    }
}

void InstantCashItem::SetUsable(bool usable) {
    if (btnBuyBtn) btnBuyBtn->SetInteractable(usable);
}

void InstantCashItem::checkingCooldown() {
    if (!timeStamper) return;
    const int cooldown = myCashItemData.cooldDownTime;
    if (timeStamper->CheckCooldownIsOver(cooldown)) {
        SetUsable(true);
        if (txtTimer) txtTimer->text.clear();
        return;
    }
    SetUsable(false);
    if (txtTimer) txtTimer->text = "again in " + TimeStamper::GetTimeInHours(cooldown - timeStamper->RemainingTime());
}

void InstantCashItem::buyFreeCallback() {
    // Locked before the payout so that a second tap cannot claim it again. A failed store unlocks
    // it; after a success it stays locked until checkingCooldown finds the cooldown over.
    SetUsable(false);
    if (!StoreReward(0, myCashItemData.rewardVal, timeStamper ? &*timeStamper : nullptr)) {
        SetUsable(true);
        return;
    }
    FlyCoins();
}

void InstantCashItem::buyAdCallback() {
    auto* ads = Tolvo::VideoAdsManager::Instance;
    // With no video ready the tap does nothing and the button stays usable.
    if (!ads || !ads->IsVideoAdsAvailable()) return;
    engine::Weak<InstantCashItem> self(this);
    // The key and the reward are copied into the callback because the row may be gone when the
    // video ends. The button is not locked here, so a video broken off leaves the offer as it was.
    Tolvo::AdViewer::Instance().ShowVideoAdOrCrossPromo(
        [self, name = myCashItemData.name, reward = myCashItemData.rewardVal](bool isCompleted) {
            if (InstantCashItem* row = self.Get())
                row->ProvideContentForAdView(isCompleted);
            else
                SettleVideo(isCompleted, name, reward, nullptr);
        },
        "PanelOffLineEarning", ShowAmount(myCashItemData.rewardVal) + " cash");
}

void InstantCashItem::ProvideContentForAdView(bool isCompleted) {
    SettleVideo(isCompleted, myCashItemData.name, myCashItemData.rewardVal, this);
}

void InstantCashItem::SettleVideo(bool isCompleted, const std::string& name, const BigNumber& reward,
                                  InstantCashItem* row) {
    if (!isCompleted) return;
    if (!row) {
        // The row and its stamp no longer exist, so one is made from the same key; the cooldown
        // then also holds when the panel is next opened.
        TimeStamper stamper(name);
        StoreReward(0, reward, &stamper);
        return;
    }
    if (row->StoreReward(0, reward, row->timeStamper ? &*row->timeStamper : nullptr)) {
        row->SetUsable(false);
        row->FlyCoins();
    }
}

void InstantCashItem::buyPaidCallback() {
    SetUsable(false);
    const Outcome outcome =
        actions::BuyInstantCash(myCashItemData.cost, myCashItemData.rewardVal, timeStamper ? &*timeStamper : nullptr);
    // Being short of gems is told apart from other failures because it opens the free-gems popup;
    // both unlock the button again.
    if (outcome.kind == Outcome::Kind::shortOfGems) {
        OnGemShortage();
        return;
    }
    if (!outcome.Done()) {
        SetUsable(true);
        return;
    }
    FlyCoins();
}

void InstantCashItem::OnGemShortage() {
    if (auto* ui = UIManager::SharedManager()) ui->LoadStorePanel(PanelNo(Panel::PanelGetFreeGemPopup));
    Log::L("Not enough resource");
    SetUsable(true);
}

// Reduces the outcome to stored or not, which is enough where the price is 0 and gems cannot run
// short.
bool InstantCashItem::StoreReward(int gems, const BigNumber& cash, TimeStamper* cooldown) {
    return actions::BuyInstantCash(gems, cash, cooldown).Done();
}

void InstantCashItem::FlyCoins() {
    auto* claim = ClaimAnimation::Instance();
    auto* ui = UIManager::SharedManager();
    // Just for show, from the row to the cash counter; without either manager the cash is still
    // paid.
    if (claim && ui) claim->FlyCoin(kFlyingCoins, canvas_point::In(GetNode(), nullptr), ui->coinCashEndPos, nullptr);
}
