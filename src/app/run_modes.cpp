/*
 * Turns a parsed command line into one run of the program and its exit code. RunCommand sets the
 * verbosity and the log routing, then hands over to one function per mode. The modes that play a
 * game, replay or simulate take their folders, seed and packaged data from OptionsFor, while the
 * data check, export and import find their folder themselves. Exceptions the modes do not handle
 * end in RunCommand, where a failed start gets an exit code of its own.
 */
#include "app/run_modes.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <optional>
#include <random>
#include <string_view>
#include <thread>

#include "app/automation_runner.h"
#include "app/game_folders.h"
#include "app/game_session.h"
#include "app/log_routing.h"
#include "app/packaged_folder.h"
#include "app/quit_on_signal.h"
#include "app/recorded_play.h"
#include "app/replay.h"
#include "app/sim/simulate.h"
#include "app/sim/sweep.h"
#include "engine/application.h"
#include "engine/folder_lock.h"
#include "engine/log.h"
#include "engine/quit_signal.h"
#include "frontend/font_choice.h"
#include "frontend/frontend.h"
#include "store/save_file.h"
#include "store/save_folder.h"
#include "store/save_transfer.h"
#include "store/validation/data_validator.h"

namespace {

// The command line's folder wins over DRAGONSHAFT_PACKAGED_DIR, and an empty variable counts as
// unset. FindPackagedFolder also gets the folder of the running binary, or the current folder when
// /proc/self/exe cannot be read.
std::filesystem::path PackagedFolder(const CommandLine& commandLine) {
    std::filesystem::path named = commandLine.packagedDir;
    if (const char* env = std::getenv("DRAGONSHAFT_PACKAGED_DIR"); named.empty() && env && *env) named = env;
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return FindPackagedFolder(named, ec ? std::filesystem::current_path(ec) : exe.parent_path());
}

std::filesystem::path DataFolder(const CommandLine& commandLine) { return GameFolders::For(commandLine.dataDir).data; }

// Throws when the packaged folder has no scores.sqlite, so that a wrong folder is reported before
// any session is built. RunCommand turns this into exit code 1, not kExitStartFailed.
SessionOptions OptionsFor(const CommandLine& commandLine, bool headless) {
    const GameFolders folders = GameFolders::For(commandLine.dataDir);
    SessionOptions options;
    options.dataDir = folders.data;
    options.configDir = folders.config;
    options.stateDir = folders.state;
    options.packagedDir = PackagedFolder(commandLine);
    // Whether a seed was given is what counts, not its value: a given 0 is kept. Without one, each
    // call draws a new seed.
    options.seed = commandLine.seed ? *commandLine.seed : std::random_device{}();
    options.headless = headless;
    options.clockStart = commandLine.clockStart;
    if (!std::filesystem::exists(options.packagedDir / "scores.sqlite"))
        throw std::runtime_error("no packaged game data in " + options.packagedDir.string() +
                                 " (build the packaged_data target or pass --packaged-dir)");
    return options;
}

// Start-up notices go to standard error in both modes, so that a player who started the
// game from a terminal sees them whatever the window shows.
void TellThePlayer(GameSession& session) {
    session.OnNotice([](const std::string& notice) { engine::Debug::LogWarning(notice); });
}

// The log file lives in the state folder, or with everything else in --data-dir; the
// data check and the simulator keep none.
std::filesystem::path LogFolder(const CommandLine& commandLine) {
    if (commandLine.mode == Mode::ValidateData) return {};
    return GameFolders::For(commandLine.dataDir).state;
}

// The variable only raises the Normal level; any other level set on the command line stays. Unset,
// empty and "0" ask for nothing, while any other text does, so "1" and "no" both turn Normal into
// Verbose.
Verbosity VerbosityOf(const CommandLine& commandLine) {
    const char* verbose = std::getenv("DRAGONSHAFT_VERBOSE");
    const bool asked = verbose && *verbose && std::string_view(verbose) != "0";
    return asked && commandLine.verbosity == Verbosity::Normal ? Verbosity::Verbose : commandLine.verbosity;
}

int RunHeadless(const CommandLine& commandLine, std::ostream& out, std::ostream& err) {
    GameSession session(OptionsFor(commandLine, true));
    TellThePlayer(session);
    try {
        session.Start();
    } catch (const StartFailure& e) {
        err << "dragonshaft: " << e.what() << '\n';
        // With keepGoing the commands still run on the session that failed to start, and the exit
        // code then depends on them alone.
        if (!commandLine.keepGoing) return kExitStartFailed;
    }
    AutomationRunner runner(session);
    int failures = 0;
    if (commandLine.script) {
        std::ifstream script(*commandLine.script);
        failures = runner.Run(script, out);
    } else {
        // The stream keeps only a pointer to this buffer, so the buffer must be declared first and
        // outlive it.
        InterruptibleInput input(STDIN_FILENO);
        std::istream in(&input);
        failures = runner.Run(in, out);
    }
    // The result is not used: the exit code counts failed commands only, even after a signal.
    QuitOnSignal(session, err);
    return failures == 0 ? 0 : 1;
}

// Takes the folder without the scores.sqlite check of OptionsFor, so an incomplete folder reaches
// the validator and its faults are listed.
int RunValidate(const CommandLine& commandLine, std::ostream& out) {
    const auto folder = commandLine.validateDir ? *commandLine.validateDir : PackagedFolder(commandLine);
    const auto faults = ValidatePackagedData(folder);
    for (const auto& fault : faults) out << fault << '\n';
    if (faults.empty()) out << "data in " << folder.string() << " is valid\n";
    return faults.empty() ? 0 : 1;
}

// The lock is taken inside the try, so failing to get it is reported as a failed export. It is
// released before the success message.
int RunExport(const CommandLine& commandLine, std::ostream& out, std::ostream& err) {
    const auto folder = DataFolder(commandLine);
    try {
        // A game playing on meanwhile could be between the writes of a purchase.
        const engine::FolderLock lock(folder);
        ExportSave(folder, commandLine.saveFile);
    } catch (const std::exception& e) {
        err << "dragonshaft: export: " << e.what() << '\n';
        return 1;
    }
    out << "exported the save of " << folder.string() << " to " << commandLine.saveFile.string() << '\n';
    return 0;
}

int RunImport(const CommandLine& commandLine, std::ostream& out, std::ostream& err) {
    const auto folder = DataFolder(commandLine);
    // Lives outside the try because the messages after it name the files that ImportSave reports.
    ImportResult result;
    try {
        // A game playing on meanwhile would write its own progress over the imported save.
        const engine::FolderLock lock(folder);
        // SwitchFailed has to be caught before std::exception, which would otherwise take it and
        // claim an unchanged save. The general message holds only as long as ImportSave reports a
        // failure during the switch as SwitchFailed.
        result = ImportSave(folder, commandLine.saveFile);
    } catch (const save_folder::SwitchFailed& e) {
        err << "dragonshaft: import: " << e.what() << "; "
            << (e.Undone() ? "the save in " + folder.string() + " is unchanged"
                           : "the next start in " + folder.string() + " completes the import")
            << '\n';
        return 1;
    } catch (const std::exception& e) {
        err << "dragonshaft: import: " << e.what() << "; the save in " << folder.string() << " is unchanged\n";
        return 1;
    }
    out << "imported " << commandLine.saveFile.string() << " into " << folder.string() << '\n';
    if (!result.backup.empty()) out << "the save it replaced is backed up as " << result.backup.string() << '\n';
    if (!result.keptAs.empty()) out << "the damaged save it replaced is kept as " << result.keptAs.string() << '\n';
    return 0;
}

// Combining comes first and runs no sweep. Otherwise empty lists are filled with one entry each,
// so that there is a seed and a variant to run.
int RunSweepFor(const CommandLine& commandLine, std::ostream& out, std::ostream& err) {
    if (!commandLine.combine.empty()) return RunCombine(commandLine.combine, commandLine.sweepOut, out, err);
    SweepOptions options;
    options.strategies = commandLine.strategies;
    options.seeds = commandLine.seeds;
    // Falls back to the single seed, then to 1, never to a random one: a sweep repeated without a
    // seed uses the same seed again.
    if (options.seeds.empty()) options.seeds.push_back(commandLine.seed.value_or(1));
    options.variants = commandLine.variants;
    if (options.variants.empty()) options.variants.emplace_back();  // the game's own catalogue
    options.hours = commandLine.hours;
    // hardware_concurrency may return 0 when it cannot tell. With no job count given, a machine
    // reporting 8 gets 8 jobs and one reporting 0 gets 1.
    options.jobs = commandLine.jobs != 0 ? commandLine.jobs : std::max(1u, std::thread::hardware_concurrency());
    options.outDir = commandLine.sweepOut;
    options.program = std::filesystem::read_symlink("/proc/self/exe");
    options.showProgress = ::isatty(2) == 1;
    return RunSweep(options, out, err);
}

}  // namespace

