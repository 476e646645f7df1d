#pragma once
// How the simulated player plays: the three kinds of player a designer balances for, and
// the newcomer who does only what the game points at.
#include <optional>
#include <string>
#include <string_view>

enum class Strategy {
    Active,    // checks every minute, buys the best value first, keeps the chain balanced
    Idle,      // opens the game four times a day, collects, spends, closes
    Videos,    // as active, and watches every video offered
    Newcomer,  // taps only what an arrow points at; fails when left with nothing to do
};

std::optional<Strategy> ParseStrategy(std::string_view name);
std::string StrategyName(Strategy strategy);
