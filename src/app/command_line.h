#pragma once
// The binary's command line: which mode to run and on which folders.
#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <vector>

#include "app/log_routing.h"
#include "app/sim/strategy.h"
#include "frontend/renderer_choice.h"

enum class Mode { Play, Headless, ValidateData, Export, Import, Simulate };

struct CommandLine {
    Mode mode = Mode::Play;
    std::filesystem::path dataDir;      // empty: the XDG default
    std::filesystem::path packagedDir;  // empty: next to the binary, or DRAGONSHAFT_PACKAGED_DIR
    std::optional<std::uint64_t> seed;
    std::optional<std::filesystem::path> script;       // headless: commands from this file
    std::optional<std::filesystem::path> record;       // play: the game written as a script here
    std::optional<std::filesystem::path> replay;       // headless: a recording to play and check
    Verbosity verbosity = Verbosity::Normal;           // what standard error shows of the log
    bool fullscreen = false;                           // play: start in full screen
    bool keepGoing = false;                            // headless: read the commands after a failed start
    std::optional<double> clockStart;                  // headless: the virtual clock's start, seconds since 1970
    std::optional<std::filesystem::path> validateDir;  // validate-data: folder to check
    std::optional<frontend::RendererKind> renderer;    // play: unset lets the machine choose
    std::filesystem::path saveFile;                    // export: written; import: read
    Strategy strategy = Strategy::Active;              // simulate
    double hours = 24;                                 // simulate: game time since the first start
    bool json = false;                                 // simulate: the report as JSON
    bool trace = false;                                // simulate: every tap on standard error
    // simulate, as a sweep: several strategies, seeds or packaged folders, each run a process
    std::vector<Strategy> strategies;
    std::vector<std::uint64_t> seeds;
    std::vector<std::filesystem::path> variants;
    unsigned jobs = 0;  // 0: one a core
    std::filesystem::path sweepOut;
    std::vector<std::filesystem::path> combine;  // reports of runs played elsewhere
    bool IsSweep() const { return strategies.size() > 1 || !seeds.empty() || variants.size() > 1 || !combine.empty(); }
};

struct ParsedCommandLine {
    std::optional<CommandLine> commandLine;  // empty when the run ends here
    int exitCode = 0;                        // for --help, --version and errors (2)
};

ParsedCommandLine ParseCommandLine(int argc, const char* const* argv, std::ostream& out, std::ostream& err);
