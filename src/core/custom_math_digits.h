#pragma once
// Exact arithmetic on decimal digit strings, the engine room of CustomMath and
// ClickerCalculation. Amounts stay decimal text from the database to the label, so the
// work is done on the text itself: sums and differences eight ASCII digits per machine
// word, quotients on base-10^8 limbs and products on base-10^16 limbs. Nothing here
// allocates beyond the result string unless an operand is longer than a few hundred
// digits.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace decimal {

// `text` as a digit string without its leading zeros ("0" for zero). Throws
// std::invalid_argument naming `role` and the text when it is empty or holds anything
// but the characters 0 to 9.
std::string_view Checked(std::string_view text, const char* role);

// Whether the text is exactly "0".
inline bool IsZero(std::string_view text) { return text.size() == 1 && text[0] == '0'; }

// A digit string followed by `zeros` implied zero digits: value × 10^zeros.
struct Shifted {
    std::string_view digits;  // Checked
    std::size_t zeros = 0;
    std::size_t Length() const { return digits.size() + zeros; }
};

// Sign of a − b for Checked strings.
int Compare(std::string_view a, std::string_view b);

std::string Sum(Shifted a, Shifted b);
// larger − smaller − borrow; the caller guarantees the result is not negative.
std::string Difference(Shifted larger, Shifted smaller, bool borrow = false);
std::string Product(std::string_view a, std::string_view b);
// The first `keep` digits of the product; `dropped` receives how many digits follow them.
std::string LeadingProduct(std::string_view a, std::string_view b, std::size_t keep, std::size_t& dropped);
// Integer quotient by `divisor` (at least 1); the remainder goes to `remainder` if given.
std::string Quotient(std::string_view number, std::uint64_t divisor, std::uint64_t* remainder = nullptr);

// The value of a Checked string that must fit `limit`; throws std::out_of_range naming
// `role` otherwise.
std::uint64_t ToInteger(std::string_view digits, std::uint64_t limit, const char* role);

}  // namespace decimal
