#pragma once
// How a farm scales the time, food, price and experience of what it grows.
#include <string>

class FoodDataFactor {
  public:
    float timeFactor = 1.0f;
    float foodFactor = 1.0f;
    float priceFactor = 1.0f;
    float expFactor = 1.0f;

    // "time_food_price_experience" in percent. Any other text leaves every factor at 1: a
    // count other than four, or a piece that is not a finite, non-negative decimal number.
    static FoodDataFactor Create(const std::string& percentages);
};
