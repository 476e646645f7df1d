/*
 * Reads a reward text into the four amounts of a reward. ResourceReward does the splitting and
 * checking and keeps the pairs in text order, and Create then sorts the values by type, so a bad
 * piece throws before any amount is set.
 */
#include "legacy/rpg_reward_data.h"

#include "core/app_delegate.h"
#include "legacy/legacy_data_error.h"
#include "legacy/legacy_numbers.h"

namespace {
// Type codes as written in the reward text. Coins have none, because the switch sends every other
// type to them.
constexpr std::int32_t kFoods = 2;
constexpr std::int32_t kBucks = 3;
constexpr std::int32_t kExperience = -1;
}  // namespace

std::shared_ptr<RPGRewardData> RPGRewardData::Create() { return std::make_shared<RPGRewardData>(); }

bool RPGRewardData::Init() { return true; }

std::shared_ptr<RPGRewardData> RPGRewardData::Create(const std::string& strRewardData) {
    auto reward = Create();
    // Values are assigned, not added up: "1,100;2,5;1,40" gives 40 coins and 5 foods.
    for (const auto& [type, value] : ResourceReward(strRewardData)) {
        switch (type) {
            case kFoods: reward->foodsValue = value; break;
            case kBucks: reward->bucksValue = value; break;
            case kExperience: reward->xpValue = value; break;
            default: reward->coinsValue = value; break;
        }
    }
    return reward;
}

std::vector<std::pair<std::int32_t, std::int32_t>> RPGRewardData::ResourceReward(const std::string& strResourceValue) {
    std::vector<std::pair<std::int32_t, std::int32_t>> pairs;
    // A piece dropped or guessed at would pay a reward other than the one written.
    for (const std::string& piece : AppDelegate::ComponentsSeparatedByString(strResourceValue, ";")) {
        const auto numbers = legacy::ParseNumberList(piece, ",", "reward '" + strResourceValue + "': piece");
        if (numbers.size() != 2)
            throw LegacyDataError("reward '" + strResourceValue + "': piece '" + piece + "' is not a type and a value");
        pairs.emplace_back(numbers[0], numbers[1]);
    }
    return pairs;
}
