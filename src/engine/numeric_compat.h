#pragma once
// std::from_chars and std::to_chars for floating point and std::bit_cast, which the libc++
// of the browser build (13) lacks; that build includes this in every file (cmake/Web.cmake).
// Everywhere else this is the standard library's own.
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

// The shortest text in the format that reads back as the same number.
template <class F>
inline to_chars_result dragonshaft_shortest_chars(char* first, char* last, F value, chars_format format) {
    char buffer[512];
    int length = 0;
    if (!std::isfinite(value)) {
        length = std::snprintf(buffer, sizeof buffer, "%s", std::isnan(value) ? "nan" : value < 0 ? "-inf" : "inf");
    } else {
        const char* conversion = format == chars_format::fixed        ? "%.*f"
                                 : format == chars_format::scientific ? "%.*e"
                                                                      : "%.*g";
        const int most = format == chars_format::fixed ? 120 : 17;
        for (int digits = format == chars_format::general ? 1 : 0; digits <= most; ++digits) {
            length = std::snprintf(buffer, sizeof buffer, conversion, digits, static_cast<double>(value));
            const F back = static_cast<F>(std::strtod(buffer, nullptr));
            if (back == value) break;
        }
    }
    if (length < 0 || length > last - first) return {last, errc::value_too_large};
    for (int i = 0; i < length; ++i) first[i] = buffer[i];
    return {first + length, errc{}};
}

inline to_chars_result to_chars(char* first, char* last, float value, chars_format format = chars_format::general) {
    return dragonshaft_shortest_chars(first, last, value, format);
}

inline to_chars_result to_chars(char* first, char* last, double value, chars_format format = chars_format::general) {
    return dragonshaft_shortest_chars(first, last, value, format);
}

}  // namespace std
#endif
