#include "core/custom_math_digits.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <vector>

#include "core/amount_buffers.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace decimal {
namespace {

static_assert(std::endian::native == std::endian::little || std::endian::native == std::endian::big);

constexpr std::uint64_t kZeros = 0x3030303030303030ull;  // eight '0' characters
constexpr std::uint64_t kOnes = 0x0101010101010101ull;
constexpr std::uint64_t kLimb = 100000000;          // 10^8: eight digits, a word of text
constexpr std::uint64_t kWideLimb = kLimb * kLimb;  // 10^16: the limbs of a product
__extension__ using Wide = unsigned __int128;

// Eight characters as a word whose first character is the lowest byte.
std::uint64_t LoadText(const char* p) {
    std::uint64_t v;
    std::memcpy(&v, p, 8);
    if constexpr (std::endian::native == std::endian::big) v = __builtin_bswap64(v);
    return v;
}
void StoreText(char* p, std::uint64_t v) {
    if constexpr (std::endian::native == std::endian::big) v = __builtin_bswap64(v);
    std::memcpy(p, &v, 8);
}
// The 1 to 7 characters of a short string as a word, the first in the lowest byte and
// '0' characters above them, in at most two loads.
std::uint64_t ShortText(const char* p, std::size_t n) {
    std::uint64_t w;
    if (n >= 4) {
        std::uint32_t first;
        std::uint32_t last;
        std::memcpy(&first, p, 4);
        std::memcpy(&last, p + n - 4, 4);
        if constexpr (std::endian::native == std::endian::big) {
            first = __builtin_bswap32(first);
            last = __builtin_bswap32(last);
        }
        // The two overlap where n is below 8, with the same characters.
        w = first | (static_cast<std::uint64_t>(last) << (8 * (n - 4)));
    } else {
        const auto at = [p](std::size_t i) {
            return static_cast<std::uint64_t>(static_cast<unsigned char>(p[i])) << (8 * i);
        };
        w = at(0) | at(n / 2) | at(n - 1);
    }
    return w | (kZeros << (8 * n));
}

// Eight characters as a word whose last character (the least significant digit) is the
// lowest byte, so that byte carries run toward the more significant digits.
std::uint64_t LoadNumber(const char* p) { return __builtin_bswap64(LoadText(p)); }
void StoreNumber(char* p, std::uint64_t v) { StoreText(p, __builtin_bswap64(v)); }

// Non-zero when any of the eight characters is not a digit.
std::uint64_t BadBytes(std::uint64_t text) {
    return ((text + 0x4646464646464646ull) | (text - kZeros)) & 0x8080808080808080ull;
}

// Sixteen characters at once, as the compiler's vectors (SSE2, NEON) hold them.
using Bytes16 = unsigned char __attribute__((vector_size(16)));

// 0xFF for each of the sixteen characters that is not a digit, else 0.
Bytes16 NotDigits(const char* p) {
    Bytes16 v;
    std::memcpy(&v, p, sizeof v);
    return reinterpret_cast<Bytes16>(v - '0' > 9);
}

// The value of eight digit characters held as a word, the first in the lowest byte.
std::uint32_t ParseEightWord(std::uint64_t text) {
    std::uint64_t v = text - kZeros;
    v = v * 10 + (v >> 8);
    v = (((v & 0x000000FF000000FFull) * (100 + (1000000ull << 32))) +
         (((v >> 16) & 0x000000FF000000FFull) * (1 + (10000ull << 32)))) >>
        32;
    return static_cast<std::uint32_t>(v);
}
std::uint32_t ParseEight(const char* p) { return ParseEightWord(LoadText(p)); }

std::uint32_t ParseShort(const char* p, std::size_t n) {
    std::uint32_t v = 0;
    for (std::size_t i = 0; i < n; ++i) v = v * 10 + static_cast<std::uint32_t>(p[i] - '0');
    return v;
}

// Writes `v` (below 10^8) as exactly eight digits.
void WriteEight(char* p, std::uint32_t v) {
    const std::uint64_t halves = (v / 10000) | (static_cast<std::uint64_t>(v % 10000) << 32);
    const std::uint64_t hundreds = ((halves * 10486) >> 20) & 0x0000007F0000007Full;
    const std::uint64_t quarters = hundreds | ((halves - hundreds * 100) << 16);
    const std::uint64_t tens = ((quarters * 103) >> 10) & 0x000F000F000F000Full;
    StoreText(p, (tens | ((quarters - tens * 10) << 8)) + kZeros);
}

// Writes `v` without leading zeros; returns the end.
char* WriteShort(char* p, std::uint64_t v) { return std::to_chars(p, p + 20, v).ptr; }

// Working memory: on the stack for the amounts the game handles, on the heap beyond.
template <class T, std::size_t Inline>
class Scratch {
  public:
    explicit Scratch(std::size_t n) : data_(n <= Inline ? local_.data() : (heap_ = std::make_unique<T[]>(n)).get()) {}
    T* data() { return data_; }

