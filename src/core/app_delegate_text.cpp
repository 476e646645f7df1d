// The hub's text helpers.
#include <cctype>

#include "core/app_delegate.h"
#include "core/cost_string.h"
#include "core/enums.h"

// Empty pieces are dropped, so "a,,b" split at "," gives "a" and "b".
std::vector<std::string> AppDelegate::ComponentsSeparatedByString(const std::string& text,
                                                                  const std::string& separator) {
    std::vector<std::string> pieces;
    // An empty separator is found at every position without moving start forward, so the loop
    // below would not end; the whole text is returned as one piece instead.
    if (separator.empty()) {
        if (!text.empty()) pieces.push_back(text);
        return pieces;
    }
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find(separator, start);
        if (end == std::string::npos) end = text.size();
        if (end > start) pieces.push_back(text.substr(start, end - start));
        start = end + separator.size();
    }
    return pieces;
}

// Takes the first run of digits only: "ab12cd34" gives "12", and a text without digits gives "-1".
std::string AppDelegate::SplitNumerAfterString(const std::string& userName) {
    std::size_t i = 0;
    while (i < userName.size() && !std::isdigit(static_cast<unsigned char>(userName[i]))) ++i;
    std::size_t end = i;
    while (end < userName.size() && std::isdigit(static_cast<unsigned char>(userName[end]))) ++end;
    return end > i ? userName.substr(i, end - i) : "-1";
}

// Each unit starts at ten of it and the division cuts: 9999 stays as it is, 10999 gives "10K" and
// 9999999 gives "9999K". Negative values fall through to plain digits.
std::string AppDelegate::GetStringFromValue(std::int64_t value) {
    if (value >= 10000000000) return std::to_string(value / 1000000000) + "B";
    if (value >= 10000000) return std::to_string(value / 1000000) + "M";
    if (value >= 10000) return std::to_string(value / 1000) + "K";
    return std::to_string(value);
}

std::string AppDelegate::GetBucksOnlyPrice(const std::string& strBuyPrice, int newBucksValue) {
    std::vector<CostEntry> kept;
    for (const CostEntry& entry : CostString::Parse(strBuyPrice)) {
        // The coin amount itself is not used: each coins entry becomes newBucksValue bucks in the
        // same place, or vanishes when that is 0.
        if (entry.resid == static_cast<int>(ResourceIndex::coinsIndex)) {
            if (newBucksValue != 0) kept.push_back({static_cast<int>(ResourceIndex::bucksIndex), newBucksValue});
        } else if (entry.amount != 0) {
            kept.push_back(entry);
        }
    }
    return CostString::Join(kept);
}
