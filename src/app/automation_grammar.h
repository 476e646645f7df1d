#pragma once
// The automation commands as text: what each takes, and why a line is refused. Every
// refusal is made here, with a kind a caller can tell apart and a message naming what was
// wrong; the runner only carries out what parses.
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace automation {

struct Command {
    std::string name;
    std::vector<double> numbers;  // for commands of numbers, as many as given
    std::string text;             // a PATH, FILE, word or JSON: the rest of the line
};

struct Refusal {
    enum class Kind {
        UnknownCommand,   // no such command
        MissingArgument,  // a PATH, FILE or word left out
        ExtraWords,       // words after a complete command
        WrongCount,       // too few or too many numbers
        NotANumber,       // not digits with one optional sign and "." as decimal point
        MissingSign,      // clock takes +SECONDS or -SECONDS
        OutOfRange,       // a number beyond what its command takes
        UnknownKey,       // key takes one of the router's key names
    };
    Kind kind;
    std::string message;
};

// Longest jump of game time or of the device clock: ten years.
inline constexpr double kLongestJump = 315576000;

// A line already trimmed, neither blank nor a comment.
std::variant<Command, Refusal> Parse(std::string_view line);

}  // namespace automation
