/*
 * Small text helpers that validate, cut up and print column values for the fault messages.
 */
#include "store/validation/field_text.h"

#include <sstream>

namespace field_text {

std::string Show(const std::optional<std::string>& value) { return value ? "'" + *value + "'" : "NULL"; }

bool IsInteger(const std::string& text) {
    // A lone "-" isn't skipped as a sign, so it fails the digit test below.
    std::size_t i = text.size() > 1 && text[0] == '-' ? 1 : 0;
    if (i == text.size()) return false;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
    }
    return text.size() <= 11;
}

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::string part;
    // Empty text yields no pieces, and a trailing separator adds none: "4;;5;" gives "4", "" and
    // "5".
    std::istringstream in(text);
    while (std::getline(in, part, separator)) parts.push_back(part);
    return parts;
}

}  // namespace field_text
