// The fonts the desktop has, through fontconfig; a browser page has none
// (web_system_fonts.cpp).
#include <fontconfig/fontconfig.h>

#include <memory>

#include "frontend/font_choice.h"

namespace frontend {

namespace {

using ConfigPtr = std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)>;
using PatternPtr = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;

// A configuration of its own each time: FONTCONFIG_FILE is read afresh and nothing is
// left behind in fontconfig's global state.
std::optional<std::filesystem::path> Match(FcPattern* wanted, FcCharSet* needed) {
    // The smart pointers free the configuration and the match on each return below, early ones
    // included.
    const ConfigPtr config(FcInitLoadConfigAndFonts(), FcConfigDestroy);
    if (!config) return std::nullopt;
    // Both substitutions edit `wanted` in place and have to run before FcFontMatch, which expects
    // a pattern already completed by the configured rules and the defaults.
    FcConfigSubstitute(config.get(), wanted, FcMatchPattern);
    FcDefaultSubstitute(wanted);
    FcResult result = FcResultNoMatch;
    const PatternPtr found(FcFontMatch(config.get(), wanted, &result), FcPatternDestroy);
    if (!found) return std::nullopt;
    FcCharSet* has = nullptr;
    // FcFontMatch gives the nearest font, not one sure to meet the request, so coverage is tested
    // here; without this a font lacking the character could be returned. `has` and `file` point
    // into `found` and are not freed separately.
    if (needed &&
        (FcPatternGetCharSet(found.get(), FC_CHARSET, 0, &has) != FcResultMatch || !FcCharSetIsSubset(needed, has)))
        return std::nullopt;
    FcChar8* file = nullptr;
    if (FcPatternGetString(found.get(), FC_FILE, 0, &file) != FcResultMatch) return std::nullopt;
    std::error_code ec;
    // With `ec` a path that cannot be examined counts as no file instead of throwing.
    if (!std::filesystem::is_regular_file(reinterpret_cast<const char*>(file), ec)) return std::nullopt;
    return std::filesystem::path(reinterpret_cast<const char*>(file));
}

}  // namespace

std::optional<std::filesystem::path> SystemSansFont() {
    const PatternPtr wanted(FcNameParse(reinterpret_cast<const FcChar8*>("sans-serif")), FcPatternDestroy);
    FcPatternAddBool(wanted.get(), FC_SCALABLE, FcTrue);
    return Match(wanted.get(), nullptr);
}

// The one-character set serves twice: in the pattern it steers the match, and in Match it rejects
// a nearest font without that character.
std::optional<std::filesystem::path> SystemFontWith(char32_t character) {
    const PatternPtr wanted(FcPatternCreate(), FcPatternDestroy);
    const std::unique_ptr<FcCharSet, decltype(&FcCharSetDestroy)> needed(FcCharSetCreate(), FcCharSetDestroy);
    FcCharSetAddChar(needed.get(), character);
    FcPatternAddCharSet(wanted.get(), FC_CHARSET, needed.get());
    FcPatternAddBool(wanted.get(), FC_SCALABLE, FcTrue);
    return Match(wanted.get(), needed.get());
}

}  // namespace frontend
