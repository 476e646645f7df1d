/*
 * Checks decimal arithmetic on two levels: CustomMath works on plain digit strings, and
 * ClickerCalculation on amounts made of digits and a power of ten. The digit strings are proved
 * first, against 128-bit integers, algebraic identities and repeated addition. They then serve as
 * the exact reference for the amounts, whose results may be cut to a limited number of digits.
 * Random cases use fixed seeds and take raw generator output, so a failing round comes back on
 * each run.
 */
#include "core/clicker_calculation.h"

#include <gtest/gtest.h>

#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/custom_math.h"
#include "engine/log.h"

namespace {

using Number = BigNumber;
using CC = ClickerCalculation;

// Two 19-digit factors give a product below 10^38, which still fits in 128 bits. `__extension__`
// keeps pedantic builds from warning about this non-standard type.
__extension__ using Wide = unsigned __int128;

// The standard library's `to_string` has no 128-bit form, so digits are peeled off the low end and
// put in front. Zero needs its own branch because the loop would leave an empty string.
std::string ToText(Wide v) {
    if (v == 0) return "0";
    std::string s;
    for (; v != 0; v /= 10) s.insert(s.begin(), static_cast<char>('0' + static_cast<int>(v % 10)));
    return s;
}

// Makes a number of exactly `length` digits. A leading zero becomes 1, so the length is true and
// the value is never zero, which lets tests divide by it or subtract 1 from it. `length` must be
// at least 1, as every caller ensures.
std::string Digits(std::mt19937_64& gen, std::size_t length) {
    std::string s(length, '0');
    for (std::size_t i = 0; i < length; ++i) s[i] = static_cast<char>('0' + gen() % 10);
    if (s[0] == '0') s[0] = '1';
    return s;
}

// Nines(n) is 10^n - 1 and OneAndZeros(n) is 10^n, with n + 1 digits. One more than the first is
// the second, the longest carry a number of that length can have.
std::string Nines(std::size_t n) { return std::string(n, '9'); }
std::string OneAndZeros(std::size_t zeros) {
    std::string s(zeros + 1, '0');
    s[0] = '1';
    return s;
}

// ---------------------------------------------------------------- digit strings

TEST(CustomMathTest, CarriesAndBorrowsAcrossWords) {
    struct Case {
        std::string a, b, sum, difference;
    };
    // Eight and sixteen nines end exactly on a word boundary of eight digits, so adding 1 must
    // create a new word. 10^40 - 1 sends a borrow through all the words.
    const Case cases[] = {
        {"0", "0", "0", "0"},
        {"5", "8", "13", "3"},
        {"999", "1", "1000", "998"},
        {Nines(8), "1", OneAndZeros(8), "99999998"},
        {Nines(16), "1", OneAndZeros(16), Nines(15) + "8"},
        {Nines(99), "1", OneAndZeros(99), Nines(98) + "8"},
        {OneAndZeros(40), "1", OneAndZeros(39) + "1", Nines(40)},
        {"12345678901234567890", "98765432109876543210", "111111111011111111100", "86419753208641975320"},
        {"007", "3", "10", "4"},  // leading zeros read as the number they spell
    };
    // Both operand orders expect the same result. For subtraction this means the absolute
    // difference: 5 - 8 and 8 - 5 both give 3.
    for (const auto& c : cases) {
        EXPECT_EQ(CustomMath::addition(c.a, c.b), c.sum) << c.a << " + " << c.b;
        EXPECT_EQ(CustomMath::addition(c.b, c.a), c.sum) << c.b << " + " << c.a;
        EXPECT_EQ(CustomMath::subtraction(c.a, c.b), c.difference) << c.a << " - " << c.b;
        EXPECT_EQ(CustomMath::subtraction(c.b, c.a), c.difference) << c.b << " - " << c.a;
    }
}

// Against 128-bit integers on random operands of every length up to 19 digits, so every
// alignment of the eight-digit words meets every carry pattern.
TEST(CustomMathTest, MatchesWideIntegersOnRandomOperands) {
    std::mt19937_64 gen(42);
    for (int round = 0; round < 4000; ++round) {
        const std::string a = Digits(gen, 1 + gen() % 19);
        const std::string b = Digits(gen, 1 + gen() % 19);
        // Nineteen digits are the most that surely fit: 10^19 - 1 is below the unsigned 64-bit
        // limit of about 1.8 * 10^19, so `stoull` cannot overflow here.
        const Wide x = static_cast<Wide>(std::stoull(a));
        const Wide y = static_cast<Wide>(std::stoull(b));
        ASSERT_EQ(CustomMath::addition(a, b), ToText(x + y)) << a << " + " << b;
        ASSERT_EQ(CustomMath::subtraction(a, b), ToText(x > y ? x - y : y - x)) << a << " - " << b;
        ASSERT_EQ(CustomMath::multiplication(a, b), ToText(x * y)) << a << " * " << b;
        ASSERT_EQ(CustomMath::isSmaller(a, b), x < y) << a << " < " << b;
        // The remainder lies between 0 and 2^63 - 2, so adding 1 gives a divisor from 1 to 2^63 -
        // 1: never zero, never negative, and up to the largest value the signed parameter can
        // hold.
        const auto divisor = static_cast<std::int64_t>(std::stoull(b) % 9223372036854775807ull) + 1;
        ASSERT_EQ(CustomMath::division(a, divisor), ToText(x / static_cast<Wide>(divisor))) << a << " / " << divisor;
        ASSERT_EQ(CustomMath::modulus(a, divisor), ToText(x % static_cast<Wide>(divisor))) << a << " % " << divisor;
    }
}

// Long operands, checked through identities that tie the operations together.
TEST(CustomMathTest, LongOperandsAgreeAcrossOperations) {
    std::mt19937_64 gen(7);
    for (int round = 0; round < 300; ++round) {
        const std::string a = Digits(gen, 1 + gen() % 300);
        const std::string b = Digits(gen, 1 + gen() % 300);
        const std::string sum = CustomMath::addition(a, b);
        ASSERT_EQ(CustomMath::subtraction(sum, b), a);
        ASSERT_EQ(CustomMath::subtraction(sum, a), b);
        // The divisor has at most 12 digits, while `a` runs to 300, so the quotient stays long.
        const auto divisor = static_cast<std::int64_t>(gen() % 999999999999ull) + 1;
        const std::string d = std::to_string(divisor);
        const std::string product = CustomMath::multiplication(a, d);
        ASSERT_EQ(CustomMath::division(product, divisor), a);
        ASSERT_EQ(CustomMath::modulus(product, divisor), "0");
        const std::string q = CustomMath::division(a, divisor);
        const std::string r = CustomMath::modulus(a, divisor);
        // Quotient times divisor plus remainder must restore `a`. This ties division and modulus
        // together, so an error in just one of them shows.
        ASSERT_EQ(CustomMath::addition(CustomMath::multiplication(q, d), r), a);
        // (a + 1)(a - 1) = a² - 1 exercises long-by-long products.
        const std::string square = CustomMath::multiplication(a, a);
        ASSERT_EQ(CustomMath::multiplication(CustomMath::addition(a, "1"), CustomMath::subtraction(a, "1")),
                  CustomMath::subtraction(square, "1"));
    }
}

// Products of thousands of digits, against a × (10^k + 1) = a·10^k + a and the
// all-nines products (10^n − 1)(10^m − 1), whose columns are the fullest.
TEST(CustomMathTest, ProductsOfThousandsOfDigits) {
    std::mt19937_64 gen(3);
    for (int round = 0; round < 40; ++round) {
        const std::string a = Digits(gen, 900 + gen() % 2400);
        const std::size_t k = gen() % 2500;
        // The extra 1 guarantees at least one zero to overwrite. With k = 0 this is "10" turned
        // into "11"; a bare "1" would stay 1 and test nothing.
        std::string factor = OneAndZeros(k + 1);  // 10^(k+1) + 1
        factor.back() = '1';
        // Appending k + 1 zeros multiplies by 10^(k+1) without using the product under test. For a
        // = 12 and k = 1 the factor is 101, and both sides give 1200 + 12 = 1212.
        ASSERT_EQ(CustomMath::multiplication(a, factor), CustomMath::addition(a + std::string(k + 1, '0'), a))
            << a.size() << " digits by 10^" << k + 1 << " + 1";
    }
    // Pairs mix equal and very unequal lengths, at and just beside 16, 32 and 1024 digits.
    for (const auto& [n, m] : {std::pair{16, 16},
                               {17, 15},
                               {32, 32},
                               {32, 1},
                               {17, 32},
                               {1024, 1024},
                               {1025, 16},
                               {2100, 1040},
                               {3000, 3000}}) {
        // Expands (10^n - 1)(10^m - 1) to 10^(n+m) - 10^n - 10^m + 1. For n = 2 and m = 1 that is
        // 1000 - 100 - 10 + 1 = 891 = 99 * 9. The power is larger than both terms taken from it,
        // so the absolute difference acts as an ordinary subtraction.
        const std::string power = OneAndZeros(static_cast<std::size_t>(n + m));
        const std::string expected = CustomMath::addition(
            CustomMath::subtraction(CustomMath::subtraction(power, OneAndZeros(n)), OneAndZeros(m)), "1");
        EXPECT_EQ(CustomMath::multiplication(Nines(n), Nines(m)), expected) << n << " nines by " << m;
    }
}

// Factors of up to 32 digits, the game's everyday amounts, against long multiplication
// by repeated addition, which shares no code with the product.
TEST(CustomMathTest, ProductsOfEverydayAmountsMatchLongMultiplication) {
    std::mt19937_64 gen(11);
    for (int round = 0; round < 600; ++round) {
        const std::string a = Digits(gen, 1 + gen() % 32);
        const std::string b = Digits(gen, 1 + gen() % 32);
        std::string expected = "0";
        // Takes the digits of `b` from the left: the appended zero multiplies the partial result
        // by ten, then `a` is added as often as the digit says. For 7 * 12 it goes 0, 7, 70, 84.
        // The first digit is never zero, so the "00" of the first round vanishes in a sum.
        for (const char digit : b) {
            expected += '0';
            for (char d = '0'; d < digit; ++d) expected = CustomMath::addition(expected, a);
        }
        ASSERT_EQ(CustomMath::multiplication(a, b), CustomMath::addition(expected, "0")) << a << " * " << b;
    }
}

// Neither text order nor text length may decide: "99" sorts after "100" as text, and "0099" is
// longer than "100", yet both are the smaller number.
TEST(CustomMathTest, SmallerComparesNumbersNotTexts) {
    EXPECT_TRUE(CustomMath::isSmaller("99", "100"));
    EXPECT_FALSE(CustomMath::isSmaller("100", "99"));
    EXPECT_FALSE(CustomMath::isSmaller("123", "123"));
    EXPECT_TRUE(CustomMath::isSmaller("0099", "100"));
}

TEST(CustomMathTest, DivisionAndEdges) {
    EXPECT_EQ(CustomMath::division("12", 50), "0");
    EXPECT_EQ(CustomMath::division("1500", 3), "500");
    EXPECT_EQ(CustomMath::division("9223372036854775807", 9223372036854775807), "1");
    // The dividend is far wider than 64 bits and the divisor is the largest accepted, so the
    // running remainder reaches its widest. The quotient is cut, not rounded.
    EXPECT_EQ(CustomMath::division("99999999999999999999999999", 9223372036854775807), "10842021");
    EXPECT_EQ(CustomMath::modulus("1501", 3), "1");
    // An empty factor counts as zero in a product, whereas `addition` throws on an empty operand.
    EXPECT_EQ(CustomMath::multiplication("", "123"), "0");
    EXPECT_EQ(CustomMath::multiplication("0", "123"), "0");
    // Reverses the text, not the number, so the trailing zero stays as a leading one.
    EXPECT_EQ(CustomMath::Reverse("1230"), "0321");
}

TEST(CustomMathTest, RejectsWhatIsNotADigitString) {
    EXPECT_THROW(CustomMath::addition("12a", "1"), std::invalid_argument);
    EXPECT_THROW(CustomMath::addition("", "1"), std::invalid_argument);
    EXPECT_THROW(CustomMath::subtraction("1", "-5"), std::invalid_argument);
    EXPECT_THROW(CustomMath::multiplication("1 2", "3"), std::invalid_argument);
    // The bad character is the twentieth, and the lengths alone would settle the comparison. The
    // whole operand must still be checked before an answer is given.
    EXPECT_THROW(CustomMath::isSmaller("1234567890123456789x", "1"), std::invalid_argument);
    EXPECT_THROW(CustomMath::division("10", 0), std::invalid_argument);
    EXPECT_THROW(CustomMath::modulus("10", -4), std::invalid_argument);
    try {
        // The message must quote the offending operand with its non-ASCII bytes unchanged, so that
        // a log shows which text was refused.
        CustomMath::addition("42", "4\xC3\xA9");
        FAIL() << "no error";
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("4\xC3\xA9"), std::string::npos) << e.what();
    }
}

