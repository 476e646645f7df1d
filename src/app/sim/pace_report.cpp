/*
 * Turns a finished pace report into a text page for a reader and into JSON, and builds a report
 * back from that JSON. The text picks a few floor counts for its tables, while the JSON carries
 * all the rows. Runs are numbered from 0, and run n opens with entry n - 1 of the resets; the
 * tables and the comparison between runs rest on that link. An income that was not measured stays
 * an unset optional throughout: a dash in the text, no key in the JSON, and unset again after
 * reading.
 */
#include "app/sim/pace_report.h"

#include <cmath>
#include <cstdio>
#include <iterator>
#include <ostream>
#include <stdexcept>

#include "core/clicker_calculation.h"

namespace {

// The last entry is also the finish line by which a run after a reset is compared with the first,
// so keep the largest floor count at the end.
constexpr int kTableFloors[] = {2, 5, 10, 15, 20, 25, 30};

// The format must hold exactly one conversion for a double. A plain double also fits the
// parameter, so callers with a computed value need no wrapping.
std::string Fixed(std::optional<double> value, const char* format) {
    if (!value) return "-";
    char text[32];
    std::snprintf(text, sizeof text, format, *value);
    return text;
}

// Shown 150 against measured 100 gives "1.50". A measured income of zero gives a dash, as there is
// nothing to divide by.
std::string Ratio(const FloorMilestone& row) {
    if (!row.shownIncome || !row.measuredIncome || *row.measuredIncome <= 0) return "-";
    return Fixed(*row.shownIncome / *row.measuredIncome, "%.2f");
}

// Incomes as the game abbreviates amounts, from a whole number of coins a second.
std::string Income(std::optional<double> value) {
    if (!value) return "-";
    char digits[64];
    // "%.0f" alone would round 12.7 up to 13; the floor first makes it 12, so the text never
    // claims a coin more than was earned.
    std::snprintf(digits, sizeof digits, "%.0f", std::floor(*value));
    return ClickerCalculation::getAbbreviationForValue(ClickerCalculation::getNewVector(digits)) + "/s";
}

}  // namespace

std::string FormatDuration(double seconds) {
    // Rounding to whole seconds comes before the split into units, so 59.6 gives "0h 01m 00s" and
    // not 60 seconds. Negative input counts as zero. From one day on the seconds are dropped:
    // 90061 gives "1d 01h 01m".
    const long long s = std::llround(std::max(0.0, seconds));
    char text[32];
    if (s >= 86400)
        std::snprintf(text, sizeof text, "%lldd %02lldh %02lldm", s / 86400, s % 86400 / 3600, s % 3600 / 60);
    else
        std::snprintf(text, sizeof text, "%lldh %02lldm %02llds", s / 3600, s % 3600 / 60, s % 60);
    return text;
}

// Matches the exact floor count within one run. The pointer leads into `floors`, so it holds only
// until that list changes.
const FloorMilestone* PaceReport::Reached(int floorCount, int run) const {
    for (const auto& row : floors)
        if (row.floors == floorCount && row.run == run) return &row;
    return nullptr;
}

void PaceReport::WriteText(std::ostream& out) const {
    out << "strategy " << StrategyName(strategy) << ", seed " << seed << ", " << hours << " h\n";
    // There is one run more than there are resets, hence `<=`: without a reset the loop still
    // prints the table of run 0.
    for (int run = 0; run <= static_cast<int>(resets.size()); ++run) {
        out << "\n";
        if (run > 0)
            out << "after reset " << run << " at " << FormatDuration(resets[run - 1].at) << ", income x"
                << Fixed(resets[run - 1].multiplier, "%.2f") << "\n\n";
        out << "| floor | reached | cash | gems | videos | shown income | measured income | shown / measured | 8 h "
               "away / 8 h play |\n";
        out << "|---|---|---|---|---|---|---|---|---|\n";
        for (int floor : kTableFloors) {
            const FloorMilestone* row = Reached(floor, run);
            if (!row) {
                // The empty cells keep the row at the nine columns of the header.
                out << "| " << floor << " | not reached | | | | | | | |\n";
                continue;
            }
            out << "| " << floor << " | " << FormatDuration(row->reachedAt) << " | "
                << ClickerCalculation::getAbbreviationForValue(row->cash) << " | " << row->gems << " | " << row->videos
                << " | " << Income(row->shownIncome) << " | " << Income(row->measuredIncome) << " | " << Ratio(*row)
                << " | " << Fixed(row->awayShare, "%.2f") << " |\n";
        }
        // A run after a reset against the first: the time each took to the last floor.
        const FloorMilestone* first = Reached(kTableFloors[std::size(kTableFloors) - 1]);
        const FloorMilestone* last = Reached(kTableFloors[std::size(kTableFloors) - 1], run);
        if (run > 0 && first && last && first->reachedAt > 0) {
            // `reachedAt` does not start again at a reset, so the reset's own time is taken off.
            // With the first run there at 36000 s, a reset at 50000 and the floor reached again at
            // 68000, the run took 18000 s, which prints as 50%.
            const double took = last->reachedAt - resets[run - 1].at;
            out << "\nfloor " << last->floors << " " << FormatDuration(took) << " after the reset, "
                << Fixed(100 * took / first->reachedAt, "%.0f") << "% of the first run's time\n";
        }
    }
    const auto mix = [&](const PurchaseMix& m) {
        out << m.unlocks << " unlocks, " << m.levelUps << " level-ups, " << m.stations << " station level-ups, "
            << m.creatures << " creatures";
        // The check avoids a division by zero when nothing was bought; 30 level-ups among 40
        // purchases print as 75%.
        if (m.Total() > 0) out << " (level-ups " << Fixed(100.0 * m.levelUps / m.Total(), "%.0f") << "%)";
        out << "\n";
    };
    out << "\npurchases before the last floor: ";
    mix(boughtBeforeLastFloor);
    out << "purchases in all: ";
    mix(bought);
    out << "longest stretch with nothing worth buying: " << FormatDuration(longestDryFirstDay) << " on day 1, "
        << FormatDuration(longestDryLater) << " later\n";
    if (visits > 0) out << "visits with nothing worth buying: " << dryVisits << " of " << visits << "\n";
    out << "resets: " << resets.size() << "\n";
    out << "videos watched: " << videos << ", played " << FormatDuration(played) << "\n";
}

