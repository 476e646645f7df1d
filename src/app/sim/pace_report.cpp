/*
 * Turns a finished run into text or JSON. WriteText prints a fixed selection of floor counts,
 * looking each up through Reached, while ToJson writes out every row the run recorded. Both allow
 * for incomes that were not taken: the table shows a dash, the JSON drops the key.
 */
#include "app/sim/pace_report.h"

#include <cmath>
#include <cstdio>
#include <ostream>

#include "core/clicker_calculation.h"

namespace {

constexpr int kTableFloors[] = {2, 5, 10, 15, 20, 25, 30};

std::string Fixed(std::optional<double> value, const char* format) {
    if (!value) return "-";
    char text[32];
    std::snprintf(text, sizeof text, format, *value);
    return text;
}

// Above 1 the game shows more than the chain delivered: 150 shown against 100 measured gives 1.50.
// A measured income of zero or less gives a dash, which also keeps the division defined.
std::string Ratio(const FloorMilestone& row) {
    if (!row.shownIncome || !row.measuredIncome || *row.measuredIncome <= 0) return "-";
    return Fixed(*row.shownIncome / *row.measuredIncome, "%.2f");
}

// Incomes as the game abbreviates amounts, from a whole number of coins a second.
std::string Income(std::optional<double> value) {
    if (!value) return "-";
    char digits[64];
    // Floored first because %.0f rounds to the nearest whole number: 9.7 coins must read 9, not
    // 10.
    std::snprintf(digits, sizeof digits, "%.0f", std::floor(*value));
    return ClickerCalculation::getAbbreviationForValue(ClickerCalculation::getNewVector(digits));
}

}  // namespace

std::string FormatDuration(double seconds) {
    // Rounded before it is split, so no part can show 60: 3599.6 becomes 3600 and prints as 1h 00m
    // 00s. Negative input counts as zero.
    const long long s = std::llround(std::max(0.0, seconds));
    char text[32];
    if (s >= 86400)
        std::snprintf(text, sizeof text, "%lldd %02lldh %02lldm", s / 86400, s % 86400 / 3600, s % 3600 / 60);
    else
        std::snprintf(text, sizeof text, "%lldh %02lldm %02llds", s / 3600, s % 3600 / 60, s % 60);
    return text;
}

// Matches the count exactly. The result points into floors, so it holds only until that vector
// changes.
const FloorMilestone* PaceReport::Reached(int floorCount) const {
    for (const auto& row : floors)
        if (row.floors == floorCount) return &row;
    return nullptr;
}

void PaceReport::WriteText(std::ostream& out) const {
    out << "strategy " << StrategyName(strategy) << ", seed " << seed << ", " << hours << " h\n\n";
    out << "| floor | reached | cash | gems | videos | shown income | measured income | shown / measured |\n";
    out << "|---|---|---|---|---|---|---|---|\n";
    for (int floor : kTableFloors) {
        const FloorMilestone* row = Reached(floor);
        if (!row) {
            out << "| " << floor << " | not reached | | | | | | |\n";
            continue;
        }
        out << "| " << floor << " | " << FormatDuration(row->reachedAt) << " | "
            << ClickerCalculation::getAbbreviationForValue(row->cash) << " | " << row->gems << " | " << row->videos
            << " | " << Income(row->shownIncome) << "/s | " << Income(row->measuredIncome) << "/s | " << Ratio(*row)
            << " |\n";
    }
    out << "\nvideos watched: " << videos << ", played " << FormatDuration(played) << "\n";
}

nlohmann::json PaceReport::ToJson() const {
    nlohmann::json rows = nlohmann::json::array();
    for (const auto& row : floors) {
        // Cash goes out as a string, since a reader that takes JSON numbers as doubles would lose
        // digits.
        nlohmann::json r{{"floors", row.floors},
                         {"reachedAt", row.reachedAt},
                         {"cash", ClickerCalculation::getStringValueForData(row.cash)},
                         {"gems", row.gems},
                         {"videos", row.videos}};
        if (row.shownIncome) r["shownIncome"] = *row.shownIncome;
        if (row.measuredIncome) r["measuredIncome"] = *row.measuredIncome;
        rows.push_back(std::move(r));
    }
    return {{"strategy", StrategyName(strategy)},
            {"seed", seed},
            {"hours", hours},
            {"played", played},
            {"videos", videos},
            {"floors", rows}};
}