// ---------------------------------------------------------------- big numbers

struct Binary {
    // An amount is a list of digits and a power of ten, and a missing second part reads as 0.
    // Expected results spell out both parts, because the operations return them that way.
    Number a, b, expected;
};

TEST(ClickerCalculationTest, AdditionBelowTheCutOffIsExact) {
    // Exponents are lined up first: 12e2 + 34e1 is 1200 + 340 = 1540. The cut-off looks at the
    // operands, not the sum: 9e98 has 99 digits, so twice that is kept in full although it has
    // 100.
    const Binary cases[] = {
        {{"999"}, {"1"}, {"1000", "0"}},
        {{"5", "3"}, {"20"}, {"5020", "0"}},
        {{"0"}, {"0", "0"}, {"0", "0"}},
        {{"12", "2"}, {"34", "1"}, {"1540", "0"}},
        {{Nines(99)}, {"1"}, {OneAndZeros(99), "0"}},  // a 100-digit sum stays exact
        {{"9", "98"}, {"9", "98"}, {"18" + std::string(98, '0'), "0"}},
        {{}, {"7"}, {"7", "0"}},  // an empty list is zero
    };
    for (const auto& c : cases) EXPECT_EQ(CC::addition(c.a, c.b), c.expected) << CC::getStringValueForData(c.a);
}