  private:
    std::array<T, Inline> local_;
    std::unique_ptr<T[]> heap_;
    T* data_;
};

std::string Trimmed(const char* p, std::size_t n) {
    std::size_t i = 0;
    while (i + 1 < n && p[i] == '0') ++i;
    return amount_buffers::Text(p + i, n - i);
}

// Digit values (0 to 9 a byte) of the first `count` (1 to 7) characters of a digit
// string of `size` characters, the last of them in the lowest byte.
std::uint64_t HeadChunk(const char* p, std::size_t count, std::size_t size) {
    const std::uint64_t text = size >= 8 ? LoadText(p) : ShortText(p, size);
    return (__builtin_bswap64(text) - kZeros) >> (8 * (8 - count));
}

// Room for a sum or difference worked out in place: a copy of the longer operand, its
// implied zeros written out, behind a word of '0' characters, which the top chunk may
// reach into and a final carry lands in.
class InPlace {
  public:
    explicit InPlace(Shifted a) : buffer_(a.Length() + 8), start_(buffer_.data() + 8), end_(start_ + a.Length()) {
        StoreText(buffer_.data(), kZeros);
        std::memcpy(start_, a.digits.data(), a.digits.size());
        if (a.zeros != 0) std::memset(start_ + a.digits.size(), '0', a.zeros);
    }
    char* start() const { return start_; }
    char* end() const { return end_; }

    // Replaces the digits under the characters of `b` by step(digits, chunk of b, carry),
    // chunk by chunk from the right, and returns what the top chunk passes on; the
    // digits under b's implied zeros stay as they are. `b` is not longer than the copy.
    // Afterwards `above` is the digit just above those that `b` covered.
    template <class Step>
    [[gnu::always_inline]] std::uint64_t Combine(Shifted b, std::uint64_t carry, Step step) {
        const std::size_t m = b.digits.size();
        const char* const digits = b.digits.data();
        char* at = end_ - b.zeros;
        for (const char* q = digits + m; q - digits >= 8; q -= 8) {
            at -= 8;
            StoreNumber(at, step(LoadNumber(at) - kZeros, LoadNumber(q - 8) - kZeros, carry) + kZeros);
        }
        if (m % 8 != 0) {
            at -= 8;
            StoreNumber(at, step(LoadNumber(at) - kZeros, HeadChunk(digits, m % 8, m), carry) + kZeros);
        }
        above = at - 1;
        return carry;
    }

    char* above = nullptr;

