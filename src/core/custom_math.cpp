/*
 * Each arithmetic call first passes its digit strings through decimal::Checked, which rejects
 * non-digits and strips leading zeros, then leaves the work to the decimal functions. No state is
 * kept between calls.
 */
#include "core/custom_math.h"

#include <stdexcept>

#include "core/custom_math_digits.h"

namespace {

// Zero and negatives must be stopped before the cast, which would turn -1 into 2^64 - 1.
std::uint64_t CheckedDivisor(std::int64_t divisor) {
    if (divisor < 1)
        throw std::invalid_argument("division by " + std::to_string(divisor) + ": the divisor must be at least 1");
    return static_cast<std::uint64_t>(divisor);
}

}  // namespace

std::string CustomMath::addition(const std::string& strNumber1, const std::string& strNumber2) {
    return decimal::Sum({decimal::Checked(strNumber1, "addend")}, {decimal::Checked(strNumber2, "addend")});
}

std::string CustomMath::subtraction(const std::string& strNumber1, const std::string& strNumber2) {
    const std::string_view a = decimal::Checked(strNumber1, "operand");
    const std::string_view b = decimal::Checked(strNumber2, "operand");
    // Difference throws when the result would be below zero, so the larger operand goes first: "3"
    // and "10" give "7".
    return decimal::Compare(a, b) < 0 ? decimal::Difference({b}, {a}) : decimal::Difference({a}, {b});
}

std::string CustomMath::multiplication(const std::string& strNumber1, const std::string& strNumber2) {
    // Must precede Checked, which throws on empty text.
    if (strNumber1.empty() || strNumber2.empty()) return "0";
    return decimal::Product(decimal::Checked(strNumber1, "factor"), decimal::Checked(strNumber2, "factor"));
}

std::string CustomMath::division(const std::string& number, std::int64_t divisor) {
    return decimal::Quotient(decimal::Checked(number, "dividend"), CheckedDivisor(divisor));
}

std::string CustomMath::modulus(const std::string& number, std::int64_t divisor) {
    std::uint64_t remainder = 0;
    // Only the remainder is wanted: "17" by 5 leaves 3.
    decimal::Quotient(decimal::Checked(number, "dividend"), CheckedDivisor(divisor), &remainder);
    return std::to_string(remainder);
}

bool CustomMath::isSmaller(const std::string& strNumber1, const std::string& strNumber2) {
    // Compare ranks by length first, which is right only without leading zeros: "9" is below "10".
    return decimal::Compare(decimal::Checked(strNumber1, "operand"), decimal::Checked(strNumber2, "operand")) < 0;
}

std::string CustomMath::Reverse(const std::string& s) { return std::string(s.rbegin(), s.rend()); }