// The result carries no sign, so a caller who needs to know which amount was larger has to ask
// `isSmaller`. Equal amounts give {"0", "0"} even when written differently, as 5e3 and 5000 are.
TEST(ClickerCalculationTest, SubtractionIsTheAbsoluteDifference) {
    const Binary cases[] = {
        {{"5"}, {"8"}, {"3", "0"}},
        {{"8"}, {"5"}, {"3", "0"}},
        {{"5", "3"}, {"4999"}, {"1", "0"}},
        {{"5", "3"}, {"5000"}, {"0", "0"}},
        {{OneAndZeros(98)}, {"1"}, {Nines(98), "0"}},
    };
    for (const auto& c : cases) EXPECT_EQ(CC::subtraction(c.a, c.b), c.expected) << CC::getStringValueForData(c.a);
}

TEST(ClickerCalculationTest, MultiplicationKeepsTheLongerFactorsDigits) {
    // 123e3 * 45 has the digits 5535; the longer factor has three, so 553 stays and the lost digit
    // raises the exponent from 3 to 4. Without exponents nothing is cut, hence the 120 digits of
    // the last case.
    const Binary cases[] = {
        {{"0"}, {"12345"}, {"0", "0"}},
        {{"0", "3"}, {"12345"}, {"0", "0"}},
        {{"15", "3"}, {"120"}, {"180", "4"}},
        {{"123", "3"}, {"45"}, {"553", "4"}},
        {{"2", "1"}, {"3", "2"}, {"6", "3"}},
        {{Nines(60)}, {Nines(60)}, {Nines(59) + "8" + std::string(59, '0') + "1", "0"}},  // exact, any length
    };
    for (const auto& c : cases) EXPECT_EQ(CC::multiplication(c.a, c.b), c.expected) << CC::getStringValueForData(c.a);
}

