/*
 * Does arithmetic, comparison and labelling on decimal digit strings with a power-of-ten exponent.
 * The arithmetic functions turn each operand into an Amount through Read or ReadText and pass it
 * to a helper such as Add or Divide, and Make builds the two-string result. The digit count of the
 * operands written out picks the path for sums and differences: under the cut-off they are worked
 * out in full, while Beyond handles larger ones through a window of leading digits. An Amount only
 * views the caller's strings, so those must outlive the calculation.
 */
#include "core/clicker_calculation.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <string_view>

#include "core/amount_buffers.h"
#include "core/custom_math_digits.h"
#include "engine/log.h"

namespace {

using Number = BigNumber;
constexpr std::int64_t kCutOff = ClickerCalculation::CutOffPoint;
constexpr auto kMaxExponent = static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max());
constexpr auto kMaxDivisor = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());

// An operand, read and checked once: views into the caller's strings.
struct Amount {
    std::string_view value = "0";  // no leading zeros
    std::int64_t exp = 0;          // 0 whenever the value is zero

    std::int64_t Length() const { return static_cast<std::int64_t>(value.size()); }
    // Digits of the amount written out in full: 15e3 gives 2 + 3 = 5. Zero gives 1, the same as
    // any single digit.
    std::int64_t Total() const { return Length() + exp; }
    bool IsZero() const { return decimal::IsZero(value); }
    decimal::Shifted Digits() const { return {value, static_cast<std::size_t>(exp)}; }
};

[[gnu::always_inline]] inline Amount Read(std::string_view value, std::string_view exponent) {
    Amount a;
    a.value = decimal::Checked(value, "value");
    if (!decimal::IsZero(exponent)) {
        a.exp = static_cast<std::int64_t>(
            decimal::ToInteger(decimal::Checked(exponent, "exponent"), kMaxExponent, "exponent"));
    }
    // Comes after the exponent was read, so an exponent above the limit throws even beside a value
    // of zero. Without the reset 0e50 would count as 51 digits and compare as larger than 7.
    if (a.IsZero()) a.exp = 0;
    return a;
}

[[gnu::always_inline]] inline Amount Read(const Number& n) {
    if (n.size() == 1) return Read(n[0], "0");
    if (n.size() == 2) return Read(n[0], n[1]);
    return {};
}

// "value" or "value" "e" "exponent".
Amount ReadText(std::string_view text) {
    const std::size_t e = text.find('e');
    if (e == std::string_view::npos) return Read(text, "0");
    if (text.find('e', e + 1) != std::string_view::npos) {
        throw std::invalid_argument("not an amount: \"" + std::string(text.substr(0, 48)) + "\"");
    }
    // 15e3 splits into "15" and "3". A second "e" has been rejected above, so neither part can
    // hold one.
    return Read(text.substr(0, e), text.substr(e + 1));
}

[[noreturn, gnu::cold, gnu::noinline]] void ExponentOutOfRange(std::int64_t exp) {
    throw std::out_of_range("amount exponent " + std::to_string(exp) + " is out of range");
}

Number Make(std::string&& value, std::int64_t exp) {
    // Callers add exponents in 64 bits, where two int32-sized ones cannot overflow, and leave the
    // range check of the result to this line.
    if (exp < 0 || static_cast<std::uint64_t>(exp) > kMaxExponent) [[unlikely]]
        ExponentOutOfRange(exp);
    Number n;
    n.reserve(2);
    n.push_back(std::move(value));
    if (exp == 0) {
        n.emplace_back(1, '0');
    } else {
        n.push_back(std::to_string(exp));
    }
    return n;
}

Number Make(const Amount& a) { return Make(amount_buffers::Text(a.value.data(), a.value.size()), a.exp); }

