#pragma once
// std::from_chars and std::to_chars for floating point and std::bit_cast, which the libc++
// of the browser build (13) lacks. Everywhere else this is the standard library's own.
#include <bit>
#include <charconv>

#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 14000
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace std {

template <class To, class From>
constexpr To bit_cast(const From& from) noexcept {
    return __builtin_bit_cast(To, from);
}

// The C library's reading, held to what from_chars accepts: no leading space or "+", no
// hexadecimal, and no exponent in fixed format. That library's locale is always "C" here.
inline from_chars_result from_chars(const char* first, const char* last, double& value,
                                    chars_format format = chars_format::general) {
    const std::string text(first, last);
    const bool refused = text.empty() || text[0] == '+' || text.find_first_of(" \t\n\r\f\vxX") != std::string::npos ||
                         (format == chars_format::fixed && text.find_first_of("eE") != std::string::npos);
    char* end = nullptr;
    errno = 0;
    const double read = refused ? 0 : std::strtod(text.c_str(), &end);
    if (refused || end == text.c_str()) return {first, errc::invalid_argument};
    if (errno == ERANGE) return {first + (end - text.c_str()), errc::result_out_of_range};
    value = read;
    return {first + (end - text.c_str()), errc{}};
}

inline from_chars_result from_chars(const char* first, const char* last, float& value,
                                    chars_format format = chars_format::general) {
    double wide = 0;
    from_chars_result result = from_chars(first, last, wide, format);
    if (result.ec == errc{} && std::isfinite(wide) && std::fabs(wide) > 3.4028235e38)
        result.ec = errc::result_out_of_range;
    if (result.ec == errc{}) value = static_cast<float>(wide);
    return result;
}

// The shortest text that reads back as the same float.
inline to_chars_result to_chars(char* first, char* last, float value) {
    char buffer[32];
    int length = 0;
    for (int digits = 1; digits <= 9; ++digits) {
        length = std::snprintf(buffer, sizeof buffer, "%.*g", digits, static_cast<double>(value));
        if (std::strtof(buffer, nullptr) == value) break;
    }
    if (length > last - first) return {last, errc::value_too_large};
    for (int i = 0; i < length; ++i) first[i] = buffer[i];
    return {first + length, errc{}};
}

}  // namespace std
#endif
