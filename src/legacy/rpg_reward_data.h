#pragma once
// A battle reward: pieces "type,value" joined by ";", type 2 foods, 3 bucks, -1 experience
// and any other type coins.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class RPGRewardData {
  public:
    std::int32_t coinsValue = 0;
    std::int32_t foodsValue = 0;
    std::int32_t bucksValue = 0;
    std::int32_t xpValue = 0;

    static std::shared_ptr<RPGRewardData> Create();
    bool Init();
    // Each piece sets the value of its type, a later piece of a type replacing an earlier one.
    // Throws LegacyDataError for a piece that is not two whole numbers.
    static std::shared_ptr<RPGRewardData> Create(const std::string& strRewardData);
    // The pieces as (type, value) pairs in text order; throws as Create does.
    static std::vector<std::pair<std::int32_t, std::int32_t>> ResourceReward(const std::string& strResourceValue);
};