  private:
    Scratch<char, 136> buffer_;
    char* start_;
    char* end_;
};

// The value of the first `count` (1 to 8) characters of a digit string of `size`
// characters.
[[gnu::always_inline]] inline std::uint32_t ParseFirst(const char* p, std::size_t count, std::size_t size) {
    if (count == 8) return ParseEight(p);
    // The characters moved to the end of a word of '0' characters.
    const std::uint64_t text = size >= 8 ? LoadText(p) : ShortText(p, size);
    return ParseEightWord((text << (8 * (8 - count))) | (kZeros >> (8 * count)));
}

// Wide limbs (base 10^16) of a digit string, least significant first; returns their count.
[[gnu::always_inline]] inline std::size_t ToWideLimbs(std::string_view digits, std::uint64_t* limbs) {
    const char* p = digits.data();
    std::size_t count = 0;
    std::size_t end = digits.size();
    for (; end >= 16; end -= 16) limbs[count++] = ParseEight(p + end - 16) * kLimb + ParseEight(p + end - 8);
    if (end > 8) {
        limbs[count++] = ParseFirst(p, end - 8, digits.size()) * kLimb + ParseEight(p + end - 8);
    } else if (end > 0) {
        limbs[count++] = ParseFirst(p, end, digits.size());
    }
    return count;
}

struct Split {
    std::uint64_t quotient, remainder;
};

// s / 10^16 with its remainder, for quotients below 2^64: a multiplication by the
// reciprocal of the normalised divisor (Moller and Granlund, "Improved division by
// invariant integers") instead of a 128-bit division.
[[gnu::always_inline]] inline Split DivideByWideLimb(Wide s) {
    constexpr int kShift = 10;  // 10^16 << 10 has its top bit set
    constexpr std::uint64_t kDivisor = kWideLimb << kShift;
    constexpr auto kReciprocal = static_cast<std::uint64_t>(~Wide{0} / kDivisor);  // minus 2^64
    const Wide n = s << kShift;
    const auto high = static_cast<std::uint64_t>(n >> 64);
    const auto low = static_cast<std::uint64_t>(n);
    const Wide estimate = static_cast<Wide>(kReciprocal) * high + n;
    std::uint64_t q = static_cast<std::uint64_t>(estimate >> 64) + 1;
    std::uint64_t r = low - q * kDivisor;
    if (r > static_cast<std::uint64_t>(estimate)) {
        --q;
        r += kDivisor;
    }
    if (r >= kDivisor) [[unlikely]] {
        ++q;
        r -= kDivisor;
    }
    return {q, r >> kShift};
}

// The number of digits of v, at least one.
std::size_t DigitCount(std::uint64_t v) {
    static constexpr auto kPowers = [] {
        std::array<std::uint64_t, 20> powers{1};
        for (std::size_t i = 1; i < powers.size(); ++i) powers[i] = powers[i - 1] * 10;
        return powers;
    }();
    // log10(2) ~ 1233 / 4096 guesses from the bit length; the table settles it.
    const auto guess = static_cast<std::size_t>((64 - std::countl_zero(v | 1)) * 1233 >> 12);
    return guess + (v >= kPowers[guess] ? 1 : 0);
}

#if defined(__SSE2__)
// Digit values of an eight-digit number split as abcd and efgh (u16 lanes 0 and 1), one a
// u16 lane: each group is multiplied by 4 and copied to four lanes, which keep
// abcd / 1000, / 100, / 10 and / 1 through reciprocals (Mula's method); taking ten times
// each lane's left neighbour off leaves the digit.
__m128i EightDigitValues(__m128i groups) {
    const __m128i times4 = _mm_slli_epi64(groups, 2);
    const __m128i pairs = _mm_unpacklo_epi16(times4, times4);
    const __m128i quads = _mm_unpacklo_epi32(pairs, pairs);
    const __m128i scaled = _mm_mulhi_epu16(quads, _mm_set_epi16(-32768, 13108, 5243, 8389, -32768, 13108, 5243, 8389));
    const __m128i prefixes = _mm_mulhi_epu16(scaled, _mm_set_epi16(-32768, 8192, 2048, 128, -32768, 8192, 2048, 128));
    const __m128i tens = _mm_slli_epi64(_mm_mullo_epi16(prefixes, _mm_set1_epi16(10)), 16);
    return _mm_sub_epi16(prefixes, tens);
}

// Writes a wide limb as exactly sixteen digits, both halves at once.
void WriteSixteen(char* p, std::uint64_t v) {
    const std::uint64_t high = v / kLimb;
    const __m128i halves = _mm_unpacklo_epi64(_mm_cvtsi64_si128(static_cast<long long>(high)),
                                              _mm_cvtsi64_si128(static_cast<long long>(v - high * kLimb)));
    // x / 10^4 = x * 3518437209 >> 45 for x below 10^8.
    const __m128i high4 = _mm_srli_epi64(_mm_mul_epu32(halves, _mm_set1_epi64x(3518437209)), 45);
    const __m128i low4 = _mm_sub_epi32(halves, _mm_mul_epu32(high4, _mm_set1_epi64x(10000)));
    const __m128i first = EightDigitValues(_mm_unpacklo_epi16(high4, low4));
    const __m128i second = EightDigitValues(_mm_unpackhi_epi16(high4, low4));
    const __m128i text = _mm_add_epi8(_mm_packus_epi16(first, second), _mm_set1_epi8('0'));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(p), text);
}
#else
// Writes a wide limb as exactly sixteen digits.
void WriteSixteen(char* p, std::uint64_t v) {
    const std::uint64_t high = v / kLimb;
    WriteEight(p, static_cast<std::uint32_t>(high));
    WriteEight(p + 8, static_cast<std::uint32_t>(v - high * kLimb));
}
#endif

