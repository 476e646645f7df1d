/*
 * Works out an offer's reward as the resource bar's income times the offer's time value: an income
 * of 5 and a value of 60 give 300.
 */
#include "screens/instant_cash_item_data.h"

#include "core/clicker_calculation.h"
#include "screens/panel_home_resources.h"

void InstantCashItemData::CalculateRewardValue() {
    auto* bar = PanelHomeResources::SharedManager();
    rewardVal = bar ? ClickerCalculation::multiplication(
                          bar->arrIdleCash, ClickerCalculation::getNewVector(std::to_string(timeValueMINUTES)))
                    : ClickerCalculation::getNewVector("0");
}
