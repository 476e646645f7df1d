/*
 * Turns the arguments into a CommandLine, or into an exit code alone when the run ends at parsing.
 * Most options are bound to locals, a few straight to fields of the result, so the order is fixed:
 * register commands and options, parse, then copy the locals across. Commands share some of these
 * locals, which works because at most one command is accepted. Checks attached to the options run
 * during the parse, and the code after it relies on them.
 */
#include "app/command_line.h"

#include <CLI/CLI.hpp>
#include <ostream>

#include "app/sim/sweep.h"
#include "engine/application.h"

ParsedCommandLine ParseCommandLine(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
    CLI::App app{"Dragonshaft: an idle production game of creatures, coins and an elevator."};
    // Zero commands must stay allowed: the bare program falls through to Mode::Play below.
    app.require_subcommand(0, 1);
    app.footer(
        "Exit codes: 0 done, 1 a command or check failed, 2 a bad command line, 3 the game could not start "
        "(the reason is on standard error).");

    CommandLine result;
    std::string dataDir, packagedDir, script, validateDir, renderer, saveFile, record, replay;
    std::uint64_t seed = 0;
    std::vector<std::string> variants;
    bool verbose = false, quiet = false;
    // On the game itself and on every subcommand: `dragonshaft --quiet` plays.
    auto addEverywhere = [&](CLI::App* on) {
        on->set_version_flag("--version", engine::Application::VersionText());
        auto* loud = on->add_flag("--verbose", verbose, "standard error shows the debug log too");
        on->add_flag("--quiet", quiet, "standard error shows failures only")->excludes(loud);
    };
    addEverywhere(&app);
    app.add_flag("--fullscreen", result.fullscreen, "play in full screen (F11 or Alt+Enter toggles it)");
    // Only commands get these: `dragonshaft play --seed 5` parses, while `dragonshaft --seed 5` is
    // a bad command line and exits with 2.
    auto addCommon = [&](CLI::App* sub) {
        addEverywhere(sub);
        sub->add_option("--data-dir", dataDir, "folder of the save and settings (default: XDG data folder)");
        // simulate collects the folders in a list, not in the single string the other commands
        // use, because two or more of them make IsSweep true.
        if (sub->get_name() == "simulate")
            sub->add_option("--packaged-dir", variants,
                            "folder of the packaged game data; given more than once, a sweep over these catalogues");
        else
            sub->add_option("--packaged-dir", packagedDir, "folder of the packaged game data");
        sub->add_option("--seed", seed, "seed of the random source, to replay a session");
    };
    auto* play = app.add_subcommand("play", "play in a window (headless when there is no display)");
    play->add_option("--renderer", renderer,
                     "auto, software or accelerated (default: DRAGONSHAFT_RENDERER, else auto: the software "
                     "renderer where OpenGL would run on the CPU)")
        ->check(CLI::IsMember({"auto", "software", "accelerated"}));
    play->add_flag("--fullscreen", result.fullscreen, "start in full screen (F11 or Alt+Enter toggles it; remembered)");
    play->add_option("--record", record, "write the game as an automation script that headless --replay plays again");
    auto* headless = app.add_subcommand("headless", "run with no window, driven by automation commands");
    headless->add_option("--script", script, "file of commands (default: standard input)")->check(CLI::ExistingFile);
    headless->add_flag("--keep-going", result.keepGoing,
                       "when the game cannot start, still answer the commands (restart tries again) instead of "
                       "exiting with 3");
    // Zero is a valid start, so the value alone cannot show whether the option was given; the
    // count after the parse does.
    double clockStart = 0;
    headless
        ->add_option("--clock-start", clockStart,
                     "start the virtual device clock at this many seconds since 1970, UTC (default: the real time)")
        ->check(CLI::Range(0.0, 2147483647.0));
    auto* validate = app.add_subcommand("validate-data", "check the packaged data files");
    validate->add_option("DIR", validateDir, "folder holding the data files")->check(CLI::ExistingDirectory);
    auto* exportSave = app.add_subcommand("export", "write the whole save to one file");
    exportSave->add_option("FILE", saveFile, "file to write")->required();
    auto* importSave = app.add_subcommand("import", "replace the save with one from a file written by export");
    importSave->add_option("FILE", saveFile, "file to read")->required();
    auto* simulate = app.add_subcommand("simulate", "a bot plays a new game fast and reports its pace");
    std::string strategy = "active";
    simulate
        ->add_option("--strategy", strategy,
                     "active, idle, videos or newcomer; several (active,idle) or all make a sweep")
        ->check([](const std::string& text) {
            return ParseStrategies(text) ? std::string() : "not a strategy list: active, idle, videos, newcomer or all";
        });
    std::string seeds;
    simulate->add_option("--seeds", seeds, "a sweep over these seeds: 1-16, 1,4,9 or 1-4,8")
        ->check([](const std::string& text) {
            return ParseSeeds(text) ? std::string() : "not a seed list (1-16, 1,4,9 or 1-4,8)";
        });
    // Zero cannot be typed, so jobs is 0 after the parse only when the option was not given.
    simulate->add_option("--jobs", result.jobs, "runs of a sweep at a time (default: one a core)")
        ->check(CLI::Range(1u, 4096u));
    std::string sweepOut = "sweep";
    simulate->add_option("--out", sweepOut, "folder of a sweep's report, plot and runs (default: sweep)");
    std::vector<std::string> combine;
    simulate->add_option("--combine", combine, "the report and plot of these simulate --json reports, played elsewhere")
        ->check(CLI::ExistingFile);
    simulate->add_option("--hours", result.hours, "hours since the first start to play")
        ->check(CLI::Range(0.0, 24.0 * 365));
    simulate->add_flag("--json", result.json, "the report as JSON");
    simulate->add_flag("--trace", result.trace, "every tap of the bot on standard error");
    const auto all = {play, headless, validate, exportSave, importSave, simulate};
    for (auto* sub : all) addCommon(sub);
    // After the common options, which it excludes by name: the recording holds its seed.
    headless
        ->add_option("--replay", replay,
                     "play a recording of play --record on its starting save (in a fresh folder unless --data-dir) "
                     "and check the state it ends with")
        ->check(CLI::ExistingFile)
        ->excludes("--script")
        ->excludes("--seed");

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // --help and --version arrive as exceptions too. exit prints their text to out and the
        // message of an error to err, and returns CLI11's own code, such as 105 for a value that
        // fails its check; the return below turns that into 2.
        const int code = app.exit(e, out, err);
        // Success covers --help and --version; every real parse error exits with 2.
        return {std::nullopt, e.get_exit_code() == static_cast<int>(CLI::ExitCodes::Success) ? code : 2};
    }

    if (*headless)
        result.mode = Mode::Headless;
    else if (*validate)
        result.mode = Mode::ValidateData;
    else if (*exportSave)
        result.mode = Mode::Export;
    else if (*importSave)
        result.mode = Mode::Import;
    else if (*simulate)
        result.mode = Mode::Simulate;
    else
        result.mode = Mode::Play;
    // Verbose wins when both are set. That can happen with one flag before the command's name and
    // the other after it, since excludes compares only the options of one command.
    result.verbosity = verbose ? Verbosity::Verbose : quiet ? Verbosity::Quiet : Verbosity::Normal;
    result.dataDir = dataDir;
    result.packagedDir = packagedDir;
    // A seed of 0 is as good as any other, so the count decides: `play --seed 0` stores 0, plain
    // `play` leaves the seed unset. count throws for an option a command does not have, so each
    // command in this list must have gone through addCommon.
    for (auto* sub : all)
        if (sub->count("--seed") > 0) result.seed = seed;
    // Text from the user has passed the same parser as a check, so there is a value to unwrap. The
    // default skips the checks: it must stay a word ParseStrategies accepts.
    result.strategies = *ParseStrategies(strategy);
    result.strategy = result.strategies.front();
    if (!seeds.empty()) result.seeds = *ParseSeeds(seeds);
    for (const auto& v : variants) result.variants.emplace_back(v);
    // A single folder is no sweep and is handed on as for the other commands; with two or more,
    // packagedDir stays empty.
    if (result.variants.size() == 1) result.packagedDir = result.variants.front();
    for (const auto& c : combine) result.combine.emplace_back(c);
    result.sweepOut = sweepOut;
    if (!script.empty()) result.script = script;
    if (!record.empty()) result.record = record;
    if (!replay.empty()) result.replay = replay;
    if (headless->count("--clock-start") > 0) result.clockStart = clockStart;
    if (!validateDir.empty()) result.validateDir = validateDir;
    // Left unset without the option, so that a reader can tell an explicit auto from no choice at
    // all.
    if (!renderer.empty()) result.renderer = frontend::ParseRendererKind(renderer);
    result.saveFile = saveFile;
    return {result, 0};
}
