/*
 * Turns a sweep's options into one command line for each variant, strategy and seed, has RunAll
 * play them and builds the report from the JSON files they leave. RunSweep passes the output of
 * the runs that exited with 0 to RunCombine, which also works on its own with files from
 * elsewhere. The variant's name travels between the two only in the path
 * runs/VARIANT/STRATEGY-seedN.json, so both must agree on that layout.
 */
#include "app/sim/sweep.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>
#include <ostream>
#include <set>
#include <sstream>

#include "app/sim/pace_report.h"
#include "app/sim/run_pool.h"
#include "app/sim/sweep_report.h"

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kDefaultVariant = "default";
// The most seeds one text may ask for, so that a mistyped range cannot fill the memory.
constexpr std::uint64_t kMostSeeds = 100000;

// Accepts digits and nothing else: a sign, a space, a trailing letter as in "12x", an empty text
// or a number beyond 64 bits gives nullopt.
std::optional<std::uint64_t> Whole(std::string_view text) {
    std::uint64_t v = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return v;
}

// Empty parts are kept, so "1,,4" yields "1", "" and "4", and the parsers below can reject a stray
// comma. The parts are views into `text` and live no longer than it does.
std::vector<std::string_view> Split(std::string_view text, char by) {
    std::vector<std::string_view> parts;
    for (std::size_t at = 0;;) {
        const std::size_t next = text.find(by, at);
        parts.push_back(text.substr(at, next == std::string_view::npos ? std::string_view::npos : next - at));
        if (next == std::string_view::npos) return parts;
        at = next + 1;
    }
}

// Names each variant by its folder's name, or by its whole path where two share a name.
std::vector<std::string> VariantNames(const std::vector<fs::path>& variants) {
    std::vector<std::string> names;
    std::multiset<std::string> counts;
    // All names are counted before one is handed out, so both of a clashing pair get their path,
    // not just the second. The default counts too: a folder called "default" beside it is shown by
    // its path.
    for (const fs::path& v : variants) counts.insert(v.empty() ? std::string(kDefaultVariant) : v.filename().string());
    for (const fs::path& v : variants) {
        if (v.empty()) {
            names.emplace_back(kDefaultVariant);
            continue;
        }
        const std::string name = v.filename().string();
        // A path that ends in a slash has an empty filename and is named by its whole path.
        names.push_back(counts.count(name) > 1 || name.empty() ? v.string() : name);
    }
    return names;
}

// Folder names for the runs of each variant: its name with anything but letters, digits,
// '-' and '_' replaced, numbered where two come out alike.
std::vector<std::string> FolderNames(const std::vector<std::string>& names) {
    std::vector<std::string> folders;
    std::set<std::string> taken;
    for (const std::string& name : names) {
        std::string folder;
        // isalnum is undefined for negative values, hence the cast, as char may be signed.
        for (char c : name) folder += std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' ? c : '_';
        std::string unique = folder;
        // "a/x" and "a_x" both become "a_x"; the second turns into "a_x-2". The loop goes on until
        // a name is free, so it also steps over a variant that is itself called "a_x-2".
        for (int n = 2; !taken.insert(unique).second; ++n) unique = folder + "-" + std::to_string(n);
        folders.push_back(unique);
    }
    return folders;
}

void WriteOutputs(const std::vector<SweepRun>& runs, const fs::path& outDir, std::ostream& out) {
    // Built in memory once, so that `out` and report.md receive the same text.
    std::ostringstream report;
    WriteSweepTables(runs, report);
    out << report.str();
    fs::create_directories(outDir);
    std::ofstream(outDir / "report.md") << report.str();
    std::ofstream plot(outDir / "time-to-floor.svg");
    WriteSweepPlot(runs, plot);
    if (!plot) throw std::runtime_error("cannot write " + (outDir / "time-to-floor.svg").string());
    out << "report: " << (outDir / "report.md").string() << ", plot: " << (outDir / "time-to-floor.svg").string()
        << "\n";
}

PaceReport ReadReport(const fs::path& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    try {
        return PaceReport::FromJson(nlohmann::json::parse(in));
    } catch (const std::exception& e) {
        // The parser's message does not say which file it was reading, so the name is put in
        // front.
        throw std::runtime_error(file.string() + ": " + e.what());
    }
}

std::string Bar(std::size_t finished, std::size_t total) {
    constexpr std::size_t kWidth = 30;
    // The division rounds down, so the bar is full only when every run has ended: 7 of 16 fills 13
    // of the 30 places. `finished` must not exceed `total`, or the fill would run over the closing
    // bracket.
    const std::size_t filled = total == 0 ? kWidth : finished * kWidth / total;
    std::string bar(kWidth + 2, '.');
    bar.front() = '[';
    bar.back() = ']';
    std::fill_n(bar.begin() + 1, filled, '#');
    return bar;
}

}  // namespace

