// The automation's grammar: what each command takes, and what a refusal names.
#include "app/automation_grammar.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "app/recording.h"

namespace {

using automation::Command;
using automation::Refusal;
using Kind = automation::Refusal::Kind;

// Compares the name, the numbers and the text of each parsed line with the table. A row fills
// numbers or text at most, never both, so the other one is checked to stay empty.
TEST(AutomationGrammar, AcceptsEachCommandInItsDocumentedForms) {
    struct Case {
        const char* line;
        std::vector<double> numbers;
        const char* text;
    };
    // The limits themselves are allowed: 315576000 seconds is ten years of 365.25 days (3652.5 x
    // 86400), and wheel takes exactly 1000 and -1000. Tabs and runs of spaces both separate
    // numbers, while a path keeps the space inside it and a key name loses the spaces around it.
    const Case cases[] = {
        {"quit", {}, ""},
        {"restart", {}, ""},
        {"wait 0", {0}, ""},
        {"wait 315576000", {315576000}, ""},
        {"wait 4.65", {4.65}, ""},
        {"tap +540 -3", {540, -3}, ""},
        {"tap\t1   2", {1, 2}, ""},
        {"drag 1 2 3 4", {1, 2, 3, 4}, ""},
        {"drag 1 2 3 4 0.5", {1, 2, 3, 4, 0.5}, ""},
        {"wheel 540 960 -0.333333", {540, 960, -0.333333}, ""},
        {"wheel 0 0 1000", {0, 0, 1000}, ""},
        {"wheel -1000000 1000000 -1000", {-1000000, 1000000, -1000}, ""},
        {"clock +3600", {3600}, ""},
        {"clock -600.5", {-600.5}, ""},
        {"clock -315576000", {-315576000}, ""},
        {"click Playfield/Shaft/Elevator/Cabin", {}, "Playfield/Shaft/Elevator/Cabin"},
        {"screenshot shots/first floor.png", {}, "shots/first floor.png"},
        {"state", {}, ""},
        {R"(state {"cash":"600"})", {}, R"({"cash":"600"})"},
        {"ad finish", {}, "finish"},
        {"key Escape", {}, "Escape"},
        {"key Shift+Tab", {}, "Shift+Tab"},
        {"key  Return ", {}, "Return"},
    };
    for (const Case& c : cases) {
        const auto parsed = automation::Parse(c.line);
        const auto* command = std::get_if<Command>(&parsed);
        // The message is built only when the check fails, which matters because std::get would
        // throw on a line that was accepted. The assertion also ends the test before the lines
        // below read through a null pointer.
        ASSERT_NE(command, nullptr) << c.line << ": " << std::get<Refusal>(parsed).message;
        EXPECT_EQ(command->name, std::string(c.line).substr(0, command->name.size())) << c.line;
        EXPECT_EQ(command->numbers, c.numbers) << c.line;
        EXPECT_EQ(command->text, c.text) << c.line;
    }
}

// Pairs each bad line with the kind of its refusal and the start of its message. Some rows also
// fix which rule comes first: "clock +3600 now" is refused for having two words, not because "now"
// is no number.
TEST(AutomationGrammar, RefusesEachMistakeAndSaysWhatWasWrong) {
    struct Case {
        const char* line;
        Kind kind;
        const char* message;
    };
    // A 1 with 400 zeros is beyond the largest double, about 1.8e308, yet must be refused for its
    // range and not as a malformed number. It is a named string because the table keeps only its
    // character pointer, which has to stay valid through the loop.
    const std::string huge = "clock +1" + std::string(400, '0');
    // A decimal point needs a digit on each side, so .5 and 5. are refused as numbers, and so is
    // 1e3. A value just past a limit, such as 315576000.5, must not be rounded back onto it.
    const Case cases[] = {
        {"fly away", Kind::UnknownCommand, "unknown command fly"},
        {"quit now please", Kind::ExtraWords, R"(quit takes no argument; "now please" is left over)"},
        {"kill -9", Kind::ExtraWords, R"(kill takes no argument; "-9" is left over)"},
        {"events all", Kind::ExtraWords, R"(events takes no argument; "all" is left over)"},
        {"ad finish now", Kind::ExtraWords, R"(ad takes one word; "now" is left over)"},
        {"ad", Kind::MissingArgument, "ad needs one word"},
        {"click", Kind::MissingArgument, "click needs a PATH"},
        {"key", Kind::MissingArgument, "key needs one key name"},
        {"key Escape Escape", Kind::ExtraWords, R"(key takes one key name; "Escape" is left over)"},
        {"key escape", Kind::UnknownKey, R"(key: no key "escape" (keys: Escape, Backspace, Tab, Shift+Tab,)"},
        {"key Space", Kind::UnknownKey, R"(key: no key "Space")"},
        {"screenshot", Kind::MissingArgument, "screenshot needs a FILE"},
        {"wait", Kind::WrongCount, "wait takes SECONDS, not 0 numbers"},
        {"tap 1", Kind::WrongCount, "tap takes X Y, not 1 numbers"},
        {"drag 1 2 3", Kind::WrongCount, "drag takes X1 Y1 X2 Y2 [SECONDS], not 3 numbers"},
        {"drag 1 2 3 4 5 6", Kind::WrongCount, "drag takes X1 Y1 X2 Y2 [SECONDS], not 6 numbers"},
        {"wheel 1 2", Kind::WrongCount, "wheel takes X Y NOTCHES, not 2 numbers"},
        {"clock +3600 now", Kind::WrongCount, "clock takes +SECONDS or -SECONDS, not 2 numbers"},
        {"clock 3600", Kind::MissingSign, R"(clock takes +SECONDS or -SECONDS, not "3600")"},
        {"clock +-3600", Kind::NotANumber,
         R"(clock: SECONDS "+-3600" is not a number (digits, one sign at most, "." as decimal point))"},
        {"tap --5 1", Kind::NotANumber, R"(tap: X "--5" is not a number)"},
        {"tap 1 x", Kind::NotANumber, R"(tap: Y "x" is not a number)"},
        {"tap 1e3 0", Kind::NotANumber, R"(tap: X "1e3" is not a number)"},
        {"tap 1,5 0", Kind::NotANumber, R"(tap: X "1,5" is not a number)"},
        {"wheel 1 2 nan", Kind::NotANumber, R"(wheel: NOTCHES "nan" is not a number)"},
        {"wait inf", Kind::NotANumber, R"(wait: SECONDS "inf" is not a number)"},
        {"wait .5", Kind::NotANumber, R"(wait: SECONDS ".5" is not a number)"},
        {"wait 5.", Kind::NotANumber, R"(wait: SECONDS "5." is not a number)"},
        {"wait -1", Kind::OutOfRange, "wait: SECONDS is from 0 to 315576000, not -1"},
        {"wait 315576000.5", Kind::OutOfRange, "wait: SECONDS is from 0 to 315576000, not 315576000.5"},
        {"clock -315576001", Kind::OutOfRange, "clock: SECONDS is from -315576000 to 315576000, not -315576001"},
        {huge.c_str(), Kind::OutOfRange, "clock: SECONDS is from -315576000 to 315576000, not +1000"},
        {"drag 1 2 3 4 61", Kind::OutOfRange, "drag: SECONDS is from 0 to 60, not 61"},
        {"drag 1 2 3 4 -0.5", Kind::OutOfRange, "drag: SECONDS is from 0 to 60, not -0.5"},
        {"tap 1000001 0", Kind::OutOfRange, "tap: X is from -1000000 to 1000000, not 1000001"},
        {"wheel 1 2 1000.5", Kind::OutOfRange, "wheel: NOTCHES is from -1000 to 1000, not 1000.5"},
        {"wheel 1 2 -1001", Kind::OutOfRange, "wheel: NOTCHES is from -1000 to 1000, not -1001"},
    };
    for (const Case& c : cases) {
        const auto parsed = automation::Parse(c.line);
        const auto* refusal = std::get_if<Refusal>(&parsed);
        ASSERT_NE(refusal, nullptr) << c.line << " was accepted";
        EXPECT_EQ(refusal->kind, c.kind) << c.line << ": " << refusal->message;
        // With position 0, rfind can match only at the very start, so the expected text is a
        // prefix: the list of keys and the long run of zeros may go on after it.
        EXPECT_EQ(refusal->message.rfind(c.message, 0), 0u) << c.line << ": " << refusal->message;
    }
}

// What the recorder writes reads back as the same number, however small or large.
TEST(AutomationGrammar, EveryNumberTheRecorderWritesParsesBackExactly) {
    // Small values are the hard ones, since the grammar refuses exponents: 1e-5 has to be written
    // out in digits, and the smallest float, about 1.4e-45, has its first nonzero digit at the
    // 45th decimal place. Zero and minus zero compare equal, so the sign of a zero is not checked.
    const float notches[] = {0.0f,     -0.0f,    1.0f,     -0.333333f, 1e-5f,
                             -7.5e-9f, 999.999f, -1000.0f, 0.1f,       std::numeric_limits<float>::denorm_min()};
    for (float n : notches) {
        const std::string line = "wheel " + NumberText(123456.7f) + " " + NumberText(-0.25f) + " " + NumberText(n);
        const auto parsed = automation::Parse(line);
        const auto* command = std::get_if<Command>(&parsed);
        ASSERT_NE(command, nullptr) << line << ": " << std::get<Refusal>(parsed).message;
        // The parser gives doubles, and narrowing one must land on the float that was written.
        // 123456.7f is held as 123456.703125, so a text cut to 123457 would come back as another
        // value.
        EXPECT_EQ(static_cast<float>(command->numbers[0]), 123456.7f) << line;
        EXPECT_EQ(static_cast<float>(command->numbers[2]), n) << line;
    }
    // Durations are checked only for being accepted, not for the value they come back with.
    for (double seconds : {0.0, 1.0 / 60, 4.65, 86400.5, 315575999.999}) {
        // drag stops at 60 seconds where wait goes up to ten years, so 86400.5 becomes 60 here and
        // goes whole into the wait below.
        const std::string line = "drag 0 0 1 1 " + SecondsText(std::min(seconds, 60.0));
        EXPECT_TRUE(std::holds_alternative<Command>(automation::Parse(line))) << line;
        EXPECT_TRUE(std::holds_alternative<Command>(automation::Parse("wait " + SecondsText(seconds)))) << seconds;
    }
}

}  // namespace
