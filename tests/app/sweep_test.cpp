// Balance sweeps: the seed and strategy lists, the table and plot made from many runs, and
// a real sweep of the binary, each run a process of its own.
#include "app/sim/sweep.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/sim/sweep_report.h"

namespace fs = std::filesystem;

namespace {

// Both parsers return the list in the order it was written, or nothing if a single part of it is
// malformed.
TEST(SweepTest, SeedAndStrategyLists) {
    using Seeds = std::vector<std::uint64_t>;
    EXPECT_EQ(ParseSeeds("1-4"), (Seeds{1, 2, 3, 4}));
    EXPECT_EQ(ParseSeeds("7"), (Seeds{7}));
    // Ranges include both ends and are not sorted: 9 stays ahead of 4 and 5.
    EXPECT_EQ(ParseSeeds("1-2,9,4-5"), (Seeds{1, 2, 9, 4, 5}));
    // Refused here are an empty list or item, a range that runs backwards, lacks an end or has
    // three parts, a word, and a range far too long to run.
    for (const char* bad : {"", "4-1", "1-", "-3", "1,,2", "a", "1-2-3", "0-99999999999"})
        EXPECT_FALSE(ParseSeeds(bad)) << bad;

    using List = std::vector<Strategy>;
    EXPECT_EQ(ParseStrategies("idle"), (List{Strategy::Idle}));
    EXPECT_EQ(ParseStrategies("videos,active"), (List{Strategy::Videos, Strategy::Active}));
    // "all" has a fixed order of its own, which differs from the order typed in the line above.
    EXPECT_EQ(ParseStrategies("all"), (List{Strategy::Active, Strategy::Idle, Strategy::Videos}));
    for (const char* bad : {"", "fast", "active,", "active,,idle"}) EXPECT_FALSE(ParseStrategies(bad)) << bad;
}

// Makes a report by hand from pairs of a floor count and the second it was reached; the hours and
// the cash are the same in all of them, as the tests here do not vary them.
PaceReport Played(Strategy strategy, std::uint64_t seed, std::vector<std::pair<int, double>> reached) {
    PaceReport report;
    report.strategy = strategy;
    report.seed = seed;
    report.hours = 10;
    for (const auto& [floors, at] : reached) {
        FloorMilestone row;
        row.floors = floors;
        row.reachedAt = at;
        row.cash = {"1234", "0"};
        report.floors.push_back(row);
    }
    return report;
}

// Three seeds reach floor 2 at different times, two of them floor 5 and one floor 10;
// another catalogue and strategy are kept apart.
std::vector<SweepRun> Fixture() {
    // The first three runs reach floor 2 after 300, 100 and 200 seconds, out of order on purpose
    // of the sorting check below.
    return {{"base", Played(Strategy::Active, 1, {{2, 300}, {5, 900}})},
            {"base", Played(Strategy::Active, 2, {{2, 100}, {5, 1100}})},
            {"base", Played(Strategy::Active, 3, {{2, 200}, {10, 5000}})},
            {"cheap", Played(Strategy::Active, 1, {{2, 60}, {5, 120}})},
            {"base", Played(Strategy::Idle, 1, {{2, 5000}})}};
}

TEST(SweepTest, TimesToEachFloorOverTheSeeds) {
    const auto runs = Fixture();
    const auto base = TimesToFloors(runs, Strategy::Active, "base");
    // One entry a floor, with floor n at index n - 1, and floors that no run reached are present
    // but empty.
    ASSERT_EQ(base.size(), 30u);
    // The times come back sorted, whatever the order of the runs.
    EXPECT_EQ(base[1].reachedAt, (std::vector<double>{100, 200, 300}));
    EXPECT_EQ(base[1].Median(), 200);
    EXPECT_EQ(base[4].reachedAt.size(), 2u);
    EXPECT_EQ(base[4].runs, 3u);
    // With an even number of times the median is the mean of the middle two: (900 + 1100) / 2 =
    // 1000. The seed that missed floor 5 counts in `runs` but not in the median.
    EXPECT_EQ(base[4].Median(), 1000);
    EXPECT_EQ(base[9].reachedAt, (std::vector<double>{5000}));
    EXPECT_TRUE(base[14].reachedAt.empty());
    EXPECT_EQ(TimesToFloors(runs, Strategy::Active, "cheap")[4].Median(), 120);
    EXPECT_EQ(TimesToFloors(runs, Strategy::Idle, "base")[1].Median(), 5000);

    std::ostringstream table;
    WriteSweepTables(runs, table);
    const std::string text = table.str();
    // Four runs are the three seeds of base and the one of cheap; the heading counts a strategy
    // over its catalogues.
    EXPECT_NE(text.find("strategy active, 4 runs, 10 h"), std::string::npos) << text;
    EXPECT_NE(text.find("| floor | base | cheap |"), std::string::npos) << text;
    // The median of 200 seconds is 0h 03m 20s, with the fastest and slowest seed in brackets. A
    // single time, as for cheap, has no range.
    EXPECT_NE(text.find("| 2 | 0h 03m 20s (0h 01m 40s to 0h 05m 00s) | 0h 01m 00s |"), std::string::npos) << text;
    // 1000 seconds are 0h 16m 40s. The share of seeds is added when some of them did not reach the
    // floor.
    EXPECT_NE(text.find("| 5 | 0h 16m 40s (0h 15m 00s to 0h 18m 20s), 2 of 3 seeds | 0h 02m 00s |"), std::string::npos)
        << text;
    EXPECT_NE(text.find("| 10 | 1h 23m 20s, 1 of 3 seeds | not reached |"), std::string::npos) << text;
    EXPECT_NE(text.find("strategy idle, 1 runs, 10 h"), std::string::npos) << text;
}

TEST(SweepTest, ThePlotDrawsALineAStrategyAndVariantThroughTheFloorsMostSeedsReached) {
    std::ostringstream svg;
    WriteSweepPlot(Fixture(), svg);
    const std::string text = svg.str();
    std::size_t lines = 0;
    // Searching on from one character past the last hit finds each polyline once.
    for (std::size_t at = text.find("<polyline"); at != std::string::npos; at = text.find("<polyline", at + 1)) {
        ++lines;
        // 8 is the length of `points="`, so the list starts just after the opening quote.
        const std::size_t points = text.find("points=\"", at) + 8;
        const std::string list = text.substr(points, text.find('"', points) - points);
        // base/active: floors 2 and 5 (two of three seeds), not 10 (one seed).
        std::size_t count = 0;
        // A point is written as x,y, so the commas count the points.
        for (char c : list) count += c == ',';
        EXPECT_LE(count, 2u) << list;
    }
    // Two strategies by two catalogues give four lines, although the fixture has no idle run on
    // cheap.
    EXPECT_EQ(lines, 4u);  // base and cheap, each with active and idle
    EXPECT_NE(text.find("active, cheap"), std::string::npos);
    // "</svg>" has 6 characters, so a distance of 7 from the end leaves one character after it and
    // nothing more.
    EXPECT_EQ(text.rfind("</svg>"), text.size() - 7);
}

TEST(SweepTest, AReportReadsBackAsItWasWritten) {
    // The fields are given values of their own, so that one lost in reading shows up as a
    // difference between the two JSON forms.
    PaceReport report = Played(Strategy::Videos, 5, {{2, 61.5}, {3, 122}});
    report.floors[0].shownIncome = 12.5;
    report.floors[1].measuredIncome = 7;
    report.floors[1].awayShare = 0.4;
    report.floors[1].run = 1;
    report.videos = 4;
    report.bought = {3, 5, 2, 1};
    report.boughtBeforeLastFloor = {2, 1, 1, 1};
    report.longestDryFirstDay = 600;
    report.longestDryLater = 7200;
    report.visits = 8;
    report.dryVisits = 2;
    report.resets = {{90000, 2.5}};
    const PaceReport back = PaceReport::FromJson(report.ToJson());
    EXPECT_EQ(back.ToJson(), report.ToJson());
    // First a known strategy with the other fields absent, then an unknown strategy. Both must end
    // in std::runtime_error, which the JSON library's own exceptions do not derive from.
    EXPECT_THROW(PaceReport::FromJson(nlohmann::json{{"strategy", "active"}}), std::runtime_error);
    EXPECT_THROW(PaceReport::FromJson(nlohmann::json{{"strategy", "sleepy"}}), std::runtime_error);
}

// The binary sweeps two catalogues, two strategies and two seeds in separate processes; the
// reports it keeps give the same tables again through --combine, as runs played on other
// machines would.
TEST(SweepTest, TheBinarySweepsInProcessesAndCombinesTheirReports) {
    const fs::path root = fs::path(DS_BINARY_DIR) / "tmp" / "sweep";
    fs::remove_all(root);
    fs::create_directories(root);
    const fs::path other = root / "other-catalogue";
    // A second catalogue with the same contents under another name, which gives the tables a
    // second column.
    fs::copy(DS_PACKAGED_DIR, other, fs::copy_options::recursive);
    const std::string exe = std::string(DS_BINARY_DIR) + "/dragonshaft";
    const auto run = [&](const std::string& args, const fs::path& output) {
        // Run through the shell, with the normal output in `output` and the errors beside it in a
        // file ending in .err.
        return std::system((exe + " " + args + " >" + output.string() + " 2>" + output.string() + ".err").c_str());
    };
    const std::string sweep = "simulate --strategy active,idle --seeds 1-2 --hours 0.2 --jobs 3 --out " +
                              (root / "out").string() + " --packaged-dir " + DS_PACKAGED_DIR + " --packaged-dir " +
                              other.string();
    ASSERT_EQ(run(sweep, root / "sweep.txt"), 0);
    std::ifstream in(root / "sweep.txt");
    const std::string report((std::istreambuf_iterator<char>(in)), {});
    EXPECT_NE(report.find("strategy active, 4 runs, 0.2 h"), std::string::npos) << report;
    EXPECT_NE(report.find("| floor | packaged | other-catalogue |"), std::string::npos) << report;
    EXPECT_TRUE(fs::exists(root / "out" / "time-to-floor.svg"));
    std::vector<std::string> reports;
    for (const auto& entry : fs::recursive_directory_iterator(root / "out" / "runs"))
        if (entry.path().extension() == ".json") reports.push_back(entry.path().string());
    // 2 strategies x 2 seeds x 2 catalogues = 8 runs, with one JSON report kept for each.
    ASSERT_EQ(reports.size(), 8u);

    std::string combine = "simulate --out " + (root / "again").string();
    // The files are passed in the order the directory listing gave them, which is not specified,
    // so the combined tables must not depend on it.
    for (const auto& r : reports) combine += " --combine " + r;
    ASSERT_EQ(run(combine, root / "again.txt"), 0);
    std::ifstream again(root / "again" / "report.md");
    std::ifstream first(root / "out" / "report.md");
    const std::string a((std::istreambuf_iterator<char>(again)), {});
    const std::string b((std::istreambuf_iterator<char>(first)), {});
    // The same rows, whatever order the files came in.
    for (const char* row : {"| 2 |", "| 5 |", "| 30 |"}) {
        // Cuts out the line from the row's label up to the line break. A label that is not found
        // makes substr throw, which fails the test as well.
        const auto line = [row](const std::string& text) {
            const std::size_t at = text.find(row);
            return text.substr(at, text.find('\n', at) - at);
        };
        EXPECT_EQ(line(a), line(b)) << row;
    }

    // A run that fails is named, and the sweep says so in its exit code.
    const std::string broken = "simulate --strategy active --seeds 1 --hours 0.1 --out " + (root / "broken").string() +
                               " --packaged-dir " + (root / "missing").string() + " --packaged-dir " + DS_PACKAGED_DIR;
    // One of the two catalogues does exist, so a single failing catalogue has to be enough for a
    // non-zero exit code.
    EXPECT_NE(run(broken, root / "broken.txt"), 0);
    std::ifstream err(root / "broken.txt.err");
    const std::string message((std::istreambuf_iterator<char>(err)), {});
    EXPECT_NE(message.find("run failed"), std::string::npos) << message;
    // "missing" is the name of the absent folder, so the message has to tell which catalogue
    // failed.
    EXPECT_NE(message.find("missing"), std::string::npos) << message;
}

}  // namespace
