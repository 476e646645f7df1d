#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/automation_runner.h"
#include "app/game_session.h"

namespace {

namespace fs = std::filesystem;

// Packaged data without its font, on a machine whose fontconfig knows none: a picture of
// the game is refused with the reason, never drawn with blank labels.
TEST(NoFont, AScreenshotIsRefusedWithTheReasonInsteadOfBlankLabels) {
    const fs::path work = fs::path(DS_BINARY_DIR) / "tmp" / "no_font";
    fs::remove_all(work);
    fs::create_directories(work / "data");
    fs::copy(DS_PACKAGED_DIR, work / "packaged", fs::copy_options::recursive);
    const fs::path config = work / "fonts.conf";
    std::ofstream(config) << "<?xml version=\"1.0\"?>\n<fontconfig></fontconfig>\n";
    ::unsetenv("DRAGONSHAFT_FONT");

    GameSession session{SessionOptions{work / "data", work / "packaged", 5, true}};
    session.Start();
    AutomationRunner runner{session};
    const std::string shot = (work / "shot.png").string();
    EXPECT_TRUE(runner.Execute("screenshot " + shot).value("ok", false)) << "with the packaged font";

    fs::remove_all(work / "packaged" / "fonts");
    ::setenv("FONTCONFIG_FILE", config.c_str(), 1);
    const auto refused = runner.Execute("screenshot " + shot);
    ::unsetenv("FONTCONFIG_FILE");
    EXPECT_FALSE(refused.value("ok", true)) << refused.dump();
    EXPECT_NE(refused.dump().find("no font to draw the labels with"), std::string::npos) << refused.dump();
}

}  // namespace