// With an exponent on either side the product is the exact one cut to the longer value,
// the cut digits counted in the exponent.
TEST(ClickerCalculationTest, MultiplicationCutsTheExactProduct) {
    std::mt19937_64 gen(9);
    for (int round = 0; round < 2000; ++round) {
        const std::string x = Digits(gen, 1 + gen() % 300);
        const std::string y = Digits(gen, 1 + gen() % 300);
        const std::size_t ex = gen() % 3 == 0 ? 0 : 1 + gen() % 400;
        // At least one exponent must be above zero, since a product of two plain numbers is not
        // cut. When `ex` is 0, `ey` is therefore drawn from 1 to 400.
        const std::size_t ey = ex == 0 ? 1 + gen() % 400 : gen() % 400;
        const std::string exact = CustomMath::multiplication(x, y);
        const std::size_t keep = std::max(x.size(), y.size());
        // Digits beyond the longer factor's length go. A one-digit factor without a final carry,
        // as in 12 * 3 = 36, leaves nothing to cut.
        const std::size_t cut = exact.size() > keep ? exact.size() - keep : 0;
        ASSERT_EQ(CC::multiplication({x, std::to_string(ex)}, {y, std::to_string(ey)}),
                  Number({exact.substr(0, exact.size() - cut), std::to_string(ex + ey + cut)}))
            << x << "e" << ex << " * " << y << "e" << ey;
    }
}

TEST(ClickerCalculationTest, ComparisonIsNumeric) {
    struct Case {
        Number a, b;
        bool smaller;
    };
    // Values decide, not the way they are split: 50e2 is 5000 and so below 5001. 12e150 and
    // 1201e148 both have 152 digits, and only lining them up as 1200 against 1201 settles it.
    const Case cases[] = {
        {{"5", "3"}, {"4999"}, false},
        {{"4999"}, {"5", "3"}, true},
        {{"5", "3"}, {"5000"}, false},
        {{"5000"}, {"5", "3"}, false},
        {{"50", "2"}, {"5001"}, true},
        {{"12", "150"}, {"1201", "148"}, true},  // beyond the cut-off, same digit count
        {{"1201", "148"}, {"12", "150"}, false},
        {{"9", "200"}, {Nines(150), "50"}, false},
        {{"0", "5"}, {"1"}, true},  // no value, no amount, whatever the exponent
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CC::isSmaller(c.a, c.b), c.smaller)
            << CC::getStringValueForData(c.a) << " < " << CC::getStringValueForData(c.b);
    }
}

