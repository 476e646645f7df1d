#pragma once
// Which font files draw the labels. The game ships DejaVu Sans in its packaged data;
// DRAGONSHAFT_FONT overrides it, and fontconfig stands in when the packaged copy is gone
// and for characters the font lacks (other scripts).
#include <filesystem>
#include <optional>
#include <string>

namespace frontend {

struct FontChoice {
    std::filesystem::path file;  // empty when there is no font at all
    std::string problem;         // why, then: what was tried and what to do
};

// DRAGONSHAFT_FONT when set (a named file that is missing is a problem, not a fallback),
// else packagedDir/fonts/DejaVuSans.ttf, else fontconfig's sans-serif.
FontChoice ChooseFont(const std::filesystem::path& packagedDir);

// fontconfig's sans-serif font file; nullopt when it knows none.
std::optional<std::filesystem::path> SystemSansFont();

// A font file fontconfig knows that has this character; nullopt when none has it.
std::optional<std::filesystem::path> SystemFontWith(char32_t character);

}  // namespace frontend
