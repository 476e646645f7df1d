/*
 * Turns one trimmed command line into a Command or a Refusal. Parse cuts off the name and looks up
 * its row in kShapes, and the row's Takes value decides how the rest is read: numbers go to
 * ParseNumbers, while text, words and key names are handled in Parse itself. Counts and ranges
 * come from the table, so whoever carries out a Command can index its numbers without checking
 * them again.
 */
#include "app/automation_grammar.h"

#include <fmt/format.h>

#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <span>

#include "kit/key_router.h"

namespace automation {
namespace {

struct Number {
    const char* name;
    double min, max;
};

// Word and KeyName accept exactly one word, and KeyName also looks it up among the router's keys.
// Text keeps its inner spaces and must not be empty; OptionalText may be.
enum class Takes { Nothing, Numbers, SignedNumbers, Text, OptionalText, Word, KeyName };

struct Shape {
    std::string_view name;
    Takes takes;
    // Both spans only refer to their numbers, so the arrays behind them must outlive the table;
    // constants at namespace scope do.
    std::span<const Number> required;
    std::span<const Number> optional = {};
    const char* usage = "";  // what a refusal says the command takes
};

// Far beyond the screen, yet safe to turn into floats.
constexpr double kFarthest = 1e6;
constexpr Number kX{"X", -kFarthest, kFarthest}, kY{"Y", -kFarthest, kFarthest};
constexpr std::array kSeconds{Number{"SECONDS", 0, kLongestJump}};
constexpr std::array kPoint{kX, kY};
constexpr std::array kTwoPoints{Number{"X1", -kFarthest, kFarthest}, Number{"Y1", -kFarthest, kFarthest},
                                Number{"X2", -kFarthest, kFarthest}, Number{"Y2", -kFarthest, kFarthest}};
// A drag is a gesture, not a wait: minutes would be a mistake in the script.
constexpr std::array kDragSeconds{Number{"SECONDS", 0, 60}};
constexpr std::array kWheel{kX, kY, Number{"NOTCHES", -1000, 1000}};
constexpr std::array kJump{Number{"SECONDS", -kLongestJump, kLongestJump}};
constexpr std::array kProtocolAsked{Number{"PROTOCOL", 1, 1000}};

// A name without a row here is refused as unknown. A new row also needs its own branch in the
// runner's Answer, where whatever no other branch catches ends in Kill.
constexpr std::array kShapes{
    Shape{"hello", Takes::Numbers, {}, kProtocolAsked, "[PROTOCOL]"},
    Shape{"restart", Takes::Nothing, {}},
    Shape{"events", Takes::Nothing, {}},
    Shape{"quit", Takes::Nothing, {}},
    Shape{"kill", Takes::Nothing, {}},
    Shape{"wait", Takes::Numbers, kSeconds, {}, "SECONDS"},
    Shape{"tap", Takes::Numbers, kPoint, {}, "X Y"},
    Shape{"drag", Takes::Numbers, kTwoPoints, kDragSeconds, "X1 Y1 X2 Y2 [SECONDS]"},
    Shape{"wheel", Takes::Numbers, kWheel, {}, "X Y NOTCHES"},
    Shape{"clock", Takes::SignedNumbers, kJump, {}, "+SECONDS or -SECONDS"},
    Shape{"click", Takes::Text, {}, {}, "a PATH"},
    Shape{"invoke", Takes::Text, {}, {}, "a PATH"},
    Shape{"visible", Takes::Text, {}, {}, "a PATH"},
    Shape{"text", Takes::Text, {}, {}, "a PATH"},
    Shape{"shown", Takes::Text, {}, {}, "a PATH"},
    Shape{"inspect", Takes::Text, {}, {}, "a PATH"},
    Shape{"screenshot", Takes::Text, {}, {}, "a FILE"},
    Shape{"state", Takes::OptionalText, {}},
    Shape{"ad", Takes::Word, {}, {}, "one word"},
    Shape{"key", Takes::KeyName, {}, {}, "one key name"},
};

// The cast is needed because std::isspace is undefined for negative values, which a plain char
// holding a non-ASCII byte can have.
bool Space(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

// The words are views into text, valid only as long as its buffer. Parse relies on that when it
// works out where the second word starts.
std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && Space(text[i])) ++i;
        const std::size_t start = i;
        while (i < text.size() && !Space(text[i])) ++i;
        // Trailing spaces leave i equal to start; without this check they would add an empty word,
        // and ParseNumbers calls front() on each word.
        if (i > start) words.push_back(text.substr(start, i - start));
    }
    return words;
}

// Digits with at most one sign in front and "." as the decimal point, digits on both sides
// of it: what scripts and the recorder write, whatever the locale.
bool DecimalText(std::string_view text) {
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) text.remove_prefix(1);
    // Drops the leading digits from text and returns how many there were, so each call moves on:
    // for "-12.5" the two calls return 2 and 1 and leave text empty.
    const auto digits = [&] {
        std::size_t n = 0;
        while (n < text.size() && std::isdigit(static_cast<unsigned char>(text[n]))) ++n;
        text.remove_prefix(n);
        return n;
    };
    // Turns away ".5", a bare sign and "+-3", where no digit follows the first sign.
    if (digits() == 0) return false;
    if (text.empty()) return true;
    if (text.front() != '.') return false;
    text.remove_prefix(1);
    // "5." fails for having no digits after the point, "1.2.3" for the ".3" left over.
    return digits() > 0 && text.empty();
}