TEST(ClickerCalculationTest, BeyondTheCutOff) {
    // 123 followed by 200 zeros, 203 digits in all, so it is well past the cut-off.
    const Number huge = {"123", "200"};
    // One operand beyond 100 digits, the other below: the large one stands.
    EXPECT_EQ(CC::addition(huge, {Nines(99)}), huge);
    EXPECT_EQ(CC::addition({Nines(99)}, huge), huge);
    // The large amount comes back unchanged in this order too, as the difference is absolute.
    EXPECT_EQ(CC::subtraction({Nines(99)}, huge), huge);
    // Both large: exact in the kept digits, as many as the longer value.
    EXPECT_EQ(CC::addition(huge, {"877", "200"}), Number({"100", "201"}));
    // The exact sum is 1235e199; three digits are kept, so the 5 is dropped and the amount seems
    // not to grow.
    EXPECT_EQ(CC::addition(huge, {"5", "199"}), Number({"123", "200"}));
    // The longer value sets the precision even when it is the smaller amount: 132999e197 is cut to
    // four digits, 1329e199.
    EXPECT_EQ(CC::addition(huge, {"9999", "197"}), Number({"1329", "199"}));
    // Kept digits may be zeros. Six digits of 5e200 are 500000 with exponent 195, and the added
    // amount starts too far down to reach them.
    EXPECT_EQ(CC::addition({"5", "200"}, {"123456", "150"}), Number({"500000", "195"}));
    EXPECT_EQ(CC::subtraction(huge, {"23", "200"}), Number({"100", "200"}));
    EXPECT_EQ(CC::subtraction(huge, huge), Number({"0", "0"}));
    EXPECT_EQ(CC::subtraction({"1", "150"}, {"1", "149"}), Number({"9", "149"}));
    // The borrow of the dropped digits still reaches the kept ones.
    EXPECT_EQ(CC::subtraction({"1", "150"}, {"1", "120"}), Number({"9", "149"}));
    // The exact difference is fifty nines and a 5, followed by 101 zeros. Three digits stay and
    // the other 48 move into the exponent: 101 + 48 = 149.
    EXPECT_EQ(CC::subtraction({"100", "150"}, {"5", "101"}), Number({"999", "149"}));
    // Exactly 100 digits is continued in the kept digits, not dropped.
    const std::string hundred = OneAndZeros(99);
    // The 5 survives here, unlike beside an amount of more than 100 digits, where the small
    // operand is ignored.
    EXPECT_EQ(CC::addition({hundred}, {"5"}), Number({OneAndZeros(98) + "5", "0"}));
    EXPECT_EQ(CC::addition({hundred}, {hundred}), Number({"2" + std::string(99, '0'), "0"}));
    EXPECT_EQ(CC::subtraction({hundred}, {"1"}), Number({Nines(99), "0"}));
    // The exact sum 10^100 has 101 digits. One is cut to keep 100, and the exponent becomes 1.
    EXPECT_EQ(CC::addition({Nines(100)}, {"1"}), Number({OneAndZeros(99), "1"}));
}

// Below the cut-off, amounts with exponents add, subtract and compare as their full
// digit strings do.
TEST(ClickerCalculationTest, ExponentsLineUpBelowTheCutOff) {
    std::mt19937_64 gen(11);
    for (int round = 0; round < 2000; ++round) {
        // The exponent is at most 99 minus the length, so each operand spells out to at most 99
        // digits and stays below the cut-off. The braces also fix the order of the two draws from
        // the generator, which a call in parentheses would not.
        const auto make = [&gen] {
            const std::size_t length = 1 + gen() % 60;
            return Number{Digits(gen, length), std::to_string(gen() % (100 - length))};
        };
        const Number a = make();
        const Number b = make();
        const std::string x = CC::getStringValueForData(a);
        const std::string y = CC::getStringValueForData(b);
        ASSERT_EQ(CC::addition(a, b), Number({CustomMath::addition(x, y), "0"})) << x << " + " << y;
        ASSERT_EQ(CC::subtraction(a, b), Number({CustomMath::subtraction(x, y), "0"})) << x << " - " << y;
        ASSERT_EQ(CC::isSmaller(a, b), CustomMath::isSmaller(x, y)) << x << " < " << y;
    }
}

// Beyond the cut-off a sum or difference is the exact one cut to the longer value's
// length, whatever the gap between the exponents.
TEST(ClickerCalculationTest, BeyondTheCutOffMatchesTheExactResultCut) {
    std::mt19937_64 gen(5);
    for (int round = 0; round < 2000; ++round) {
        // Exponents start at 100, so each operand has at least 101 digits and the rule for two
        // large amounts applies in every round.
        const auto make = [&gen] {
            const std::size_t length = 1 + gen() % 40;
            return Number{Digits(gen, length), std::to_string(100 + gen() % 120)};
        };
        const Number a = make();
        const Number b = make();
        const std::size_t keep = std::max(a[0].size(), b[0].size());
        // Builds the wanted amount from the exact digit string: the first `keep` digits, with the
        // number of dropped ones as exponent. With keep = 2, "12345" becomes {"12", "3"}.
        const auto cut = [keep](const std::string& exact) {
            if (exact.size() <= keep) return Number{exact, "0"};
            return Number{exact.substr(0, keep), std::to_string(exact.size() - keep)};
        };
        const std::string x = CC::getStringValueForData(a);
        const std::string y = CC::getStringValueForData(b);
        // One value can be split in several ways, such as 9e149 and 90e148, so full digit strings
        // are compared. The size check still refuses a result that holds more digits than the rule
        // allows.
        const auto same = [](const Number& got, const Number& want) {
            return CC::getStringValueForData(got) == CC::getStringValueForData(want) && got[0].size() <= want[0].size();
        };
        ASSERT_TRUE(same(CC::addition(a, b), cut(CustomMath::addition(x, y)))) << x << " + " << y;
        const std::string difference = CustomMath::subtraction(x, y);
        if (difference == "0") {
            // Equal amounts must give exactly these parts, so here the parts are compared and not
            // just the value.
            ASSERT_EQ(CC::subtraction(a, b), Number({"0", "0"}));
        } else {
            ASSERT_TRUE(same(CC::subtraction(a, b), cut(difference))) << x << " - " << y;
        }
    }
}

