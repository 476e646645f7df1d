/*
 * Turns version text into a float and compares it with the stored number to decide on a fresh
 * catalogue copy. With 1.9 stored, "1.10" reads as 1.1 and asks for none.
 */
#include "store/catalogue_version.h"

#include <charconv>
#include <cmath>
#include <stdexcept>
#include <string>

#include "core/constants.h"
#include "engine/prefs.h"

float CatalogueVersion::Parse(std::string_view versionText) {
    float number = 0;
    const char* first = versionText.data();
    const char* last = first + versionText.size();
    const auto [end, error] = std::from_chars(first, last, number, std::chars_format::fixed);
    // "1.2.3" stops parsing after 1.2, which end != last catches; "inf" and "nan" do parse, hence
    // isfinite.
    if (versionText.empty() || error != std::errc() || end != last || !std::isfinite(number))
        throw std::invalid_argument("the version text \"" + std::string(versionText) + "\" is no decimal number");
    return number;
}

bool CatalogueVersion::CanReplaceDBFile(std::string_view versionText) {
    const float version = Parse(versionText);
    if (version <= engine::Prefs::GetFloat(Constants::dbVersionString, 0)) return false;
    engine::Prefs::SetFloat(Constants::dbVersionString, version);
    return true;
}
