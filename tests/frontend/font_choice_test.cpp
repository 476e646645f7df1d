/*
 * Checks which font file the labels are drawn with, and which font steps in for characters that
 * file lacks. The order of choice is steered from outside, through two environment variables and
 * the folder passed as packaged data, so each case sets those up, asks ChooseFont and looks at the
 * file or the problem it returns. The second test measures text with SDL_ttf directly and expects
 * the text cache to report the same widths. Environment variables belong to the whole process, so
 * each change is undone when its scope ends.
 */
#include "frontend/font_choice.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "frontend/text_cache.h"

namespace {

namespace fs = std::filesystem;

// Sets (or with nullopt, unsets) an environment variable while it lives.
class ScopedEnv {
  public:
    ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
        // The old value is copied into a string before setenv runs, because the pointer from
        // getenv may not survive the change. The name is kept as a bare pointer, so pass a
        // literal.
        if (const char* old = std::getenv(name)) old_ = old;
        value ? ::setenv(name, value->c_str(), 1) : ::unsetenv(name);
    }
    ~ScopedEnv() { old_ ? ::setenv(name_, old_->c_str(), 1) : ::unsetenv(name_); }

  private:
    const char* name_;
    std::optional<std::string> old_;
};

// Empties the folder if it exists, so a second call with the same name deletes what the first
// one's user put there.
fs::path Folder(const std::string& name) {
    const fs::path dir = fs::path(DS_BINARY_DIR) / "tmp" / "font_choice" / name;
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

// A fontconfig configuration that knows no font at all.
fs::path NoFontsConfig() {
    const fs::path file = Folder("fontconfig") / "fonts.conf";
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before its path is returned.
    std::ofstream(file) << "<?xml version=\"1.0\"?>\n<fontconfig></fontconfig>\n";
    return file;
}

TEST(FontChoice, TheOverrideThenThePackagedFontThenFontconfigThenAClearProblem) {
    const fs::path bundled = fs::path(DS_PACKAGED_DIR) / "fonts" / "DejaVuSans.ttf";
    ASSERT_TRUE(fs::is_regular_file(bundled)) << "the build copies the font into the packaged data";
    const fs::path empty = Folder("no_fonts");
    struct Case {
        const char* what;
        std::optional<std::string> override;
        fs::path packaged;
        bool fontconfigKnowsFonts;
        fs::path expected;        // empty: any existing file other than the bundled one
        const char* problemPart;  // expected in the problem when no file is chosen
    };
    // A missing override is an error even though the packaged folder holds a font: it does not
    // fall through to the next choice.
    const Case cases[] = {
        {"the packaged font", std::nullopt, DS_PACKAGED_DIR, true, bundled, nullptr},
        {"the override first", bundled.string(), empty, false, bundled, nullptr},
        {"a missing override is a problem",
         (empty / "gone.ttf").string(),
         DS_PACKAGED_DIR,
         true,
         {},
         "DRAGONSHAFT_FONT names"},
        {"fontconfig when the packaged font is gone", std::nullopt, empty, true, {}, nullptr},
        {"nothing at all", std::nullopt, empty, false, {}, "no font to draw the labels with"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ScopedEnv override("DRAGONSHAFT_FONT", c.override);
        // With no value, FONTCONFIG_FILE is unset and fontconfig uses the system's configuration.
        // Otherwise it is pointed at the empty one.
        const std::optional<std::string> config =
            c.fontconfigKnowsFonts ? std::nullopt : std::optional(NoFontsConfig().string());
        // Both guards must stay alive through the ChooseFont call. They are undone at the end of
        // each pass, so no case sees the one before.
        const ScopedEnv fontconfig("FONTCONFIG_FILE", config);
        const frontend::FontChoice chosen = frontend::ChooseFont(c.packaged);
        if (c.problemPart) {
            EXPECT_TRUE(chosen.file.empty()) << chosen.file;
            EXPECT_NE(chosen.problem.find(c.problemPart), std::string::npos) << chosen.problem;
        } else if (!c.expected.empty()) {
            EXPECT_EQ(chosen.file, c.expected);
        } else {
            EXPECT_TRUE(fs::is_regular_file(chosen.file)) << chosen.file << " " << chosen.problem;
            // A folder other than the packaged one shows that the file was found through
            // fontconfig.
            EXPECT_NE(chosen.file.parent_path(), bundled.parent_path());
        }
    }
}

// Thai is not in DejaVu Sans: a label in it takes a font fontconfig finds for it
// (scripts/install-deps.sh installs one) instead of a row of missing-glyph boxes.
TEST(FontChoice, CharactersTheFontLacksComeFromAFontThatHasThem) {
    // Three characters of three UTF-8 bytes each. The first, E0 B8 81, is U+0E01, the one looked
    // up below.
    const std::string thai = "\xE0\xB8\x81\xE0\xB8\xB2\xE0\xB8\xA3";  // "การ"
    const auto other = frontend::SystemFontWith(0x0E01);
    ASSERT_TRUE(other) << "no font with Thai: run scripts/install-deps.sh";
    EXPECT_FALSE(frontend::SystemFontWith(0x10FFFD)) << "a private-use character no font has";

    ASSERT_EQ(TTF_Init(), 0);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    const fs::path dejavu = fs::path(DS_PACKAGED_DIR) / "fonts" / "DejaVuSans.ttf";
    int withOther = 0, withDejaVu = 0, h = 0;
    {
        // The cache lives in an inner block so that it is gone before the renderer is destroyed
        // and TTF_Quit runs, as its textures and fonts depend on them.
        frontend::TextCache text(renderer, dejavu);
        TTF_Font* fallback = TTF_OpenFont(other->c_str(), 40);
        TTF_Font* own = TTF_OpenFont(dejavu.c_str(), 40);
        ASSERT_TRUE(fallback && own);
        TTF_SizeUTF8(fallback, thai.c_str(), &withOther, &h);
        TTF_SizeUTF8(own, thai.c_str(), &withDejaVu, &h);
        // If both fonts gave the same width, the checks below would pass whichever font the cache
        // used.
        ASSERT_NE(withOther, withDejaVu) << "the fixture cannot tell the fonts apart";
        EXPECT_EQ(text.Width(thai, 40, false), withOther);
        // Measuring and drawing must agree on the font, or a label would be laid out at one width
        // and drawn at another.
        EXPECT_EQ(text.Get(thai, 40, false).width, withOther);
        int latin = 0;
        TTF_SizeUTF8(own, "Cash", &latin, &h);
        EXPECT_EQ(text.Width("Cash", 40, false), latin) << "text the font has stays in it";
        TTF_CloseFont(fallback);
        TTF_CloseFont(own);
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    TTF_Quit();
}

}  // namespace