TEST(ClickerCalculationTest, DivisionDividesTheValuePart) {
    struct Case {
        Number a;
        std::int64_t divisor;
        Number expected;
    };
    // The division works on the digits and leaves the exponent: 180e4 / 100 gives 1e4, the rest of
    // 180 / 100 being dropped. If the digits alone are below the divisor, zeros are taken from the
    // exponent first: 12e40 / 1000 becomes 120000e36 / 1000 = 120e36. With 5e1 / 100 only one zero
    // is available, so 50 / 100 gives 0.
    const Case cases[] = {
        {{"1500"}, 3, {"500", "0"}},
        {{"84"}, 4, {"21", "0"}},
        {{"12"}, 50, {"0", "0"}},
        {{"180", "4"}, 100, {"1", "4"}},
        {{"7", "10"}, 3, {"2", "10"}},
        // The value alone is below the divisor: exponent digits join it first.
        {{"5", "3"}, 100, {"50", "0"}},
        {{"1", "5"}, 7, {"1", "4"}},
        {{"12", "40"}, 1000, {"120", "36"}},
        {{"5", "1"}, 100, {"0", "0"}},  // 50 / 100, exactly
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CC::division(c.a, c.divisor), c.expected) << CC::getStringValueForData(c.a) << " / " << c.divisor;
        // The same divisor passed as an amount must lead to the same result as the integer form.
        EXPECT_EQ(CC::division(c.a, Number{std::to_string(c.divisor)}), c.expected);
    }
    // A divisor with more zeros than the amount divides the value.
    EXPECT_EQ(CC::division({"5000"}, {"1", "3"}), Number({"5", "0"}));
    EXPECT_EQ(CC::division({"5", "2"}, {"2", "4"}), Number({"0", "0"}));
    // Where the amount has enough zeros, the exponents are subtracted: 12 / 3 = 4 and 5 - 2 = 3.
    EXPECT_EQ(CC::division({"12", "5"}, {"3", "2"}), Number({"4", "3"}));
}

// An amount stored as one text, such as "15e3", must behave like {"15", "3"}. A text without an
// "e" has exponent 0, and both forms may meet in one call.
TEST(ClickerCalculationTest, TextFormsSplitAtTheExponent) {
    const std::string stored = "15e3";
    EXPECT_EQ(CC::addition(stored, std::string("20")), Number({"15020", "0"}));
    EXPECT_EQ(CC::subtraction("8", "5e0"), Number({"3", "0"}));
    EXPECT_EQ(CC::multiplication("15e3", "120"), Number({"180", "4"}));
    EXPECT_EQ(CC::division("180e4", 100), Number({"1", "4"}));
    EXPECT_EQ(CC::division("1500", "3"), Number({"500", "0"}));
    EXPECT_TRUE(CC::isSmaller("4999", "5e3"));
    EXPECT_EQ(CC::getStringValueForData("15e3"), "15000");
}

TEST(ClickerCalculationTest, ZeroTest) {
    EXPECT_TRUE(CC::isNumberZero({}));
    EXPECT_TRUE(CC::isNumberZero({"0"}));
    EXPECT_TRUE(CC::isNumberZero({"0", "0"}));
    EXPECT_TRUE(CC::isNumberZero({"0", "5"}));
    EXPECT_FALSE(CC::isNumberZero({"1"}));
    // Three parts are not an amount, so this list does not test as zero, although sums count such
    // a list as zero.
    EXPECT_FALSE(CC::isNumberZero({"0", "0", "0"}));
}

TEST(ClickerCalculationTest, Percentage) {
    EXPECT_EQ(CC::getPercentage({"1"}, {"3"}), 33.0f);
    EXPECT_EQ(CC::getPercentage({"3"}, {"3"}), 100.0f);
    EXPECT_EQ(CC::getPercentage({"1", "1"}, {"300"}), 100.0f);
    // The share is cut to a whole percent. These neighbours at the 64-bit limit would round to
    // 100, which has to mean complete. Whole percents are exact in a float, so plain equality
    // works.
    EXPECT_EQ(CC::getPercentage({"9223372036854775806"}, {"9223372036854775807"}), 99.0f);
}

