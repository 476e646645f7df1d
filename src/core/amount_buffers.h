#pragma once
// Heap buffers of amount digit strings, kept for the next amount. Amounts are made and
// dropped at every step of play; a value longer than std::string keeps in place (15
// characters) would otherwise cost an allocation and a free each time. Each thread keeps
// its own few buffers.
#include <cstddef>
#include <string>

namespace amount_buffers {

// What std::string holds without a heap buffer.
inline constexpr std::size_t kInPlace = 15;

// The text p[0, n), in a kept buffer when it needs one and one is there.
std::string Text(const char* p, std::size_t n);

void KeepLong(std::string& s) noexcept;
// Keeps the string's heap buffer, if it has one and fewer than enough are kept, for the
// next Text; the string may be left empty.
inline void Keep(std::string& s) noexcept {
    if (s.capacity() > kInPlace) KeepLong(s);
}

}  // namespace amount_buffers
