#pragma once
// How amounts are written for the player. Below one thousand every notation shows every
// digit; from there on three significant digits, cut rather than rounded, as the game's
// suffixes are:
//   suffixes     1.23K, 12.34M, 123.45B ... up to the last suffix ("v", 66 digits), then
//                as scientific (the suffix text alone would name ten times the amount)
//   scientific   1.23e45
//   engineering  1.23e45, 12.3e45, 123e45 (the exponent a multiple of three)
#include <string>

#include "core/big_number.h"
#include "core/player_settings.h"

std::string FormatAmount(const BigNumber& amount, NumberNotation notation);

// In the player's chosen notation: every amount the game shows goes through here.
std::string ShowAmount(const BigNumber& amount);
// The same for figures the game otherwise writes out in full (the worker house's rates):
// every digit with suffixes, the chosen notation otherwise.
std::string ShowAmountInFull(const BigNumber& amount);
