/*
 * Sets up a game session in a data folder without a save, lets a Bot play it and hands back the
 * report. RunSimulate wraps this and prints the report as JSON or as a table; an exception from
 * Simulate passes through it.
 */
#include "app/sim/simulate.h"

#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>

#include "app/game_session.h"
#include "app/scratch_folder.h"
#include "app/sim/bot.h"

namespace {

// Every run starts on the same date, so that a seed replays the same game.
constexpr double kFirstStart = 1767225600;  // 2026-01-01 00:00 UTC

}  // namespace

PaceReport Simulate(const SimulateOptions& options, std::ostream& err) {
    // Declared ahead of the session, so it is destroyed after it and the folder outlasts the game.
    std::optional<ScratchFolder> scratch;
    std::filesystem::path data = options.dataDir;
    if (data.empty()) {
        scratch.emplace("simulate");
        data = scratch->Path();
    } else if (std::filesystem::exists(data / "scores.sqlite")) {
        throw std::runtime_error("simulate plays a new game, but " + data.string() + " holds a save");
    }
    GameSession session({data, options.packagedDir, options.seed, true, kFirstStart});
    session.Start();
    double nextNote = 0;
    Bot bot(session, options.strategy, [&](double played, int floors) {
        if (!options.showProgress || played < nextNote) return;
        // At most one note per hour played: after one at 4000 s the next waits for 7600 s.
        nextNote = played + 3600;
        err << "\r" << StrategyName(options.strategy) << ": " << FormatDuration(played) << " of " << options.hours
            << " h, " << floors << " floors   " << std::flush;
    });
    if (options.trace) bot.Trace(&err);
    PaceReport report = bot.Play(options.hours, options.seed);
    if (options.showProgress) err << "\n";
    return report;
}

int RunSimulate(const SimulateOptions& options, std::ostream& out, std::ostream& err) {
    const PaceReport report = Simulate(options, err);
    if (options.json)
        out << report.ToJson().dump(2) << "\n";
    else
        report.WriteText(out);
    return 0;
}