Refusal Refuse(Refusal::Kind kind, std::string message) { return {kind, std::move(message)}; }

std::variant<Command, Refusal> ParseNumbers(const Shape& shape, std::string_view rest) {
    const auto words = Words(rest);
    // For drag, least is 4 and most is 5, so the seconds may be left out but nothing may follow
    // them.
    const std::size_t least = shape.required.size(), most = least + shape.optional.size();
    if (words.size() < least || words.size() > most)
        return Refuse(Refusal::Kind::WrongCount,
                      fmt::format("{} takes {}, not {} numbers", shape.name, shape.usage, words.size()));
    Command command{std::string(shape.name), {}, {}};
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string_view word = words[i];
        // Words fill the required entries first: drag's fifth word has i = 4 and least = 4, so it
        // is checked against optional[0], the seconds.
        const Number& spec = i < least ? shape.required[i] : shape.optional[i - least];
        // Comes before the number check, so clock answers "5" with the missing sign, while "+5"
        // and "-5" go on.
        if (shape.takes == Takes::SignedNumbers && word.front() != '+' && word.front() != '-')
            return Refuse(Refusal::Kind::MissingSign,
                          fmt::format("{} takes {}, not \"{}\"", shape.name, shape.usage, word));
        if (!DecimalText(word))
            return Refuse(
                Refusal::Kind::NotANumber,
                fmt::format("{}: {} \"{}\" is not a number (digits, one sign at most, \".\" as decimal point)",
                            shape.name, spec.name, word));
        // std::from_chars reads a minus sign but not a plus, so the plus is dropped first.
        const std::string_view digits = word.front() == '+' ? word.substr(1) : word;
        double value = 0;
        const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        // Both limits are themselves allowed. Digits too many for a double make from_chars report
        // a range error, which is refused like any value beyond the limits.
        if (ec != std::errc{} || end != digits.data() + digits.size() || !std::isfinite(value) || value < spec.min ||
            value > spec.max)
            return Refuse(Refusal::Kind::OutOfRange, fmt::format("{}: {} is from {:.0f} to {:.0f}, not {}", shape.name,
                                                                 spec.name, spec.min, spec.max, word));
        command.numbers.push_back(value);
    }
    return command;
}

}  // namespace

std::variant<Command, Refusal> Parse(std::string_view line) {
    std::size_t nameEnd = 0;
    while (nameEnd < line.size() && !Space(line[nameEnd])) ++nameEnd;
    const std::string_view name = line.substr(0, nameEnd);
    // Only the ends are trimmed, so spaces inside a path, file name or JSON text reach the command
    // unchanged.
    std::string_view rest = line.substr(nameEnd);
    while (!rest.empty() && Space(rest.front())) rest.remove_prefix(1);
    while (!rest.empty() && Space(rest.back())) rest.remove_suffix(1);

    const Shape* shape = nullptr;
    for (const Shape& s : kShapes)
        if (s.name == name) shape = &s;
    if (!shape) return Refuse(Refusal::Kind::UnknownCommand, "unknown command " + std::string(name));

    const auto extra = [&](std::string_view left) {
        return Refuse(
            Refusal::Kind::ExtraWords,
            std::string(name) + " takes " +
                (shape->takes == Takes::Word || shape->takes == Takes::KeyName ? shape->usage : "no argument") +
                "; \"" + std::string(left) + "\" is left over");
    };
    switch (shape->takes) {
        case Takes::Nothing:
            if (!rest.empty()) return extra(rest);
            return Command{std::string(name), {}, {}};
        case Takes::Numbers:
        case Takes::SignedNumbers: return ParseNumbers(*shape, rest);
        case Takes::Word:
        case Takes::KeyName: {
            const auto words = Words(rest);
            if (words.empty())
                return Refuse(Refusal::Kind::MissingArgument, std::string(name) + " needs " + shape->usage);
            // Both views lie in the same buffer, so the pointer difference is an offset: for "ad
            // one two", rest is "one two", the offset is 4 and "two" is reported as left over.
            if (words.size() > 1) return extra(rest.substr(words[1].data() - rest.data()));
            // By now rest is trimmed and holds a single word, so it can be looked up whole.
            if (shape->takes == Takes::KeyName && !keys::Named(rest))
                return Refuse(Refusal::Kind::UnknownKey,
                              fmt::format("{}: no key \"{}\" (keys: {})", name, rest, keys::Names()));
            return Command{std::string(name), {}, std::string(rest)};
        }
        case Takes::Text:
            if (rest.empty())
                return Refuse(Refusal::Kind::MissingArgument, std::string(name) + " needs " + shape->usage);
            // Text differs from OptionalText only in refusing an empty rest, so they share the
            // result below.
            [[fallthrough]];
        case Takes::OptionalText: return Command{std::string(name), {}, std::string(rest)};
    }
    return Refuse(Refusal::Kind::UnknownCommand, "unknown command " + std::string(name));
}

}  // namespace automation
