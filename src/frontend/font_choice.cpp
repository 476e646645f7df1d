#include "frontend/font_choice.h"

#include <fontconfig/fontconfig.h>

#include <cstdlib>
#include <memory>

namespace frontend {

namespace {

using ConfigPtr = std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)>;
using PatternPtr = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;

// A configuration of its own each time: FONTCONFIG_FILE is read afresh and nothing is
// left behind in fontconfig's global state.
std::optional<std::filesystem::path> Match(FcPattern* wanted, FcCharSet* needed) {
    const ConfigPtr config(FcInitLoadConfigAndFonts(), FcConfigDestroy);
    if (!config) return std::nullopt;
    FcConfigSubstitute(config.get(), wanted, FcMatchPattern);
    FcDefaultSubstitute(wanted);
    FcResult result = FcResultNoMatch;
    const PatternPtr found(FcFontMatch(config.get(), wanted, &result), FcPatternDestroy);
    if (!found) return std::nullopt;
    FcCharSet* has = nullptr;
    if (needed &&
        (FcPatternGetCharSet(found.get(), FC_CHARSET, 0, &has) != FcResultMatch || !FcCharSetIsSubset(needed, has)))
        return std::nullopt;
    FcChar8* file = nullptr;
    if (FcPatternGetString(found.get(), FC_FILE, 0, &file) != FcResultMatch) return std::nullopt;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(reinterpret_cast<const char*>(file), ec)) return std::nullopt;
    return std::filesystem::path(reinterpret_cast<const char*>(file));
}

std::optional<std::filesystem::path> SystemSans() {
    const PatternPtr wanted(FcNameParse(reinterpret_cast<const FcChar8*>("sans-serif")), FcPatternDestroy);
    FcPatternAddBool(wanted.get(), FC_SCALABLE, FcTrue);
    return Match(wanted.get(), nullptr);
}

}  // namespace

FontChoice ChooseFont(const std::filesystem::path& packagedDir) {
    std::error_code ec;
    if (const char* chosen = std::getenv("DRAGONSHAFT_FONT"); chosen && *chosen) {
        if (std::filesystem::is_regular_file(chosen, ec)) return {chosen, {}};
        return {{}, std::string("DRAGONSHAFT_FONT names ") + chosen + ", which is not a file"};
    }
    const auto bundled = packagedDir / "fonts" / "DejaVuSans.ttf";
    if (!packagedDir.empty() && std::filesystem::is_regular_file(bundled, ec)) return {bundled, {}};
    if (auto system = SystemSans()) return {*system, {}};
    return {{},
            "no font to draw the labels with: " + bundled.string() +
                " is missing and fontconfig knows no sans-serif font (reinstall the game, install fonts-dejavu-core, "
                "or set DRAGONSHAFT_FONT to a TrueType file)"};
}

std::optional<std::filesystem::path> SystemFontWith(char32_t character) {
    const PatternPtr wanted(FcPatternCreate(), FcPatternDestroy);
    const std::unique_ptr<FcCharSet, decltype(&FcCharSetDestroy)> needed(FcCharSetCreate(), FcCharSetDestroy);
    FcCharSetAddChar(needed.get(), character);
    FcPatternAddCharSet(wanted.get(), FC_CHARSET, needed.get());
    FcPatternAddBool(wanted.get(), FC_SCALABLE, FcTrue);
    return Match(wanted.get(), needed.get());
}

}  // namespace frontend
