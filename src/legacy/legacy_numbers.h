#pragma once
// The numbers the legacy tables keep in text columns and the conversions the services make
// of them, kept in range: a bad piece is reported or defaulted, never read as garbage.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace legacy {

// A whole int32 (optional sign and blanks), or nothing.
std::optional<std::int32_t> ParseWholeNumber(std::string_view piece);

// The pieces of `text` split at `separator` (empty pieces dropped), each a whole int32.
// Throws LegacyDataError naming `where` and the text when a piece is not.
std::vector<std::int32_t> ParseNumberList(const std::string& text, const std::string& separator,
                                          const std::string& where);

// The second piece of a "resource,amount" text, 0 when the text has another shape or the
// amount is not a whole number.
std::int32_t AmountOf(const std::optional<std::string>& text);

// The whole number at or below `value`, held within int32.
std::int32_t FloorToInt32(double value);
// a + b held within int32.
std::int32_t SaturatingAdd(std::int32_t a, std::int32_t b);
// A tile coordinate truncated towards zero. Throws std::invalid_argument for a value that
// is not finite or lies outside int32.
std::int32_t TruncateTile(double coordinate);

}  // namespace legacy