// Kept out of line so that the checks stay cheap.
[[noreturn, gnu::cold, gnu::noinline]] void NotADigitString(std::string_view text, const char* role) {
    constexpr std::size_t kShown = 48;
    std::string shown(text.substr(0, kShown));
    if (text.size() > kShown) shown += "...";
    throw std::invalid_argument(std::string(role) + " is not a digit string: \"" + shown + "\"");
}

[[gnu::noinline]] std::string_view WithoutLeadingZeros(std::string_view digits) {
    const std::size_t first = digits.find_first_not_of('0');
    return first == std::string_view::npos ? digits.substr(digits.size() - 1) : digits.substr(first);
}

}  // namespace

std::string_view Checked(std::string_view text, const char* role) {
    const std::size_t n = text.size();
    const char* p = text.data();
    std::uint64_t bad = 1;
    if (n >= 16) {
        // Sixteen characters a step, the last step overlapping the one before.
        Bytes16 any = NotDigits(p + n - 16);
        for (std::size_t i = 0; i + 16 <= n; i += 16) any |= NotDigits(p + i);
        std::uint64_t halves[2];
        std::memcpy(halves, &any, sizeof halves);
        bad = halves[0] | halves[1];
    } else if (n >= 8) {
        bad = BadBytes(LoadText(p)) | BadBytes(LoadText(p + n - 8));
    } else if (n > 0) {
        bad = BadBytes(ShortText(p, n));
    }
    if (bad != 0) [[unlikely]]
        NotADigitString(text, role);
    if (p[0] != '0') [[likely]]
        return text;
    return WithoutLeadingZeros(text);
}

int Compare(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    const int c = std::memcmp(a.data(), b.data(), a.size());
    return (c > 0) - (c < 0);
}

std::string Sum(Shifted a, Shifted b) {
    if (a.Length() < b.Length()) std::swap(a, b);
    InPlace room(a);
    const auto step = [](std::uint64_t u, std::uint64_t v, std::uint64_t& carry) {
        const std::uint64_t s = u + v + carry;
        std::uint64_t t;
        // +246 per byte: a digit sum of ten or more overflows into the next byte as its
        // decimal carry; the bytes that did not carry keep their high bit and give the
        // 246 back.
        carry = __builtin_add_overflow(s, 0xF6F6F6F6F6F6F6F6ull, &t) ? 1 : 0;
        return t - ((t >> 7) & kOnes) * 0xF6;
    };
    if (room.Combine(b, 0, step) != 0) {
        // Through the nines of `a` above `b`; the '0' word in front stops it.
        char* q = room.above;
        while (*q == '9') *q-- = '0';
        ++*q;
    }
    char* const first = room.start()[-1] == '0' ? room.start() : room.start() - 1;
    return amount_buffers::Text(first, static_cast<std::size_t>(room.end() - first));
}

