/*
 * Builds preference-style keys from ids, works out a score multiplier and draws random bot names
 * without repeats.
 */
#include "core/constants.h"

#include <algorithm>
#include <stdexcept>

#include "engine/random.h"

std::string Constants::GetMapIndexKey(int mapIndex) { return "PlayCount" + std::to_string(mapIndex); }

std::string Constants::GetAdViewCountTag(int productId) { return std::to_string(productId) + adViewCount; }

std::int32_t Constants::CoinLevelMultiplier(int score, int mapIndex) {
    // The product is formed in 64 bits, where it cannot overflow, and then cut to its low 32 bits,
    // so a large result wraps.
    const auto product =
        static_cast<std::uint64_t>(static_cast<std::int64_t>(score) * (static_cast<std::int64_t>(mapIndex) + 1));
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(product));
}

std::vector<std::string> Constants::GetBotNameList(int length) {
    const int available = static_cast<int>(BotName.size());
    if (length < 1 || length > available) {
        throw std::out_of_range("GetBotNameList: length " + std::to_string(length) + " is outside 1.." +
                                std::to_string(available));
    }
    std::vector<std::string> names;
    names.reserve(static_cast<std::size_t>(length));
    do {
        const std::string& name = BotName[static_cast<std::size_t>(engine::Random::Shared().Range(0, available))];
        // A name already drawn is skipped and the loop draws again, so it ends only if BotName
        // holds at least length different names.
        if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    } while (static_cast<int>(names.size()) != length);
    return names;
}
