/*
 * Sets an offer's reward to the instant-cash income base times its minutes figure; a later income
 * change needs another call.
 */
#include "screens/instant_cash_item_data.h"

#include "core/clicker_calculation.h"
#include "model/income.h"

void InstantCashItemData::CalculateRewardValue() {
    rewardVal = ClickerCalculation::multiplication(income::RewardBase(income::Reward::InstantCash),
                                                   ClickerCalculation::getNewVector(std::to_string(timeValueMINUTES)));
}
