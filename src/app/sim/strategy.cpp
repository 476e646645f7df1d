/*
 * Turns strategies into the words a command line uses and back. The match is exact, so "Active"
 * gives nullopt; both functions must keep the same four words.
 */
#include "app/sim/strategy.h"

std::optional<Strategy> ParseStrategy(std::string_view name) {
    if (name == "active") return Strategy::Active;
    if (name == "idle") return Strategy::Idle;
    if (name == "videos") return Strategy::Videos;
    if (name == "newcomer") return Strategy::Newcomer;
    return std::nullopt;
}

std::string StrategyName(Strategy strategy) {
    switch (strategy) {
        case Strategy::Active: return "active";
        case Strategy::Idle: return "idle";
        case Strategy::Videos: return "videos";
        case Strategy::Newcomer: return "newcomer";
    }
    return "?";
}
