#pragma once
// The player's own figures for the statistics page: time played, cash earned in all,
// videos watched to the end and the first start. They live in the preference store. Time
// and cash grow all the time, so they gather in memory and are written with the 15-second
// time stamp and at quit: a killed game loses at most those seconds of them, as it does of
// the stamp.
#include <cstdint>

#include "core/big_number.h"

namespace PlayStatistics {

inline constexpr const char* TimePlayedKey = "StatTimePlayed";  // whole seconds
inline constexpr const char* CashEarnedKey = "StatCashEarned";  // a big number's value
inline constexpr const char* CashEarnedExpKey = "StatCashEarnedExp";
inline constexpr const char* VideosWatchedKey = "StatVideosWatched";
inline constexpr const char* FirstStartKey = "StatFirstStart";  // seconds since 1970 UTC

struct Figures {
    std::int64_t secondsPlayed = 0;
    BigNumber cashEarned = ZeroAmount();
    int videosWatched = 0;
    std::int64_t firstStart = 0;  // 0: not known (a save from before the page existed)
};

// Written at once when the store holds no first start yet.
void NoteStart(std::int64_t now);
void AddTimePlayed(double seconds);
void AddCashEarned(const BigNumber& amount);
// Undoes an AddCashEarned whose change was not stored.
void TakeBackCashEarned(const BigNumber& amount);
// A rewarded video watched to its end; written at once.
void CountVideoWatched();
// Writes the time and cash gathered since the last write.
void Flush();

// What is stored plus what is gathered.
Figures Current();

}  // namespace PlayStatistics
