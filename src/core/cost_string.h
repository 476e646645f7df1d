#pragma once
// Prices and rewards in the integer resources: entries "resid,amount" joined by ";".
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct CostEntry {
    std::int32_t resid = 0;
    std::int32_t amount = 0;
    friend bool operator==(const CostEntry&, const CostEntry&) = default;
};

class CostString {
  public:
    // The entries in text order. An entry that does not split into exactly two fields is
    // left out; a field that is not a whole int32 throws std::invalid_argument.
    static std::vector<CostEntry> Parse(std::string_view text);
    static std::string Join(const std::vector<CostEntry>& entries);

    // A whole int32 in decimal, with an optional sign and surrounding blanks.
    static std::int32_t ParseInt32(std::string_view field);

    static std::vector<std::string_view> Split(std::string_view text, char separator);
};
