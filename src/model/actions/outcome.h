#pragma once
// What came of a player's action: done, or why not. Nothing changed unless it is done.
#include <string>
#include <utility>

struct Outcome {
    enum class Kind { done, shortOfCash, shortOfGems, refused, notStored };

    Kind kind = Kind::done;
    std::string why;  // refused or not stored: what stopped it

    bool Done() const { return kind == Kind::done; }

    static Outcome Success() { return {}; }
    static Outcome ShortOfCash() { return {Kind::shortOfCash, "not enough cash"}; }
    static Outcome ShortOfGems() { return {Kind::shortOfGems, "not enough gems"}; }
    static Outcome Refused(std::string why) { return {Kind::refused, std::move(why)}; }
    static Outcome NotStored(std::string why) { return {Kind::notStored, std::move(why)}; }
};