// Sign of a − b, exact.
int Compare(const Amount& a, const Amount& b) {
    // Values have no leading zeros, so more digits means larger: 15e3 has 5 digits and beats 9999
    // with 4. A zero ties with the one-digit amounts and is settled by the digits below.
    if (a.Total() != b.Total()) return a.Total() < b.Total() ? -1 : 1;
    // Same digit count: the values line up from the left, the shorter padded with zeros.
    const std::size_t common = std::min(a.value.size(), b.value.size());
    const int c = std::memcmp(a.value.data(), b.value.data(), common);
    if (c != 0) return c < 0 ? -1 : 1;
    const auto nonZeroAfter = [common](std::string_view v) {
        return v.find_first_not_of('0', common) != std::string_view::npos;
    };
    // Only a nonzero digit past the common part matters: 15e3 equals 15000 because the tail is all
    // zeros, but is smaller than 15001.
    if (nonZeroAfter(a.value)) return 1;
    if (nonZeroAfter(b.value)) return -1;
    return 0;
}

// Sum or difference of amounts at or beyond the cut-off: exact in the digits that are
// kept, the value no longer than the longer operand value. `high` is the operand whose
// top digit is highest (the larger one for a difference).
Number Beyond(const Amount& high, const Amount& low, bool subtract) {
    const std::int64_t keep = std::max(high.Length(), low.Length());
    const std::int64_t top = high.Total();
    // Digits below `base` cannot reach the kept ones except as one borrow, since `high`
    // has only zeros there; so only the window from `base` up is worked out.
    const std::int64_t base = std::max(std::min(high.exp, low.exp), top - keep - 1);
    bool dropped = false;
    const auto window = [base, &dropped](const Amount& a) -> decimal::Shifted {
        if (a.exp >= base) return {a.value, static_cast<std::size_t>(a.exp - base)};
        const auto cut = static_cast<std::size_t>(base - a.exp);
        if (cut >= a.value.size()) {
            // Records that something nonzero fell below the window. With 5e102 minus 7e100, base
            // is 101 and the 7 drops out entirely, so the borrow turns 50 into 49 and the result
            // is 4e102.
            dropped = dropped || !a.IsZero();
            return {"0", 0};
        }
        const std::size_t kept = a.value.size() - cut;
        dropped = dropped || a.value.find_first_not_of('0', kept) != std::string_view::npos;
        return {a.value.substr(0, kept), 0};
    };
    const decimal::Shifted h = window(high);
    const decimal::Shifted l = window(low);
    // Both windows are cut before this line because cutting them sets `dropped`. A sum needs no
    // such flag: with only zeros of `high` below the window, the lost digits cannot carry into it.
    std::string digits = subtract ? decimal::Difference(h, l, dropped) : decimal::Sum(h, l);
    // A difference that is zero here is exactly zero: a borrow from below the window only
    // happens when `low` is far below `high`.
    if (decimal::IsZero(digits)) return Make("0", 0);
    const auto length = static_cast<std::int64_t>(digits.size());
    if (length <= keep) return Make(std::move(digits), base);
    // The low digits cut here are counted into the exponent, so the magnitude stays the same.
    digits.resize(static_cast<std::size_t>(keep));
    return Make(std::move(digits), base + (length - keep));
}

Number Add(const Amount& a, const Amount& b) {
    const std::int64_t p = a.Total();
    const std::int64_t q = b.Total();
    if (p < kCutOff && q < kCutOff) return Make(decimal::Sum(a.Digits(), b.Digits()), 0);
    // With one operand above 100 digits and the other below 100, the smaller one is left out and
    // the larger comes back as it is. An operand of exactly 100 digits matches none of these
    // shortcuts and goes to Beyond.
    if (p > kCutOff && q < kCutOff) return Make(a);
    if (p < kCutOff && q > kCutOff) return Make(b);
    return p >= q ? Beyond(a, b, false) : Beyond(b, a, false);
}

