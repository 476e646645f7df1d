/*
 * Converts amounts, held as a digit string and a power of ten, to doubles and back, keeping
 * fifteen leading digits.
 */
#include "model/approx_amount.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace approx_amount {

namespace {
constexpr int kDigits = 15;
}

double ToDouble(const BigNumber& amount) {
    if (amount.empty()) return 0;
    const std::string& digits = amount[0];
    const std::size_t lead = std::min<std::size_t>(digits.size(), kDigits);
    const double head = std::stod(digits.substr(0, lead));
    // Digits cut off still count as powers of ten: 19 digits with exponent 3 become 15 digits with
    // exponent 7.
    const double exponent = (amount.size() > 1 ? std::stod(amount[1]) : 0) + double(digits.size() - lead);
    return head * std::pow(10.0, exponent);
}

BigNumber FromDouble(double value) {
    // The negated comparison also turns NaN into zero.
    if (!(value >= 1) || !std::isfinite(value)) return ZeroAmount();
    const int magnitude = static_cast<int>(std::floor(std::log10(value)));
    const int exponent = std::max(0, magnitude + 1 - kDigits);
    char text[64];
    std::snprintf(text, sizeof text, "%.0f", std::floor(value / std::pow(10.0, exponent)));
    return {text, std::to_string(exponent)};
}

}  // namespace approx_amount
