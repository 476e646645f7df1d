/*
 * Keeps running totals in two places, the preference store and an in-memory Pending record, and
 * adds them up on reading. Time and cash go into Pending until Flush moves them to the store,
 * while videos and the first start go straight to the store. Without an installed store, Flush
 * leaves Pending untouched, so Current still reports what was gathered.
 */
#include "core/play_statistics.h"

#include <cmath>

#include "core/clicker_calculation.h"
#include "engine/prefs.h"
#include "engine/singletons.h"

namespace PlayStatistics {

namespace {

// Game time adds up frame by frame; a whole second must not read as 0.999999 of one.
constexpr double kSlack = 1e-6;

// The slack lifts sums that fall just short: 2.9999999 gives 3, while 2.9 still gives 2.
double WholeSeconds(double seconds) { return std::floor(seconds + kSlack); }

struct Pending {
    double seconds = 0;
    BigNumber cash = ZeroAmount();
};

// Gathered since the last write; forgotten, as a killed process would, by a restart.
engine::SingleInstance<Pending>& PendingInstance() {
    static engine::SingleInstance<Pending> pending("PlayStatistics");
    return pending;
}

Pending& Gathered() {
    return PendingInstance().GetOrMake([] { return std::make_unique<Pending>(); });
}

// Yields the default figures when no store is installed. Cash is one big number split over two
// keys, value and exponent, which have to be read and written together.
Figures Stored() {
    Figures f;
    if (!engine::Prefs::Installed()) return f;
    f.secondsPlayed = engine::Prefs::GetInt(TimePlayedKey, 0);
    f.cashEarned = ClickerCalculation::getNewVector(engine::Prefs::GetString(CashEarnedKey, "0"),
                                                    engine::Prefs::GetString(CashEarnedExpKey, "0"));
    f.videosWatched = engine::Prefs::GetInt(VideosWatchedKey, 0);
    f.firstStart = engine::Prefs::GetInt(FirstStartKey, 0);
    return f;
}

}  // namespace

void NoteStart(std::int64_t now) {
    if (engine::Prefs::Installed() && !engine::Prefs::HasKey(FirstStartKey))
        engine::Prefs::SetInt(FirstStartKey, static_cast<int>(now));
}

void AddTimePlayed(double seconds) {
    if (seconds > 0) Gathered().seconds += seconds;
}

void AddCashEarned(const BigNumber& amount) {
    Pending& pending = Gathered();
    pending.cash = ClickerCalculation::addition(pending.cash, amount);
}

void TakeBackCashEarned(const BigNumber& amount) {
    Pending& pending = Gathered();
    // Subtracts only when the gathered cash covers the amount, so the pending figure cannot go
    // below zero.
    if (!ClickerCalculation::isSmaller(pending.cash, amount))
        pending.cash = ClickerCalculation::subtraction(pending.cash, amount);
}

void CountVideoWatched() {
    if (engine::Prefs::Installed())
        engine::Prefs::SetInt(VideosWatchedKey, engine::Prefs::GetInt(VideosWatchedKey, 0) + 1);
}

void Flush() {
    Pending* pending = PendingInstance().Get();
    if (!pending || !engine::Prefs::Installed()) return;
    // Taken before anything is written or reset, because it adds the pending cash to the stored
    // cash; the sum is what gets stored below.
    const Figures now = Current();
    // Whole seconds are written; the fraction waits for the next write.
    const double whole = WholeSeconds(pending->seconds);
    // With 15.4 seconds gathered, 15 are added to the store and 0.4 stays pending. Below one whole
    // second nothing is written and nothing is lost.
    if (whole >= 1) engine::Prefs::SetInt(TimePlayedKey, static_cast<int>(Stored().secondsPlayed + whole));
    if (!ClickerCalculation::isNumberZero(pending->cash)) {
        engine::Prefs::SetString(CashEarnedKey, now.cashEarned.at(0));
        engine::Prefs::SetString(CashEarnedExpKey, now.cashEarned.size() > 1 ? now.cashEarned[1] : "0");
    }
    pending->seconds -= whole;
    pending->cash = ZeroAmount();
}

Figures Current() {
    Figures f = Stored();
    // Uses Get rather than Gathered, so reading the figures does not create a Pending record.
    if (const Pending* pending = PendingInstance().Get()) {
        f.secondsPlayed += static_cast<std::int64_t>(WholeSeconds(pending->seconds));
        f.cashEarned = ClickerCalculation::addition(f.cashEarned, pending->cash);
    }
    return f;
}

}  // namespace PlayStatistics
