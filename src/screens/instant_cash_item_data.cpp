#include "screens/instant_cash_item_data.h"

#include "core/clicker_calculation.h"
#include "model/income.h"

void InstantCashItemData::CalculateRewardValue() {
    rewardVal = ClickerCalculation::multiplication(income::Shown(),
                                                   ClickerCalculation::getNewVector(std::to_string(timeValueMINUTES)));
}