int RunCommand(const CommandLine& commandLine, std::ostream& out, std::ostream& err) {
    const Verbosity verbosity = VerbosityOf(commandLine);
    engine::Debug::SetVerbose(verbosity == Verbosity::Verbose);
    // Held until the function returns, so the routing is still in place when the handlers below
    // report an error. It stays empty for the simulator.
    std::optional<LogRouting> log;
    if (commandLine.mode != Mode::Simulate) log.emplace(LogFolder(commandLine), verbosity, err);
    try {
        switch (commandLine.mode) {
            case Mode::ValidateData: return RunValidate(commandLine, out);
            case Mode::Export: return RunExport(commandLine, out, err);
            case Mode::Import: return RunImport(commandLine, out, err);
            case Mode::Headless:
                // Has to come before the replay or the runner starts, as Play in the replay polls
                // for the signal between lines.
                engine::quit_signal::Catch();
                if (commandLine.replay)
                    return RunReplay(*commandLine.replay, OptionsFor(commandLine, true), commandLine.dataDir.empty(),
                                     out, err);
                return RunHeadless(commandLine, out, err);
            case Mode::Simulate: {
                engine::Debug::SetSink(nullptr);  // the bot's taps would fill the terminal
                if (commandLine.IsSweep()) return RunSweepFor(commandLine, out, err);
                // Called for its check of the packaged data and for that folder; the seed and the
                // other folders it picks are not used.
                const SessionOptions session = OptionsFor(commandLine, true);
                SimulateOptions options;
                options.strategy = commandLine.strategy;
                options.hours = commandLine.hours;
                // A fixed default, unlike the random seed of OptionsFor, so that runs without a
                // seed can be compared.
                options.seed = commandLine.seed.value_or(1);
                // Passed on as given, possibly empty, and not as the folder OptionsFor resolved,
                // which would be the one the game itself plays in.
                options.dataDir = commandLine.dataDir;
                options.packagedDir = session.packagedDir;
                options.json = commandLine.json;
                options.showProgress = ::isatty(2) == 1;
                options.trace = commandLine.trace;
                return RunSimulate(options, out, err);
            }
            case Mode::Play:
                // Before the video system starts, which leaves handlers already there alone.
                engine::quit_signal::Catch();
                if (!frontend::HasDisplay()) {
                    // Falling back to headless here would leave the player without the recording
                    // asked for, so this is an error.
                    if (commandLine.record) {
                        err << "dragonshaft: no display; a game is recorded only as it is played in a window\n";
                        return 1;
                    }
                    engine::Debug::LogWarning("no display; running headless, reading commands from standard input");
                    return RunHeadless(commandLine, out, err);
                }
                // Settled before any session exists, so a missing font ends the run without
                // touching the save.
                if (const auto font = frontend::ChooseFont(PackagedFolder(commandLine)); font.file.empty()) {
                    // Blank labels would leave the player guessing at every button.
                    err << "dragonshaft: " << font.problem << std::endl;
                    frontend::ShowError("Dragonshaft could not start", font.problem);
                    return kExitStartFailed;
                }
                if (commandLine.record)
                    return RunRecordedPlay(OptionsFor(commandLine, false), *commandLine.record, commandLine.renderer,
                                           commandLine.fullscreen, err);
                const SessionOptions options = OptionsFor(commandLine, false);
                // Stays in this scope until RunWindow returns, because the window plays the
                // session's world.
                GameSession session(options);
                TellThePlayer(session);
                try {
                    session.Start();
                } catch (const StartFailure& e) {
                    // A player who started the game from a menu sees no terminal.
                    frontend::ShowError("Dragonshaft could not start", e.what());
                    // The same StartFailure goes on to the outer handler, which prints it and
                    // returns kExitStartFailed.
                    throw;
                }
                frontend::WindowOptions window;
                window.fullscreen = commandLine.fullscreen;
                window.screenshotDir = options.dataDir;
                window.renderer = commandLine.renderer;
                return frontend::RunWindow(session.World(), window);
        }
    } catch (const StartFailure& e) {
        err << "dragonshaft: " << e.what() << '\n';
        return kExitStartFailed;
    } catch (const std::exception& e) {
        err << "dragonshaft: error: " << e.what() << '\n';
        return 1;
    }
    // Reached only by a mode value that matches no case, since each case above returns or throws.
    return 0;
}
