#pragma once
// Big numbers of the game: every amount of money is a list of one or two decimal digit
// strings, [value] or [value, exponent], meaning value × 10^exponent (a missing exponent
// is "0"). Amounts are never negative. The text form of an amount is "value" or
// "value" "e" "exponent" (15e3).
//
// Below CutOffPoint digits, sums, differences and comparisons are exact and come back
// with exponent "0". Products of amounts with exponent "0" are exact; otherwise a
// product keeps as many digits as its longer factor value and counts the cut digits in
// the exponent. Beyond the cut-off the same rule keeps sums and differences in a value
// no longer than the longer operand's.
//
// A value or exponent that is not a digit string throws std::invalid_argument naming
// it; an exponent above the int32 range, or a divisor above the int64 range, throws
// std::out_of_range; a divisor below 1 throws std::invalid_argument. A value of zero is
// the amount zero whatever its exponent, and results never carry leading zeros.
// Lists of other than one or two strings read as zero.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/big_number.h"

// The text forms take anything that reads as text. They are templates so that a braced
// list, {"15", "3"}, always means the list form.
template <class T>
concept AmountText = std::is_convertible_v<const T&, std::string_view>;

class ClickerCalculation {
  public:
    static constexpr std::int32_t CutOffPoint = 100;

    static BigNumber getNewVector(const std::string& strNumber1, const std::string& strNumber2);
    static BigNumber getNewVector(const std::string& strNumber);

    static BigNumber addition(const BigNumber& arrNumber1, const BigNumber& arrNumber2);
    template <AmountText A, AmountText B>
    static BigNumber addition(const A& strNumber1, const B& strNumber2) {
        return TextAddition(strNumber1, strNumber2);
    }

    // The absolute difference: test isSmaller before spending.
    static BigNumber subtraction(const BigNumber& arrNumber1, const BigNumber& arrNumber2);
    template <AmountText A, AmountText B>
    static BigNumber subtraction(const A& strNumber1, const B& strNumber2) {
        return TextSubtraction(strNumber1, strNumber2);
    }

    static BigNumber multiplication(const BigNumber& arrNumber1, const BigNumber& arrNumber2);
    template <AmountText A, AmountText B>
    static BigNumber multiplication(const A& strNumber1, const B& strNumber2) {
        return TextMultiplication(strNumber1, strNumber2);
    }

    // Divides the value part only, so an amount with exponent "0" divides exactly and
    // one with another exponent keeps its leading digits. When the value part alone is
    // smaller than the divisor, digits of the exponent join the value first.
    static BigNumber division(const BigNumber& arrNumber, std::int64_t divisor);
    template <AmountText A>
    static BigNumber division(const A& number, std::int64_t divisor) {
        return TextDivision(number, divisor);
    }
    static BigNumber division(const BigNumber& arrNumber, const BigNumber& arrDivisor);
    template <AmountText A, AmountText B>
    static BigNumber division(const A& number, const B& strDivisor) {
        return TextDivision(number, strDivisor);
    }

    static bool isSmaller(const BigNumber& arrNumber1, const BigNumber& arrNumber2);
    template <AmountText A, AmountText B>
    static bool isSmaller(const A& strNumber1, const B& strNumber2) {
        return TextIsSmaller(strNumber1, strNumber2);
    }

    // An empty list is zero; a list of more than two strings is not.
    static bool isNumberZero(const BigNumber& arrNumber);

    // Whole percent (0 to 99) of the first value in the second; 100 when the first has
    // an exponent or its value is not smaller. Exponents of the second are not looked at.
    static float getPercentage(const BigNumber& arrNumber, const BigNumber& arrDivisor);

    // The money label of an amount: every digit below one thousand, else three
    // significant digits cut (not rounded) with a power-of-a-thousand suffix (1.23K,
    // 45.60M) up to 66 digits, and "e" with the digit count beyond (1.23e67). An amount
    // that already contains "e" is returned as it is.
    static std::string getAbbreviationForValue(const std::string& amount, const std::string& amount_exp);
    static std::string getAbbreviationForValue(const BigNumber& arrAmount);
    // Suffix of 1000^extentionSize for 1 to 22; "c" otherwise.
    static std::string getIterationForAbbreviation(int extentionSize);

    // The full digit string: the value followed by exponent zeros. A list of other than
    // two strings gives its first string ("0" when empty).
    static std::string getStringValueForData(const BigNumber& arrNumber);
    template <AmountText A>
    static std::string getStringValueForData(const A& strNumber) {
        return TextStringValueForData(strNumber);
    }

    // value 1, exponent 1, value 2, exponent 2 as given; a missing exponent is "0" and an
    // operand of other than one or two strings gives "0", "0".
    static std::array<std::string, 4> getDataSet(const BigNumber& arrNumber1, const BigNumber& arrNumber2);

    // Writes the amount to the debug log, after `strExtra`.
    static void showNumber(const BigNumber& arrNumber, const std::string& strExtra);

  private:
    static BigNumber TextAddition(std::string_view strNumber1, std::string_view strNumber2);
    static BigNumber TextSubtraction(std::string_view strNumber1, std::string_view strNumber2);
    static BigNumber TextMultiplication(std::string_view strNumber1, std::string_view strNumber2);
    static BigNumber TextDivision(std::string_view number, std::int64_t divisor);
    static BigNumber TextDivision(std::string_view number, std::string_view strDivisor);
    static bool TextIsSmaller(std::string_view strNumber1, std::string_view strNumber2);
    static std::string TextStringValueForData(std::string_view strNumber);
};