Number Subtract(const Amount& a, const Amount& b) {
    // The operands are ordered first, so the result is the distance between them and never
    // negative. Beyond also relies on getting the larger one first.
    const bool aSmaller = Compare(a, b) < 0;
    const Amount& larger = aSmaller ? b : a;
    const Amount& smaller = aSmaller ? a : b;
    if (larger.Total() < kCutOff) return Make(decimal::Difference(larger.Digits(), smaller.Digits()), 0);
    if (larger.Total() > kCutOff && smaller.Total() < kCutOff) return Make(larger);
    return Beyond(larger, smaller, true);
}

Number Multiply(const Amount& a, const Amount& b) {
    // Handled first so that a zero product does not pick up the exponent of the other factor.
    if (a.IsZero() || b.IsZero()) return Make("0", 0);
    if (a.exp == 0 && b.exp == 0) return Make(decimal::Product(a.value, b.value), 0);
    // For 15e3 × 12, keep is 2: the product 180 is held as 18 with one digit dropped, and the
    // exponent becomes 3 + 0 + 1, giving 18e4.
    const auto keep = static_cast<std::size_t>(std::max(a.Length(), b.Length()));
    std::size_t dropped = 0;
    std::string product = decimal::LeadingProduct(a.value, b.value, keep, dropped);
    return Make(std::move(product), a.exp + b.exp + static_cast<std::int64_t>(dropped));
}

std::uint64_t CheckedDivisor(std::int64_t divisor) {
    // Tested while still signed, since a negative divisor cast to unsigned would become a huge
    // valid-looking one.
    if (divisor < 1) {
        throw std::invalid_argument("division by " + std::to_string(divisor) + ": the divisor must be at least 1");
    }
    return static_cast<std::uint64_t>(divisor);
}

Number Divide(const Amount& a, std::uint64_t divisor, std::int64_t divisorExp) {
    if (a.exp < divisorExp) {
        // The divisor's zeros outnumber the amount's: they come off the value's digits.
        const auto cut = static_cast<std::size_t>(divisorExp - a.exp);
        // 12345 / 7e2 drops two digits and divides 123 by 7, giving 17, the same whole quotient as
        // 12345 / 700. When the cut takes every digit, the amount is below the divisor and the
        // quotient is zero.
        const std::string_view rest = cut < a.value.size() ? a.value.substr(0, a.value.size() - cut) : "0";
        return Make(decimal::Quotient(rest, divisor), 0);
    }
    const std::int64_t exp = a.exp - divisorExp;
    std::string q = decimal::Quotient(a.value, divisor);
    if (!decimal::IsZero(q)) return Make(std::move(q), exp);
    if (exp == 0) return Make("0", 0);
    // The value part alone is below the divisor: as many exponent digits as the divisor
    // has join the value, which keeps the value's precision in the quotient.
    char divisorText[24];
    const auto divisorDigits =
        static_cast<std::int64_t>(std::to_chars(divisorText, divisorText + 24, divisor).ptr - divisorText);
    // For 2e5 / 30 the value 2 alone gives zero, so two zeros move over: 200 / 30 = 6 with
    // exponent 3, that is 6e3.
    const std::int64_t moved = std::min(exp, divisorDigits);
    std::string widened(a.value);
    widened.append(static_cast<std::size_t>(moved), '0');
    q = decimal::Quotient(widened, divisor);
    // Zero is possible here only when the exponent ran out, as in 2e1 / 30. A nonzero value
    // followed by as many zeros as the divisor has digits is above the divisor.
    return decimal::IsZero(q) ? Make("0", 0) : Make(std::move(q), exp - moved);
}

Number DivideBy(const Amount& a, const Amount& d) {
    // Only the value part must fit in an int64; the exponent travels separately, so 5e40 is an
    // accepted divisor.
    const std::uint64_t divisor = decimal::ToInteger(d.value, kMaxDivisor, "divisor");
    if (divisor == 0) throw std::invalid_argument("division by zero");
    return Divide(a, divisor, d.exp);
}

std::string FullDigits(const Amount& a) {
    std::string s(a.value);
    s.append(static_cast<std::size_t>(a.exp), '0');
    return s;
}

}  // namespace