std::string Difference(Shifted larger, Shifted smaller, bool borrowIn) {
    const auto belowZero = [] { throw std::invalid_argument("difference of digit strings below zero"); };
    if (smaller.Length() > larger.Length()) [[unlikely]]
        belowZero();
    InPlace room(larger);
    // Borrows through the zeros of `larger` from `q` up to a non-zero digit, which the
    // larger of the two has.
    const auto borrowFrom = [&room, belowZero](char* q) {
        while (q >= room.start() && *q == '0') *q-- = '9';
        if (q < room.start()) [[unlikely]]
            belowZero();
        --*q;
    };
    if (borrowIn) borrowFrom(room.end() - 1);
    const auto step = [](std::uint64_t u, std::uint64_t v, std::uint64_t& borrow) {
        std::uint64_t t;
        const bool under = __builtin_sub_overflow(u, v, &t);
        const bool underAgain = __builtin_sub_overflow(t, borrow, &t);
        borrow = (under || underAgain) ? 1 : 0;
        // A byte that went below zero borrowed from the next one and reads 246..255;
        // taking 246 off leaves the digit plus ten.
        return t - ((t >> 7) & kOnes) * 0xF6;
    };
    if (room.Combine(smaller, 0, step) != 0) borrowFrom(room.above);
    return Trimmed(room.start(), larger.Length());
}

std::string Product(std::string_view a, std::string_view b) {
    std::size_t dropped = 0;
    return LeadingProduct(a, b, std::string_view::npos, dropped);
}

namespace {

// The first `keep` digits of the number held in the wide limbs r[0..n), least significant
// first; `dropped` receives how many digits follow them.
std::string LeadingDigits(const std::uint64_t* r, std::size_t n, std::size_t keep, std::size_t& dropped) {
    std::size_t top = n - 1;
    while (top > 0 && r[top] == 0) --top;
    const std::size_t leadDigits = DigitCount(r[top]);
    const std::size_t total = leadDigits + 16 * top;
    const std::size_t shown = std::min(total, keep);
    dropped = total - shown;
    // Every limb that holds a shown digit is written as sixteen digits, the top one too,
    // whose leading zeros are then passed over.
    const std::size_t written = 1 + (shown > leadDigits ? (shown - leadDigits + 15) / 16 : 0);
    const auto write = [&](char* text) {
        if (leadDigits > 8) {
            WriteSixteen(text, r[top]);
        } else {
            WriteEight(text + 8, static_cast<std::uint32_t>(r[top]));
        }
        for (std::size_t i = 1; i < written; ++i) WriteSixteen(text + 16 * i, r[top - i]);
        return amount_buffers::Text(text + (16 - leadDigits), shown);
    };
    // The everyday products fit a few limbs: no scratch object to set up for them.
    if (written <= 4) {
        char text[16 * 4];
        return write(text);
    }
    Scratch<char, 16 * 24> text(16 * written);
    return write(text.data());
}

// Factors of at most 32 digits, the amounts of most of the game: the limb products column
// by column with no loop, and no column for the limbs a factor of 16 digits or fewer
// lacks. A column stays below 2 * 10^32 + 10^16, well inside 128 bits.
std::string SmallProduct(std::string_view a, std::string_view b, std::size_t keep, std::size_t& dropped) {
    if (a.size() < b.size()) std::swap(a, b);
    std::uint64_t x[2] = {0, 0};
    std::uint64_t y[2] = {0, 0};
    const std::size_t na = ToWideLimbs(a, x);
    const std::size_t nb = ToWideLimbs(b, y);
    std::uint64_t r[4];
    Split column = DivideByWideLimb(static_cast<Wide>(x[0]) * y[0]);
    r[0] = column.remainder;
    if (na == 1) {
        r[1] = column.quotient;
        return LeadingDigits(r, 2, keep, dropped);
    }
    if (nb == 1) {
        column = DivideByWideLimb(static_cast<Wide>(x[1]) * y[0] + column.quotient);
        r[1] = column.remainder;
        r[2] = column.quotient;
        return LeadingDigits(r, 3, keep, dropped);
    }
    column = DivideByWideLimb(static_cast<Wide>(x[1]) * y[0] + static_cast<Wide>(x[0]) * y[1] + column.quotient);
    r[1] = column.remainder;
    column = DivideByWideLimb(static_cast<Wide>(x[1]) * y[1] + column.quotient);
    r[2] = column.remainder;
    r[3] = column.quotient;
    return LeadingDigits(r, 4, keep, dropped);
}

}  // namespace

