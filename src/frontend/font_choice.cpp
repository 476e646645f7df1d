/*
 * Tries each font source in turn and returns either a file or a problem, never both.
 */
#include "frontend/font_choice.h"

#include <cstdlib>

namespace frontend {

FontChoice ChooseFont(const std::filesystem::path& packagedDir) {
    // Passed so that a failed lookup counts as no file instead of throwing.
    std::error_code ec;
    if (const char* chosen = std::getenv("DRAGONSHAFT_FONT"); chosen && *chosen) {
        if (std::filesystem::is_regular_file(chosen, ec)) return {chosen, {}};
        return {{}, std::string("DRAGONSHAFT_FONT names ") + chosen + ", which is not a file"};
    }
    const auto bundled = packagedDir / "fonts" / "DejaVuSans.ttf";
    // An empty directory would make the path relative to the working directory, so it is skipped.
    if (!packagedDir.empty() && std::filesystem::is_regular_file(bundled, ec)) return {bundled, {}};
    if (auto system = SystemSansFont()) return {*system, {}};
    return {{},
            "no font to draw the labels with: " + bundled.string() +
                " is missing and fontconfig knows no sans-serif font (reinstall the game, install fonts-dejavu-core, "
                "or set DRAGONSHAFT_FONT to a TrueType file)"};
}

}  // namespace frontend
