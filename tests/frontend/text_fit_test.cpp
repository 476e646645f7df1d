/*
 * Runs FitText over a table of captions, with Width passed in as the measuring function, so the
 * expected breaks and scales can be worked out by hand and no font is loaded.
 */
#include "frontend/text_fit.h"

#include <gtest/gtest.h>

namespace {

// Every character 10 wide, a line 20 high.
float Width(std::string_view line) { return 10.0f * static_cast<float>(line.size()); }

TEST(TextFit, ALongCaptionBreaksOntoTwoLinesBeforeItShrinks) {
    struct Case {
        const char* what;
        const char* text;
        float boxWidth, boxHeight;
        const char* lines;
        float scale;
    };
    // "Watch a video now" has 17 characters, so it is 170 wide and shrinks to 100/170 on one line.
    // Broken in two, its longer line is 90 wide: full size in a box of 100, half size in one of
    // 45.
    const Case cases[] = {
        {"fits on one line", "Collect", 200, 20, "Collect", 1},
        {"two lines at full size", "Watch a video now", 100, 40, "Watch a\nvideo now", 1},
        // The break goes where the longer line is shortest.
        {"an even break", "aa bbbbbb cc dd", 100, 40, "aa bbbbbb\ncc dd", 1},
        {"a box one line high shrinks the line", "Watch a video now", 100, 20, "Watch a video now", 100.0f / 170},
        {"no space to break at", "Supercalifragilistic", 100, 40, "Supercalifragilistic", 0.5f},
        {"two lines that also shrink", "Watch a video now", 45, 40, "Watch a\nvideo now", 0.5f},
        {"its own line breaks stay", "Enjoying?\nRate it!", 200, 40, "Enjoying?\nRate it!", 1},
    };
    for (const Case& c : cases) {
        // The 20 is the height of a line, so a box 40 high has room for two.
        const frontend::TextFit fit = frontend::FitText(c.text, c.boxWidth, c.boxHeight, 20, Width);
        EXPECT_EQ(fit.text, c.lines) << c.what;
        EXPECT_NEAR(fit.scale, c.scale, 0.01) << c.what;
    }
}

}  // namespace
