/*
 * Reads whole numbers out of text and brings computed values into int32. The two halves treat bad
 * input differently by function: ParseNumberList and TruncateTile throw, AmountOf falls back to 0,
 * and FloorToInt32 and SaturatingAdd hold the result at the nearest limit.
 */
#include "legacy/legacy_numbers.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "core/app_delegate.h"
#include "core/cost_string.h"
#include "legacy/legacy_data_error.h"

namespace legacy {

namespace {
// A double holds every int32 exactly, so comparing against these limits loses nothing.
constexpr double kLowest = std::numeric_limits<std::int32_t>::min();
constexpr double kHighest = std::numeric_limits<std::int32_t>::max();
}  // namespace

std::optional<std::int32_t> ParseWholeNumber(std::string_view piece) {
    try {
        return CostString::ParseInt32(piece);
    } catch (const std::invalid_argument&) {
        // Only invalid_argument becomes an empty result; another exception would pass through.
        return std::nullopt;
    }
}

std::vector<std::int32_t> ParseNumberList(const std::string& text, const std::string& separator,
                                          const std::string& where) {
    std::vector<std::int32_t> numbers;
    for (const std::string& piece : AppDelegate::ComponentsSeparatedByString(text, separator)) {
        const auto number = ParseWholeNumber(piece);
        if (!number)
            throw LegacyDataError(where + " '" + text + "' has the piece '" + piece + "', which is not a whole number");
        numbers.push_back(*number);
    }
    return numbers;
}

std::int32_t AmountOf(const std::optional<std::string>& text) {
    const auto pieces = AppDelegate::ComponentsSeparatedByString(text.value_or(""), ",");
    // "gold,250" gives 250, while "250" alone has one piece and gives 0.
    if (pieces.size() != 2) return 0;
    return ParseWholeNumber(pieces[1]).value_or(0);
}

std::int32_t FloorToInt32(double value) {
    // NaN would pass through the clamp, and casting it is undefined.
    if (std::isnan(value)) return 0;
    // Clamped before the cast: -2.5 gives -3 and 3e9 gives 2147483647.
    return static_cast<std::int32_t>(std::clamp(std::floor(value), kLowest, kHighest));
}

std::int32_t SaturatingAdd(std::int32_t a, std::int32_t b) {
    // Added in 64 bits, where two int32 values cannot overflow.
    return static_cast<std::int32_t>(std::clamp(static_cast<std::int64_t>(a) + b, static_cast<std::int64_t>(kLowest),
                                                static_cast<std::int64_t>(kHighest)));
}

std::int32_t TruncateTile(double coordinate) {
    // Truncated before the range check, so 2147483647.5 still fits; -2.7 becomes -2.
    const double whole = std::trunc(coordinate);
    if (!std::isfinite(whole) || whole < kLowest || whole > kHighest)
        throw std::invalid_argument("tile coordinate " + std::to_string(coordinate) + " is no whole int32");
    return static_cast<std::int32_t>(whole);
}

}  // namespace legacy