std::string LeadingProduct(std::string_view a, std::string_view b, std::size_t keep, std::size_t& dropped) {
    dropped = 0;
    if (IsZero(a) || IsZero(b)) return "0";
    if (a.size() <= 32 && b.size() <= 32) return SmallProduct(a, b, keep, dropped);
    if (a.size() < b.size()) std::swap(a, b);
    const std::size_t na = (a.size() + 15) / 16;
    const std::size_t nb = (b.size() + 15) / 16;
    const std::size_t nr = na + nb;
    Scratch<std::uint64_t, 64> limbs(2 * nr);
    std::uint64_t* const x = limbs.data();
    std::uint64_t* const y = x + na;
    std::uint64_t* const r = y + nb;
    ToWideLimbs(a, x);
    ToWideLimbs(b, y);
    std::fill(r, r + nr, 0);
    // Column by column against at most kBlock limbs of the shorter factor at a time, so
    // that a column sum with what the column already holds and the carry stays below
    // 2^113 and its quotient by 10^16 fits a word.
    constexpr std::size_t kBlock = 64;
    for (std::size_t j0 = 0; j0 < nb; j0 += kBlock) {
        const std::size_t m = std::min(kBlock, nb - j0);
        const std::uint64_t* const yb = y + j0;
        std::uint64_t* const out = r + j0;
        std::uint64_t carry = 0;
        for (std::size_t k = 0; k + 1 < na + m; ++k) {
            Wide s = static_cast<Wide>(out[k]) + carry;
            const std::size_t last = std::min(k, na - 1);
            for (std::size_t i = k < m ? 0 : k - m + 1; i <= last; ++i) s += static_cast<Wide>(x[i]) * yb[k - i];
            const Split column = DivideByWideLimb(s);
            out[k] = column.remainder;
            carry = column.quotient;
        }
        // Below 10^16: the product of the limbs so far has no more limbs than they.
        out[na + m - 1] = carry;
    }
    return LeadingDigits(r, nr, keep, dropped);
}

std::string Quotient(std::string_view number, std::uint64_t divisor, std::uint64_t* remainder) {
    const std::size_t n = number.size();
    Scratch<char, 128> text(n + 8);
    char* out = text.data();
    const std::size_t head = n % 8 == 0 ? 8 : n % 8;
    std::uint64_t r = 0;
    std::size_t pos = 0;
    // Long division a limb at a time: the remainder stays below the divisor, so each
    // quotient limb is below 10^8.
    for (std::size_t len = head; pos < n; pos += len, len = 8) {
        const std::uint64_t chunk = len == 8 ? ParseEight(number.data() + pos) : ParseShort(number.data() + pos, len);
        std::uint64_t q;
        if (divisor <= 0xFFFFFFFFull) {
            const std::uint64_t v = r * kLimb + chunk;
            q = v / divisor;
            r = v % divisor;
        } else {
            __extension__ using Wide = unsigned __int128;
            const Wide v = static_cast<Wide>(r) * kLimb + chunk;
            q = static_cast<std::uint64_t>(v / divisor);
            r = static_cast<std::uint64_t>(v % divisor);
        }
        if (len == 8) {
            WriteEight(out + pos, static_cast<std::uint32_t>(q));
        } else {
            // The first chunk's quotient has at most `len` digits.
            char digits[20];
            const std::size_t w = static_cast<std::size_t>(WriteShort(digits, q) - digits);
            std::memset(out, '0', len - w);
            std::memcpy(out + len - w, digits, w);
        }
    }
    if (remainder != nullptr) *remainder = r;
    return Trimmed(out, n);
}

std::uint64_t ToInteger(std::string_view digits, std::uint64_t limit, const char* role) {
    std::uint64_t v = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), v);
    if (error != std::errc{} || end != digits.data() + digits.size() || v > limit) {
        throw std::out_of_range(std::string(role) + " " + std::string(digits.substr(0, 48)) +
                                " is out of range (at most " + std::to_string(limit) + ")");
    }
    return v;
}

}  // namespace decimal
