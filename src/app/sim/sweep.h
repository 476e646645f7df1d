#pragma once
// A balance sweep: every strategy, seed and catalogue variant a designer names, each a
// `simulate --json` run in a process of its own, several at a time, then one table per
// strategy and a plot beside it. The runs' reports stay in the output folder, so a sweep
// spread over many machines is put together again with `--combine`.
#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/sim/strategy.h"

struct SweepOptions {
    std::vector<Strategy> strategies;
    std::vector<std::uint64_t> seeds;
    std::vector<std::filesystem::path> variants;  // packaged folders; one empty entry plays the default
    double hours = 24;
    unsigned jobs = 1;
    std::filesystem::path outDir;
    std::filesystem::path program;  // the binary every run starts
    bool showProgress = false;
};

// "1-16", "3", "1,4,9" or "1-4,8": the seeds in that order; nullopt when the text is not one.
std::optional<std::vector<std::uint64_t>> ParseSeeds(std::string_view text);
// "active", "active,idle" or "all".
std::optional<std::vector<Strategy>> ParseStrategies(std::string_view text);

// Plays the sweep; writes report.md, time-to-floor.svg and runs/ into outDir and the report
// to `out`. Exit 0 when every run finished, else 1 naming the runs that did not.
int RunSweep(const SweepOptions& options, std::ostream& out, std::ostream& err);
// The report and plot of runs played elsewhere: each file a `simulate --json` report, its
// variant named by the folder it lies in (runs/VARIANT/...), else "default".
int RunCombine(const std::vector<std::filesystem::path>& reports, const std::filesystem::path& outDir,
               std::ostream& out, std::ostream& err);
