#pragma once
// One instant-cash offer as the panel's template configures it: a multiple of the income,
// its price (free, a video, or gems) and its cooldown.
#include <string>
#include <vector>

#include "core/big_number.h"
#include "core/enums.h"

class InstantCashItemData {
  public:
    std::string name;            // with the cost type and position, the cooldown's key
    std::string coinImage;       // picture of the reward
    std::string imgBuyCurrency;  // picture of the price currency; empty for none
    int timeValueMINUTES = 0;    // the reward is the income per second times this
    std::string staticTimeValueMINUTES;
    BigNumber rewardVal = ZeroAmount();
    int cooldDownTime = 0;  // seconds between two uses
    costType myCosttype = costType::Free;
    int cost = 0;  // gems, for a paid offer

    // The income per second shown on the resource bar times timeValueMINUTES; zero
    // without a resource bar.
    void CalculateRewardValue();
};