// The strings are stored unchecked; a bad digit string shows up only when a later operation reads
// the list.
Number ClickerCalculation::getNewVector(const std::string& strNumber1, const std::string& strNumber2) {
    return {strNumber1, strNumber2};
}

Number ClickerCalculation::getNewVector(const std::string& strNumber) { return {strNumber}; }

Number ClickerCalculation::addition(const Number& arrNumber1, const Number& arrNumber2) {
    return Add(Read(arrNumber1), Read(arrNumber2));
}
Number ClickerCalculation::TextAddition(std::string_view strNumber1, std::string_view strNumber2) {
    return Add(ReadText(strNumber1), ReadText(strNumber2));
}

Number ClickerCalculation::subtraction(const Number& arrNumber1, const Number& arrNumber2) {
    return Subtract(Read(arrNumber1), Read(arrNumber2));
}
Number ClickerCalculation::TextSubtraction(std::string_view strNumber1, std::string_view strNumber2) {
    return Subtract(ReadText(strNumber1), ReadText(strNumber2));
}

Number ClickerCalculation::multiplication(const Number& arrNumber1, const Number& arrNumber2) {
    return Multiply(Read(arrNumber1), Read(arrNumber2));
}
Number ClickerCalculation::TextMultiplication(std::string_view strNumber1, std::string_view strNumber2) {
    return Multiply(ReadText(strNumber1), ReadText(strNumber2));
}

Number ClickerCalculation::division(const Number& arrNumber, std::int64_t divisor) {
    return Divide(Read(arrNumber), CheckedDivisor(divisor), 0);
}
Number ClickerCalculation::TextDivision(std::string_view number, std::int64_t divisor) {
    return Divide(ReadText(number), CheckedDivisor(divisor), 0);
}
Number ClickerCalculation::division(const Number& arrNumber, const Number& arrDivisor) {
    return DivideBy(Read(arrNumber), Read(arrDivisor));
}
Number ClickerCalculation::TextDivision(std::string_view number, std::string_view strDivisor) {
    return DivideBy(ReadText(number), ReadText(strDivisor));
}

bool ClickerCalculation::isSmaller(const Number& arrNumber1, const Number& arrNumber2) {
    return Compare(Read(arrNumber1), Read(arrNumber2)) < 0;
}
bool ClickerCalculation::TextIsSmaller(std::string_view strNumber1, std::string_view strNumber2) {
    return Compare(ReadText(strNumber1), ReadText(strNumber2)) < 0;
}

bool ClickerCalculation::isNumberZero(const Number& arrNumber) {
    // Tested before Read, which would turn a longer list into zero.
    if (arrNumber.size() > 2) return false;
    return Read(arrNumber).IsZero();
}

float ClickerCalculation::getPercentage(const Number& arrNumber, const Number& arrDivisor) {
    const Amount a = Read(arrNumber);
    const Amount d = Read(arrDivisor);
    // Past this line the divisor is at least 1, because a smaller value exists, so the division
    // below cannot be by zero.
    if (a.exp != 0 || decimal::Compare(a.value, d.value) >= 0) return 100;
    // a < d, so both fit once d does.
    const std::uint64_t divisor = decimal::ToInteger(d.value, kMaxDivisor, "divisor");
    const std::uint64_t value = decimal::ToInteger(a.value, kMaxDivisor, "value");
    __extension__ using Wide = unsigned __int128;
    // The product with 100 can pass 64 bits, hence the wider type. The integer division cuts the
    // fraction: 1 of 3 gives 33.
    return static_cast<float>(static_cast<std::uint64_t>(static_cast<Wide>(value) * 100 / divisor));
}

