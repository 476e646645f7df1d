#pragma once
// A simulated player. It plays the real game in process as a player does: it looks at what
// the screen shows and taps through the automation commands, on the virtual clock.
#include <deque>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <utility>

#include "app/automation_runner.h"
#include "app/sim/pace_report.h"
#include "app/sim/strategy.h"

class ContentItem;
class GameSession;

class Bot {
  public:
    // `progress` hears the bot now and then (seconds played, floors unlocked).
    Bot(GameSession& session, Strategy strategy, std::function<void(double played, int floors)> progress = {});
    // Every tap and its answer, with the time played, goes to `trace` when set.
    void Trace(std::ostream* trace) { trace_ = trace; }

    // Plays from a new game until `hours` have passed since its first start.
    PaceReport Play(double hours, std::uint64_t seed);

  private:
    // One look at the game and what the player then does.
    void Check();
    // Game time passes until `until` (seconds played); stations that wait for taps get them.
    void PlayUntil(double until);
    bool WaitsForTaps() const;
    void PlayIdleDay(double until);
    // The newcomer: a look every second, a tap on each thing an arrow points at. Throws,
    // naming the moment, when an arrow leads to the blocking alert, or when for half a
    // minute the cash stays put and nothing is pointed at but taps that change nothing.
    void PlayNewcomer(double until);
    struct Look {
        bool moved = false;   // a tap took its arrow away
        std::string ignored;  // what an arrow still points at after its tap
    };
    Look TapWhatIsPointedAt();
    [[noreturn]] void Stuck(const std::string& why) const;
    void TapWaitingStations();
    void CloseOpenPanels();
    void Spend();
    bool BuyOnce();
    bool UnlockAndStaff(std::size_t floor);
    void WatchVideos();
    void TakeInstantCash();

    bool Tap(const std::string& path);
    bool Visible(const std::string& path);
    bool Shown(const std::string& path);
    void BringIntoView(const std::string& path);
    // Game time passes; `chain` waits count toward the chain's measured income.
    void Wait(double seconds, bool chain = true);
    // Taps a video offer; a video shown takes the player half a minute, in which the game
    // stands still. False when no video was shown.
    bool WatchVideo(const std::string& button);
    double Played() const;
    void NoteFloors();
    // The waits that count, summed from the first: their seconds, the cash they brought, and
    // the seconds times what the bar showed and what the offline panel would pay meanwhile.
    struct Sample {
        double time = 0, cash = 0, shown = 0, away = 0;
    };
    static double Span(const std::deque<Sample>& samples);
    // The measured income starts again from now (a new floor count, a new visit).
    void StartWindow();
    // How long after `floor` is unlocked, the `floors`-th, its first load reaches the cash: the
    // chain's start-up, in which the bar already shows what the floor adds.
    double StartUp(const ContentItem& floor, int floors) const;
    // The row's incomes over the last measuring window of its floor count: this visit's,
    // or the last visit's while this one is too short; none when neither is long enough.
    void NoteIncome(FloorMilestone& row) const;
    // The shaft's reset, when it is worth taking; the report starts the new run's rows.
    bool ResetWorthTaking();
    void TakeReset();
    // The incomes of the floor count the player is leaving (the end of play, or a reset).
    void CloseLastRow();
    // A look at the game: is there an affordable purchase worth making, one that pays its
    // price back within kWorthBuyingHours of what it adds to the income? The dry stretches
    // between such looks go to the report.
    bool SomethingWorthBuying();
    void NoteLook();
    void Bought(int PurchaseMix::*kind);

    GameSession& session_;
    AutomationRunner runner_;
    Strategy strategy_;
    std::function<void(double, int)> progress_;
    PaceReport report_;
    double start_ = 0;                   // device clock at the first start
    Sample played_;                      // since the first start
    std::optional<double> startUpEnds_;  // the start-up of the floor count unlocked last
    bool visitOpening_ = true;           // no wait of this visit has passed yet
    std::deque<Sample> samples_;         // the last ten minutes of this floor count and visit
    std::deque<Sample> lastVisit_;       // the samples of the idle player's last visit at this floor count
    double nextBoostCheck_ = 0;
    double nextInstantCash_ = 0;
    int unlocked_ = 0;
    double lastWorth_ = 0;     // the last look that found something worth buying
    bool visitWorth_ = false;  // this visit found something
    bool lastFloorReached_ = false;
    double visitStart_ = 0;  // the last start of the game, or reset
    std::ostream* trace_ = nullptr;
};
