#include "core/custom_math_digits.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <vector>

namespace decimal {
namespace {

static_assert(std::endian::native == std::endian::little || std::endian::native == std::endian::big);

constexpr std::uint64_t kZeros = 0x3030303030303030ull;  // eight '0' characters
constexpr std::uint64_t kOnes = 0x0101010101010101ull;
constexpr std::uint64_t kLimb = 100000000;  // 10^8, one limb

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
// Eight characters as a word whose last character (the least significant digit) is the
// lowest byte, so that byte carries run toward the more significant digits.
std::uint64_t LoadNumber(const char* p) { return __builtin_bswap64(LoadText(p)); }
void StoreNumber(char* p, std::uint64_t v) { StoreText(p, __builtin_bswap64(v)); }

// Non-zero when any of the eight characters is not a digit.
std::uint64_t BadBytes(std::uint64_t text) {
    return ((text + 0x4646464646464646ull) | (text - kZeros)) & 0x8080808080808080ull;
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

// Chunk k of a number without implied zeros whose chunk k is all its own digits.
std::uint64_t WholeChunkAt(Shifted x, std::size_t k) {
    return LoadNumber(x.digits.data() + x.digits.size() - 8 * (k + 1)) - kZeros;
}
// How many chunks from the right both numbers fill with their own digits; the common
// case of two amounts without exponent runs through these without any tests.
std::size_t WholeChunks(Shifted a, Shifted b) {
    return a.zeros == 0 && b.zeros == 0 ? std::min(a.digits.size(), b.digits.size()) / 8 : 0;
}

constexpr std::size_t RoundUp8(std::size_t n) { return (n + 7) & ~std::size_t{7}; }

// Digit values (0 to 9 a byte) of the `k`-th group of eight digits of `x` counted from
// the right, the least significant digit in the lowest byte; digits left of the number
// read as zero. Only the characters of `x` itself are read.
[[gnu::always_inline]] inline std::uint64_t ChunkAt(Shifted x, std::size_t k) {
    // Places counted from the right: the chunk covers [end, end + 8), the value's own
    // digits [x.zeros, x.Length()).
    const std::size_t end = 8 * k;
    const std::size_t lo = std::max(end, x.zeros);
    const std::size_t hi = std::min(end + 8, x.Length());
    if (lo >= hi) return 0;
    const char* p = x.digits.data();
    const std::size_t n = x.digits.size();
    const std::size_t count = hi - lo;
    const std::size_t last = n - (lo - x.zeros);  // one past the character at place lo
    std::uint64_t w;
    if (last >= 8) {
        w = LoadNumber(p + last - 8) - kZeros;
    } else if (n >= 8) {
        w = (LoadNumber(p) - kZeros) >> (8 * (8 - last));
    } else {
        w = 0;
        for (std::size_t i = last - count; i < last; ++i) w = (w << 8) | static_cast<std::uint64_t>(p[i] - '0');
    }
    if (count < 8) w &= ~0ull >> (8 * (8 - count));
    return w << (8 * (lo - end));
}

// step(k, chunk k of a, chunk k of b) for the chunks of `width` places, from the right.
template <class Step>
[[gnu::always_inline]] inline void ForEachChunkPair(Shifted a, Shifted b, std::size_t width, Step& step) {
    const std::size_t whole = WholeChunks(a, b);
    for (std::size_t k = 0; k * 8 < width; ++k) {
        if (k < whole) {
            step(k, WholeChunkAt(a, k), WholeChunkAt(b, k));
        } else {
            step(k, ChunkAt(a, k), ChunkAt(b, k));
        }
    }
}

std::string Trimmed(const char* p, std::size_t n) {
    std::size_t i = 0;
    while (i + 1 < n && p[i] == '0') ++i;
    return std::string(p + i, n - i);
}

// Limbs of a digit string, least significant first; returns their count.
std::size_t ToLimbs(std::string_view digits, std::uint32_t* limbs) {
    std::size_t count = 0;
    std::size_t end = digits.size();
    for (; end >= 8; end -= 8) limbs[count++] = ParseEight(digits.data() + end - 8);
    if (end == 0) return count;
    if (digits.size() >= 8) {
        // The first `end` characters, moved to the end of a word of '0' characters.
        const std::uint64_t head = LoadText(digits.data()) << (8 * (8 - end));
        limbs[count++] = ParseEightWord(head | (kZeros >> (8 * end)));
    } else {
        limbs[count++] = ParseShort(digits.data(), end);
    }
    return count;
}

}  // namespace

std::string_view Checked(std::string_view text, const char* role) {
    const std::size_t n = text.size();
    const char* p = text.data();
    std::uint64_t bad = 1;
    if (n >= 8) {
        bad = BadBytes(LoadText(p + n - 8));
        for (std::size_t i = 0; i + 8 <= n; i += 8) bad |= BadBytes(LoadText(p + i));
    } else if (n > 0) {
        std::uint64_t w = kZeros;
        std::memcpy(&w, p, n);
        bad = BadBytes(w);
    }
    if (bad != 0) {
        constexpr std::size_t kShown = 48;
        std::string shown(text.substr(0, kShown));
        if (n > kShown) shown += "...";
        throw std::invalid_argument(std::string(role) + " is not a digit string: \"" + shown + "\"");
    }
    if (p[0] != '0') return text;
    const std::size_t first = text.find_first_not_of('0');
    return first == std::string_view::npos ? text.substr(n - 1) : text.substr(first);
}

int Compare(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    const int c = std::memcmp(a.data(), b.data(), a.size());
    return (c > 0) - (c < 0);
}

std::string Sum(Shifted a, Shifted b) {
    const std::size_t n = std::max(a.Length(), b.Length());
    const std::size_t width = RoundUp8(n);
    // One spare word in front takes a final carry.
    Scratch<char, 136> buffer(width + 8);
    char* out = buffer.data() + 8;
    std::uint64_t carry = 0;
    const auto step = [&carry, out, width](std::size_t k, std::uint64_t x, std::uint64_t y) {
        const std::uint64_t s = x + y + carry;
        std::uint64_t t;
        // +246 per byte: a digit sum of ten or more overflows into the next byte as its
        // decimal carry; the bytes that did not carry keep their high bit and give the
        // 246 back.
        carry = __builtin_add_overflow(s, 0xF6F6F6F6F6F6F6F6ull, &t) ? 1 : 0;
        t -= ((t >> 7) & kOnes) * 0xF6;
        StoreNumber(out + width - 8 * (k + 1), t + kZeros);
    };
    ForEachChunkPair(a, b, width, step);
    // The top digit is at most one place left of the longer operand's, possibly in the
    // spare word.
    char* first = out + (width - n);
    if (carry != 0) {
        *--first = '1';
    } else if (first > out && first[-1] != '0') {
        --first;
    }
    return std::string(first, out + width);
}

std::string Difference(Shifted larger, Shifted smaller, bool borrowIn) {
    const std::size_t width = RoundUp8(larger.Length());
    Scratch<char, 136> buffer(width);
    char* out = buffer.data();
    std::uint64_t borrow = borrowIn ? 1 : 0;
    const auto step = [&borrow, out, width](std::size_t k, std::uint64_t x, std::uint64_t y) {
        std::uint64_t t;
        const bool under = __builtin_sub_overflow(x, y, &t);
        const bool underAgain = __builtin_sub_overflow(t, borrow, &t);
        // A byte that went below zero borrowed from the next one and reads 246..255;
        // taking 246 off leaves the digit plus ten.
        t -= ((t >> 7) & kOnes) * 0xF6;
        StoreNumber(out + width - 8 * (k + 1), t + kZeros);
        borrow = (under || underAgain) ? 1 : 0;
    };
    ForEachChunkPair(larger, smaller, width, step);
    return Trimmed(out, width);
}

std::string Product(std::string_view a, std::string_view b) {
    if (a == "0" || b == "0") return "0";
    const std::size_t maxA = (a.size() + 7) / 8;
    const std::size_t maxB = (b.size() + 7) / 8;
    Scratch<std::uint32_t, 64> limbs(maxA + maxB);
    std::uint32_t* x = limbs.data();
    std::uint32_t* y = x + maxA;
    const std::size_t na = ToLimbs(a, x);
    const std::size_t nb = ToLimbs(b, y);
    const std::size_t nr = na + nb;
    Scratch<std::uint64_t, 64> columns(nr);
    std::uint64_t* acc = columns.data();
    std::fill(acc, acc + nr, 0);
    const auto settle = [acc, nr] {
        std::uint64_t carry = 0;
        for (std::size_t k = 0; k < nr; ++k) {
            const std::uint64_t v = acc[k] + carry;
            acc[k] = v % kLimb;
            carry = v / kLimb;
        }
    };
    // Row by row with fixed-length inner loops, which the compiler turns into wide
    // multiplies. Each column collects products below 10^16; settling every 1024 rows
    // keeps a column far below 2^64 for operands of any length.
    for (std::size_t i = 0; i < na; ++i) {
        const std::uint64_t xi = x[i];
        std::uint64_t* row = acc + i;
        for (std::size_t j = 0; j < nb; ++j) row[j] += xi * y[j];
        if ((i & 1023) == 1023) settle();
    }
    settle();
    std::size_t top = nr - 1;
    while (acc[top] == 0) --top;
    Scratch<char, 8 * 32> text(8 * (top + 1) + 8);
    char* p = WriteShort(text.data(), acc[top]);
    for (std::size_t k = top; k-- > 0; p += 8) WriteEight(p, static_cast<std::uint32_t>(acc[k]));
    return std::string(text.data(), p);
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