nlohmann::json PaceReport::ToJson() const {
    // Starting from an explicit array makes an empty report write [] instead of null.
    nlohmann::json rows = nlohmann::json::array();
    for (const auto& row : floors) {
        nlohmann::json r{{"run", row.run},
                         {"floors", row.floors},
                         {"reachedAt", row.reachedAt},
                         {"cash", ClickerCalculation::getStringValueForData(row.cash)},
                         {"gems", row.gems},
                         {"videos", row.videos}};
        // An unset income gets no key at all. A null would not do, since the reader tests only for
        // the key and then asks for a number.
        if (row.shownIncome) r["shownIncome"] = *row.shownIncome;
        if (row.measuredIncome) r["measuredIncome"] = *row.measuredIncome;
        if (row.awayShare) r["awayShare"] = *row.awayShare;
        rows.push_back(std::move(r));
    }
    const auto mix = [](const PurchaseMix& m) {
        return nlohmann::json{
            {"unlocks", m.unlocks}, {"levelUps", m.levelUps}, {"stations", m.stations}, {"creatures", m.creatures}};
    };
    nlohmann::json resetRows = nlohmann::json::array();
    for (const auto& reset : resets) resetRows.push_back({{"at", reset.at}, {"multiplier", reset.multiplier}});
    // Each inner pair begins with a string, which makes the library build an object and not a
    // nested array. The keys must match those in FromJson.
    return {{"strategy", StrategyName(strategy)},
            {"seed", seed},
            {"hours", hours},
            {"played", played},
            {"videos", videos},
            {"floors", rows},
            {"bought", mix(bought)},
            {"boughtBeforeLastFloor", mix(boughtBeforeLastFloor)},
            {"longestDryFirstDay", longestDryFirstDay},
            {"longestDryLater", longestDryLater},
            {"visits", visits},
            {"dryVisits", dryVisits},
            {"resets", resetRows}};
}

PaceReport PaceReport::FromJson(const nlohmann::json& json) {
    try {
        PaceReport report;
        const auto strategy = ParseStrategy(json.at("strategy").get<std::string>());
        // This error is not one of the JSON library's, so it passes the catch below and keeps its
        // own text.
        if (!strategy) throw std::runtime_error("unknown strategy");
        report.strategy = *strategy;
        report.seed = json.at("seed").get<std::uint64_t>();
        report.hours = json.at("hours").get<double>();
        report.played = json.at("played").get<double>();
        report.videos = json.at("videos").get<int>();
        for (const auto& r : json.at("floors")) {
            FloorMilestone row;
            // A row without a run number belongs to the first run.
            row.run = r.value("run", 0);
            row.floors = r.at("floors").get<int>();
            row.reachedAt = r.at("reachedAt").get<double>();
            row.cash = ClickerCalculation::getNewVector(r.at("cash").get<std::string>(), "0");
            row.gems = r.at("gems").get<int>();
            row.videos = r.at("videos").get<int>();
            if (r.contains("shownIncome")) row.shownIncome = r.at("shownIncome").get<double>();
            if (r.contains("measuredIncome")) row.measuredIncome = r.at("measuredIncome").get<double>();
            if (r.contains("awayShare")) row.awayShare = r.at("awayShare").get<double>();
            report.floors.push_back(std::move(row));
        }
        const auto mix = [&](const char* key) {
            PurchaseMix m;
            // A missing block leaves the default counts, but a block that is there must have all
            // four keys, or `at` throws.
            if (!json.contains(key)) return m;
            const auto& j = json.at(key);
            m.unlocks = j.at("unlocks").get<int>();
            m.levelUps = j.at("levelUps").get<int>();
            m.stations = j.at("stations").get<int>();
            m.creatures = j.at("creatures").get<int>();
            return m;
        };
        report.bought = mix("bought");
        report.boughtBeforeLastFloor = mix("boughtBeforeLastFloor");
        // The defaults from here on cover an absent key only; a value of the wrong type still
        // throws.
        report.longestDryFirstDay = json.value("longestDryFirstDay", 0.0);
        report.longestDryLater = json.value("longestDryLater", 0.0);
        report.visits = json.value("visits", 0);
        report.dryVisits = json.value("dryVisits", 0);
        if (json.contains("resets"))
            for (const auto& r : json.at("resets"))
                report.resets.push_back({r.at("at").get<double>(), r.at("multiplier").get<double>()});
        return report;
    } catch (const nlohmann::json::exception& e) {
        // Callers get a std::runtime_error for malformed input and need not know the JSON
        // library's exception types.
        throw std::runtime_error(std::string("not a pace report: ") + e.what());
    }
}
