// A browser page sees no fonts of the machine: the labels draw with the packaged font
// only, and a character it lacks shows as that font's missing-glyph box.
#include "frontend/font_choice.h"

namespace frontend {

std::optional<std::filesystem::path> SystemSansFont() { return std::nullopt; }

std::optional<std::filesystem::path> SystemFontWith(char32_t) { return std::nullopt; }

}  // namespace frontend