std::string ClickerCalculation::getAbbreviationForValue(const std::string& amount, const std::string& amount_exp) {
    // Tested before Read, which would throw on the letter.
    if (amount.find('e') != std::string::npos) return amount;
    const Amount a = Read(amount, amount_exp);
    const std::int64_t total = a.Total();
    if (total <= 3) return FullDigits(a);
    // 1234 has 4 digits: rest 1 and thousands 1 give 1.23K. 123456 has 6: rest is 0, so three
    // digits go before the point and thousands drops from 2 to 1, giving 123.45K.
    const std::int64_t rest = total % 3;
    std::int64_t thousands = total / 3;
    // Three significant digits and two decimals, cut; the value reads as if padded with
    // zeros to ten digits.
    char lead[5] = {'0', '0', '0', '0', '0'};
    // Five digits suffice, as at most three go before the point and two after. A short value keeps
    // the preset zeros: 12e5 gives 1.20M.
    std::memcpy(lead, a.value.data(), std::min<std::size_t>(5, a.value.size()));
    const std::size_t whole = rest == 0 ? 3 : static_cast<std::size_t>(rest);
    if (rest == 0) --thousands;
    // The longest label is six characters, an "e" and the digit count, which fits with room to
    // spare.
    char text[32];
    std::memcpy(text, lead, whole);
    text[whole] = '.';
    std::memcpy(text + whole + 1, lead + whole, 2);
    char* end = text + whole + 3;
    if (thousands >= 1 && thousands <= 21) {
        const std::string suffix = getIterationForAbbreviation(static_cast<int>(thousands));
        end = std::copy(suffix.begin(), suffix.end(), end);
    } else {
        *end++ = 'e';
        end = std::to_chars(end, text + sizeof text, total).ptr;
    }
    return std::string(text, end);
}

std::string ClickerCalculation::getAbbreviationForValue(const Number& arrAmount) {
    if (arrAmount.size() == 2) return getAbbreviationForValue(arrAmount[0], arrAmount[1]);
    if (arrAmount.size() == 1) return getAbbreviationForValue(arrAmount[0], "0");
    return getAbbreviationForValue("0", "0");
}

std::string ClickerCalculation::getIterationForAbbreviation(int extentionSize) {
    static constexpr const char* kSuffixes[] = {"K", "M", "B", "t",  "q",  "Q",  "s",  "S", "o", "n", "d",
                                                "U", "D", "T", "Qt", "Qd", "Sd", "St", "O", "N", "v", "c"};
    // The table starts at 1000^1, so the index is one less than the power. The label code above
    // asks for 21 at most.
    if (extentionSize >= 1 && extentionSize <= 22) return kSuffixes[extentionSize - 1];
    return "c";
}

std::string ClickerCalculation::getStringValueForData(const Number& arrNumber) {
    if (arrNumber.size() == 2) return FullDigits(Read(arrNumber));
    if (arrNumber.empty()) return "0";
    // Takes the first string directly, since Read would make a list of three or more strings zero.
    // Leading zeros are gone from the result.
    return std::string(decimal::Checked(arrNumber[0], "value"));
}

std::string ClickerCalculation::TextStringValueForData(std::string_view strNumber) {
    return FullDigits(ReadText(strNumber));
}

std::array<std::string, 4> ClickerCalculation::getDataSet(const Number& arrNumber1, const Number& arrNumber2) {
    // Unlike Read, this passes the strings through without checking digits or normalising a zero
    // value's exponent.
    const auto parts = [](const Number& n) -> std::array<std::string, 2> {
        if (n.size() == 1) return {n[0], "0"};
        if (n.size() == 2) return {n[0], n[1]};
        return {"0", "0"};
    };
    const auto a = parts(arrNumber1);
    const auto b = parts(arrNumber2);
    return {a[0], a[1], b[0], b[1]};
}

void ClickerCalculation::showNumber(const Number& arrNumber, const std::string& strExtra) {
    // A list of other than one or two strings logs nothing.
    if (arrNumber.size() == 1) {
        engine::Debug::Log(strExtra + "Number " + arrNumber[0] + "exp 0");
    } else if (arrNumber.size() == 2) {
        engine::Debug::Log(strExtra + " Number " + arrNumber[0] + " exp " + arrNumber[1]);
    }
}
