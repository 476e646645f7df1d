// The recording's own text: its header, its numbers, and where two states part.
#include "app/recording.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <sstream>

#include "app/state_difference.h"

namespace {

// The round trip uses values that a careless reader would lose, then checks that the stream is
// left exactly at the first command, because the caller goes on reading the script from the same
// stream.
TEST(Recording, TheHeaderReadsBackWhatWasWrittenAndTheScriptFollowsIt) {
    // The seed is the largest unsigned 64-bit value, so parsing it through a signed type or a
    // double would change it. The negative offset checks that the minus sign survives.
    RecordingHeader header{"1.2", 18446744073709551615u, 1767225600, -18000, "bug.start.dsave", {}};
    header.files["settings.json"] = "{\n  \"adFillRate\": 0.5\n}\n";
    // After C++ unescaping this content still holds backslashes: before each quote and before
    // u00e9. They must be escaped once more when written and come back as the same characters, not
    // as a decoded letter.
    header.files["remote_config.json"] = "{\"a\": \"quote \\\" and \\u00e9\"}";
    std::stringstream text;
    WriteHeader(text, header);
    // Blank lines and a comment ending in CR LF lie between header and script. ReadHeader has to
    // pass over them without taking the wait command.
    text << "\n# any other comment\r\n\nwait 1\n";

    const RecordingHeader read = ReadHeader(text);
    EXPECT_EQ(read.version, "1.2");
    EXPECT_EQ(read.seed, header.seed);
    EXPECT_EQ(read.clockStart, 1767225600);
    EXPECT_EQ(read.utcOffsetSeconds, -18000);
    EXPECT_EQ(read.start, "bug.start.dsave");
    EXPECT_EQ(read.files, header.files);
    std::string next;
    std::getline(text, next);
    EXPECT_EQ(next, "wait 1") << "the header ends where the commands begin";

    // An empty start has a written form of its own, the word new, and must read back as an empty
    // string rather than as a file called new.
    header.start.clear();
    std::stringstream fresh;
    WriteHeader(fresh, header);
    EXPECT_NE(fresh.str().find("# start new\n"), std::string::npos);
    EXPECT_EQ(ReadHeader(fresh).start, "") << "a new game";
}

TEST(Recording, TextThatIsNoRecordingOrIsDamagedIsRefusedByLine) {
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"wait 1\n", "line 1 of the recording's header: missing"},
        {"# a script\nwait 1\n", "line 1 of the recording's header: not \"# dragonshaft recording 1\""},
        {"# dragonshaft recording 2\n", "a recording of format 2, which this game cannot read"},
        {"# dragonshaft recording 1\n# seed many\n", "line 2 of the recording's header: the seed is not a number"},
        {"# dragonshaft recording 1\n# clock 5\n", "line 2 of the recording's header: the clock needs two numbers"},
        {"# dragonshaft recording 1\n# version 1\n# file ../x \"{}\"\n", "line 3 of the recording's header: a file"},
        {"# dragonshaft recording 1\n# file settings.json {}\n", "its content as a JSON string"},
    };
    for (const auto& c : cases) {
        std::istringstream in(c.text);
        try {
            ReadHeader(in);
            // Reached only when ReadHeader returns normally. Without it a damaged text that was
            // accepted would pass unnoticed.
            ADD_FAILURE() << c.text;
        } catch (const RecordingError& e) {
            EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << e.what();
        }
    }
}