TEST(ClickerCalculationTest, DisplayText) {
    struct Case {
        std::string amount, exp, text;
    };
    // Below 1000 the number is shown whole. From there each group of three digits moves the suffix
    // on by one, and two decimals are cut from the digits that follow: 123456 splits into 123 and
    // 456 and shows as 123.45K. A zero shows as "0" whatever its exponent.
    const Case cases[] = {
        {"0", "0", "0"},
        {"999", "0", "999"},
        {"12", "1", "120"},
        {"1000", "0", "1.00K"},
        {"1500", "0", "1.50K"},
        {"12345", "0", "12.34K"},
        {"123456", "0", "123.45K"},
        {"1234567", "0", "1.23M"},
        {"123456789012", "0", "123.45B"},
        {"5", "3", "5.00K"},
        {"19999", "0", "19.99K"},  // cut, not rounded
        {"123", "61", "1.23v"},
        {"123", "63", "123.00v"},
        {"123", "64", "1.23e67"},
        {"1" + std::string(9, '2'), "0", "1.22B"},
        {"0", "7", "0"},
        {"1.5e3", "0", "1.5e3"},  // already a display text
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CC::getAbbreviationForValue(c.amount, c.exp), c.text) << c.amount << " e " << c.exp;
    }
    EXPECT_EQ(CC::getAbbreviationForValue(Number{"1500"}), "1.50K");
    EXPECT_EQ(CC::getAbbreviationForValue(Number{"15", "2"}), "1.50K");
    EXPECT_EQ(CC::getAbbreviationForValue(Number{}), "0");
}

TEST(ClickerCalculationTest, Suffixes) {
    const std::string expected[] = {"c", "K", "M", "B",  "t",  "q",  "Q",  "s", "S", "o", "n", "d",
                                    "U", "D", "T", "Qt", "Qd", "Sd", "St", "O", "N", "v", "c", "c"};
    // The index counts powers of a thousand: 1 is K, 2 is M, 21 is v. Index 0 and those past 21,
    // like the negative one below, fall back to "c".
    for (int k = 0; k < 24; ++k) EXPECT_EQ(CC::getIterationForAbbreviation(k), expected[k]) << k;
    EXPECT_EQ(CC::getIterationForAbbreviation(-1), "c");
}

TEST(ClickerCalculationTest, DataHelpers) {
    EXPECT_EQ(CC::getStringValueForData(Number{"15", "3"}), "15000");
    EXPECT_EQ(CC::getStringValueForData(Number{"15"}), "15");
    EXPECT_EQ(CC::getStringValueForData(Number{}), "0");
    EXPECT_EQ(CC::getDataSet({"1"}, {"2", "3"}), (std::array<std::string, 4>{"1", "0", "2", "3"}));
    // The result holds digits and exponent of the first amount, then of the second. A list of
    // three parts is replaced by zero instead of being shortened.
    EXPECT_EQ(CC::getDataSet({"1", "2", "3"}, {"4"}), (std::array<std::string, 4>{"0", "0", "4", "0"}));
    EXPECT_EQ(CC::getNewVector("15", "3"), Number({"15", "3"}));
    // No exponent is added, so the list keeps its single part.
    EXPECT_EQ(CC::getNewVector("15"), Number({"15"}));

    // The capture must exist before the calls whose lines it is to collect.
    engine::LogCapture log;
    CC::showNumber({"15"}, "box");
    CC::showNumber({"15", "3"}, "cash");
    CC::showNumber({}, "none");
    // One part and two parts are logged with different spacing, compared here to the character,
    // and an empty list logs nothing.
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"boxNumber 15exp 0", "cash Number 15 exp 3"}));
}

TEST(ClickerCalculationTest, AnAmountKeptInOneVariableGrowsAcrossItsBoundariesAndShrinksBack) {
    // The game overwrites the variable that holds an amount with each result, so one
    // amount's storage is handed to the next: 15 digits kept in place, 16 by a carry, 99,
    // 100 by a carry, past the cut-off, and back down the same way.
    const std::string toNines = CustomMath::subtraction(Nines(99), OneAndZeros(15));
    struct Step {
        Number operand;
        bool add;
        Number expected;
    };
    // The fifth step drops the last 9 of an exact sum of "10" and 99 nines. Taking away 100 nines
    // afterwards therefore leaves 10^99 - 9 and not the 10^99 held before: a cut is not undone by
    // the reverse step.
    const Step steps[] = {
        {{Nines(15)}, true, {Nines(15), "0"}},
        {{"1"}, true, {OneAndZeros(15), "0"}},
        {{toNines}, true, {Nines(99), "0"}},
        {{"1"}, true, {OneAndZeros(99), "0"}},          // 100 digits, exact
        {{Nines(100)}, true, {"10" + Nines(98), "1"}},  // 101 digits, cut to 100
        {{Nines(100)}, false, {Nines(98) + "1", "0"}},  // 10^99 - 9: below the cut-off again
        {{"8"}, false, {Nines(97) + "83", "0"}},        // a borrow at 99 digits
        {{CustomMath::subtraction(Nines(97) + "83", OneAndZeros(15))}, false, {OneAndZeros(15), "0"}},
        {{"1"}, false, {Nines(15), "0"}},  // shrinks back to 15 digits
        {{Nines(15)}, false, {"0", "0"}},
    };
    Number held = ZeroAmount();
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        const Step& step = steps[i];
        // `held` is operand and target at once, so each result has to be complete before it
        // replaces the old value.
        held = step.add ? CC::addition(held, step.operand) : CC::subtraction(held, step.operand);
        EXPECT_EQ(held, step.expected) << "step " << i;
    }
    // A copy and a move keep the amount; the source of a move may take another one.
    Number copy = held = {Nines(40), "7"};
    Number moved = std::move(copy);
    // Assigning to a moved-from amount must work. The checks below also show that `held` shares
    // nothing with its copy, as it keeps its value.
    copy = {"3"};
    EXPECT_EQ(moved, Number({Nines(40), "7"}));
    EXPECT_EQ(copy, Number({"3"}));
    EXPECT_EQ(held, moved);
}

