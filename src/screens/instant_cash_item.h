#pragma once
// One row of the instant-cash panel: shows its offer, takes its price and pays it, and
// keeps it locked for its cooldown (stored, so it survives restarts).
#include <optional>
#include <string>
#include <vector>

#include "core/big_number.h"
#include "core/time_stamper.h"
#include "engine/behaviour.h"
#include "engine/component.h"
#include "screens/instant_cash_item_data.h"

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine

class InstantCashItem final : public engine::Cloneable<InstantCashItem, engine::Behaviour> {
  public:
    InstantCashItemData myCashItemData;
    // Found by name in the row's copy.
    engine::Image* imgCoinimage = nullptr;
    engine::Image* imgBuyCurrency = nullptr;
    engine::Label* txtTimeVal = nullptr;
    engine::Label* txtRewardVal = nullptr;
    engine::Label* txtCost = nullptr;
    engine::Label* txtTimer = nullptr;
    engine::Button* btnBuyBtn = nullptr;
    std::optional<TimeStamper> timeStamper;

    // "Free", "Ad" or "Paid".
    static std::string CostTypeName(costType type);
    // The preference key of the cooldown stamp of the offer `data` at position i of its panel.
    static std::string CooldownKey(const InstantCashItemData& data, int i);

    void init(InstantCashItemData data, int i);
    void SetCostType();
    void buyFreeCallback();
    void buyAdCallback();
    void ProvideContentForAdView(bool isCompleted);
    void buyPaidCallback();
    void OnGemShortage();
    void checkingCooldown();

    void Awake() override;

  private:
    // What a video's outcome does; `row` is null once the panel has closed, and the
    // offer is then paid and stamped by its name.
    static void SettleVideo(bool isCompleted, const std::string& name, const BigNumber& reward, InstantCashItem* row);
    void SetUsable(bool usable);
    // The cash with its price in gems and the offer's new cooldown, as one change; false
    // when it could not be stored.
    static bool StoreReward(int gems, const BigNumber& cash, TimeStamper* cooldown);
    void FlyCoins();
};
