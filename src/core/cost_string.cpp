/*
 * Turns cost text into entries and back. Parse cuts the text at ';' and each piece at ',', then
 * converts both fields; Join writes the same layout, so its output parses back to equal entries.
 */
#include "core/cost_string.h"

#include <charconv>
#include <stdexcept>

// The pieces are views into `text`, which must outlive them. Empty pieces are kept: "5,;" cut at
// ';' gives "5," and "".
std::vector<std::string_view> CostString::Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        pieces.push_back(text.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos) return pieces;
        start = end + 1;
    }
}

std::int32_t CostString::ParseInt32(std::string_view field) {
    std::string_view digits = field;
    while (!digits.empty() && (digits.front() == ' ' || digits.front() == '\t')) digits.remove_prefix(1);
    while (!digits.empty() && (digits.back() == ' ' || digits.back() == '\t')) digits.remove_suffix(1);
    // std::from_chars accepts a minus sign but no plus.
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    std::int32_t value = 0;
    const char* end = digits.data() + digits.size();
    const auto result = std::from_chars(digits.data(), end, value);
    // Overflow sets `ec`, while "12x" stops early and leaves `ptr` short of `end`.
    if (digits.empty() || result.ec != std::errc() || result.ptr != end) {
        throw std::invalid_argument("not a whole number in a cost string: \"" + std::string(field) + "\"");
    }
    return value;
}

std::vector<CostEntry> CostString::Parse(std::string_view text) {
    std::vector<CostEntry> entries;
    for (std::string_view entry : Split(text, ';')) {
        const std::vector<std::string_view> fields = Split(entry, ',');
        // Empty text and a trailing ';' yield a single empty field, so they add no entry.
        if (fields.size() != 2) continue;
        entries.push_back({ParseInt32(fields[0]), ParseInt32(fields[1])});
    }
    return entries;
}

std::string CostString::Join(const std::vector<CostEntry>& entries) {
    std::string text;
    for (const CostEntry& e : entries) {
        if (!text.empty()) text += ';';
        text += std::to_string(e.resid) + ',' + std::to_string(e.amount);
    }
    return text;
}