TEST(ClickerCalculationTest, ListsOfOtherThanTwoPartsStayLists) {
    // Three parts read as no amount (zero in sums), yet keep their parts as written.
    Number n = {"1", "2"};
    // A third part may be appended to an ordinary two-part amount, which then has to switch to
    // being a plain list without losing the first two.
    n.push_back("3");
    EXPECT_EQ(n.size(), 3u);
    EXPECT_EQ(n, Number({"1", "2", "3"}));
    EXPECT_EQ(std::vector<std::string>(n), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_FALSE(CC::isNumberZero(n));
    EXPECT_EQ(CC::addition(n, {"5"}), Number({"5", "0"}));
    EXPECT_THROW(n.at(3), std::out_of_range);
    // Assigning a normal amount ends the list state, and sums count the value again: 42 + 10 = 52.
    n = {"42"};
    EXPECT_EQ(n.size(), 1u);
    EXPECT_EQ(n[0], "42");
    EXPECT_EQ(CC::addition(n, {"1", "1"}), Number({"52", "0"}));
    n.clear();
    EXPECT_TRUE(n.empty());
    EXPECT_TRUE(CC::isNumberZero(n));
}

TEST(ClickerCalculationTest, OperandsAreNotChanged) {
    // The leading zeros would reveal an operation that tidies its operand in place: the sum reads
    // 15000, but the operand must still say "0015".
    const Number a = {"0015", "3"};
    const Number b = {"7"};
    const Number a0 = a;
    const Number b0 = b;
    CC::addition(a, b);
    CC::subtraction(a, b);
    CC::multiplication(a, b);
    CC::division(a, b);
    EXPECT_EQ(a, a0);
    EXPECT_EQ(b, b0);
}

TEST(ClickerCalculationTest, BadInputIsAClearError) {
    // An empty digit string is an error, while a list without parts reads as zero. Signs, spaces
    // and an empty exponent are refused as well.
    const std::vector<Number> notAmounts = {{"12a"}, {""}, {"5", "x"}, {"5", ""}, {"-5"}, {"5", "-1"}, {" 1"}};
    for (const auto& n : notAmounts) {
        EXPECT_THROW(CC::addition(n, {"1"}), std::invalid_argument) << n[0];
        EXPECT_THROW(CC::isSmaller({"1"}, n), std::invalid_argument) << n[0];
        EXPECT_THROW(CC::getAbbreviationForValue(n), std::invalid_argument) << n[0];
        EXPECT_THROW(CC::division(n, 3), std::invalid_argument) << n[0];
    }
    // "1.5" is a display text, not an amount. More than one "e", or nothing on one side of it, is
    // refused too.
    for (const std::string text : {"1e2e3", "e5", "5e", "", "1.5"}) {
        EXPECT_THROW(CC::addition(text, "1"), std::invalid_argument) << text;
    }
    // The exponent may reach 2147483647, the largest signed 32-bit value, and one more is out of
    // range. The accepted case must also finish without writing out two billion zeros.
    EXPECT_THROW(CC::addition({"5", "2147483648"}, {"1"}), std::out_of_range);
    EXPECT_NO_THROW(CC::addition({"5", "2147483647"}, {"1"}));
    // Each factor is valid on its own; it is the sum of the exponents that passes the limit.
    EXPECT_THROW(CC::multiplication({"5", "2147483647"}, {"5", "1"}), std::out_of_range);
    EXPECT_THROW(CC::division({"5"}, 0), std::invalid_argument);
    EXPECT_THROW(CC::division({"5"}, -2), std::invalid_argument);
    EXPECT_THROW(CC::division({"5"}, {"0"}), std::invalid_argument);
    // This divisor is 2^63, one above the largest signed 64-bit value. It is a proper number,
    // hence a range error and not an invalid argument.
    EXPECT_THROW(CC::division({"5"}, {"9223372036854775808"}), std::out_of_range);
}

}  // namespace
