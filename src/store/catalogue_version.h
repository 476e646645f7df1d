#pragma once
// The version number of the catalogue file last copied from the package ("DBversion").
#include <string_view>

class CatalogueVersion {
  public:
    // The version text as a decimal number, "." as separator whatever the locale, so 1.10
    // is 1.1. Throws std::invalid_argument naming the text when it is no decimal number.
    static float Parse(std::string_view versionText);

    // True, and the stored number advanced, when `versionText` is greater than the number
    // under "DBversion" (0 when absent): the first start and the first start of every newer
    // version ask for a fresh catalogue file.
    static bool CanReplaceDBFile(std::string_view versionText);
};
