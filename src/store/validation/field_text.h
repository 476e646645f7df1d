#pragma once
// How the checks read and show the text of a column.
#include <optional>
#include <string>
#include <vector>

namespace field_text {

// 'value' in quotes, or NULL.
std::string Show(const std::optional<std::string>& value);
// A whole number that fits the game's 32-bit columns, with an optional minus sign.
bool IsInteger(const std::string& text);
// Every piece between separators, empty ones included.
std::vector<std::string> Split(const std::string& text, char separator);

}  // namespace field_text
