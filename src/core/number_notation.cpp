#include "core/number_notation.h"

#include <cstdint>
#include <limits>
#include <string_view>

#include "core/clicker_calculation.h"
#include "core/custom_math_digits.h"

namespace {

// The last total digit count that a suffix covers: "v", the 21st power of one thousand, up
// to 66 digits.
constexpr std::int64_t kLastSuffixDigits = 66;

struct Digits {
    std::string_view value;  // no leading zeros
    std::int64_t total = 0;  // digits of the whole amount
};

Digits Read(const BigNumber& amount) {
    const std::string_view value = decimal::Checked(amount[0], "value");
    const std::string_view exponent = amount.size() == 2 ? std::string_view(amount[1]) : "0";
    const auto zeros = static_cast<std::int64_t>(decimal::ToInteger(
        decimal::Checked(exponent, "exponent"), std::numeric_limits<std::int32_t>::max(), "exponent"));
    return {value, static_cast<std::int64_t>(value.size()) + (value == "0" ? 0 : zeros)};
}

// `whole` leading digits, then the rest of the first three after a point, then the power.
std::string Mantissa(std::string_view value, std::size_t whole, std::int64_t power) {
    std::string digits(value.substr(0, 3));
    digits.resize(3, '0');
    std::string text(digits, 0, whole);
    if (whole < 3) {
        text += '.';
        text.append(digits, whole);
    }
    text += 'e';
    text += std::to_string(power);
    return text;
}

}  // namespace

std::string FormatAmount(const BigNumber& amount, NumberNotation notation) {
    // Text the arithmetic already wrote with an exponent is shown as it is, as the
    // game's abbreviation does.
    if (!amount.empty() && amount[0].find('e') != std::string::npos) return amount[0];
    if (amount.size() != 1 && amount.size() != 2) return "0";  // as the arithmetic reads such a list
    const Digits d = Read(amount);
    if (d.total <= 3) return ClickerCalculation::getStringValueForData(amount);
    const std::int64_t power = d.total - 1;
    switch (notation) {
        case NumberNotation::Suffixes:
            if (d.total <= kLastSuffixDigits) return ClickerCalculation::getAbbreviationForValue(amount);
            return Mantissa(d.value, 1, power);
        case NumberNotation::Scientific: return Mantissa(d.value, 1, power);
        case NumberNotation::Engineering:
            return Mantissa(d.value, static_cast<std::size_t>(power % 3) + 1, power - power % 3);
    }
    return ClickerCalculation::getAbbreviationForValue(amount);
}

std::string ShowAmount(const BigNumber& amount) { return FormatAmount(amount, PlayerSettings::Notation()); }

std::string ShowAmountInFull(const BigNumber& amount) {
    const NumberNotation notation = PlayerSettings::Notation();
    if (notation == NumberNotation::Suffixes) return ClickerCalculation::getStringValueForData(amount);
    return FormatAmount(amount, notation);
}