std::optional<std::vector<std::uint64_t>> ParseSeeds(std::string_view text) {
    std::vector<std::uint64_t> seeds;
    for (std::string_view part : Split(text, ',')) {
        const std::size_t dash = part.find('-');
        // Without a dash the whole part is the first seed and also the last. "-5" fails on its
        // empty first number and "1-2-3" on the rest "2-3"; one bad part rejects the whole text.
        const auto first = Whole(part.substr(0, dash));
        const auto last = dash == std::string_view::npos ? first : Whole(part.substr(dash + 1));
        // The order of the tests matters: the subtraction is unsigned and would wrap if `last`
        // were below `first`. "1-100000" just passes, as 99999 is below the limit, while
        // "1-100001" is refused; seeds from earlier parts count towards the same limit.
        if (!first || !last || *last < *first || *last - *first >= kMostSeeds - seeds.size()) return std::nullopt;
        // Leaves after the push instead of testing s <= last, which would never turn false for a
        // range ending at the largest 64-bit number.
        for (std::uint64_t s = *first;; ++s) {
            seeds.push_back(s);
            if (s == *last) break;
        }
    }
    return seeds;
}

std::optional<std::vector<Strategy>> ParseStrategies(std::string_view text) {
    // The newcomer is not part of "all" and has to be named. The word counts only as the whole
    // text: "active,all" is rejected.
    if (text == "all") return std::vector<Strategy>{Strategy::Active, Strategy::Idle, Strategy::Videos};
    std::vector<Strategy> strategies;
    for (std::string_view part : Split(text, ',')) {
        const auto strategy = ParseStrategy(part);
        if (!strategy) return std::nullopt;
        strategies.push_back(*strategy);
    }
    return strategies;
}

int RunSweep(const SweepOptions& options, std::ostream& out, std::ostream& err) {
    const std::vector<std::string> folders = FolderNames(VariantNames(options.variants));
    std::vector<ChildRun> runs;
    char hours[32];
    // 17 significant digits let the child read back exactly the same double; 24 is still written
    // as "24".
    std::snprintf(hours, sizeof hours, "%.17g", options.hours);
    for (std::size_t v = 0; v < options.variants.size(); ++v) {
        const fs::path folder = options.outDir / "runs" / folders[v];
        fs::create_directories(folder);
        for (Strategy strategy : options.strategies) {
            for (std::uint64_t seed : options.seeds) {
                ChildRun run;
                run.arguments = {
                    "simulate", "--strategy", StrategyName(strategy), "--seed", std::to_string(seed), "--hours",
                    hours,      "--json"};
                // For the default variant the option is left out, so the child falls back on its
                // own choice of folder.
                if (!options.variants[v].empty()) {
                    run.arguments.emplace_back("--packaged-dir");
                    run.arguments.push_back(options.variants[v].string());
                }
                const std::string stem = StrategyName(strategy) + "-seed" + std::to_string(seed);
                run.output = folder / (stem + ".json");
                run.log = folder / (stem + ".log");
                runs.push_back(std::move(run));
            }
        }
    }
    const auto started = std::chrono::steady_clock::now();
    RunAll(options.program, runs, options.jobs, [&](std::size_t finished, std::size_t running) {
        if (!options.showProgress) return;
        const auto seconds =
            std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - started);
        // The carriage return redraws the same line, and the trailing spaces cover what a longer
        // one left behind.
        err << "\r" << Bar(finished, runs.size()) << " " << finished << "/" << runs.size() << " runs, " << running
            << " running, " << seconds.count() << " s   " << std::flush;
    });
    if (options.showProgress) err << "\n";

    std::vector<fs::path> reports;
    int failed = 0;
    for (const ChildRun& run : runs) {
        if (run.exitCode == 0) {
            reports.push_back(run.output);
            continue;
        }
        err << "dragonshaft: run failed (exit " << run.exitCode << "): " << run.output.stem().string() << " of "
            << run.output.parent_path().filename().string() << "; see " << run.log.string() << "\n";
        ++failed;
    }
    // With no finished run there is nothing to report. If only some failed, the report is still
    // written from the others, but the exit code is 1.
    if (reports.empty()) return 1;
    const int combined = RunCombine(reports, options.outDir, out, err);
    return failed == 0 ? combined : 1;
}

int RunCombine(const std::vector<fs::path>& reports, const fs::path& outDir, std::ostream& out, std::ostream& err) {
    std::vector<SweepRun> runs;
    for (const fs::path& file : reports) {
        const fs::path parent = file.parent_path().filename();
        // "out/runs/pack/active-seed1.json" belongs to variant "pack"; a file whose folder does
        // not lie directly in "runs" counts as the default. Every report is read before anything
        // is written, so an unreadable one throws and leaves an earlier report in outDir as it
        // was.
        const bool inRuns = file.parent_path().parent_path().filename() == "runs";
        runs.push_back({inRuns ? parent.string() : std::string(kDefaultVariant), ReadReport(file)});
    }
    if (runs.empty()) {
        err << "dragonshaft: --combine names no report\n";
        return 1;
    }
    WriteOutputs(runs, outDir, out);
    return 0;
}