TEST(Recording, WaitsOfWholeFramesReadBackWithinAFrameCountsTolerance) {
    for (int frames : {1, 23, 59, 60, 61, 3599, 216000}) {
        // Most of these lengths have no finite decimal form: 23 frames are 0.38333... seconds, so
        // the text can only come close.
        const double seconds = frames / 60.0;
        const std::string text = SecondsText(seconds);
        double back = 0;
        // A text that cannot be parsed leaves back at 0, which then fails the comparison below.
        std::from_chars(text.data(), text.data() + text.size(), back);
        EXPECT_LT(std::fabs(back - seconds), 1e-12) << text;
        // Rounding up turns a hair too much into a whole extra frame: 60.0000000001 would become
        // 61, but with 1e-9 taken off first it gives 60. The error of 1e-12 seconds allowed above
        // is only 6e-11 of a frame, well inside that margin.
        EXPECT_EQ(static_cast<int>(std::ceil(back * 60 - 1e-9)), frames) << text;
    }
    EXPECT_EQ(SecondsText(2), "2");
    EXPECT_EQ(SecondsText(0.5), "0.5");
    // A time this small is written as a plain zero, not with an exponent.
    EXPECT_EQ(SecondsText(1e-14), "0");
    // Unlike waits, these numbers must come back as the identical float, so the comparison has no
    // tolerance and the text needs enough digits even for a third.
    for (float v : {540.0f, 1350.5929f, -0.8333333f, 1.0f / 3}) {
        const std::string text = NumberText(v);
        float back = 0;
        std::from_chars(text.data(), text.data() + text.size(), back);
        EXPECT_EQ(back, v) << text;
    }
    EXPECT_EQ(NumberText(540), "540");
}

TEST(StateDifference, TheFirstRecordedFieldThatDiffersByNameAndEntryIsNamed) {
    const auto state = nlohmann::json::parse(R"({"cash":"500","elevator":{"load":"0","state":"Idle"},
        "floors":[{"box":"100","level":1},{"box":"0","level":0}],"gems":40})");
    const struct {
        const char* now;
        const char* field;  // empty: equal
        const char* described;
    } cases[] = {
        {R"({"ok":true,"cash":"500","elevator":{"load":"0","state":"Idle"},
             "floors":[{"box":"100","level":1},{"box":"0","level":0}],"gems":40})",
         "", ""},
        {R"({"cash":"500","elevator":{"load":"0","state":"Loading"},
             "floors":[{"box":"90","level":1},{"box":"0","level":0}],"gems":41})",
         "elevator.state", R"(elevator.state: recorded "Idle", now "Loading")"},
        {R"({"cash":"500","elevator":{"load":"0","state":"Idle"},
             "floors":[{"box":"100","level":1},{"box":"0","level":1}],"gems":40})",
         "floors[1].level", "floors[1].level: recorded 0, now 1"},
        {R"({"cash":"500","elevator":{"load":"0","state":"Idle"},"floors":[{"box":"100","level":1}],"gems":40})",
         "floors[1]", R"(floors[1]: recorded {"box":"0","level":0}, now missing)"},
        {R"({"cash":"500","elevator":{"load":"0","state":"Idle"},
             "floors":[{"box":"100","level":1},{"box":"0","level":0}],"gems":40,"storage":"7"})",
         "", ""},
        {R"({"cash":"500","elevator":{"load":"0","state":"Idle"},
             "floors":[{"box":"100","level":1},{"box":"0","level":0},{"box":"0","level":-1}],"gems":40})",
         "floors[2]", R"(floors[2]: recorded missing, now {"box":"0","level":-1})"},
        {R"({"cash":"500","elevator":{"load":"0"},"floors":[{"box":"100","level":1},{"box":"0","level":0}]})",
         "elevator.state", R"(elevator.state: recorded "Idle", now missing)"},
    };
    // A check of a part: what it leaves out is not compared.
    EXPECT_FALSE(FirstDifference(nlohmann::json::parse(R"({"gems":40,"elevator":{}})"), state));
    // The second case differs in elevator.state, floors[0].box and gems, and only the first is
    // named, since the JSON library keeps object keys sorted by name. A member found only in the
    // new state, such as storage, is ignored, but an extra array entry such as floors[2] counts as
    // a difference.
    for (const auto& c : cases) {
        const auto difference = FirstDifference(state, nlohmann::json::parse(c.now));
        // The message after the check is evaluated only on failure, so Describe is not called on
        // an empty result.
        if (*c.field == 0) {
            EXPECT_FALSE(difference) << difference->Describe();
            continue;
        }
        // Stops the test here, because the lines below dereference the result.
        ASSERT_TRUE(difference) << c.field;
        EXPECT_EQ(difference->field, c.field);
        EXPECT_EQ(difference->Describe(), c.described);
    }
}

}  // namespace
